#pragma once
// Every message the engine shows goes through this one interface: the windows
// put it in a message box, the tests and the command line record the texts.
#include <optional>
#include <string>
#include <vector>

namespace zevavir {

struct Message {
    std::optional<std::string> caption;  // none: a plain information box
    std::string text;
    bool operator==(const Message&) const = default;
};

class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const std::string& text,
                      const std::optional<std::string>& caption = std::nullopt) = 0;
};

// Keeps what was shown, in order.
class RecordingMessages : public Messages {
public:
    void show(const std::string& text,
              const std::optional<std::string>& caption = std::nullopt) override {
        shown.push_back({caption, text});
    }
    std::vector<Message> shown;
};

}  // namespace zevavir
