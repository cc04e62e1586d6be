#pragma once
// The windows' messages: a modal information box with an OK button, titled
// with the caption when one is given and with the application title otherwise.
#include <QPointer>
#include <QWidget>

#include "engine/Messages.h"

namespace zevavir {

// The application's own title: the caption of a message box that names none.
inline constexpr const char* kApplicationTitle = "Kaironの陰陽道";

class WidgetMessages : public Messages {
public:
    void show(const std::string& text,
              const std::optional<std::string>& caption = std::nullopt) override;
};

// Shows a text held as QString through any Messages.
void showMessage(Messages& messages, const QString& text);

struct ProgramContext;
// Asks a yes/no question through the context's `ask`, or with a modal box
// whose default button is いいえ. Answers true for はい.
bool askYesNo(ProgramContext& ctx, const QString& question);

}  // namespace zevavir
