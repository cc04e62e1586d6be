#include "engine/calendar/Birth.h"

#include "engine/calendar/BirthDate.h"

namespace zevavir {

bool setbirth(Tmandata& chart, const std::string& text, const CivilDate& today,
              Messages& messages) {
    if (chart.sex != 'M' && chart.sex != 'F') {
        messages.show("性別が指定されていません", "入力不足");
        return false;
    }
    const BirthDateReading reading = readBirthDate(text, today);
    if (!reading.ok) {
        messages.show(reading.message, reading.caption);
        return false;
    }
    chart.birthtext = reading.text;
    chart.year = reading.date.year;
    chart.month = static_cast<uint8_t>(reading.date.month);
    chart.day = static_cast<uint8_t>(reading.date.day);
    chart.nensa = today.year - chart.year;
    const bool birthdayPassed = reading.date.month < today.month ||
                                (reading.date.month == today.month && reading.date.day <= today.day);
    chart.age = birthdayPassed ? chart.nensa : chart.nensa - 1;
    return true;
}

void setmmdd(Tmandata& chart) { chart.mmdd = chart.month * 100 + chart.day; }

}  // namespace zevavir
