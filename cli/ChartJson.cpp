#include "cli/ChartJson.h"

#include "cli/JsonWriter.h"
#include "cli/LuckJson.h"
#include "engine/calendar/HourPillar.h"
#include "engine/interpret/LifeRhythm.h"
#include "engine/interpret/Thoun.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"

namespace zevavir::cli {

namespace {

void phaseArray(JsonWriter& w, const char* name, const std::array<int32_t, 6>& values) {
    w.key(name);
    w.beginArray();
    for (int p = 1; p <= 5; ++p) w.value(values[p]);
    w.endArray();
}

void chartFields(JsonWriter& w, const Tmandata& c) {
    w.key("simei"); w.value(c.simei);
    w.key("birthtext"); w.value(c.birthtext);
    w.key("sex"); w.value(c.sex ? std::string(1, c.sex) : std::string());
    w.key("nensa"); w.value(c.nensa);
    w.key("age"); w.value(c.age);
    w.key("year"); w.value(c.year);
    w.key("timeno"); w.value(c.timeno);
    w.key("month"); w.value(int(c.month));
    w.key("day"); w.value(int(c.day));
    w.key("mmdd"); w.value(c.mmdd);
    const std::pair<const char*, uint8_t> codes[] = {
        {"nenkan", c.nenkan},           {"nensi", c.nensi},         {"nenkanhentu", c.nenkanhentu},
        {"nenun", c.nenun},             {"getukan", c.getukan},     {"getusi", c.getusi},
        {"getuzokan", c.getuzokan},     {"getukanhentu", c.getukanhentu},
        {"getuzokanhentu", c.getuzokanhentu}, {"getuun", c.getuun}, {"nitikan", c.nitikan},
        {"nitisi", c.nitisi},           {"nitizokan", c.nitizokan},
        {"nitizokanhentu", c.nitizokanhentu}, {"nitiun", c.nitiun}, {"jikan", c.jikan},
        {"jisi", c.jisi},
    };
    for (const auto& [name, code] : codes) {
        w.key(name);
        w.value(int(code));
    }
    w.key("kakkyoku"); w.value(c.kakkyoku);
    phaseArray(w, "gokansu", c.gokansu);
    phaseArray(w, "gosisu", c.gosisu);
    phaseArray(w, "goryoku", c.goryoku);
    phaseArray(w, "gokyu", c.gokyu);
    w.key("gojun");
    w.beginArray();
    for (int r = 1; r <= 5; ++r) {
        w.beginArray();
        w.value(c.gojun[r].phase);
        w.value(c.gojun[r].power);
        w.endArray();
    }
    w.endArray();
    w.key("classcount1"); w.value(c.classcount1);
    w.key("classcount2"); w.value(c.classcount2);
    w.key("classno"); w.value(c.classno);
    w.key("runa"); w.value(c.runa);
}

}  // namespace

std::string chartJson(const Tmandata& chart, const DiagnosisResult& result, int printYear) {
    JsonWriter w;
    w.beginObject();
    chartFields(w, chart);

    w.key("person");
    w.beginObject();
    // 時刻 as the register keeps it: an unknown time stays unknown.
    if (result.timeAssumed) {
        w.key("時刻");
        w.value(std::string(kTimeItems[kUnknownTime]));
    } else if (result.completed) {
        w.key("時刻");
        w.value(std::string(kTimeItems.at(chart.timeno)));
    }
    for (const auto& [field, value] : result.personFields) {
        w.key(field);
        if (field == "RUNA") w.value(chart.runa);  // an integer column
        else w.value(value);
    }
    w.endObject();

    w.key("timeAssumed"); w.value(result.timeAssumed);
    w.key("assumedTime");
    if (result.timeAssumed) w.value(result.assumedTime);
    else w.null();

    w.key("labels");
    w.beginObject();
    w.key("name"); w.value(result.nameLabel);
    w.key("kanlbl"); w.value(result.kanlbl);
    w.key("silbl"); w.value(result.silbl);
    w.key("zokanlbl"); w.value(result.zokanlbl);
    w.endObject();

    // The graphs exist only for a completed chart (they need its day stem).
    w.key("rhythm");
    if (result.completed) {
        w.beginArray();
        for (int kind = 1; kind <= 5; ++kind) {
            w.beginArray();
            for (const auto& point : rhythmseries(printYear, kind, chart.nitikan, chart.nensa)) {
                w.beginArray();
                w.value(point.label);
                w.value(point.value);
                w.endArray();
            }
            w.endArray();
        }
        w.endArray();
    } else {
        w.null();
    }

    luckFields(w, chart, result, printYear);

    // The diagnosis's own messages, then why a completed chart has no luck
    // pillars (a note of this output, never shown by the diagnosis).
    std::vector<Message> messages = result.messages;
    if (result.completed && !result.luck.available)
        messages.push_back({std::string("大運"), result.luck.message});
    w.key("messages");
    w.beginArray();
    for (const auto& m : messages) {
        w.beginObject();
        w.key("caption");
        if (m.caption) w.value(*m.caption);
        else w.null();
        w.key("text"); w.value(m.text);
        w.endObject();
    }
    w.endArray();

    w.key("ok"); w.value(result.completed);
    w.endObject();
    return w.text() + "\n";
}

std::string chartSummary(const Tmandata& c, const DiagnosisResult& result) {
    std::string s;
    for (const auto& m : result.messages) {
        if (m.caption) s += "【" + *m.caption + "】";
        s += m.text + "\n";
    }
    if (!result.completed) {
        s += "診断は中止されました。\n";
        return s;
    }
    const auto& stems = tinfo10();
    const auto& branches = tinfo12();
    const auto& gods = tinfohentu();
    const auto& stages = thoun();
    auto sv = [](std::string_view v) { return std::string(v); };
    s += result.nameLabel + "\n";
    if (result.timeAssumed) s += "時刻: 不明（" + result.assumedTime + " として診断）";
    else s += "時刻: " + sv(kTimeItems.at(c.timeno));
    s += "\n";
    s += "　　　時　日　月　年\n";
    s += "干支: " + result.kanlbl + "\n";
    s += "　　　" + result.silbl + "\n";
    s += "月の蔵干: " + result.zokanlbl + "\n";
    s += "通変星: 年干 " + sv(gods.name(c.nenkanhentu)) + "　月干 " + sv(gods.name(c.getukanhentu)) +
         "　月蔵干 " + sv(gods.name(c.getuzokanhentu)) + "　日蔵干 " + sv(gods.name(c.nitizokanhentu)) + "\n";
    s += "十二運: 年 " + sv(stages.name(c.nenun)) + "　月 " + sv(stages.name(c.getuun)) + "　日 " +
         sv(stages.name(c.nitiun)) + "\n";
    static const char* const phases[6] = {"", "木", "火", "土", "金", "水"};
    s += "五行の力: ";
    for (int p = 1; p <= 5; ++p)
        s += std::string(phases[p]) + " " + std::to_string(c.goryoku[p]) + "（" +
             std::to_string(c.gokyu[p]) + "級）" + (p < 5 ? "　" : "\n");
    s += "格局: " + c.kakkyoku + "\n";
    s += "区分: " + std::to_string(c.classno) + "\n";
    s += "宿: " + (c.runa ? std::to_string(c.runa) : std::string("なし")) + "\n";
    s += "日干の自然: " + sv(stems.image(c.nitikan)) + "　日支: " + sv(branches.name(c.nitisi)) + "\n";
    return s;
}

}  // namespace zevavir::cli
