/*
 * Reads a client file into the register in two passes over one decoded text. The first pass
 * matches the header to the schema and checks every cell with checkedValue and fileNumber. It
 * collects every problem and keeps only each row's No, and any problem stops the import before
 * anything is written. Numbers are then assigned: the file's own when the register is empty,
 * otherwise the register's next numbers in row order. The second pass reads the same rows again
 * and hands them to insertRows with those numbers, so the report and the register agree.
 */
#include "store/ClientImport.h"

#include <QFile>
#include <QHash>
#include <QVector>
#include <algorithm>

#include "store/Csv.h"
#include "store/FieldCheck.h"
#include "store/StoreError.h"
#include "store/Table.h"

namespace zevavir::store {

namespace {

// The file's columns matched to the table's fields.
struct Columns {
    // A header name the schema lacks gives -1 here, but that is always reported as a problem and
    // stops the import, so pass 1 can index schema.fields with these entries unchecked.
    QVector<int> fieldOfColumn;  // column -> field index
    QVector<int> columnOfField;  // field index -> column, -1 when the file lacks it
    int noColumn = -1;
};

// Every header cell is checked even after a fault, so all bad names and duplicates are listed at
// once. Example: header "No,氏名,No" gives fieldOfColumn {No, 氏名, No}, and a problem naming columns
// 1 and 3.
Columns readHeader(const Schema& schema, const csv::Record& header, QList<ImportProblem>& problems) {
    Columns c;
    // A field the file lacks keeps -1; pass 2 fills it with blankValue.
    c.columnOfField.fill(-1, schema.fields.size());
    for (int col = 0; col < header.fields.size(); ++col) {
        const QString name = header.fields[col].trimmed();
        const int field = schema.indexOf(name);
        c.fieldOfColumn << field;
        if (field < 0) {
            problems.append({header.line, name,
                             QStringLiteral("見出しの %1 列目「%2」は顧客の項目名ではありません。").arg(col + 1).arg(name)});
            continue;
        }
        // The first column with a name wins; any later one is reported and left out of
        // columnOfField.
        if (c.columnOfField[field] >= 0) {
            problems.append({header.line, schema.fields[field].name,
                             QStringLiteral("見出しに「%1」が 2 回あります（%2 列目と %3 列目）。")
                                 .arg(schema.fields[field].name)
                                 .arg(c.columnOfField[field] + 1)
                                 .arg(col + 1)});
            continue;
        }
        c.columnOfField[field] = col;
        if (schema.fields[field].type == FieldType::AutoInc)
            c.noColumn = col;
    }
    return c;
}

// A file's No: 0 for an empty cell (a new client), -1 for a value that is no
// number the register can keep.
qint64 fileNumber(const QString& text) {
    // Examples: " 0012 " gives 12; "" gives 0; "0", "-3" and "1.5" give -1, since toLongLong
    // refuses "1.5" and the others are below 1.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok && n >= 1 ? n : -1;
}

// Only called for rows whose field count matches the header, so col is always within row.fields; a
// field the file lacks reads as a null string.
QString fieldValue(const csv::Record& row, const Columns& columns, int field) {
    const int col = columns.columnOfField[field];
    return col < 0 ? QString() : row.fields[col];
}

}  // namespace

ImportReport importClients(Table& register_, const QString& path, const ImportOptions& options) {
    ImportReport report;
    const Schema& schema = register_.schema();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.problems.append({0, {}, QStringLiteral("ファイル「%1」を読めません（%2）。").arg(path, file.errorString())});
        return report;
    }
    // The decoded text is kept and read twice, so the file itself is read only once.
    const DecodedText decoded = decodeText(file.readAll(), options.encoding);
    file.close();
    // The encoding is recorded even when decoding fails, so describe can name what was tried.
    report.encoding = decoded.encoding;
    if (!decoded.error.isEmpty()) {
        report.problems.append({decoded.errorLine, {}, decoded.error});
        return report;
    }

    // Pass 1: every rule on every row; only the numbers are kept.
    csv::Reader reader(decoded.text);
    csv::Record header;
    // False with no reader error means the text has no record at all, not even a header.
    if (!reader.next(header)) {
        report.problems.append({reader.errorLine(), {},
                                reader.error().isEmpty() ? QStringLiteral("ファイルが空です（見出しの行がありません）。") : reader.error()});
        return report;
    }
    const Columns columns = readHeader(schema, header, report.problems);
    // A bad header ends the import here, because the column mapping cannot be trusted.
    if (!report.problems.isEmpty())
        return report;  // without a sound header no row can be read

    const int birthField = schema.indexOf(QStringLiteral("生年月日"));
    const int timeField = schema.indexOf(QStringLiteral("時刻"));
    const int sexField = schema.indexOf(QStringLiteral("性別"));
    // numbers and lines get one entry per row, even for bad rows, so index i matches the i-th
    // record of pass 2. lineOfNumber keeps the first line that used each No, for the duplicate
    // message.
    QVector<qint64> numbers;    // per row: the file's No, 0 when empty
    QVector<int> lines;
    QHash<qint64, int> lineOfNumber;
    csv::Record row;
    while (reader.next(row)) {
        ++report.rows;
        numbers << 0;
        lines << row.line;
        // When the field count is wrong the cells would not line up with the columns, so they are
        // not checked and the row's No stays 0.
        if (row.fields.size() != header.fields.size()) {
            report.problems.append({row.line, {},
                                    QStringLiteral("項目の数が %1 個です（見出しは %2 個）。")
                                        .arg(row.fields.size())
                                        .arg(header.fields.size())});
            continue;
        }
        for (int col = 0; col < row.fields.size(); ++col) {
            const int field = columns.fieldOfColumn[col];
            const Field& f = schema.fields[field];
            if (f.type == FieldType::AutoInc) {
                const qint64 n = fileNumber(row.fields[col]);
                if (n < 0) {
                    report.problems.append({row.line, f.name,
                                            QStringLiteral("「%1」は 1 以上の整数でなければなりません（「%2」）。").arg(f.name, row.fields[col])});
                } else if (n > 0) {
                    // A duplicate still sets numbers.back(), but the problem it adds stops the
                    // import before numbering.
                    if (const auto it = lineOfNumber.constFind(n); it != lineOfNumber.constEnd())
                        report.problems.append({row.line, f.name,
                                                QStringLiteral("「%1」%2 は %3 行目と重なっています。").arg(f.name).arg(n).arg(*it)});
                    else
                        lineOfNumber.insert(n, row.line);
                    numbers.back() = n;
                }
                continue;
            }
            // Only the thrown reason matters here. The converted value is dropped, and pass 2
            // passes the raw text on.
            try {
                (void)checkedValue(f, row.fields[col]);
            } catch (const StoreError& e) {
                report.problems.append({row.line, f.name, e.message()});
            }
        }
        // Content warnings never block a row; they are only reported.
        for (const ContentWarning& w : contentWarnings(fieldValue(row, columns, birthField), fieldValue(row, columns, timeField),
                                                       fieldValue(row, columns, sexField), options.today))
            report.warnings.append({row.line, w.field, w.reason});
    }
    // A reader fault ends the loop just as the end of text does, so it is checked only afterwards;
    // rows after the fault were never seen.
    if (!reader.error().isEmpty())
        report.problems.append({reader.errorLine(), {}, reader.error()});
    if (!report.problems.isEmpty())
        return report;

    // The numbers the rows get.
    QVector<qint64> given(numbers.size());
    try {
        // A pending edit is posted or cancelled before the count and next number are read, so both
        // reflect the stored rows. A dry run leaves the edit alone.
        if (!options.dryRun && register_.state() != State::Browse) {
            // A row being typed in the window is stored first, as a move would.
            if (register_.isModified())
                register_.post();
            else
                register_.cancel();
        }
        const qint64 next = register_.nextAutoNumber();
        report.numbersKept = register_.recordCount() == 0;
        if (report.numbersKept) {
            // fresh starts past every No in the file. Example: next 1 and file Nos 5, empty, 3
            // give fresh 6, so given is {5, 6, 3}.
            qint64 fresh = next;
            for (qint64 n : numbers)
                fresh = std::max(fresh, n + 1);
            for (int i = 0; i < numbers.size(); ++i)
                given[i] = numbers[i] > 0 ? numbers[i] : fresh++;
        } else {
            // Example: next 40 and file Nos 5, empty, 7 give {40, 41, 42}. The list records 5→40
            // and 7→42; the empty row is not listed.
            for (int i = 0; i < numbers.size(); ++i) {
                given[i] = next + i;
                if (numbers[i] > 0)
                    report.renumbered.append({lines[i], numbers[i], given[i]});
            }
        }
    } catch (const StoreError& e) {
        report.problems.append({0, {}, e.message()});
        return report;
    }
    if (!given.isEmpty()) {
        // Minimum and maximum rather than first and last, because kept numbers need not follow row
        // order ({5, 6, 3} gives 3 to 6).
        report.firstNo = *std::min_element(given.cbegin(), given.cend());
        report.lastNo = *std::max_element(given.cbegin(), given.cend());
    }
    // A dry run stops once the numbers are known, so it can still report them; a file with a
    // header and no rows has nothing to write.
    if (options.dryRun || given.isEmpty())
        return report;

    // Pass 2: the same rows again, into the register in one transaction.
    csv::Reader again(decoded.text);
    again.next(header);
    int index = 0;
    try {
        // The callback fills one row per call and returns false at the end of the text. index
        // advances in step with the records, so row i gets given[i].
        register_.insertRows([&](QVector<QVariant>& values) {
            if (!again.next(row))
                return false;
            for (int field = 0; field < schema.fields.size(); ++field) {
                const int col = columns.columnOfField[field];
                values[field] = col < 0 ? blankValue(schema.fields[field]) : QVariant(row.fields[col]);
            }
            // The assigned number replaces whatever the file's No cell held.
            values[schema.indexOf(QStringLiteral("No"))] = given[index++];
            return true;
        });
    } catch (const StoreError& e) {
        // The suffix reports that nothing was read in.
        report.problems.append({0, {}, e.message() + QStringLiteral(" 何も読み込みませんでした。")});
        return report;
    }
    report.imported = true;
    return report;
}

// Problems, when there are any, are the whole account. dryRun picks the tense of each sentence,
// from "います" to "いました" and from "ます" to "ました".
QStringList ImportReport::describe(bool dryRun) const {
    QStringList out;
    auto where = [](int line, const QString& field) {
        QString s = line > 0 ? QStringLiteral("%1 行目").arg(line) : QStringLiteral("ファイル");
        if (!field.isEmpty())
            s += QStringLiteral("「%1」").arg(field);
        return s + QStringLiteral(": ");
    };
    out << QStringLiteral("文字コード: %1").arg(encodingLabel(encoding));
    if (!problems.isEmpty()) {
        out << QStringLiteral("読み込めない行があるため、何も読み込みませんでした（%1 件）。").arg(problems.size());
        for (const ImportProblem& p : problems)
            out << where(p.line, p.field) + p.reason;
        return out;
    }
    if (dryRun)
        out << QStringLiteral("確認のみ: %1 人を読み込めます（まだ読み込んでいません）。").arg(rows);
    else
        out << QStringLiteral("%1 人を読み込みました。").arg(rows);
    // The number range is shown only when there were rows.
    if (rows > 0) {
        if (numbersKept)
            out << QStringLiteral("登録が空なので、ファイルの No をそのまま使%1（No %2～%3）。")
                       .arg(dryRun ? QStringLiteral("います") : QStringLiteral("いました"))
                       .arg(firstNo)
                       .arg(lastNo);
        else
            out << QStringLiteral("登録に顧客がいるので、新しい No を付け%1（No %2～%3）。")
                       .arg(dryRun ? QStringLiteral("ます") : QStringLiteral("ました"))
                       .arg(firstNo)
                       .arg(lastNo);
    }
    if (!renumbered.isEmpty()) {
        out << QStringLiteral("No の付け替え（ファイルの No → 登録の No）:");
        for (const NumberChange& c : renumbered)
            out << QStringLiteral("  %1 行目: %2 → %3").arg(c.line).arg(c.from).arg(c.to);
    }
    if (!warnings.isEmpty()) {
        out << QStringLiteral("注意（内容はそのまま読み込み%1）: %2 件")
                   .arg(dryRun ? QStringLiteral("ます") : QStringLiteral("ました"))
                   .arg(warnings.size());
        for (const ImportWarning& w : warnings)
            out << QStringLiteral("  ") + where(w.line, w.field) + w.reason;
    }
    return out;
}

}  // namespace zevavir::store
