#pragma once
// A button that is only a picture. Pressing the mouse on it loads its "pressed"
// picture file, releasing loads the normal one, whether or not the click does
// anything; the picture shown before the first press is given by the window.
// A picture file that cannot be loaded leaves the previous picture and is
// reported through pictureMissing().
#include <QAbstractButton>
#include <QPixmap>

namespace zevavir {

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);

    // Files loaded on press and on release (full paths).
    void setPictureFiles(const QString& normalFile, const QString& pressedFile);
    void setPicture(const QPixmap& picture);  // shown until the next press
    QPixmap picture() const { return picture_; }
    QString normalFile() const { return normalFile_; }
    QString pressedFile() const { return pressedFile_; }

    QSize sizeHint() const override;

signals:
    void pictureMissing(const QString& file);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void load(const QString& file);
    QPixmap picture_;
    QString normalFile_, pressedFile_;
};

}  // namespace zevavir
