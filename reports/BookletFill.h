#pragma once
// Filling a page immediately before it prints: the header, the text boxes from
// the text tables, the pictures, the graph series and the afterword's details,
// each overwriting whatever the previous fill left.
namespace zevavir {
struct ProgramContext;
class TDispSub;
class Tmandata;
}  // namespace zevavir

namespace zevavir::reports {

class ReportPages;
class ReportPage;
class LifeRhythmGraph;
class FiveKindCircle;

// Fills booklet page `number` [1, 24] and loads the pictures its template
// holds. Throws PictureError (a picture that cannot be read) or
// store::StoreError (a text table that cannot be read).
ReportPage& prepareBookletPage(int number, ReportPages& pages, ProgramContext& context, TDispSub& disp);

// The cover with its picture, loaded afresh from the program folder.
ReportPage& prepareCover(ReportPages& pages, const ProgramContext& context);
// Talisman sheet `sheet` [1, 3] with its two pictures, left then right.
ReportPage& prepareTalismanSheet(int sheet, ReportPages& pages, const ProgramContext& context);

// The 36 points of life-rhythm kind [1, 5] from the print year on; the old points go first.
void fillSeries(LifeRhythmGraph& series, int printYear, int kind, const Tmandata& chart);
// The five equal slices of the five-kind circle; the old slices go first.
void fillCircle(FiveKindCircle& circle);

}  // namespace zevavir::reports
