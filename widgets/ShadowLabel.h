#pragma once
// A caption drawn with a shadow offset below and to the right, so the text
// stands out of the black windows like raised lettering.
#include <QColor>
#include <QLabel>

namespace zevavir {

class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    void setTextColor(const QColor& c) { text_ = c; update(); }
    void setShadowColor(const QColor& c) { shadow_ = c; update(); }
    void setShadowOffset(int px) { offset_ = px; update(); }
    // Writes the characters one below the other (the vertical caption "生日の暦").
    void setVertical(bool v) { vertical_ = v; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor text_{Qt::white};
    QColor shadow_{0x40, 0x40, 0x40};
    int offset_ = 2;
    bool vertical_ = false;
};

}  // namespace zevavir
