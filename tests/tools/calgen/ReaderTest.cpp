// The program's calendar reader accepts every shipped file, and reads from it
// the values the files hold.
#include <gtest/gtest.h>

#include <string>

#include "ShippedData.h"
#include "engine/Messages.h"
#include "engine/calendar/manrekiu.h"

using namespace zevavir;
using namespace zevavir::calgen::test;

TEST(ShippedCalendarReader, EveryBirthYearLoadsWithoutAMessage) {
    Treki reki(dataDir() + "/eto");
    // A birth year loads the year before and the year after too.
    for (int year = kFirstFileYear + 1; year <= kLastFileYear - 1; ++year) {
        RecordingMessages messages;
        EXPECT_EQ(reki.loadreki(year, messages), 0) << year;
        EXPECT_TRUE(messages.shown.empty()) << year << ": " << messages.shown.front().text;

        std::string error;
        const auto file = parseEto(readFileBytes(etoPath(year)), error);
        ASSERT_TRUE(file) << year << ": " << error;
        const RekiSlot& s = reki.slot(2);
        EXPECT_EQ(s.erayear, file->eraYear) << year;
        EXPECT_EQ(s.yearstem, file->yearStem) << year;
        EXPECT_EQ(s.yearbranch, file->yearBranch) << year;
        for (int m = 1; m <= 12; ++m) {
            const EtoMonth& fm = file->months[m - 1];
            const EtoDay& fd = file->days[m - 1];
            const RekiMonth& rm = s.months[m];
            const RekiDay& rd = s.days[m];
            EXPECT_TRUE(rm.stem == fm.stem && rm.branch == fm.branch && rm.termday == fm.termDay &&
                        rm.termbranch == fm.termBranch && rm.days == fm.days)
                << year << "/" << m;
            EXPECT_TRUE(rd.stem == fd.stem && rd.branch == fd.branch && rd.lunarmonth == fd.lunarMonth &&
                        rd.lunarday == fd.lunarDay && rd.lunarlength == fd.lunarLength && rd.nextlength == fd.nextLength)
                << year << "/" << m;
        }
    }
}

TEST(ShippedCalendarReader, EraNamesOfTheYearLines) {
    Treki reki(dataDir() + "/eto");
    struct Case {
        int year;
        const char* era;
    };
    for (const Case& c : {Case{1925, "大正"}, Case{1926, "昭和"}, Case{1989, "平成"}, Case{2019, "令和"}}) {
        RecordingMessages messages;
        ASSERT_EQ(reki.loadreki(c.year, messages), 0) << c.year;
        EXPECT_EQ(reki.slot(2).eraname, c.era) << c.year;
    }
}
