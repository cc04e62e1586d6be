#pragma once
// Life rhythm: for each of five luck kinds, 36 yearly values from the print
// year on, by the ten-god that each year's stem forms with the day stem.
#include <array>
#include <string>
#include <string_view>

namespace zevavir {

struct RhythmKind {
    std::string_view key;    // text table key of the kind
    std::string_view title;  // graph title
    std::string_view slice;  // circle slice name
};

// Kinds 1..5 (element 0 unused).
inline constexpr std::array<RhythmKind, 6> kRhythmKinds = {{
    {"", "", ""},
    {"独立運", "独立・実行運のリズム", "独立・実行"},
    {"サービス運", "奉仕運・表現運リズム", "奉仕"},
    {"支配運", "支配運・財運のリズム", "支配・財"},
    {"出世運", "仕事運・出世運リズム", "仕事・出世"},
    {"アイデア運", "学習・好奇心運のリズム", "学習・好奇心"},
}};

struct CircleSlice {
    std::string_view name;
    int red, green, blue;
};

// The five-kind circle: equal slices in this order and these colours.
inline constexpr std::array<CircleSlice, 5> kRhythmCircle = {{
    {"仕事・出世", 0, 0, 255},
    {"支配・財", 0, 128, 0},
    {"奉仕", 255, 0, 0},
    {"独立・実行", 128, 0, 0},
    {"学習・好奇心", 255, 255, 0},
}};

struct RhythmPoint {
    std::string label;  // age reached in the year, e.g. "45才"
    int value = 0;
    bool operator==(const RhythmPoint&) const = default;
};

inline constexpr int kRhythmYears = 36;
using RhythmSeries = std::array<RhythmPoint, kRhythmYears>;

// The series of kind [1, 5] for a chart with this day stem [1, 10] and nensa
// (current year minus birth year), starting at printYear. Throws
// std::out_of_range for a kind or day stem out of range.
RhythmSeries rhythmseries(int printYear, int kind, int dayStem, int nensa);

}  // namespace zevavir
