#include "app/WidgetMessages.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace zevavir
