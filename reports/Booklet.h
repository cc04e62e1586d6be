#pragma once
// The appraisal booklet: its 24 pages in order, the template of each and the
// status group under which a full run prints it.
#include <QString>
#include <array>

namespace zevavir::reports {

struct BookletPage {
    int number;         // [1, 24], printed on the page
    const char* className;
    char group;         // 'A' .. 'F'
};

const std::array<BookletPage, 24>& bookletPages();
const BookletPage& bookletPage(int number);  // [1, 24]

// Status line text of a group before its first page in a full run.
QString groupStatus(char group);

// The talisman sheets in print order with their pictures (left, right).
struct TalismanSheet {
    const char* className;
    QString left, right;
};
const std::array<TalismanSheet, 3>& talismanSheets();

}  // namespace zevavir::reports
