#pragma once
// A throw-away program folder for the window tests: calendar files copied for
// the years a test needs, a mansion table with a few chosen rows, empty text
// tables, a small generated title picture and button pictures, and a fixed
// clock, a tick counter the test drives and recorded messages.
#include <QDate>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

#include "app/Clock.h"
#include "app/Startup.h"
#include "engine/Messages.h"

class QWidget;

namespace zevavir::test {

// Types text as an input method commits it (how Japanese reaches an edit).
void typeText(QWidget* edit, const QString& text);

class FixedClock : public Clock {
public:
    QDate today() const override { return date; }
    QDate date{2024, 4, 1};
};

// Each reading moves on by `step` ms; `jump` is added once by the test.
class SteppingTicks : public TickSource {
public:
    qint64 ticks() override
    {
        ++reads;
        now += step;
        return now;
    }
    qint64 now = 1'000'000;
    qint64 step = 50;
    int reads = 0;
};

struct FolderOptions {
    QList<int> calendarYears;           // YYYY.eto files copied from the shipped data
    QMap<QString, int> mansions;        // "yyyy/mm/dd" -> mansion number
    bool mansionTable = true;           // false: no mansion table and no seed for it
    bool titlePicture = true;
    bool buttonPictures = true;
};

// Makes the folder; answers its path.
QString makeProgramFolder(QTemporaryDir& dir, const FolderOptions& options);

// A started program over such a folder (title time shortened to 0 unless set).
struct RunningProgram {
    QTemporaryDir dir;
    FixedClock clock;
    SteppingTicks ticks;
    RecordingMessages messages;
    std::unique_ptr<Program> program;
    int printScreenShown = 0;

    explicit RunningProgram(const FolderOptions& options, QSize screen = {1280, 800},
                            bool printer = true, qint64 minimumTitleMs = 0);
    ProgramContext& ctx() { return program->context(); }
    QStringList messageTexts() const;
};

}  // namespace zevavir::test
