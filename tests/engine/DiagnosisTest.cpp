#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Fixtures.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {

// Failures name the phase instead of printing its number.
void PrintTo(DiagnosisPhase phase, std::ostream* os) { *os << phaseName(phase); }

namespace {

// Keeps every effect as one line, in the order reported.
class EventLog : public DiagnosisObserver {
public:
    void timeSelected(int timeno) override { events.push_back("time " + std::to_string(timeno)); }
    void timeAssumed(int timeno) override { events.push_back("assumed " + std::to_string(timeno)); }
    void birthShown(const std::string& t) override { events.push_back("birth " + t); }
    void nameLabelShown(const std::string& l) override { events.push_back("name " + l); }
    void pillarsShown(const std::string& k, const std::string& s, const std::string& z) override {
        events.push_back("pillars " + k + " " + s + " " + z);
    }
    void mansionFound(int runa) override { events.push_back("runa " + std::to_string(runa)); }
    void personField(const std::string& f, const std::string& v) override {
        events.push_back(f + "=" + v);
    }
    std::vector<std::string> events;
};

class FixedMansion : public MansionLookup {
public:
    explicit FixedMansion(int n) : n_(n) {}
    int getruna(int, int, int, Messages& m) override {
        if (n_ == 0) m.show("1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。");
        if (n_ < 0) throw std::out_of_range("宿の表に値がありません");
        return n_;
    }

private:
    int n_;
};

const std::vector<std::string> kPersonOf1909_7_7 = {
    "CLASS=4", "日干=山岳", "月干=宝石", "年干=田園", "日１２運=先端型", "月１２運=悠然型",
    "年１２運=努力型", "年干通変=人指向-闘争", "月干通変=開放-鋭敏"};

class DiagnosisTest : public testing::Test {
protected:
    DiagnosisInput input(const std::string& birth, const std::string& time) {
        DiagnosisInput in;
        in.name = "山田 花子";
        in.birth = birth;
        in.sex = "男";
        in.time = time;
        in.today = {2024, 7, 7};
        return in;
    }
    std::string emptyFolder() {
        const auto dir = std::filesystem::temp_directory_path() / "zv-diagnosis-empty";
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    Treki reki{test::fixtureFolder("valid")};
    Tmandata chart;
    RecordingMessages shown;
    EventLog log;
};

TEST_F(DiagnosisTest, GivenTimeFixedPathReportsEveryEffectInOrder) {
    FixedMansion mansion(7);
    const auto r = diagnose(input("1909/7/7", "11:00-13:00"), chart, reki, &mansion, shown, &log);
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(r.stoppedIn.has_value());
    std::vector<std::string> expected = {
        "time 6", "birth 1909/7/7", "name 山田 花子 1909/7/7  満115才",
        "pillars 戊戊辛己 午辰午酉 (丁)", "runa 7"};
    for (const auto& f : kPersonOf1909_7_7) expected.push_back(f);
    expected.push_back("RUNA=7");
    EXPECT_EQ(log.events, expected);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.timeAssumed);
    EXPECT_EQ(r.personFields.size(), 10u);
    EXPECT_EQ(r.kanlbl, "戊戊辛己");
    EXPECT_EQ(chart.simei, "山田 花子");
    EXPECT_EQ(chart.timeno, 6);
    EXPECT_EQ(chart.kakkyoku, "従旺格");
    EXPECT_EQ(chart.runa, 7);
    EXPECT_EQ(chart.sex, 'M');
}

TEST_F(DiagnosisTest, UnknownTimeTakesTheConventionalDoubleHour) {
    for (const std::string time : {"", "不明の場合"}) {
        EventLog events;
        const auto r = diagnose(input("1909/7/7", time), chart, reki, nullptr, shown, &events);
        ASSERT_TRUE(r.completed) << time;
        // Month branch 午 with day stem 戊: double hour 5 (辰), item 4.
        ASSERT_GE(events.events.size(), 4u);
        EXPECT_EQ(events.events[0], "birth 1909/7/7");
        EXPECT_EQ(events.events[1], "assumed 4");
        EXPECT_EQ(events.events[2], "birth 1909/7/7");
        // 時刻 keeps saying "unknown": nothing writes it.
        EXPECT_TRUE(r.timeAssumed);
        EXPECT_EQ(r.assumedTime, "07:00-09:00");
        EXPECT_EQ(r.personFields.size(), 10u);
        EXPECT_EQ(r.personFields.front().first, "CLASS");
        EXPECT_EQ(chart.timeno, 4);
        EXPECT_TRUE(chart.timeassumed);
        EXPECT_EQ(chart.jikan, 3);  // 丙辰 on a 戊 day
        EXPECT_EQ(chart.jisi, 5);
        EXPECT_EQ(r.kanlbl, "丙戊辛己");
    }
}

TEST_F(DiagnosisTest, ClockTimeGivesItsDoubleHourAndOtherTextCountsAsUnknown) {
    auto r = diagnose(input("1909/7/7", "12:30"), chart, reki, nullptr, shown, &log);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(chart.timeno, 6);  // 午
    EXPECT_FALSE(r.timeAssumed);
    EXPECT_FALSE(chart.timeassumed);
    EXPECT_EQ(log.events.front(), "time 6");
    EXPECT_EQ(chart.jisi, 7);
    EXPECT_TRUE(r.messages.empty());

    // A stored text that names no time: a message, then the unknown-time
    // path, whatever another row showed before.
    EventLog events;
    r = diagnose(input("1909/7/7", "昼ごろ"), chart, reki, nullptr, shown, &events);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "時刻「昼ごろ」は時刻として読めないため、時刻不明として診断します。");
    EXPECT_TRUE(r.timeAssumed);
    EXPECT_EQ(chart.timeno, 4);
    EXPECT_NE(chart.jikan, 0);
    for (const auto& [field, value] : r.personFields) EXPECT_NE(field, "時刻");
}

TEST_F(DiagnosisTest, EmptySexStopsBeforeAnything) {
    chart.simei = "前の人";
    auto in = input("1909/7/7", "11:00-13:00");
    in.sex = "";
    const auto r = diagnose(in, chart, reki, nullptr, shown, &log);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "性別が設定されていません。");
    EXPECT_EQ(r.stoppedIn, DiagnosisPhase::Sex);
    EXPECT_FALSE(r.messages[0].caption.has_value());
    EXPECT_EQ(shown.shown, r.messages);  // the caller's sink saw it too
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(chart.simei, "前の人");
}

TEST_F(DiagnosisTest, AnyOtherSexIsFemaleWithTheSameResults) {
    auto in = input("1909/7/7", "11:00-13:00");
    const auto male = diagnose(in, chart, reki, nullptr, shown, nullptr);
    in.sex = "女";
    const auto female = diagnose(in, chart, reki, nullptr, shown, nullptr);
    EXPECT_EQ(chart.sex, 'F');
    EXPECT_EQ(female.personFields, male.personFields);
    in.sex = "male";
    diagnose(in, chart, reki, nullptr, shown, nullptr);
    EXPECT_EQ(chart.sex, 'F');
}

TEST_F(DiagnosisTest, BadBirthStopsWhereItIsParsed) {
    chart.simei = "前の人";
    // Unknown time: stops while settling the double hour, before the chart
    // is emptied.
    auto r = diagnose(input("1959/13/7", ""), chart, reki, nullptr, shown, &log);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.stoppedIn, DiagnosisPhase::DoubleHour);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].caption, "月のデータ異常");
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(r.timeAssumed);
    EXPECT_EQ(chart.simei, "前の人");
    // Given time: the time is selected and the chart emptied before reading
    // the birth date stops.
    r = diagnose(input("59/5/7", "11:00-13:00"), chart, reki, nullptr, shown, &log);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.stoppedIn, DiagnosisPhase::BirthDate);
    EXPECT_EQ(r.messages.at(0).text, "生年月日データ異常 : 59/5/5/7\n生年月日を 1959/5/7 の形式で入力して下さい");
    EXPECT_EQ(log.events, std::vector<std::string>{"time 6"});
    EXPECT_EQ(chart.simei, "山田 花子");
    EXPECT_EQ(chart.nenkan, 0);
    EXPECT_TRUE(r.personFields.empty());
}

TEST_F(DiagnosisTest, BirthYear1922NeedsTheCalendarFiles) {
    Treki none(emptyFolder());
    auto r = diagnose(input("1921/12/31", "11:00-13:00"), chart, none, nullptr, shown, nullptr);
    EXPECT_TRUE(r.completed);  // fixed method, no file read
    EXPECT_TRUE(r.messages.empty());

    r = diagnose(input("1922/1/1", "11:00-13:00"), chart, none, nullptr, shown, &log);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.stoppedIn, DiagnosisPhase::Pillars);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "万暦データファイル：" + none.filepath(1921) + "not found ?");
    // Name, sex, birth data and timeno only.
    EXPECT_EQ(chart.simei, "山田 花子");
    EXPECT_EQ(chart.year, 1922);
    EXPECT_EQ(chart.mmdd, 101);
    EXPECT_EQ(chart.timeno, 6);
    EXPECT_EQ(chart.nenkan + chart.getukan + chart.nitikan + chart.jikan, 0);
    EXPECT_EQ(log.events.back(), "name 山田 花子 1922/1/1  満102才");
}

TEST_F(DiagnosisTest, ImpossibleAndFutureDatesMakeNoChart) {
    for (const char* birth : {"1959/2/29", "1959/2/31", "1959/4/31", "2023/2/29", "1900/2/29", "2030/1/1"}) {
        for (const char* time : {"11:00-13:00", ""}) {
            RecordingMessages messages;
            const auto r = diagnose(input(birth, time), chart, reki, nullptr, messages, nullptr);
            EXPECT_FALSE(r.completed) << birth;
            ASSERT_EQ(r.messages.size(), 1u) << birth;
            EXPECT_TRUE(r.personFields.empty()) << birth;
        }
    }
}

TEST_F(DiagnosisTest, CalendarPath) {
    auto in = input("3000/3/5", "05:00-07:00");
    in.today = {3001, 1, 1};
    auto r = diagnose(in, chart, reki, nullptr, shown, nullptr);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.kanlbl, "癸壬己庚");  // hour, day, month (before the term), year
    EXPECT_EQ(r.silbl, "卯申寅申");

    // Unknown time: the conventional hour comes from the fixed-date month
    // (寅, day 壬: double hour 10), while the chart's month comes from the
    // calendar (after the term at that hour: 卯).
    in.time = "";
    r = diagnose(in, chart, reki, nullptr, shown, nullptr);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.assumedTime, "17:00-19:00");
    EXPECT_EQ(chart.timeno, 9);
    EXPECT_EQ(chart.getusi, 4);
    EXPECT_EQ(chart.getukan, 7);
}

TEST_F(DiagnosisTest, MissingMansionRowStillCompletes) {
    FixedMansion missing(0);
    const auto r = diagnose(input("1909/7/7", "11:00-13:00"), chart, reki, &missing, shown, &log);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。");
    EXPECT_EQ(r.personFields.back(), (std::pair<std::string, std::string>{"RUNA", "0"}));
    // The labels are shown before the mansion's message can appear.
    const auto pillars = std::find_if(log.events.begin(), log.events.end(),
                                      [](const std::string& e) { return e.starts_with("pillars"); });
    EXPECT_LT(pillars - log.events.begin(),
              std::find(log.events.begin(), log.events.end(), "runa 0") - log.events.begin());
}

TEST_F(DiagnosisTest, RangeErrorEndsTheRunWithAMessage) {
    FixedMansion broken(-1);
    const auto r = diagnose(input("1909/7/7", "11:00-13:00"), chart, reki, &broken, shown, &log);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.stoppedIn, DiagnosisPhase::Mansion);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].caption, "範囲エラー");
    EXPECT_NE(r.messages[0].text.find("宿の表に値がありません"), std::string::npos);
    EXPECT_TRUE(r.personFields.empty());
    EXPECT_EQ(log.events.back().rfind("pillars", 0), 0u);  // nothing after the labels
}

TEST_F(DiagnosisTest, RunningTwiceGivesTheSameChart) {
    for (const char* birth : {"1919/5/7", "3000/3/5"}) {
        auto in = input(birth, "");
        in.today = {3001, 1, 1};
        const auto first = diagnose(in, chart, reki, nullptr, shown, nullptr);
        const Tmandata once = chart;
        const auto second = diagnose(in, chart, reki, nullptr, shown, nullptr);
        ASSERT_TRUE(first.completed) << birth;
        EXPECT_EQ(first.personFields, second.personFields) << birth;
        EXPECT_EQ(chart.gojun, once.gojun) << birth;
        EXPECT_EQ(chart.classno, once.classno) << birth;
        EXPECT_EQ(chart.kakkyoku, once.kakkyoku) << birth;
        EXPECT_EQ(chart.jikan, once.jikan) << birth;
    }
}

TEST(TmandataClear, KeepsBirthAndResults) {
    Tmandata c;
    c.simei = "a";
    c.birthtext = "1959/5/7";
    c.sex = 'F';
    c.year = 1959;
    c.month = 5;
    c.nitikan = 3;
    c.jisi = 4;
    c.classno = 6;
    c.runa = 9;
    c.kakkyoku = "建禄格";
    c.clear();
    EXPECT_EQ(c.simei, "");
    EXPECT_EQ(c.month, 0);
    EXPECT_EQ(c.nitikan, 0);
    EXPECT_EQ(c.jisi, 0);
    EXPECT_EQ(c.birthtext, "1959/5/7");
    EXPECT_EQ(c.sex, 'F');
    EXPECT_EQ(c.year, 1959);
    EXPECT_EQ(c.classno, 6);
    EXPECT_EQ(c.runa, 9);
    EXPECT_EQ(c.kakkyoku, "建禄格");
}

}  // namespace
}  // namespace zevavir
