#include "widgets/dxfColorButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace zevavir {

dxfColorButton::dxfColorButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
}

void dxfColorButton::setLines(const QString& first, const QString& second) {
    setText(first + QLatin1Char('\n') + second);
}

void dxfColorButton::setColors(const QColor& face, const QColor& text) {
    face_ = face;
    text_ = text;
    update();
}

void dxfColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    QRect r = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(r, isEnabled() ? face_ : face_.lighter(130));
    // A raised edge that sinks while pressed.
    painter.setPen(down ? Qt::darkGray : Qt::white);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? Qt::white : Qt::darkGray);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(isEnabled() ? text_ : Qt::gray);
    painter.setFont(font());
    painter.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(text_, 1, Qt::DotLine));
        painter.drawRect(r.adjusted(3, 3, -3, -3));
    }
}

}  // namespace zevavir
