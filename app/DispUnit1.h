#pragma once
// The text lookup module: pours a text of the text table or the sibling text
// table into a text box of a report page, and fills the header every appraisal
// and graph page carries. No state of its own; it reads the chart record and
// the pillar lines of the last diagnosis.
#include <QString>
#include <optional>

namespace zevavir {

struct ProgramContext;
namespace reports {
class ReportPage;
struct TextBox;
}  // namespace reports

class TDispSub {
public:
    explicit TDispSub(ProgramContext& context);

    // The box is emptied, then gets the memo of the first row with
    // (key1, key2) in db/bunsyo.db, or stays empty. Throws store::StoreError.
    void lookup(const QString& key1, const QString& key2, reports::TextBox& box);
    // The same over the sibling text table db2/bunsyo.db.
    void lookup2(const QString& key1, const QString& key2, reports::TextBox& box);

    // QRName := simei + "様 " + birthtext + " 生まれの鑑定書" (without "様 "
    // when there is no name), fitted to its room; QRKanlbl and QRSilbl := the
    // main window's kanlbl and silbl.
    void fillHeader(reports::ReportPage& page);

    // Gives QRName the width up to the nearest element beside its lines: the
    // name line is set smaller (to kNameFloorPt) and then cut to stay within
    // it. Call again after adding a line to QRName.
    static void fitNameLine(reports::ReportPage& page);
    static constexpr double kNameFloorPt = 7;

    // Without a main window (the command line) the pillar lines come from here.
    void setPillarLines(const QString& kanlbl, const QString& silbl);

private:
    ProgramContext& context_;
    std::optional<std::pair<QString, QString>> pillarLines_;
};

// The module start-up creates (DispSub of the program); null before that step.
extern TDispSub* DispSub;

}  // namespace zevavir
