#include "cli/LuckJson.h"

#include "engine/calendar/VoidBranches.h"
#include "engine/calendar/YearPillars.h"

namespace zevavir::cli {

namespace {

void ageObject(JsonWriter& w, const LuckAge& a) {
    w.beginObject();
    w.key("years"); w.value(a.years);
    w.key("months"); w.value(a.months);
    w.endObject();
}

void luckObject(JsonWriter& w, const LuckPillars& luck) {
    w.beginObject();
    w.key("direction"); w.value(luck.direction == LuckDirection::Forward ? "forward" : "backward");
    w.key("start"); ageObject(w, luck.start);
    w.key("approximate"); w.value(luck.approximate);
    w.key("decades");
    w.beginArray();
    for (const auto& d : luck.decades) {
        w.beginObject();
        w.key("from"); ageObject(w, d.from);
        w.key("stem"); w.value(d.stem);
        w.key("branch"); w.value(d.branch);
        w.key("tengod"); w.value(d.tengod);
        w.key("stage"); w.value(d.stage);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

}  // namespace

void luckFields(JsonWriter& w, const Tmandata& chart, const DiagnosisResult& result, int printYear) {
    const bool luck = result.completed && result.luck.available;
    w.key("luck");
    if (luck) luckObject(w, result.luck);
    else w.null();
    w.key("years");
    if (result.completed) {
        w.beginArray();
        for (const auto& y : yearpillars(printYear, chart.nitikan)) {
            w.beginObject();
            w.key("year"); w.value(y.year);
            w.key("stem"); w.value(y.stem);
            w.key("branch"); w.value(y.branch);
            w.key("tengod"); w.value(y.tengod);
            w.endObject();
        }
        w.endArray();
    } else {
        w.null();
    }
    w.key("void");
    if (result.completed) {
        w.beginArray();
        for (int b : voidbranches(chart.nitikan, chart.nitisi)) w.value(b);
        w.endArray();
    } else {
        w.null();
    }
}

}  // namespace zevavir::cli
