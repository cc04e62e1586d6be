#pragma once
// A push button with its own face and text colours and a caption of two
// centred lines (the print screen's full-run button).
#include <QColor>
#include <QPushButton>

namespace zevavir {

class dxfColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit dxfColorButton(QWidget* parent = nullptr);
    void setLines(const QString& first, const QString& second);
    void setColors(const QColor& face, const QColor& text);
    QColor faceColor() const { return face_; }
    QColor textColor() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_ = Qt::yellow;
    QColor text_ = Qt::blue;
};

}  // namespace zevavir
