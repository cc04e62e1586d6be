// The generator's moments against the sky: published almanac times, an
// independent computation of the apparent longitudes (ERFA), and the leap
// months of the published Japanese calendars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ApparentLongitude.h"
#include "CalendarFiles.h"
#include "ErfaReference.h"
#include "SkyEvents.h"
#include "engine/calendar/DayNumber.h"

using namespace zevavir;
using namespace zevavir::calgen;
using namespace zevavir::calgen::test;

namespace {

constexpr double kSunArcsecPerSecond = 360.0 * 3600.0 / 365.2422 / 86400.0;  // ≈ 0.041″/s

struct PublishedTerm {
    int longitude;
    int year, month, day, hour, minute;  // JST, to the minute as published
    const char* source;
};

// Almanacs publish the moments rounded to the minute.
constexpr const char* kNaoj2019 = "国立天文台 暦要項 2019, aqua.mtk.nao.ac.jp/koyomi/yoko/2019/rekiyou192.html";
constexpr const char* kEquinoxTable = "国立天文台 暦要項 (in UT), table of ja.wikipedia 春分 (mirror asate.sub.jp/wiki/春分)";
const std::vector<PublishedTerm> kPublished = {
    {285, 2019, 1, 6, 0, 39, kNaoj2019},    {300, 2019, 1, 20, 18, 0, kNaoj2019},
    {315, 2019, 2, 4, 12, 14, kNaoj2019},   {330, 2019, 2, 19, 8, 4, kNaoj2019},
    {345, 2019, 3, 6, 6, 10, kNaoj2019},    {0, 2019, 3, 21, 6, 58, kNaoj2019},
    {15, 2019, 4, 5, 10, 51, kNaoj2019},    {30, 2019, 4, 20, 17, 55, kNaoj2019},
    {45, 2019, 5, 6, 4, 3, kNaoj2019},      {60, 2019, 5, 21, 16, 59, kNaoj2019},
    {75, 2019, 6, 6, 8, 6, kNaoj2019},      {90, 2019, 6, 22, 0, 54, kNaoj2019},
    {105, 2019, 7, 7, 18, 21, kNaoj2019},   {120, 2019, 7, 23, 11, 50, kNaoj2019},
    {135, 2019, 8, 8, 4, 13, kNaoj2019},    {150, 2019, 8, 23, 19, 2, kNaoj2019},
    {165, 2019, 9, 8, 7, 17, kNaoj2019},    {180, 2019, 9, 23, 16, 50, kNaoj2019},
    {195, 2019, 10, 8, 23, 6, kNaoj2019},   {210, 2019, 10, 24, 2, 20, kNaoj2019},
    {225, 2019, 11, 8, 2, 24, kNaoj2019},   {240, 2019, 11, 22, 23, 59, kNaoj2019},
    {255, 2019, 12, 7, 19, 18, kNaoj2019},  {270, 2019, 12, 22, 13, 19, kNaoj2019},
    {315, 2021, 2, 3, 23, 59, "国立天文台 暦要項 2021, quoted at maebashi.bells-inn.jp/plan/topics/3276/"},
    {315, 2024, 2, 4, 17, 27, "国立天文台, quoted at woman.excite.co.jp/article/lifestyle/rid_Escala_mw8630761/"},
    {315, 2025, 2, 3, 23, 10, "2025-02-03 22:10:13 UTC+8, m.jiusongjiankang.com/health/know/5467185.html"},
    // 春分 1984..2000, published in UT 10:24, 16:14, ... and written here in JST.
    {0, 1984, 3, 20, 19, 24, kEquinoxTable}, {0, 1985, 3, 21, 1, 14, kEquinoxTable},
    {0, 1986, 3, 21, 7, 3, kEquinoxTable},   {0, 1987, 3, 21, 12, 52, kEquinoxTable},
    {0, 1988, 3, 20, 18, 39, kEquinoxTable}, {0, 1989, 3, 21, 0, 28, kEquinoxTable},
    {0, 1990, 3, 21, 6, 19, kEquinoxTable},  {0, 1991, 3, 21, 12, 2, kEquinoxTable},
    {0, 1992, 3, 20, 17, 48, kEquinoxTable}, {0, 1993, 3, 20, 23, 41, kEquinoxTable},
    {0, 1994, 3, 21, 5, 28, kEquinoxTable},  {0, 1995, 3, 21, 11, 14, kEquinoxTable},
    {0, 1996, 3, 20, 17, 3, kEquinoxTable},  {0, 1997, 3, 20, 22, 55, kEquinoxTable},
    {0, 1998, 3, 21, 4, 55, kEquinoxTable},  {0, 1999, 3, 21, 10, 46, kEquinoxTable},
    {0, 2000, 3, 20, 16, 35, kEquinoxTable},
};

std::string text(int64_t day, double seconds) {
    const CivilDate d = civilFromDays(day);
    const int s = static_cast<int>(seconds);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, s / 3600, s / 60 % 60,
                  s % 60);
    return buf;
}

}  // namespace

TEST(Accuracy, TermMomentsAgreeWithPublishedAlmanacsWithinAMinute) {
    double largest = 0;
    std::string where;
    for (const PublishedTerm& p : kPublished) {
        const int64_t day = daysFromCivil({p.year, p.month, p.day});
        const double published = p.hour * 3600.0 + p.minute * 60.0;
        const JstMoment ours = toJst(findSolarLongitude(p.longitude, fromJst(day, published)));
        const double diff = static_cast<double>(ours.day - day) * 86400.0 + ours.secondsOfDay - published;
        EXPECT_LE(std::fabs(diff), 60.0) << p.longitude << "° " << p.year << ": ours " << text(ours.day, ours.secondsOfDay)
                                         << " JST, published " << text(day, published) << " (" << p.source << ")";
        if (std::fabs(diff) > std::fabs(largest)) {
            largest = diff;
            where = std::to_string(p.longitude) + "° " + std::to_string(p.year);
        }
    }
    std::printf("largest difference from the published minute: %+.0f s (%s), %zu moments\n", largest, where.c_str(),
                kPublished.size());
}

TEST(Accuracy, TermBeforeMidnightStaysOnItsDayWithLastDoubleHour) {
    // 立春 2021 (23:59) and 2025 (23:10) fall in the last hour of 3 February.
    for (int year : {2021, 2025}) {
        const std::vector<SolarTerm> terms =
            solarTermsBetween(daysFromCivil({year, 2, 1}), daysFromCivil({year, 2, 10}));
        ASSERT_EQ(terms.size(), 1u);
        const JstMoment m = toJst(terms[0].jdTT);
        EXPECT_EQ(terms[0].longitude, 315);
        EXPECT_EQ(civilFromDays(m.day), (CivilDate{year, 2, 3}));
        EXPECT_EQ(termHourBranch(m.secondsOfDay), 12) << year;
    }
}

// Every term of 1921..2101 found on libnova's longitudes, checked with ERFA.
TEST(Accuracy, TermMomentsAgreeWithAnIndependentSolarTheory) {
    constexpr double kToleranceArcsec = 0.2;  // 5 s of time
    const std::vector<SolarTerm> terms =
        solarTermsBetween(daysFromCivil({1921, 1, 1}), daysFromCivil({2101, 12, 31}));
    ASSERT_EQ(terms.size(), 181u * 24u);
    double largest = 0;
    std::string where;
    for (const SolarTerm& t : terms) {
        const double diff = wrapDegrees180(erfaApparentSolarLongitude(t.jdTT) - t.longitude) * 3600.0;
        if (std::fabs(diff) > std::fabs(largest)) {
            largest = diff;
            where = std::to_string(t.longitude) + "° " + std::to_string(civilFromDays(toJst(t.jdTT).day).year);
        }
    }
    EXPECT_LE(std::fabs(largest), kToleranceArcsec) << where;
    std::printf("ERFA against libnova at %zu term moments: largest %+.3f″ = %+.1f s (%s)\n", terms.size(), largest,
                largest / kSunArcsecPerSecond, where.c_str());
}

// New moons found on libnova's ELP 2000-82B, checked with ERFA's simplified
// lunar theory (good to some arcseconds, so the tolerance is wider).
TEST(Accuracy, NewMoonsAgreeWithAnIndependentLunarTheory) {
    constexpr double kToleranceSeconds = 60.0;
    const std::vector<double> moons = newMoonsBetween(daysFromCivil({1912, 1, 1}), daysFromCivil({2101, 12, 31}));
    double largest = 0;
    std::string where;
    for (double t : moons) {
        const double elongation = wrapDegrees180(erfaApparentLunarLongitude(t) - erfaApparentSolarLongitude(t));
        // Moon and Sun separate at about 12.2° a day.
        const double seconds = elongation / (360.0 / 29.530589) * 86400.0;
        if (std::fabs(seconds) > std::fabs(largest)) {
            largest = seconds;
            where = text(toJst(t).day, toJst(t).secondsOfDay);
        }
    }
    EXPECT_LE(std::fabs(largest), kToleranceSeconds) << where;
    std::printf("ERFA against libnova at %zu new moons: largest %+.1f s (%s JST)\n", moons.size(), largest,
                where.c_str());
}

TEST(Accuracy, LeapMonthsAndNewYearsFallWhereTheJapaneseCalendarHasThem) {
    const CalendarData data({1984, 2035, 1984, 2035});
    // Leap months of the published Japanese calendars (0: none that year).
    const std::map<int, int> expected = {{1984, 10}, {1985, 0},  {1987, 6}, {2012, 3}, {2014, 9},
                                         {2017, 5},  {2020, 4},  {2023, 2}, {2025, 6}, {2033, 11}};
    std::map<int, int> found;
    for (const auto& [year, number] : expected) found[year] = 0;
    for (const LunarMonth& m : data.lunar().months()) {
        const int year = civilFromDays(m.firstDay).year;
        if (!m.leap || !expected.contains(year)) continue;
        EXPECT_EQ(found[year], 0) << "two leap months in " << year;
        found[year] = m.number;
    }
    EXPECT_EQ(found, expected);
    struct FirstDay {
        CivilDate date;
        int month;
        bool leap;
    };
    const std::vector<FirstDay> firstDays = {
        {{1984, 12, 22}, 11, false},  // holds 冬至 and 大寒
        {{1985, 2, 20}, 1, false},    // lunar new year, holds no principal term
        {{2012, 4, 21}, 3, true},     // Japan 閏3月 (China: 閏4月)
        {{2013, 6, 9}, 5, false},     // a day after China's month start
        {{2033, 12, 22}, 11, true},   // 閏11月
        {{2034, 2, 19}, 1, false},    // lunar new year
    };
    for (const FirstDay& f : firstDays) {
        const LunarDate d = data.lunar().dateOf(daysFromCivil(f.date));
        EXPECT_EQ(d.day, 1) << f.date.year << "-" << f.date.month << "-" << f.date.day;
        EXPECT_EQ(d.month, f.month) << f.date.year;
        EXPECT_EQ(d.leap, f.leap) << f.date.year;
    }
}
