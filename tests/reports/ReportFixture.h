#pragma once
// A throw-away program folder for the report tests: plainly generated
// pictures under every name the pages load (each a flat colour, the mansion
// boards coloured by their number), and text tables whose every memo names
// its own table and keys ("db:SEIKAKU|甲"), so a box shows exactly which
// lookup filled it.
#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "engine/Messages.h"
#include "reports/ReportPages.h"
#include "store/TextTable.h"

namespace zevavir::test {

QColor boardColour(int runa);  // the colour of fixture bmp/QR27-<runa>.bmp

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate d) : date(d) {}
    QDate today() const override { return date; }
    QDate date;
};

struct ReportFixture {
    ReportFixture();
    QString folder() const { return dir.path(); }
    // Replaces the fixture's memo for (key1, key2) in db or db2 (appends when new).
    void setMemo(const QString& folder, const QString& key1, const QString& key2, const QString& memo);

    // Client A: 山田花子, 1990/4/5, day stem 甲, month ten-god 偏財,
    // day-branch ten-god 正官, mansion 7, nensa 34.
    void clientA();
    // Client B: 佐藤一郎, 1961/12/1, day stem 乙, 正財 / 食神, mansion 27, nensa 63.
    void clientB();

    QTemporaryDir dir;
    FixedClock clock{QDate(2024, 6, 1)};
    RecordingMessages messages;
    ProgramContext context;
    std::unique_ptr<store::TextTable> bunsyo, bunsyo2;
    std::unique_ptr<TDispSub> disp;
    reports::ReportPages pages;
};

}  // namespace zevavir::test
