#include "widgets/ShapeButton.h"

#include <QPainter>
#include <QPainterPath>

namespace zevavir {

ShapeButton::ShapeButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QString()));
}

ShapeButton* ShapeButton::create(const QString& objectName, const QString& caption, const QRect& geometry,
                                 int pixelSize, QWidget* parent)
{
    auto* b = new ShapeButton(caption, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    QFont f = b->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    b->setFont(f);
    return b;
}

void ShapeButton::setColors(const QColor& face, const QColor& text, const QColor& hoverFace,
                            const QColor& hoverText)
{
    face_ = face;
    text_ = text;
    hoverFace_ = hoverFace;
    hoverText_ = hoverText;
    update();
}

QSize ShapeButton::sizeHint() const
{
    const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
    return t + QSize(2 * radius_ + 16, 14);
}

void ShapeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool lit = hover_ || isDown();
    QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown())
        r.translate(1, 1);
    QPainterPath shape;
    shape.addRoundedRect(r, radius_, radius_);
    p.fillPath(shape, lit ? hoverFace_ : face_);
    p.setPen(QPen(lit ? hoverText_ : text_.darker(110), hasFocus() ? 2 : 1));
    p.drawPath(shape);
    p.setPen(lit ? hoverText_ : text_);
    p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void ShapeButton::enterEvent(QEnterEvent* e)
{
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void ShapeButton::leaveEvent(QEvent* e)
{
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

}  // namespace zevavir
