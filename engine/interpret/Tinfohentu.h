#pragma once
// Ten-god vocabulary, by ten-god code [1, 10]; code 0 gives "" or 0.
#include <array>
#include <string_view>

namespace zevavir {

class Tinfohentu {
public:
    Tinfohentu();
    std::string_view seikaku(int code) const;      // character phrase
    std::string_view nouryoku(int code) const;     // abilities
    std::string_view keyword(int code) const;
    std::string_view name(int code) const;         // 比肩 .. 印綬
    std::string_view hosi(int code) const;         // star phrase
    std::string_view nouryokutype(int code) const; // ability type (person table 年干通変, 月干通変)
    std::string_view sikou(int code) const;        // orientation
    int fugou(int code) const;                     // sign, +1 or -1
    int suuti(int code) const;                     // number

private:
    std::array<std::string_view, 11> seikaku_, nouryoku_, keyword_, name_, hosi_,
        nouryokutype_, sikou_;
    std::array<int, 11> fugou_{}, suuti_{};
};

// The one instance, created on first use and never changed.
const Tinfohentu& tinfohentu();

}  // namespace zevavir
