#include "AppFixture.h"

#include <QApplication>
#include <QColor>
#include <QInputMethodEvent>
#include <QDir>
#include <QFile>
#include <QImage>

#include "app/MainUnit1.h"
#include "store/MansionTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"
#include "widgets/ButtonArt.h"

#ifndef ZV_SOURCE_DIR
#error "ZV_SOURCE_DIR must name the source tree"
#endif

namespace zevavir::test {

void typeText(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

QString makeProgramFolder(QTemporaryDir& dir, const FolderOptions& options)
{
    const QString folder = dir.path();
    for (int year : options.calendarYears) {
        const QString name = QStringLiteral("%1.eto").arg(year);
        QFile::copy(QStringLiteral(ZV_SOURCE_DIR "/data/eto/") + name, folder + QLatin1Char('/') + name);
    }

    // The mansion table with only the rows a test asks for.
    const QString runaPath = store::mansionLocation().path(folder);
    QDir().mkpath(QFileInfo(runaPath).absolutePath());
    store::createTableFile(runaPath, store::mansionSchema());
    if (options.mansionTable) {
        store::MansionTable runa;
        runa.openIn(folder);
        for (auto it = options.mansions.cbegin(); it != options.mansions.cend(); ++it) {
            runa.append();
            runa.setValue(QStringLiteral("yymmdd"), it.key());
            runa.setValue(QStringLiteral("runa"), it.value());
            runa.post();
        }
        runa.close();
    } else {
        QFile::remove(runaPath);
    }
    for (const auto& loc : {store::textLocation(), store::siblingTextLocation(), store::compatibilityTextLocation()}) {
        QDir().mkpath(QFileInfo(loc.path(folder)).absolutePath());
        store::createTableFile(loc.path(folder), store::textSchema());
    }

    if (options.titlePicture) {
        QDir().mkpath(folder + QStringLiteral("/bmp"));
        QImage title(796, 560, QImage::Format_RGB32);
        title.fill(QColor(0x20, 0x40, 0x80));
        title.save(folder + QStringLiteral("/bmp/Kairon.bmp"), "BMP");
    }
    if (options.buttonPictures) {
        // Plain colour blocks: normal pictures green, pressed ones red.
        QDir().mkpath(folder + QStringLiteral("/BTN"));
        for (const ButtonPictureInfo& b : buttonPictures()) {
            for (bool pressed : {false, true}) {
                QImage img(b.size, QImage::Format_RGB32);
                img.fill(pressed ? Qt::red : Qt::green);
                img.save(folder + QStringLiteral("/BTN/") + buttonPictureFileName(b.which, pressed), "BMP");
            }
        }
    }
    return folder;
}

RunningProgram::RunningProgram(const FolderOptions& options, QSize screen, bool printer, qint64 minimumTitleMs)
{
    makeProgramFolder(dir, options);
    StartupOptions o;
    o.programFolder = dir.path();
    o.facts = MachineFacts{screen, printer};
    o.clock = &clock;
    o.ticks = &ticks;
    o.messages = &messages;
    o.minimumTitleMs = minimumTitleMs;
    program = std::make_unique<Program>(o);
    program->start();
    ctx().showPrintScreen = [this] { ++printScreenShown; };
}

QStringList RunningProgram::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages.shown)
        out << QString::fromStdString(m.text);
    return out;
}

}  // namespace zevavir::test
