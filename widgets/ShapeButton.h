#pragma once
// A flat button drawn as a round-cornered shape that changes colour while the
// mouse is over it; the screens use it for their text buttons.
#include <QAbstractButton>
#include <QColor>
#include <QRect>

namespace zevavir {

class ShapeButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShapeButton(const QString& caption, QWidget* parent = nullptr);
    // A named button at its place, caption in bold at the given pixel size:
    // how the windows lay out their text buttons.
    static ShapeButton* create(const QString& objectName, const QString& caption, const QRect& geometry,
                               int pixelSize, QWidget* parent);

    void setColors(const QColor& face, const QColor& text, const QColor& hoverFace,
                   const QColor& hoverText);
    void setRadius(int radius) { radius_ = radius; update(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor face_{0x33, 0x33, 0x99}, text_{Qt::white};
    QColor hoverFace_{0xff, 0xcc, 0x00}, hoverText_{Qt::black};
    int radius_ = 8;
    bool hover_ = false;
};

}  // namespace zevavir
