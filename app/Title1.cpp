#include "app/Title1.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "app/Clock.h"

namespace zevavir {

Ttitlefrm::Ttitlefrm(const QString& picturePath, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("titlefrm"));
    setWindowTitle(QStringLiteral("Kairon"));
    setAccessibleName(windowTitle());
    setFixedSize(kPictureWidth + 2 * kBorder, kPictureHeight + 2 * kBorder);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0x80, 0x00));
    setPalette(pal);

    picture = new QLabel(this);
    picture->setGeometry(kBorder, kBorder, kPictureWidth, kPictureHeight);
    picture->setScaledContents(true);
    picture->setAccessibleName(QStringLiteral("タイトル画像"));
    QPixmap pix;
    missing_ = !pix.load(picturePath);
    if (!missing_)
        picture->setPixmap(pix);

    urlLabel = new QLabel(QStringLiteral("https://kairon.example.jp/"), this);
    urlLabel->setStyleSheet(QStringLiteral("color: #5a3418; background: transparent; font-size: 11px;"));
    urlLabel->adjustSize();
    urlLabel->move(width() - urlLabel->width() - 30, height() - urlLabel->height() - 26);  // inside the frame

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Ttitlefrm::showPainted()
{
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void waitForTitleTime(Ttitlefrm& title, TickSource& ticks, qint64 startTicks, qint64 minimumMs)
{
    while (ticks.ticks() - startTicks < minimumMs) {
        // Paint requests only; clicks and keys wait until the program is up.
        if (title.isVisible())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
}

}  // namespace zevavir
