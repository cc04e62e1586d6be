#include "engine/calendar/Birth.h"

#include <string_view>

#include "engine/calendar/TextCut.h"

namespace zevavir {

namespace {
const char* const kFormatHint = "生年月日を 1959/5/7 の形式で入力して下さい";
}

bool setbirth(Tmandata& chart, const std::string& text, const CivilDate& today,
              Messages& messages) {
    if (chart.sex != 'M' && chart.sex != 'F') {
        messages.show("性別が指定されていません", "入力不足");
        return false;
    }
    const std::size_t slash1 = text.find('/');
    if (slash1 == std::string::npos) {
        messages.show("生年月日データ異常 : //");
        return false;
    }
    chart.birthtext = text;

    // The year is the first four characters, whatever they are ("59/5/7"
    // gives "59/5" and fails to convert below).
    const std::string_view all = text;
    const std::string_view yeartext = firstChars(all, 4);
    const std::size_t slash2 = all.find('/', slash1 + 1);
    if (slash2 == std::string::npos) {
        messages.show(kFormatHint, "入力不足");
        return false;
    }
    const std::string_view monthtext = all.substr(slash1 + 1, slash2 - slash1 - 1);
    const std::string_view daytext = all.substr(slash2 + 1);
    auto notANumber = [&] {
        std::string m = "生年月日データ異常 : ";
        m.append(yeartext).append("/").append(monthtext).append("/").append(daytext);
        messages.show(m);
        return false;
    };

    int month = 0, day = 0, year = 0;
    if (!toInt(monthtext, month)) return notANumber();
    if (month < 1 || month > 12) {
        messages.show(kFormatHint, "月のデータ異常");
        return false;
    }
    if (!toInt(daytext, day)) return notANumber();
    if (day < 1 || day > 31) {  // not checked against the month's length
        messages.show(kFormatHint, "日のデータ異常");
        return false;
    }
    if (!toInt(yeartext, year)) return notANumber();
    if (year < 1312) {
        messages.show("万年暦が１３１２年より小さい年には対応していません", "万年暦制限");
        return false;
    }

    chart.year = year;
    chart.month = static_cast<uint8_t>(month);
    chart.day = static_cast<uint8_t>(day);
    chart.nensa = today.year - year;
    const bool birthdayPassed =
        month < today.month || (month == today.month && day <= today.day);
    chart.age = birthdayPassed ? chart.nensa : chart.nensa - 1;
    return true;
}

void setmmdd(Tmandata& chart) { chart.mmdd = chart.month * 100 + chart.day; }

}  // namespace zevavir
