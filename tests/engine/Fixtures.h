#pragma once
// Hand-made calendar files for the reader and the calendar pillars. The years
// 2999..3001 (valid/) and 3101.. (malformed/) are fictional on purpose: their
// values are chosen for the tests, not taken from any real calendar.
#include <string>

namespace zevavir::test {

inline std::string fixtureFolder(const std::string& name) {
    return std::string(ZV_ENGINE_FIXTURES) + "/" + name;
}

}  // namespace zevavir::test
