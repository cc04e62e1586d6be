#pragma once
// Reading one column of a vocabulary table by code. Codes beyond the table's
// last row are a range error, never a read past the end; the message is
// Japanese because it reaches the user when a diagnosis is stopped by it.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zevavir {

template <typename T, std::size_t N>
const T& columnAt(const std::array<T, N>& column, int code, int firstCode, const char* what) {
    if (code < firstCode || code >= firstCode + static_cast<int>(N))
        throw std::out_of_range(std::string(what) + "にコード " + std::to_string(code) +
                                " はありません");
    return column[static_cast<std::size_t>(code - firstCode)];
}

}  // namespace zevavir
