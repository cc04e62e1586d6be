// zevavir-artgen: draws every picture the program loads into the program folder.
//   zevavir-artgen --svg <data/art> --out <program folder> [--png <preview folder>] [--only <text>]
//   zevavir-artgen --svg <data/art> --icons <folder>
// --png also writes each picture as PNG for looking at; --only draws the pictures
// whose file name contains the text. --icons draws only the program's icon, as
// the hicolor theme's folders under <folder> (PNG 48..256 and the SVG itself).

#include "Pictures.h"
#include "widgets/ButtonArt.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <functional>
#include <vector>

using namespace zevavir;

namespace {

struct Job {
    QString file;  // relative to the program folder
    std::function<QImage()> draw;
};

std::vector<Job> allJobs(const QString& svgDir)
{
    std::vector<Job> jobs;
    jobs.push_back({"bmp/Kairon.bmp", [] { return art::drawTitlePicture(); }});
    for (const auto& b : buttonPictures()) {
        for (bool pressed : {false, true}) {
            const ButtonPicture which = b.which;
            jobs.push_back({"BTN/" + buttonPictureFileName(which, pressed),
                            [which, pressed] { return drawButtonPicture(which, pressed); }});
        }
    }
    for (int n = 1; n <= 28; ++n) {
        if (n == 20) continue;  // number 20 carries no mansion
        jobs.push_back({QString("bmp/QR27-%1.bmp").arg(n), [n] { return art::drawMansionBoard(n); }});
    }
    jobs.push_back({"bmp/HYOUSI01.BMP", [] { return art::drawCover(); }});
    for (int i = 0; i < int(art::talismans().size()); ++i)
        jobs.push_back({QString("bmp/") + art::talismans()[i].file, [i] { return art::drawTalisman(i); }});

    auto svg = [&](const QString& name, int w, int h) {
        const QString source = svgDir + "/" + name + ".svg";
        jobs.push_back({"bmp/" + name + ".bmp", [source, w, h] { return art::renderSvgPicture(source, w, h); }});
    };
    svg("onmyoji", 620, 1000);
    svg("ari", 766, 630);
    svg("kirigirisu", 660, 510);
    for (int i = 1; i <= 10; ++i) svg(QString("jikkan%1").arg(i, 2, 10, QChar('0')), 390, 260);
    return jobs;
}

bool write(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
    QImageWriter writer(path, jpeg ? "jpeg" : path.endsWith(".png") ? "png" : "bmp");
    if (jpeg) writer.setQuality(90);
    // 24-bit pictures: no alpha channel reaches the files.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
        std::fprintf(stderr, "zevavir-artgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// The icon keeps its alpha channel: a desktop draws it on any background.
int writeIcons(const QString& svgDir, const QString& out)
{
    const QString source = svgDir + "/icon.svg";
    int failures = 0;
    for (int size : {48, 64, 128, 256}) {
        const QImage image = art::renderIcon(source, size);
        const QString path = QString("%1/hicolor/%2x%2/apps/zevavir.png").arg(out).arg(size);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (image.isNull() || !image.save(path, "png")) {
            std::fprintf(stderr, "zevavir-artgen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    const QString scalable = out + "/hicolor/scalable/apps/zevavir.svg";
    QDir().mkpath(QFileInfo(scalable).absolutePath());
    QFile::remove(scalable);
    if (!QFile::copy(source, scalable)) {
        std::fprintf(stderr, "zevavir-artgen: cannot write %s\n", qPrintable(scalable));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"svg", "Folder of the SVG sources.", "dir"});
    parser.addOption({"out", "Program folder to write bmp/ and BTN/ into.", "dir"});
    parser.addOption({"png", "Also write PNG copies here for viewing.", "dir"});
    parser.addOption({"only", "Draw only pictures whose file name contains this text.", "text"});
    parser.addOption({"icons", "Draw only the program's icon into this icon theme folder.", "dir"});
    parser.process(app);
    if (parser.isSet("svg") && parser.isSet("icons")) return writeIcons(parser.value("svg"), parser.value("icons"));
    if (!parser.isSet("svg") || !parser.isSet("out")) {
        std::fprintf(stderr, "zevavir-artgen: --svg and --out are required\n");
        return 2;
    }
    const QString out = parser.value("out");
    const QString png = parser.value("png");
    const QString only = parser.value("only");
    int failures = 0;
    for (const Job& job : allJobs(parser.value("svg"))) {
        if (!only.isEmpty() && !job.file.contains(only, Qt::CaseInsensitive)) continue;
        const QImage image = job.draw();
        if (image.isNull()) {
            ++failures;
            continue;
        }
        if (!write(image, out + "/" + job.file)) ++failures;
        if (!png.isEmpty()) {
            QString name = job.file;
            name.replace('/', '_');
            write(image, png + "/" + QFileInfo(name).completeBaseName() + ".png");
        }
    }
    return failures == 0 ? 0 : 1;
}
