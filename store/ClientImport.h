#pragma once
// A spreadsheet file of clients read into the register.
//
// Storage rules are hard: a header of field names, the right number of fields
// in every row, `No` a whole number used once, and every value one the table
// stores (code page 932 text within the field's size, a number for RUNA). A
// file with any row that breaks one imports nothing; every such row is listed
// with its line, field and reason.
//
// Content rules (see ClientContentRules) only warn: the row is imported as it
// stands, so a register's own export always comes back.
//
// Into an empty register the file's `No` values are kept and the number
// sequence moves past them; into one that has clients, every row gets a new
// number and the changes are listed. A row with an empty `No` gets a new one.
// All rows go in in one transaction.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "store/ClientContentRules.h"
#include "store/CsvEncoding.h"

namespace zevavir::store {

class Table;

struct ImportOptions {
    std::optional<CsvEncoding> encoding;  // none: detected
    bool dryRun = false;                  // check and tell, write nothing
    QDate today;                          // for "a birth date not in the future"
};

struct ImportProblem {
    int line = 0;    // 1-based line of the file; 0 for the file as a whole
    QString field;   // empty when the row or file as a whole is at fault
    QString reason;  // Japanese
};

struct ImportWarning {
    int line = 0;
    QString field;
    QString reason;
};

struct NumberChange {
    int line = 0;
    qint64 from = 0;  // the file's No
    qint64 to = 0;    // the register's
};

struct ImportReport {
    CsvEncoding encoding = CsvEncoding::Utf8;
    int rows = 0;                      // client rows in the file
    QList<ImportProblem> problems;     // any: nothing was imported
    QList<ImportWarning> warnings;
    bool numbersKept = false;          // the register was empty
    QList<NumberChange> renumbered;    // rows whose No changed
    qint64 firstNo = 0, lastNo = 0;    // the numbers the rows got (or would get)
    bool imported = false;             // rows were written

    // What happened, in lines a person reads (the command line prints them,
    // the window shows them).
    QStringList describe(bool dryRun) const;
};

// Never throws for a fault of the file; a fault of the register itself (a
// locked or damaged table) comes back as a problem of line 0 too.
ImportReport importClients(Table& register_, const QString& path, const ImportOptions& options);

}  // namespace zevavir::store
