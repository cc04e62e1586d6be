#include "engine/calendar/manrekiu.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/calendar/Era.h"
#include "engine/calendar/TextCut.h"

namespace zevavir {

namespace {

std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

}  // namespace

Treki::Treki(std::string programFolder)
    : folder_(std::move(programFolder)), folderFiles_(folder_) {
    for (std::size_t n = 0; n < slots_.size(); ++n) shown_[n] = &slots_[n];
}

std::string Treki::filepath(int year) const {
    std::string path = folder_;
    if (!path.empty() && path.back() != '/') path += '/';
    path += std::to_string(year);
    path += ".eto";
    return path;
}

int Treki::loadreki(int year, Messages& messages) {
    noteFolderChanges();
    const int first = year > 1921 ? 1 : 2;
    for (int slot = first; slot <= 3; ++slot)
        if (loadslotNoted(slot, year - 2 + slot, messages) != 0) return -1;
    return 0;
}

int Treki::loadslot(int slot, int year, Messages& messages) {
    noteFolderChanges();
    return loadslotNoted(slot, year, messages);
}

void Treki::noteFolderChanges() {
    if (!folderFiles_.changedSinceAsked()) return;
    for (auto& [year, kept] : kept_) kept.trusted = false;
}

int Treki::loadslotNoted(int slot, int year, Messages& messages) {
    if (const KeptYear* kept = stillKept(year)) {
        shown_.at(slot) = &kept->slot;
        return 0;
    }
    if (readetofile(year, messages) != 0) return -1;
    if (parseyearline(slot, messages) != 0) return -1;
    if (parsemonthlines(slot, messages) != 0) return -1;
    if (parsedaylines(slot, messages) != 0) return -1;
    keep(year, slot);
    return 0;
}

RekiSlot& Treki::ownSlot(int n) {
    RekiSlot& own = slots_.at(n);
    if (shown_[n] != &own) {
        own = *shown_[n];
        shown_[n] = &own;
    }
    return own;
}

namespace {

// The name filepath() gives the year's file in the folder.
struct EtoName {
    explicit EtoName(int year) {
        char* end = std::to_chars(text, text + sizeof text - 5, year).ptr;
        std::memcpy(end, ".eto", 5);
    }
    char text[16];
};

}  // namespace

const Treki::KeptYear* Treki::stillKept(int year) {
    const auto kept = kept_.find(year);
    if (kept == kept_.end()) return nullptr;
    if (kept->second.trusted) return &kept->second;
    const EtoName name(year);
    const std::optional<FileIdentity> now = folderFiles_.identityOf(name.text);
    if (now && *now == kept->second.identity) {
        kept->second.trusted = folderFiles_.watches(name.text);
        return &kept->second;
    }
    forget(kept);  // changed, replaced or gone: read as new
    return nullptr;
}

void Treki::forget(std::unordered_map<int, KeptYear>::iterator year) {
    for (std::size_t n = 0; n < slots_.size(); ++n)
        if (shown_[n] == &year->second.slot) ownSlot(static_cast<int>(n));
    kept_.erase(year);
}

void Treki::keep(int year, int slot) {
    if (!readIdentity_) return;
    // Past the bound, start again rather than grow: only a folder of more
    // years than are shipped ever gets here.
    if (kept_.size() >= kKeptYearsMax)
        while (!kept_.empty()) forget(kept_.begin());
    if (const auto old = kept_.find(year); old != kept_.end()) forget(old);
    const bool trusted = folderFiles_.watches(EtoName(year).text);
    kept_.emplace(year, KeptYear{*readIdentity_, *shown_.at(slot), trusted});
}

int Treki::readetofile(int year, Messages& messages) {
    // Every read empties all line buffers first, so no line of an earlier
    // file can stand in for a missing one.
    yearbuf_.clear();
    for (auto& b : monthbuf_) b.clear();
    for (auto& b : daybuf_) b.clear();

    readIdentity_.reset();
    const std::string path = filepath(year);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        rekimsg(cat({"万暦データファイル：", path, "not found ?"}), messages);
        return -1;
    }
    // Taken from the open file, so that it belongs to what is read.
    readIdentity_ = settledIdentityOf(file);
    content_.clear();
    char chunk[4096];
    bool readError = false;
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        content_.append(chunk, n);
        if (n < sizeof chunk) {
            readError = std::ferror(file) != 0;
            break;
        }
        if (content_.size() > 64 * 1024) break;  // no calendar file is this long
    }
    std::fclose(file);
    if (readError) {
        rekimsg(cat({"万暦データファイル：", path, " 読み込み err"}), messages);
        return -1;
    }

    // Cut into lines (CR LF or LF); a final line end does not start a line.
    int count = 0;
    std::size_t pos = 0;
    while (pos < content_.size()) {
        std::size_t end = content_.find('\n', pos);
        const std::size_t next = end == std::string::npos ? content_.size() : end + 1;
        if (end == std::string::npos) end = content_.size();
        std::string_view line(content_.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++count;
        if (count == 1) {
            yearbuf_.assign(line);
        } else if (count <= kLines) {
            const int month = count / 2;  // lines 2, 3 -> month 1; 24, 25 -> month 12
            (count % 2 == 0 ? monthbuf_ : daybuf_)[month].assign(line);
        }
        pos = next;
    }
    if (count != kLines) {
        rekimsg(cat({"万暦データファイル：", path, " 行数異常 err： ", std::to_string(count),
                     "行（年の行と12か月分の月・日の行で25行のはず）"}),
                messages);
        return -1;
    }
    return 0;
}

int Treki::parseyearline(int slotNo, Messages& messages) {
    const std::string_view line = yearbuf_;
    const std::string era = line.empty() ? std::string() : eraNameOfLetter(line[0]);
    if (era.empty()) {
        const std::string_view letter = line.empty() ? std::string_view() : firstChars(line, 1);
        rekimsg(cat({"年データ異常 年号 err： ", letter}), messages);
        return -1;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        rekimsg("年データ異常 区切１(:) err", messages);
        return -1;
    }
    const std::string_view yeartext = line.substr(1, colon - 1);
    const std::string_view rest = line.substr(colon + 1);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        rekimsg("年データ異常 区切干支(-) err", messages);
        return -1;
    }
    const std::string_view stemtext = rest.substr(0, dash);
    const std::string_view branchtext = rest.substr(dash + 1);
    int stem = 0, branch = 0, erayear = 0;
    if (!toInt(stemtext, stem)) {
        rekimsg(cat({"年データ異常 数値 err： ", stemtext}), messages);
        return -1;
    }
    if (checkkan(stem) != 0) {
        rekimsg(cat({"年データ異常 １０干 err： ", stemtext}), messages);
        return -1;
    }
    if (!toInt(branchtext, branch)) {
        rekimsg(cat({"年データ異常 数値 err： ", branchtext}), messages);
        return -1;
    }
    if (checksi(branch) != 0) {
        rekimsg(cat({"年データ異常 １２支 err： ", branchtext}), messages);
        return -1;
    }
    if (!toInt(yeartext, erayear)) {
        rekimsg(cat({"年データ異常 数値 err： ", yeartext}), messages);
        return -1;
    }
    RekiSlot& s = ownSlot(slotNo);
    s.eraname = era;
    s.erayear = erayear;
    s.yearstem = stem;
    s.yearbranch = branch;
    return 0;
}

int Treki::parsemonthlines(int slotNo, Messages& messages) {
    for (int month = 1; month <= 12; ++month)
        if (parsemonthline(slotNo, month, messages) != 0) return -1;
    return 0;
}

int Treki::parsedaylines(int slotNo, Messages& messages) {
    for (int month = 1; month <= 12; ++month)
        if (parsedayline(slotNo, month, messages) != 0) return -1;
    return 0;
}

int Treki::parsemonthline(int slotNo, int month, Messages& messages) {
    const std::string_view line = monthbuf_[month];
    auto fail = [&](std::string_view what, std::string_view text = {}) {
        rekimsg(cat({line, what, text}), messages);
        return -1;
    };
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return fail("月データ異常 区切１(:) err");
    const std::string_view head = line.substr(0, colon);
    const std::size_t dash = head.find('-');
    if (dash == std::string_view::npos) return fail("月データ異常 区切干支(-) err");
    const std::string_view stemtext = head.substr(0, dash);
    const std::string_view branchtext = head.substr(dash + 1);
    RekiMonth m;
    if (!toInt(stemtext, m.stem)) return fail("月データ異常 数値 err： ", stemtext);
    if (checkkan(m.stem) != 0) return fail("月データ異常 １０干 err： ", stemtext);
    if (!toInt(branchtext, m.branch)) return fail("月データ異常 数値 err： ", branchtext);
    if (checksi(m.branch) != 0) return fail("月データ異常 １２支 err： ", branchtext);
    const std::string_view rest = line.substr(colon + 1);
    const std::size_t colon2 = rest.find(':');
    if (colon2 == std::string_view::npos) return fail("月データ異常 区切２(:) err");
    const std::string_view daytext = rest.substr(0, colon2);
    const std::string_view rest2 = rest.substr(colon2 + 1);
    const std::size_t colon3 = rest2.find(':');
    // Without a third ':' the hour text is empty and fails to convert.
    const std::string_view hourtext =
        colon3 == std::string_view::npos ? std::string_view() : rest2.substr(0, colon3);
    const std::string_view lengthtext =
        colon3 == std::string_view::npos ? rest2 : rest2.substr(colon3 + 1);
    if (!toInt(hourtext, m.termbranch)) return fail("月データ異常 数値 err： ", hourtext);
    if (checksi(m.termbranch) != 0) return fail("月データ異常 月始め１２支 err： ", hourtext);
    if (!toInt(daytext, m.termday)) return fail("月データ異常 数値 err： ", daytext);
    if (!toInt(lengthtext, m.days)) return fail("月データ異常 数値 err： ", lengthtext);
    ownSlot(slotNo).months[month] = m;
    return 0;
}

int Treki::parsedayline(int slotNo, int month, Messages& messages) {
    const std::string_view line = daybuf_[month];
    const std::string slotText = std::to_string(slotNo);
    auto fail = [&](std::string_view text) {
        rekimsg(std::string(text), messages);
        return -1;
    };
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return fail("日データ異常 区切１(:) err");
    const std::string_view head = line.substr(0, colon);
    const std::size_t dash = head.find('-');
    if (dash == std::string_view::npos) return fail("日データ異常 区切干支(-) err");
    const std::string_view stemtext = head.substr(0, dash);
    const std::string_view branchtext = head.substr(dash + 1);
    RekiDay d;
    if (!toInt(stemtext, d.stem)) return fail(cat({line, "日データ異常 数値 err： ", stemtext}));
    if (checkkan(d.stem) != 0)
        return fail(cat({line, " Yno : ", slotText, " 日データ異常 １０干 err： ", stemtext}));
    if (!toInt(branchtext, d.branch))
        return fail(cat({line, "日データ異常 数値 err： ", branchtext}));
    if (checksi(d.branch) != 0)
        return fail(cat({line, "Yno : ", slotText, "日データ異常 １２支 err： ", branchtext}));
    const std::string_view rest = line.substr(colon + 1);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return fail("日データ異常 区切２(/) err");
    const std::string_view lmtext = rest.substr(0, slash);
    const std::string_view rest2 = rest.substr(slash + 1);
    const std::size_t dash2 = rest2.find('-');
    if (dash2 == std::string_view::npos) return fail("日データ異常 区切３(-) err");
    const std::string_view ldtext = rest2.substr(0, dash2);
    const std::string_view rest3 = rest2.substr(dash2 + 1);
    const std::size_t comma = rest3.find(',');
    // The message names '-' although the separator is ','; users know it so.
    if (comma == std::string_view::npos) return fail("日データ異常 区切４(-) err");
    const std::string_view lltext = rest3.substr(0, comma);
    const std::string_view nltext = rest3.substr(comma + 1);
    for (auto [text, field] : {std::pair{lmtext, &d.lunarmonth}, std::pair{ldtext, &d.lunarday},
                               std::pair{lltext, &d.lunarlength}, std::pair{nltext, &d.nextlength}})
        if (!toInt(text, *field)) return fail(cat({line, "日データ異常 数値 err： ", text}));
    ownSlot(slotNo).days[month] = d;
    return 0;
}

}  // namespace zevavir
