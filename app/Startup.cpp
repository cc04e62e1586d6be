#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include "app/JapaneseTranslations.h"
#include "app/MainUnit1.h"
#include "app/ProgramFolders.h"
#include "app/StartupProbe.h"
#include "app/StartupWindows.h"
#include "app/Title1.h"
#include "app/WidgetMessages.h"
#include "engine/calendar/manrekiu.h"
#include "engine/interpret/Thoun.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"
#include "screens/BackupSettings.h"
#include "screens/SettingsFile.h"
#include "store/ShippedTexts.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir {

Program::Program(StartupOptions options) : options_(std::move(options))
{
    if (!options_.clock)
        ownClock_ = std::make_unique<SystemClock>();
    if (!options_.ticks)
        ownTicks_ = std::make_unique<MonotonicTicks>();
    if (!options_.messages)
        ownMessages_ = std::make_unique<WidgetMessages>();
    ctx_.clock = options_.clock ? options_.clock : ownClock_.get();
    ctx_.ticks = options_.ticks ? options_.ticks : ownTicks_.get();
    ctx_.messages = options_.messages ? options_.messages : ownMessages_.get();
    ctx_.programFolder = QDir(options_.programFolder).absolutePath();
    ctx_.userDataFolder = options_.userDataFolder.isEmpty() ? ctx_.programFolder
                                                            : QDir(options_.userDataFolder).absolutePath();
    person_ = std::make_unique<store::PersonTable>();
    runa_ = std::make_unique<store::MansionTable>();
    bunsyo_ = std::make_unique<store::TextTable>();
    bunsyo2_ = std::make_unique<store::TextTable>();
    ctx_.person = person_.get();
    ctx_.runa = runa_.get();
    ctx_.bunsyo = bunsyo_.get();
    ctx_.bunsyo2 = bunsyo2_.get();
}

Program::~Program()
{
    // Windows first: their bindings watch the tables.
    const auto windows = ctx_.windows.values();
    ctx_.windows.clear();
    ctx_.mainWindow = nullptr;
    qDeleteAll(windows);
    for (store::Table* t : std::initializer_list<store::Table*>{person_.get(), runa_.get(), bunsyo_.get(), bunsyo2_.get()}) {
        try {
            if (t->isOpen())
                t->close();
        } catch (const store::StoreError&) {
            // The table's destructor discards what it cannot post.
        }
    }
}

void Program::start()
{
    // Main window creation: the checks come before any window exists.
    runStartupChecks(options_.facts, *ctx_.messages);
    auto* form = new Form1(ctx_);
    ctx_.mainWindow = form;
    ctx_.windows.insert(QStringLiteral("Form1"), form);

    showTitleWhileBuilding();
    form->update();

    ctx_.reki = std::make_shared<Treki>(ctx_.programFolder.toStdString());
    openPersonTable();
    form->attachPersonTable();

    for (const StartupStep& step : startupWindows())
        step.run(*this);
}

void Program::showTitleWhileBuilding()
{
    Form1& form = *ctx_.mainWindow;
    form.flag->setText(QStringLiteral("1"));
    const qint64 startTicks = ctx_.ticks->ticks();
    auto* title = new Ttitlefrm(ctx_.path(QStringLiteral("bmp/Kairon.bmp")));
    title->showPainted();
    if (title->pictureMissing())
        showMessage(*ctx_.messages, QStringLiteral("ファイル %1 が見つかりません。")
                                        .arg(QDir::toNativeSeparators(ctx_.path(QStringLiteral("bmp/Kairon.bmp")))));

    // The engine's start-up step: a fresh chart record, the interpretation
    // tables built once for the whole run, and the missing tables made from
    // their seeds (never replacing one that exists).
    ctx_.chart = Tmandata{};
    (void)tinfo10();
    (void)tinfo12();
    (void)tinfohentu();
    (void)thoun();
    for (const QString& problem : store::ensureTables(ctx_.userDataFolder, ctx_.programFolder))
        showMessage(*ctx_.messages, problem);
    // Texts shipped with this version reach the tables of an earlier
    // installation; entries the practitioner rewrote are kept.
    const QString textUpdate = store::shippedTextMessage(
        {store::updateShippedTexts(ctx_.userDataFolder, ctx_.programFolder, store::textLocation()),
         store::updateShippedTexts(ctx_.userDataFolder, ctx_.programFolder, store::siblingTextLocation())});
    if (!textUpdate.isEmpty())
        showMessage(*ctx_.messages, textUpdate);

    form.flag->setText(QStringLiteral("2"));
    waitForTitleTime(*title, *ctx_.ticks, startTicks, options_.minimumTitleMs);
    title->hide();
    delete title;
}

void Program::openPersonTable()
{
    try {
        person_->openIn(ctx_.userDataFolder);
        // Damaged, or a file or folder that cannot be written: shown, never changed.
        if (person_->isReadOnly())
            showMessage(*ctx_.messages, person_->readOnlyReason());
        // Start-up leaves the first row in edit state.
        person_->edit();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
    }
}

void Program::openMansionTable()
{
    try {
        runa_->openIn(ctx_.userDataFolder);
        // Damaged, or a file or folder that cannot be written: shown, never changed.
        if (runa_->isReadOnly())
            showMessage(*ctx_.messages, runa_->readOnlyReason());
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
    }
}

void Program::openTextTable()
{
    try {
        bunsyo_->openIn(ctx_.userDataFolder, QStringLiteral("db"));
        // Damaged, or a file or folder that cannot be written: shown, never changed.
        if (bunsyo_->isReadOnly())
            showMessage(*ctx_.messages, bunsyo_->readOnlyReason());
        bunsyo_->edit();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
    }
}

void Program::openSiblingTextTable()
{
    try {
        bunsyo2_->openIn(ctx_.userDataFolder, QStringLiteral("db2"));
        // Damaged, or a file or folder that cannot be written: shown, never changed.
        if (bunsyo2_->isReadOnly())
            showMessage(*ctx_.messages, bunsyo2_->readOnlyReason());
        bunsyo2_->edit();
    } catch (const store::StoreError& e) {
        showMessage(*ctx_.messages, e.message());
    }
}

void Program::showMainWindow()
{
    Form1* form = ctx_.mainWindow;
    form->show();
    form->raise();
    form->activateWindow();
}

namespace {

ProgramFolders programFoldersFrom(const QStringList& args)
{
    const int i = args.indexOf(QStringLiteral("--home"));
    const QString home = i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    return findProgramFolders(QCoreApplication::applicationDirPath(), home);
}

}  // namespace

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevavir"));
    // Not set as the display name: Linux window managers would append it to
    // every window's caption, and the captions are exact.
    QGuiApplication::setDesktopFileName(QStringLiteral("zevavir"));
    // The installed icon (hicolor theme); nothing when running from a build folder.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zevavir")));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    installJapaneseTranslations(app);

    const ProgramFolders folders = programFoldersFrom(QApplication::arguments());
    const QString folder = folders.program;
    if (!QFileInfo(folder).isDir()) {
        WidgetMessages().show(QStringLiteral("プログラムフォルダ %1 がありません。")
                                  .arg(QDir::toNativeSeparators(folder))
                                  .toStdString());
        return 1;
    }

    StartupOptions options;
    options.programFolder = folder;
    options.userDataFolder = folders.userData;
    options.facts = MachineFacts::probe();
    const QString probe = startupProbeFile();
    PrintedMessages printed;
    if (!probe.isEmpty())
        options.messages = &printed;
    int exitCode = 0;
    {
        Program program(options);
        program.start();
        QObject::connect(program.mainWindow(), &Form1::closed, &app, &QApplication::quit, Qt::QueuedConnection);
        QApplication::setQuitOnLastWindowClosed(false);
        program.showMainWindow();
        if (!probe.isEmpty()) {
            // Once the shown main window has been through the event loop.
            QTimer::singleShot(0, &app, [&] { app.exit(writeStartupProbe(probe, program.context()) ? 0 : 1); });
        }
        exitCode = app.exec();
    }
    // A normal shutdown: the tables are closed, so their journals are folded
    // into the files; keep a copy of each table that changed in this run.
    WidgetMessages messages;
    backupAtShutdown(folders.userData, settingsFilePath(), messages);
    return exitCode;
}

}  // namespace zevavir
