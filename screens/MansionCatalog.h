#pragma once
// The fixed content of the mansion list: for each number 1..28 the mansion's
// name, a one-line characterisation and the classical source passage. It is
// read once from the list compiled into the program; without that list the
// names alone are known (number 20 is the empty slot).
#include <QString>
#include <QVector>

namespace zevavir {

struct MansionEntry {
    int no = 0;         // [1, 28]
    QString name;       // empty for 20
    QString meaning;    // one line; "20 はなし" for 20
    QString passage;    // a single space for 20
};

// 28 entries, number 1 first.
const QVector<MansionEntry>& mansionCatalog();

// The name of mansion `no` [1, 28]; empty for 20 and out of range.
QString mansionName(int no);

// Parses the list's text (one line per number: no TAB name TAB meaning TAB
// passage). Lines that are not a number 1..28 with four fields are skipped;
// numbers not given keep their name only.
QVector<MansionEntry> parseMansionList(const QString& text);

}  // namespace zevavir
