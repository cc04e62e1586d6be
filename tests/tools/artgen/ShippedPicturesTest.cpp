// Every picture the program loads is in the program folder after the build,
// decodes, is a 24-bit BMP or a real JPEG as its name says, and has its size.

#include "reports/PictureFiles.h"
#include "widgets/ButtonArt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace zevavir;
namespace PictureFiles = zevavir::reports::PictureFiles;

namespace {

const QString kProgramDir = QStringLiteral(ZV_PROGRAM_DIR);

// The size each kind of picture is drawn at; the pages stretch them to their
// printed rectangles, so a wrong size means a distorted picture.
QSize expectedSize(const QString& file)
{
    struct Rule {
        const char* pattern;
        QSize size;
    };
    static const Rule rules[] = {
        {"^bmp/Kairon\\.bmp$", {796, 560}},
        {"^bmp/QR27-\\d+\\.bmp$", {900, 900}},
        {"^bmp/HYOUSI01\\.BMP$", {1712, 1190}},
        {"^bmp/(ryouen|renai|daigan|syobai|kenkou|fuhu)\\.jpg$", {1000, 1380}},
        {"^bmp/onmyoji\\.bmp$", {620, 1000}},
        {"^bmp/ari\\.bmp$", {766, 630}},
        {"^bmp/kirigirisu\\.bmp$", {660, 510}},
        {"^bmp/jikkan\\d\\d\\.bmp$", {390, 260}},
        {"^BTN/sindan_?\\.bmp$", {120, 48}},
        {"^BTN/db_(sento|mae|tugi|saigo)_?\\.bmp$", {64, 40}},
        {"^BTN/db_(sakujyo|syusei|memo|kensaku)_?\\.bmp$", {80, 40}},
        {"^BTN/menu_(env|close)_?\\.bmp$", {96, 40}},
    };
    for (const Rule& r : rules)
        if (QRegularExpression(QString::fromLatin1(r.pattern)).match(file).hasMatch()) return r.size;
    return {};
}

// Everything the pages, the title window and the main window ask for.
QStringList programPictures()
{
    QStringList files = PictureFiles::all();  // what the pages load
    files << QStringLiteral("bmp/Kairon.bmp");
    for (const auto& b : buttonPictures())
        for (bool pressed : {false, true}) files << QStringLiteral("BTN/") + buttonPictureFileName(b.which, pressed);
    return files;
}

// Bits per pixel from the BMP info header (offset 28, little endian).
int bmpBitsPerPixel(const QByteArray& bytes)
{
    if (bytes.size() < 30 || !bytes.startsWith("BM")) return -1;
    return quint8(bytes[28]) | (quint8(bytes[29]) << 8);
}

double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (x.width() * x.height() * 3);
}

}  // namespace

class ShippedPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsThere_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& f : programPictures()) QTest::newRow(qPrintable(f)) << f;
    }
    void theListNamesEachPictureOnce()
    {
        // 27 boards, cover, 6 talismans, 3 page pictures, 10 stems, title, 22 buttons
        const QStringList files = programPictures();
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), files.size());
        QCOMPARE(files.size(), 70);
    }
    void everyPictureIsThere()
    {
        QFETCH(QString, file);
        const QSize size = expectedSize(file);
        QVERIFY2(size.isValid(), qPrintable("no size known for " + file));

        QFile f(kProgramDir + "/" + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable("missing: " + f.fileName()));
        const QByteArray bytes = f.readAll();
        QImageReader reader(f.fileName());
        // Decoders forgive a cut-off file, so check that the whole file is there.
        if (file.endsWith(".jpg")) {
            QVERIFY2(bytes.startsWith("\xFF\xD8\xFF"), "not JPEG data");
            QVERIFY2(bytes.endsWith("\xFF\xD9"), "JPEG data cut off");
            QCOMPARE(reader.format(), QByteArray("jpeg"));
        } else {
            QCOMPARE(bmpBitsPerPixel(bytes), 24);
            const qsizetype stride = (size.width() * 3 + 3) & ~3;
            QVERIFY2(bytes.size() >= 54 + stride * size.height(), "BMP pixel data cut off");
            QCOMPARE(reader.format(), QByteArray("bmp"));
        }
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(file + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
        // A picture that came out blank is as useless as a missing one.
        const QImage tiny = image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage flat(tiny.size(), tiny.format());
        flat.fill(tiny.pixel(0, 0));
        QVERIFY2(meanDifference(tiny, flat) > 2.0, qPrintable(file + " looks blank"));
    }

    // The window shows the drawing before the first press and the file after
    // it: the two must be the same picture, and pressed must differ from normal.
    void buttonFilesMatchTheFirstLookAndPressedDiffers()
    {
        for (const auto& b : buttonPictures()) {
            QImage files[2];
            for (int pressed = 0; pressed < 2; ++pressed) {
                const QString name = buttonPictureFileName(b.which, pressed);
                files[pressed] = QImage(kProgramDir + "/BTN/" + name).convertToFormat(QImage::Format_RGB888);
                QVERIFY2(!files[pressed].isNull(), qPrintable(name));
                QCOMPARE(files[pressed], drawButtonPicture(name).convertToFormat(QImage::Format_RGB888));
            }
            const double diff = meanDifference(files[0], files[1]);
            QVERIFY2(diff > 8.0, qPrintable(QString("%1: pressed differs from normal by only %2")
                                                .arg(b.fileStem)
                                                .arg(diff)));
        }
        QVERIFY(drawButtonPicture(QStringLiteral("nosuch.bmp")).isNull());
    }

    // Each board marks its own mansion, so no two boards may be alike.
    void mansionBoardsAreAllDifferent()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 28; ++n) {
            if (n == 20) continue;
            QFile f(kProgramDir + "/" + PictureFiles::mansionBoard(n));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            seen.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
        }
        QCOMPARE(seen.size(), 27);
        QVERIFY(!QFile::exists(kProgramDir + "/bmp/QR27-20.bmp"));
    }
};

QTEST_MAIN(ShippedPicturesTest)
#include "ShippedPicturesTest.moc"
