#include "widgets/ButtonArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zevavir {

namespace {

const std::array<ButtonPictureInfo, 11> kButtons{{
    {ButtonPicture::Sindan, "sindan", "診断", QSize(120, 48)},
    {ButtonPicture::Sento, "db_sento", "先頭", QSize(64, 40)},
    {ButtonPicture::Mae, "db_mae", "前へ", QSize(64, 40)},
    {ButtonPicture::Tugi, "db_tugi", "次へ", QSize(64, 40)},
    {ButtonPicture::Saigo, "db_saigo", "最後", QSize(64, 40)},
    {ButtonPicture::Sakujyo, "db_sakujyo", "削除", QSize(80, 40)},
    {ButtonPicture::Syusei, "db_syusei", "修正", QSize(80, 40)},
    {ButtonPicture::Memo, "db_memo", "メモ登録", QSize(80, 40)},
    {ButtonPicture::Kensaku, "db_kensaku", "検索", QSize(80, 40)},
    {ButtonPicture::Env, "menu_env", "環境設定", QSize(96, 40)},
    {ButtonPicture::Close, "menu_close", "閉じる", QSize(96, 40)},
}};

// The program's one palette: paper, ink, vermilion.
const QColor kWindow(0, 0, 0);
const QColor kPaperTop(0xF7, 0xF0, 0xDF);
const QColor kPaperBottom(0xE6, 0xD8, 0xB9);
const QColor kInk(0x26, 0x21, 0x1D);
const QColor kVermilion(0xC2, 0x41, 0x2B);
const QColor kVermilionDeep(0x9E, 0x30, 0x1E);
const QColor kCream(0xFB, 0xF4, 0xE4);

// Which way the record-move arrows point: 0 none, -1 back, +1 forward; bar = stop at the end.
struct Arrow {
    int direction = 0;
    bool bar = false;
};

Arrow arrowOf(ButtonPicture which)
{
    switch (which) {
    case ButtonPicture::Sento: return {-1, true};
    case ButtonPicture::Mae: return {-1, false};
    case ButtonPicture::Tugi: return {+1, false};
    case ButtonPicture::Saigo: return {+1, true};
    default: return {};
    }
}

// A small triangle (with an end bar for first/last), drawn as a path so it
// needs no font glyph; returns its width.
qreal drawArrow(QPainter& p, const Arrow& a, qreal x, qreal cy, const QColor& colour)
{
    const qreal h = 11, w = 8, barW = 2.2, gap = 1.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    qreal cursor = x;
    auto bar = [&] {
        p.drawRect(QRectF(cursor, cy - h / 2, barW, h));
        cursor += barW + gap;
    };
    auto triangle = [&] {
        QPainterPath t;
        if (a.direction < 0) {
            t.moveTo(cursor + w, cy - h / 2);
            t.lineTo(cursor, cy);
            t.lineTo(cursor + w, cy + h / 2);
        } else {
            t.moveTo(cursor, cy - h / 2);
            t.lineTo(cursor + w, cy);
            t.lineTo(cursor, cy + h / 2);
        }
        t.closeSubpath();
        p.drawPath(t);
        cursor += w;
    };
    if (a.direction < 0) {
        if (a.bar) bar();
        triangle();
    } else {
        triangle();
        if (a.bar) {
            cursor += gap;
            bar();
            cursor -= gap;
        }
    }
    return cursor - x;
}

qreal arrowWidth(const Arrow& a)
{
    if (a.direction == 0) return 0;
    return 8 + (a.bar ? 2.2 + 1.5 : 0);
}

}  // namespace

std::span<const ButtonPictureInfo> buttonPictures()
{
    return kButtons;
}

const ButtonPictureInfo& buttonPictureInfo(ButtonPicture which)
{
    for (const auto& b : kButtons)
        if (b.which == which) return b;
    return kButtons.front();
}

QString buttonPictureFileName(ButtonPicture which, bool pressed)
{
    return QString::fromLatin1(buttonPictureInfo(which).fileStem) + (pressed ? "_.bmp" : ".bmp");
}

QImage drawButtonPicture(const QString& fileName)
{
    for (const auto& b : kButtons) {
        for (bool pressed : {false, true})
            if (fileName.compare(buttonPictureFileName(b.which, pressed), Qt::CaseInsensitive) == 0)
                return drawButtonPicture(b.which, pressed);
    }
    return {};
}

QImage drawButtonPicture(ButtonPicture which, bool pressed)
{
    const ButtonPictureInfo& info = buttonPictureInfo(which);
    const bool primary = which == ButtonPicture::Sindan;
    QImage image(info.size, QImage::Format_RGB32);
    image.fill(kWindow);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF plate = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = primary ? 7 : 5;
    QPainterPath platePath;
    platePath.addRoundedRect(plate, radius, radius);

    // Plate: paper for the ordinary buttons, vermilion for the one main action.
    QColor top = primary ? kVermilion : kPaperTop;
    QColor bottom = primary ? kVermilionDeep : kPaperBottom;
    if (pressed) {
        top = top.darker(128);
        bottom = bottom.darker(112);
    }
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, pressed ? bottom : top);
    fill.setColorAt(1, pressed ? top : bottom);
    p.fillPath(platePath, fill);

    p.save();
    p.setClipPath(platePath);
    if (pressed) {
        // Sunk in: a shadow falls from the upper and left rims.
        QLinearGradient fromTop(plate.topLeft(), plate.topLeft() + QPointF(0, 9));
        fromTop.setColorAt(0, QColor(0, 0, 0, 120));
        fromTop.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(plate, fromTop);
        QLinearGradient fromLeft(plate.topLeft(), plate.topLeft() + QPointF(7, 0));
        fromLeft.setColorAt(0, QColor(0, 0, 0, 90));
        fromLeft.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(plate, fromLeft);
    } else {
        // Raised: a light rim on top, a soft shade along the bottom.
        p.setPen(QPen(QColor(255, 255, 255, primary ? 90 : 200), 1.2));
        p.drawLine(plate.topLeft() + QPointF(radius, 1.2), plate.topRight() + QPointF(-radius, 1.2));
        QLinearGradient shade(plate.bottomLeft() - QPointF(0, 7), plate.bottomLeft());
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 45));
        p.fillRect(plate, shade);
    }
    if (!primary) {
        // Vermilion tab on the left edge, the accent every button shares.
        QColor tab = pressed ? kVermilionDeep.darker(115) : kVermilion;
        p.fillRect(QRectF(plate.left(), plate.top(), 4.5, plate.height()), tab);
    }
    p.restore();

    // Ink rim; thicker when pressed so the outline reads as pushed in.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(primary ? QColor(0x5A, 0x1A, 0x10) : kInk, pressed ? 2.0 : 1.3));
    p.drawPath(platePath);
    if (primary) {
        // A thin inner cream line: the seal-like double border of the main button.
        QPainterPath inner;
        inner.addRoundedRect(plate.adjusted(3.5, 3.5, -3.5, -3.5), radius - 3, radius - 3);
        p.setPen(QPen(QColor(0xF3, 0xDF, 0xC8, pressed ? 110 : 170), 1.0));
        p.drawPath(inner);
    }

    // Caption, with the record-move arrows beside it.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(primary ? 22 : 15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, primary ? 4 : 0.5);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    const QString caption = QString::fromUtf8(info.caption);
    const QFontMetricsF fm(font);
    const qreal textW = fm.horizontalAdvance(caption) - font.letterSpacing();
    const Arrow arrow = arrowOf(which);
    const qreal aw = arrowWidth(arrow);
    const qreal gap = aw > 0 ? 4 : 0;
    const QPointF shift = pressed ? QPointF(1, 1.5) : QPointF(0, 0);
    const QRectF content = plate.adjusted(primary ? 0 : 4.5, 0, 0, 0).translated(shift);
    const qreal totalW = textW + gap + aw;
    qreal x = content.center().x() - totalW / 2;
    const qreal cy = content.center().y();
    const QColor textColour = primary ? (pressed ? kCream.darker(110) : kCream) : kInk;
    if (arrow.direction < 0) {
        drawArrow(p, arrow, x, cy, kVermilion.darker(pressed ? 120 : 100));
        x += aw + gap;
    }
    p.setPen(textColour);
    const qreal baseline = cy + (fm.ascent() - fm.descent()) / 2;
    p.drawText(QPointF(x, baseline), caption);
    if (arrow.direction > 0) drawArrow(p, arrow, x + textW + gap, cy, kVermilion.darker(pressed ? 120 : 100));
    p.end();
    return image;
}

}  // namespace zevavir
