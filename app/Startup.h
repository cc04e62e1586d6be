#pragma once
// One run of the program: the start-up checks, the title window while the
// engine's objects are built, the person table, then every other window
// created once, hidden, in the fixed order of startupWindows().
#include <QPointer>
#include <QString>
#include <memory>

#include "app/ProgramContext.h"
#include "app/StartupChecks.h"

namespace zevavir {

namespace store {
class PersonTable;
}
class Ttitlefrm;

struct StartupOptions {
    QString programFolder;
    MachineFacts facts;             // screen size and printer presence
    Clock* clock = nullptr;         // "today"; the system clock when null
    TickSource* ticks = nullptr;    // monotonic ms; the real one when null
    Messages* messages = nullptr;   // message boxes when null
    qint64 minimumTitleMs = 2200;
    QString userDataFolder{};       // the tables; the program folder when empty
};

class Program {
public:
    explicit Program(StartupOptions options);
    ~Program();  // closes the tables and destroys every window

    // Runs start-up up to (not including) showing the main window.
    void start();
    // Shows the main window (its time list visible).
    void showMainWindow();

    ProgramContext& context() { return ctx_; }
    Form1* mainWindow() const { return ctx_.mainWindow; }

    // Tables opened by the creation steps of their screens.
    void openMansionTable();
    void openTextTable();
    void openSiblingTextTable();

private:
    void showTitleWhileBuilding();
    void openPersonTable();

    StartupOptions options_;
    ProgramContext ctx_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<TickSource> ownTicks_;
    std::unique_ptr<Messages> ownMessages_;
    std::unique_ptr<store::PersonTable> person_;
    std::unique_ptr<store::MansionTable> runa_;
    std::unique_ptr<store::TextTable> bunsyo_, bunsyo2_;
};

// `zevavir` without a subcommand: the windows. "--home DIR" names the program
// folder (default: the folder of the executable, or the installed layout).
int runApplication(int argc, char** argv);

}  // namespace zevavir
