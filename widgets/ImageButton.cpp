#include "widgets/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace zevavir {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setPictureFiles(const QString& normalFile, const QString& pressedFile)
{
    normalFile_ = normalFile;
    pressedFile_ = pressedFile;
}

void ImageButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

QSize ImageButton::sizeHint() const
{
    return picture_.isNull() ? QSize(80, 40) : picture_.size();
}

void ImageButton::load(const QString& file)
{
    if (file.isEmpty())
        return;
    QPixmap p;
    if (!p.load(file)) {
        emit pictureMissing(file);
        return;
    }
    setPicture(p);
}

void ImageButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        load(pressedFile_);
    QAbstractButton::mousePressEvent(e);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        load(normalFile_);
    QAbstractButton::mouseReleaseEvent(e);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture_.isNull())
        p.drawPixmap(rect(), picture_);
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

}  // namespace zevavir
