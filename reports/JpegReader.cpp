#include "reports/JpegReader.h"

#include <csetjmp>
#include <cstdio>

#include <QFile>

extern "C" {
#include <jpeglib.h>
}

namespace zevavir::reports {
namespace {

// libjpeg's own error handler ends the process; this one jumps back instead.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->text);
    std::longjmp(manager->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

struct FileCloser {
    FILE* file;
    ~FileCloser() { if (file) std::fclose(file); }
};

}  // namespace

QImage readJpeg(const QString& path, QString* error) {
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file) {
        if (error) *error = QStringLiteral("ファイルを開けません。");
        return {};
    }
    FileCloser closer{file};

    jpeg_decompress_struct info{};
    JumpingErrorManager manager{};
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = jumpOnError;
    manager.base.emit_message = ignoreMessage;
    // Everything that must survive a longjmp lives outside this frame's
    // automatic variables that change after setjmp.
    static thread_local QImage image;
    image = QImage();
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = QStringLiteral("JPEG として読めません（%1）。").arg(QString::fromLatin1(manager.text));
        image = QImage();
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) longjmp(manager.jump, 1);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage result = image;
    image = QImage();
    return result;
}

}  // namespace zevavir::reports
