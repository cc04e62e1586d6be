#include "app/WidgetMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/ProgramContext.h"

namespace zevavir {

void WidgetMessages::show(const std::string& text, const std::optional<std::string>& caption)
{
    const QString title = caption ? QString::fromStdString(*caption)
                                  : QString::fromUtf8(kApplicationTitle);
    QMessageBox box(QMessageBox::Information, title, QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void showMessage(Messages& messages, const QString& text)
{
    messages.show(text.toStdString());
}

bool askYesNo(ProgramContext& ctx, const QString& question)
{
    if (ctx.ask)
        return ctx.ask(question);
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace zevavir
