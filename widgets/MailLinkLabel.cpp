#include "widgets/MailLinkLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace zevavir {

MailLinkLabel::MailLinkLabel(const QString& caption, const QString& address, QWidget* parent)
    : QLabel(caption, parent), address_(address)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(address);
    setAccessibleName(caption);
}

QUrl MailLinkLabel::mailUrl() const
{
    return QUrl(QStringLiteral("mailto:") + address_);
}

void MailLinkLabel::open()
{
    const QUrl url = mailUrl();
    QDesktopServices::openUrl(url);
    emit opened(url);
}

void MailLinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        open();
}

void MailLinkLabel::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)
        open();
    else
        QLabel::keyPressEvent(e);
}

}  // namespace zevavir
