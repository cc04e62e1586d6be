#pragma once
// Loads the pictures of the pages from the program folder: bitmaps through
// QImage, the talisman JPEGs through libjpeg. A picture that cannot be read
// stops the run at its page with a message naming the file.
#include <QImage>
#include <QString>
#include <stdexcept>

namespace zevavir::reports {

class PictureError : public std::runtime_error {
public:
    PictureError(const QString& file, const QString& message)
        : std::runtime_error(message.toStdString()), file_(file), message_(message) {}
    const QString& file() const { return file_; }
    const QString& message() const { return message_; }

private:
    QString file_;
    QString message_;
};

// Reads programFolder/relative; throws PictureError. Template pictures are
// kept while their file stays the same; a replaced file is read again.
QImage loadPicture(const QString& programFolder, const QString& relative);

}  // namespace zevavir::reports
