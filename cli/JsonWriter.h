#pragma once
// A small streaming JSON writer: UTF-8 out, strings escaped, broken UTF-8
// replaced by U+FFFD so the output always parses.
#include <string>
#include <string_view>

namespace zevavir::cli {

class JsonWriter {
public:
    void beginObject() { separate(); out_ += '{'; first_ = true; }
    void endObject() { out_ += '}'; first_ = false; }
    void beginArray() { separate(); out_ += '['; first_ = true; }
    void endArray() { out_ += ']'; first_ = false; }
    void key(std::string_view name);  // inside an object, before its value
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(bool flag);
    void null();
    const std::string& text() const { return out_; }

private:
    void separate();
    void appendString(std::string_view text);
    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace zevavir::cli
