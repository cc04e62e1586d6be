#pragma once
// What the windows of one run share: the program folder, the one chart record
// and calendar object, the open tables, the current settings, the print year,
// the clock and the windows created at start-up. Start-up builds it once; every
// window keeps a reference to it and nothing else owns these objects.
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "app/Clock.h"
#include "app/OwnerSettings.h"
#include "engine/Diagnosis.h"
#include "engine/Messages.h"
#include "engine/calendar/Tmandata.h"

class QWidget;

namespace zevavir {

class Treki;
class Form1;
namespace store {
class Table;
class TextTable;
class MansionTable;
}  // namespace store

struct ProgramContext {
    // Folder of the program's own files (calendar files, bmp/, BTN/, seed/):
    // the executable's folder, the one named by --home, or the installed
    // read-only data folder. Every relative path of the program is taken from
    // it, except the tables and the settings file.
    QString programFolder;
    QString path(const QString& relative) const;  // programFolder + "/" + relative
    // Folder of the four tables: the program folder in the portable layout,
    // $XDG_DATA_HOME/zevavir when installed (see ProgramFolders.h).
    QString userDataFolder;

    // The chart record of the last diagnosis; the print screen only reads it.
    Tmandata chart;
    // What that diagnosis reported besides the record (luck pillars, the
    // assumed hour). A diagnosis clears it when it starts and keeps its result
    // only once the run completed and its row was saved.
    DiagnosisResult diagnosis;
    // Only then does `chart` describe one client from beginning to end, so
    // pages built on the chart are never printed from a record a stopped run
    // left half changed.
    bool chartComplete() const { return diagnosis.completed; }
    // The calendar object; shared_ptr so this header needs only its name.
    // (The interpretation tables are the engine's own constants: tinfo10()
    // and its kin, built during the title window.)
    std::shared_ptr<Treki> reki;

    // Open tables (owned by start-up, open from start-up to the end).
    store::Table* person = nullptr;           // jinmei/人名DB.db, the register
    store::MansionTable* runa = nullptr;      // runa/RUNANO.DB
    store::TextTable* bunsyo = nullptr;       // db/bunsyo.db, the text table
    store::TextTable* bunsyo2 = nullptr;      // db2/bunsyo.db, the sibling text table
    // aisyo/bunsyo.db, the compatibility readings: open only while their
    // editing screen is (the compatibility window reads them when it fills).
    store::TextTable* aisyo = nullptr;

    // Current settings: read when the settings screen is created, changed only
    // by its register button.
    OwnerSettings settings;

    // Gregorian year of "today" when the print screen was created; the first
    // year of the life-rhythm graphs. Start-up sets it once.
    int printYear = 0;

    Clock* clock = nullptr;       // "today" for ages and the print year
    TickSource* ticks = nullptr;  // monotonic milliseconds (title window time)
    Messages* messages = nullptr; // every message box of the program
    // A yes/no question (いいえ the default); unset: a message box asks.
    // Tests answer it themselves.
    std::function<bool(const QString& question)> ask;

    // The main window; the reports read the pillar lines it shows.
    Form1* mainWindow = nullptr;
    QString kanlblText() const;  // the four stem names after the last diagnosis
    QString silblText() const;   // the four branch names

    // Every window created at start-up, by class name ("Form1", "InpForm",
    // "Tenvfrm", "Ttenpufrm", ...), created once and only shown and hidden.
    QHash<QString, QWidget*> windows;
    QWidget* window(const QString& className) const { return windows.value(className); }

    // Seams filled by the creation steps of windows that other parts build:
    // a completed diagnosis shows the print screen (modeless, no waiting);
    // the settings screen's dbbtn shows the two text table screens.
    std::function<void()> showPrintScreen;
    std::function<void()> showTextTableScreens;
    // After a completed diagnosis, and from the main window's chart button:
    // the chart window beside the main window.
    std::function<void()> showChart;
};

}  // namespace zevavir
