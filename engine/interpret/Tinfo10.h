#pragma once
// Stem vocabulary, by stem code [1, 10]. Code 0 gives "" in every column but
// the nature image, which has no row 0: stem 0 there is a range error
// (std::out_of_range), as a person record must never get an empty image.
#include <array>
#include <string_view>

namespace zevavir {

class Tinfo10 {
public:
    Tinfo10();
    std::string_view name(int stem) const;     // 甲 .. 癸
    std::string_view sizen(int stem) const;    // nature phrase
    std::string_view seikaku(int stem) const;  // character type
    std::string_view image(int stem) const;    // nature image [1, 10] (person table 日干, 月干, 年干)

private:
    std::array<std::string_view, 11> name_, sizen_, seikaku_;
    std::array<std::string_view, 10> image_;  // stems 1..10 only
};

const Tinfo10& tinfo10();

}  // namespace zevavir
