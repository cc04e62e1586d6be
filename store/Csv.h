#pragma once
// Comma-separated values as spreadsheets write them (RFC 4180): fields are
// quoted when they hold a comma, a quote or a line break, quotes inside are
// doubled, records end with CR LF. Reading also takes a bare LF (files saved
// by other tools) and keeps line breaks inside quoted fields exactly.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zevavir::store::csv {

// Appends one record, CR LF included.
void appendRecord(QString& out, const QStringList& fields);

struct Record {
    int line = 0;         // 1-based line of the file where the record starts
    QStringList fields;
};

class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}
    // The next record; false at the end of the text or after a fault (then
    // error() says why and errorLine() where). Blank lines are skipped.
    bool next(Record& record);
    QString error() const { return m_error; }
    int errorLine() const { return m_errorLine; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    QString m_error;
    int m_errorLine = 0;
};

}  // namespace zevavir::store::csv
