#pragma once
// Branch vocabulary, by branch code [1, 12]; code 0 gives "".
#include <array>
#include <string_view>

namespace zevavir {

class Tinfo12 {
public:
    Tinfo12();
    std::string_view name(int branch) const;       // 子 .. 亥
    std::string_view getu(int branch) const;       // month phrase
    std::string_view gogyo(int branch) const;      // phase list, one to three phase characters

private:
    std::array<std::string_view, 13> name_, getu_, gogyo_;
};

const Tinfo12& tinfo12();

}  // namespace zevavir
