#include "engine/calendar/BirthDate.h"

#include <cstdio>

#include "engine/calendar/TextCut.h"

namespace zevavir {

namespace {

const char* const kFormatHint = "生年月日を 1959/5/7 の形式で入力して下さい";

BirthDateReading refusal(std::string text, std::string message,
                         std::optional<std::string> caption = std::nullopt) {
    BirthDateReading r;
    r.text = std::move(text);
    r.message = std::move(message);
    r.caption = std::move(caption);
    return r;
}

bool isSpace(std::string_view text, std::size_t pos, std::size_t& length) {
    if (text[pos] == ' ' || text[pos] == '\t') {
        length = 1;
        return true;
    }
    if (text.substr(pos, 3) == "\u3000") {
        length = 3;
        return true;
    }
    return false;
}

}  // namespace

std::string halfWidthText(std::string_view text) {
    // Trim spaces (ASCII and ideographic) at both ends.
    std::size_t begin = 0, length = 0;
    while (begin < text.size() && isSpace(text, begin, length)) begin += length;
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t pos = begin, last = end;
        // Find the start of the last character.
        while (pos < end) {
            last = pos;
            pos += utf8Length(text, pos);
        }
        if (!isSpace(text, last, length) || last + length != end) break;
        end = last;
    }
    text = text.substr(begin, end - begin);

    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = utf8Length(text, pos);
        // U+FF01..U+FF5E are EF BC 81..EF BD 9E: ASCII 0x21..0x7E shifted.
        if (n == 3 && static_cast<unsigned char>(text[pos]) == 0xEF) {
            const auto b1 = static_cast<unsigned char>(text[pos + 1]);
            const auto b2 = static_cast<unsigned char>(text[pos + 2]);
            const int code = ((b1 & 0x3F) << 6) | (b2 & 0x3F);  // low 12 bits of U+Fxxx
            const int ascii = code - 0xF00 + 0x20;             // U+FF10 '０' -> '0'
            if (code >= 0xF01 && code <= 0xF5E) {
                const char c = static_cast<char>(ascii);
                if ((c >= '0' && c <= '9') || c == '/' || c == ':') {
                    out += c;
                    pos += n;
                    continue;
                }
            }
        }
        if (text.substr(pos, n) == "\u3000") {
            out += ' ';
        } else {
            out.append(text.substr(pos, n));
        }
        pos += n;
    }
    return out;
}

std::string paddedDate(const CivilDate& date) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", date.year, date.month, date.day);
    return buf;
}

BirthDateReading readBirthDate(std::string_view original, const CivilDate& today) {
    const std::string text = halfWidthText(original);
    if (text.empty())
        return refusal(text, std::string("生年月日が入力されていません。") + kFormatHint, "入力不足");
    const std::size_t slash1 = text.find('/');
    if (slash1 == std::string::npos)
        return refusal(text, "生年月日データ異常 : 「" + text + "」は日付として読めません。\n" + kFormatHint);

    // The year is the first four characters ("59/5/7" gives "59/5", which
    // does not convert); a longer year part is refused as a whole.
    const std::string_view all = text;
    const std::string_view yeartext = firstChars(all, 4);
    const std::size_t slash2 = all.find('/', slash1 + 1);
    if (slash2 == std::string::npos) return refusal(text, kFormatHint, "入力不足");
    const std::string_view monthtext = all.substr(slash1 + 1, slash2 - slash1 - 1);
    const std::string_view daytext = all.substr(slash2 + 1);
    auto notANumber = [&](std::string_view shownYear) {
        std::string m = "生年月日データ異常 : ";
        m.append(shownYear).append("/").append(monthtext).append("/").append(daytext);
        m.append("\n").append(kFormatHint);
        return refusal(text, m);
    };

    int month = 0, day = 0, year = 0;
    if (!toInt(monthtext, month)) return notANumber(yeartext);
    if (month < 1 || month > 12) return refusal(text, kFormatHint, "月のデータ異常");
    if (!toInt(daytext, day)) return notANumber(yeartext);
    if (day < 1 || day > 31) return refusal(text, kFormatHint, "日のデータ異常");
    if (!toInt(yeartext, year)) return notANumber(yeartext);
    if (slash1 != yeartext.size()) return notANumber(all.substr(0, slash1));
    if (year < 1312)
        return refusal(text, "万年暦が１３１２年より小さい年には対応していません", "万年暦制限");

    // A day its month does not have would otherwise be computed as the next
    // day's chart.
    if (day > daysInMonth(year, month)) {
        return refusal(text,
                       "生年月日 " + text + " という日はありません（" + std::to_string(year) + "年" +
                           std::to_string(month) + "月は" + std::to_string(daysInMonth(year, month)) +
                           "日までです）。\n" + kFormatHint,
                       "日のデータ異常");
    }
    const CivilDate date{year, month, day};
    const auto key = [](const CivilDate& d) { return (d.year * 100 + d.month) * 100 + d.day; };
    if (key(date) > key(today)) {
        return refusal(text,
                       "生年月日 " + text + " は今日（" + paddedDate(today) +
                           "）より後の日付です。パソコンの日付を確かめてください。",
                       "生年月日の確認");
    }
    BirthDateReading r;
    r.ok = true;
    r.date = date;
    r.text = text;
    return r;
}

}  // namespace zevavir
