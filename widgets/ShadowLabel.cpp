#include "widgets/ShadowLabel.h"

#include <QPainter>

namespace zevavir {

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    const QString shown = vertical_ ? QStringList(text().split(QString(), Qt::SkipEmptyParts)).join(QLatin1Char('\n'))
                                    : text();
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect r = contentsRect().adjusted(0, 0, -offset_, -offset_);
    p.setPen(shadow_);
    p.drawText(r.translated(offset_, offset_), flags, shown);
    p.setPen(text_);
    p.drawText(r, flags, shown);
}

}  // namespace zevavir
