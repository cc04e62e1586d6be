#pragma once
// Twelve-stage vocabulary, by stage code [1, 12]; code 0 gives "" or 0.
#include <array>
#include <string_view>

namespace zevavir {

class Thoun {
public:
    Thoun();
    std::string_view name(int code) const;       // 長生 .. 養
    std::string_view seikaku(int code) const;    // character sentence
    std::string_view jinsei(int code) const;     // life-cycle phrase
    std::string_view type(int code) const;       // stage type (person table 日１２運, 月１２運, 年１２運)
    int energy(int code) const;                  // [1, 7]

private:
    std::array<std::string_view, 13> name_, seikaku_, jinsei_, type_;
    std::array<int, 13> energy_{};
};

const Thoun& thoun();

}  // namespace zevavir
