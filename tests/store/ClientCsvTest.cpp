// Clients to and from a spreadsheet file: the file format itself, a register
// that makes the round trip unchanged in both encodings, the storage rules that
// refuse a whole file, the content rules that only warn, and numbering into an
// empty and into a non-empty register.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>

#include "StoreFixture.h"
#include "store/ClientExport.h"
#include "store/ClientImport.h"
#include "store/Cp932.h"
#include "store/Csv.h"
#include "store/FieldCheck.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir::store {
namespace {

// Fixed "today" for every import and content check, so date warnings do not depend on when the
// tests run; the case 2024/4/2 below is one day after it.
const QDate kToday(2024, 4, 1);

// Every stored row, No included, as text in schema order.
std::vector<QStringList> allRows(const Table& t) {
    // One list per stored row, in the table's own order, used to compare whole registers.
    std::vector<QStringList> out;
    t.forEachRow([&](const QVector<QVariant>& values) {
        QStringList row;
        // Each value becomes its CSV text, a bar and its QVariant type name, so "3|qlonglong" and
        // "3|QString" differ and a type changed by the round trip fails the comparison.
        for (const QVariant& v : values)
            row << csvText(v) + u'|' + QString::fromLatin1(v.typeName());
        out.push_back(row);
    });
    return out;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void; the test goes on after a failed open.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // An ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray utf8File(const QString& text) {
    // The UTF-8 byte order mark in front lets the import detect UTF-8 from the first bytes.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

const QString kHeader = QStringLiteral(
    "No,氏名,生年月日,時刻,性別,CLASS,日干,月干,年干,日１２運,月１２運,年１２運,年干通変,月干通変,時干通変,備考,RUNA,"
    "会社名,CODE,郵便,住所,TEL,FAX\r\n");

// A row of the file: No, name, birth, time, sex, memo, RUNA; the rest empty.
QString fileRow(const QString& no, const QString& name, const QString& birth = "1959/5/7",
                const QString& time = "09:00-11:00", const QString& sex = "女", const QString& memo = "",
                const QString& runa = "0") {
    // Five leading fields, ten empties up to 備考, memo, RUNA, then six empties: 23 fields, matching
    // kHeader.
    QStringList f{no, name, birth, time, sex, "", "", "", "", "", "", "", "", "", "", memo, runa, "", "", "", "", "", ""};
    QString out;
    // appendRecord quotes fields that need it and ends the record with CR LF, so a row with no
    // line break in its memo is exactly one file line.
    csv::appendRecord(out, f);
    return out;
}

class ClientCsvTest : public ::testing::Test {
protected:
    // An open register in a program folder of its own.
    struct Register {
        // Declared before table, so by member order the folder is built first and destroyed after
        // the table.
        testing::ProgramFolder folder;
        PersonTable table;
        Register() {
            // ensureTable runs before openIn so the new folder holds the register's table when it
            // is opened.
            ensureTable(folder.path(), personLocation());
            table.openIn(folder.path());
        }
        // Alternating field name and value; a trailing name without a value is skipped by the i +
        // 1 bound. Each call appends and posts one row and the table gives No, so the six adds in
        // fillWithGaps are numbered 1 to 6.
        void add(const QStringList& fieldsAndValues) {
            table.append();
            for (int i = 0; i + 1 < fieldsAndValues.size(); i += 2)
                table.setValue(fieldsAndValues[i], fieldsAndValues[i + 1]);
            table.post();
        }
        // dryRun only checks the file; an unset encoding means the import detects it.
        ImportReport import(const QString& path, bool dryRun = false, std::optional<CsvEncoding> encoding = {}) {
            ImportOptions o;
            o.today = kToday;
            o.dryRun = dryRun;
            o.encoding = encoding;
            return importClients(table, path, o);
        }
    };

    // Six clients, then two deleted: No 1 3 4 6, with empty and odd stored
    // values, multi-line memos with quotes and commas, and characters only
    // code page 932 has.
    static void fillWithGaps(Register& r, bool memoBeyondCp932) {
        r.add({"氏名", "髙橋①子", "生年月日", "1959/5/7", "時刻", "09:00-11:00", "性別", "女", "備考",
               "一行目, カンマ\r\n\"引用\"の行\r\n", "RUNA", "7", "会社名", "株式会社～ー∥", "TEL", "03-1234-5678"});
        r.add({"氏名", "消える人"});
        r.add({"氏名", "Ann \"Q\" Lee", "生年月日", "1959/2/30", "時刻", "14時ごろ", "性別", "男", "備考",
               memoBeyondCp932 ? "絵文字😀と\n改行" : "LFだけの\n改行", "RUNA", "12.5", "CODE", "007"});
        // No 4: empty name, birth and sex, and a postcode with spaces at both ends that must come
        // back unchanged.
        r.add({"氏名", "", "生年月日", "", "性別", "", "備考", "", "郵便", " 100-0001 "});
        r.add({"氏名", "消える人2"});
        // No 6: a half-width name with a comma and an address with quotes, both needing quoting in
        // the file.
        r.add({"氏名", "ｱｲｳ,ｴｵ", "生年月日", "1912/1/1", "時刻", "不明の場合", "性別", "男", "住所", "東京都\"千代田区\""});
        // Deleting the rows found by name leaves No 1, 3, 4 and 6, so the export writes 4 rows and
        // the import must keep the gaps.
        for (const char* gone : {"消える人", "消える人2"}) {
            ASSERT_TRUE(r.table.locate({"氏名"}, {QString::fromUtf8(gone)}));
            r.table.remove();
        }
    }
};

TEST(Csv, WritesAndReadsBackWhatSpreadsheetsMeetInRecords) {
    // Fields a spreadsheet produces: trailing spaces, empty fields, commas, quotes, each kind of
    // line break and non-ASCII text; the fourth record is one empty field.
    const std::vector<QStringList> records = {
        {"plain", "", "with space "},
        {"a,b", "say \"hi\"", "\"", ""},
        {"line1\r\nline2", "lf\nonly", "cr\ronly"},
        {""},
        {"日本語", "髙橋①", "～"},
    };
    QString text;
    for (const QStringList& r : records)
        csv::appendRecord(text, r);
    // Only fields with a comma or quote are wrapped, inner quotes double (a lone quote is written
    // as four), a trailing empty field leaves a trailing comma and CR LF ends each record.
    EXPECT_TRUE(text.startsWith("plain,,with space \r\n\"a,b\",\"say \"\"hi\"\"\",\"\"\"\",\r\n"));
    csv::Reader reader(text);
    csv::Record got;
    std::vector<int> lines;
    for (const QStringList& r : records) {
        if (r == QStringList{""})
            continue;  // a record of one empty field is a blank line, which is skipped
        ASSERT_TRUE(reader.next(got)) << reader.error().toStdString();
        EXPECT_EQ(got.fields, r);
        lines.push_back(got.line);
    }
    // End of text returns false with an empty error, which is how a clean end is told from a
    // fault.
    EXPECT_FALSE(reader.next(got));
    EXPECT_TRUE(reader.error().isEmpty());
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 8}));  // record 3 spans lines 3..6 (CR LF, LF, CR), line 7 is blank
}

TEST(Csv, ReadsBareLineFeedsAndNamesTheLineOfAFault) {
    csv::Reader lf(QStringLiteral("a,b\nc,\"d\ne\"\n\nf,g"));
    csv::Record r;
    ASSERT_TRUE(lf.next(r));
    ASSERT_TRUE(lf.next(r));
    EXPECT_EQ(r.fields, (QStringList{"c", "d\ne"}));
    ASSERT_TRUE(lf.next(r));
    EXPECT_EQ(r.line, 5);
    EXPECT_EQ(r.fields, (QStringList{"f", "g"}));

    struct Case {
        QString text;
        int line;
    };
    for (const Case& c : {Case{"a,b\r\nc,\"open\r\nstill open", 2}, Case{"a\r\nb\r\nx\"y\r\n", 3},
                          Case{"a\r\n\"q\"z,b\r\n", 2}}) {
        csv::Reader bad(c.text);
        // Drain the reader; next returns false at the fault, and error then tells it apart from a
        // clean end.
        while (bad.next(r)) {
        }
        EXPECT_FALSE(bad.error().isEmpty()) << c.text.toStdString();
        EXPECT_EQ(bad.errorLine(), c.line) << c.text.toStdString();
    }
}

TEST_F(ClientCsvTest, RegisterWithGapsComesBackUnchangedInBothEncodings) {
    for (CsvEncoding encoding : {CsvEncoding::Utf8, CsvEncoding::Cp932}) {
        SCOPED_TRACE(encodingLabel(encoding).toStdString());
        Register original;
        // The emoji memo goes only into the UTF-8 run, since code page 932 cannot hold it.
        fillWithGaps(original, encoding == CsvEncoding::Utf8);
        const QString file = original.folder.file("clients.csv");
        // exportClients returns the number of rows written: the four left after the deletions.
        ASSERT_EQ(exportClients(original.table, file, encoding), 4);

        const QByteArray bytes = readAll(file);
        if (encoding == CsvEncoding::Utf8) {
            // The UTF-8 file starts with a byte order mark; the code page 932 file has none.
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFNo,"));
        } else {
            EXPECT_TRUE(bytes.startsWith("No,"));
            EXPECT_TRUE(bytes.contains(*cp932::encode("髙橋①子")));
            // The strict decode of the whole file holds no replacement character, so every
            // character was written in code page 932.
            EXPECT_FALSE(cp932::decodeStrict(bytes)->contains(QChar::ReplacementCharacter));
        }
        // The memo's CR LFs are written raw inside one quoted field with its quotes doubled, in
        // either encoding.
        EXPECT_TRUE(bytes.contains(encoding == CsvEncoding::Utf8 ? QByteArray("\"一行目, カンマ\r\n\"\"引用\"\"の行\r\n\"")
                                                                 : *cp932::encode("\"一行目, カンマ\r\n\"\"引用\"\"の行\r\n\"")));

        Register copy;
        const ImportReport report = copy.import(file);  // the encoding detected
        ASSERT_TRUE(report.problems.isEmpty()) << report.describe(false).join('\n').toStdString();
        EXPECT_TRUE(report.imported);
        EXPECT_EQ(report.encoding, encoding);
        // Into an empty register the file's numbers are kept, so nothing is renumbered.
        EXPECT_TRUE(report.numbersKept);
        EXPECT_TRUE(report.renumbered.isEmpty());
        EXPECT_EQ(allRows(copy.table), allRows(original.table));
        std::vector<QStringList> rows = allRows(copy.table);
        ASSERT_EQ(rows.size(), 4u);
        // The second row is No 3, stored as a 64-bit integer: the gap after No 1 is kept.
        EXPECT_EQ(rows[1][0], "3|qlonglong");

        // The odd stored values came in as they were, each with its warning,
        // at the file's line (the memos before them span lines 2..4 and 5..6).
        QStringList warnings;
        for (const ImportWarning& w : report.warnings)
            warnings << QStringLiteral("%1 %2").arg(w.line).arg(w.field);
        EXPECT_EQ(warnings, (QStringList{"5 生年月日", "5 時刻", "7 生年月日", "7 性別"}))
            << report.describe(false).join('\n').toStdString();

        // The indexes were made again after the rows went in.
        EXPECT_EQ(copy.table.indexNames(), original.table.indexNames());
        // A search on the simei index finds the imported name, which works only if the index holds
        // the imported rows.
        copy.table.setIndex("simei");
        copy.table.findNearest("Ann");
        EXPECT_EQ(copy.table.text("氏名"), "Ann \"Q\" Lee");
        copy.table.setIndex("");

        // The number sequence is past the kept numbers: the next client is 7.
        copy.add({"氏名", "次の人"});
        // The highest kept No is 6, so the next client is 7 though only four rows exist.
        EXPECT_EQ(copy.table.value("No").toLongLong(), 7);
    }
}

TEST_F(ClientCsvTest, RowsRefusedInsideTheTransactionLeaveTheTableAsItWas) {
    Register r;
    const QStringList indexes = r.table.indexNames();
    // The register has twelve indexes; the checks after each failure show none is lost.
    ASSERT_EQ(indexes.size(), 12);
    int given = 0;
    // insertRows calls this with a row to fill and stops when it returns false; it gives No 1, 2,
    // then 1 again, and returns false on the fourth call.
    auto rows = [&](QVector<QVariant>& values) {
        if (given == 3)
            return false;
        for (int i = 0; i < values.size(); ++i)
            values[i] = blankValue(r.table.schema().fields[i]);
        values[0] = given == 2 ? 1 : given + 1;  // the third row repeats No 1
        values[1] = QStringLiteral("人%1").arg(++given);
        return true;
    };
    // The repeated No throws, and the count of 0 shows the first two rows were not kept either.
    EXPECT_THROW(r.table.insertRows(rows), StoreError);
    EXPECT_EQ(r.table.recordCount(), 0);
    EXPECT_EQ(r.table.indexNames(), indexes);
    given = 0;
    // given++ == 1 is false on the first call, so exactly one row is given before the stop.
    auto tooLong = [&](QVector<QVariant>& values) {
        if (given++ == 1)
            return false;
        for (int i = 0; i < values.size(); ++i)
            values[i] = blankValue(r.table.schema().fields[i]);
        values[0] = 1;
        // Nine kana, 18 bytes as counted in the import test, over the name's 16-byte limit; a
        // single row is enough to throw.
        values[1] = QStringLiteral("あいうえおかきくけ");
        return true;
    };
    EXPECT_THROW(r.table.insertRows(tooLong), StoreError);
    EXPECT_EQ(r.table.recordCount(), 0);
    EXPECT_EQ(r.table.indexNames(), indexes);
}

TEST_F(ClientCsvTest, MemoCodePage932CannotHoldStopsACp932ExportAndNamesIt) {
    Register r;
    fillWithGaps(r, true);
    const QString file = r.folder.file("clients.csv");
    // Old content to show that a failed export leaves the target file as it was.
    writeFile(file, "old");
    try {
        exportClients(r.table, file, CsvEncoding::Cp932);
        FAIL() << "a memo with 😀 was written as code page 932";
    } catch (const StoreError& e) {
        // The message names the row by its No and field, and the character by its code point,
        // U+1F600 for 😀.
        EXPECT_TRUE(e.message().contains("No 3 の「備考」")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("U+1F600")) << e.message().toStdString();
    }
    EXPECT_EQ(readAll(file), "old") << "the old file is kept whole";
}

TEST_F(ClientCsvTest, RowTooLongForTheNameImportsNothingAndEveryBadRowIsListed) {
    Register r;
    // A register with one row, which must still be the only one after both runs.
    r.add({"氏名", "先にいる人"});
    const QString file = r.folder.file("bad.csv");
    writeFile(file, utf8File(kHeader + fileRow("1", "山田花子") + fileRow("2", "あいうえおかきくけ") +  // 18 bytes
                             fileRow("3", "佐藤", "1960/1/1", "", "男", "", "七") +                       // RUNA not a number
                             fileRow("3", "鈴木") +                                                       // No used twice
                             fileRow("x", "田中") + "4,短い行\r\n" + fileRow("6", "絵😀文字")));
    // Both a dry run and a real run list all six problems rather than stopping at the first, and
    // neither imports.
    for (bool dryRun : {true, false}) {
        const ImportReport report = r.import(file, dryRun);
        EXPECT_FALSE(report.imported);
        QStringList where;
        for (const ImportProblem& p : report.problems)
            where << QStringLiteral("%1 %2").arg(p.line).arg(p.field);
        EXPECT_EQ(where, (QStringList{"3 氏名", "4 RUNA", "5 No", "6 No", "7 ", "8 氏名"}));
        // The reason names the limit, 16 bytes, rather than the value's own length.
        EXPECT_TRUE(report.problems[0].reason.contains("16 バイト")) << report.problems[0].reason.toStdString();
        EXPECT_TRUE(report.describe(dryRun).join('\n').contains("3 行目「氏名」: "));
    }
    EXPECT_EQ(r.table.recordCount(), 1);
}

TEST_F(ClientCsvTest, IntoANonEmptyRegisterEveryRowGetsANewNumber) {
    Register r;
    r.add({"氏名", "一人目"});
    r.add({"氏名", "二人目"});
    const QString file = r.folder.file("more.csv");
    // The register holds No 1 and 2; the file gives 1, no number, and 5.
    writeFile(file, utf8File(kHeader + fileRow("1", "新しい人") + fileRow("", "番号なし") + fileRow("5", "五番")));

    const ImportReport dry = r.import(file, true);
    EXPECT_TRUE(dry.problems.isEmpty());
    EXPECT_FALSE(dry.imported);
    EXPECT_EQ(r.table.recordCount(), 2) << "a dry run writes nothing";

    const ImportReport report = r.import(file);
    ASSERT_TRUE(report.imported);
    EXPECT_FALSE(report.numbersKept);
    ASSERT_EQ(report.renumbered.size(), 2);
    EXPECT_EQ(report.renumbered[0].from, 1);
    EXPECT_EQ(report.renumbered[0].to, 3);
    EXPECT_EQ(report.renumbered[1].line, 4);
    EXPECT_EQ(report.renumbered[1].from, 5);
    // 5 stays 5 but is still listed, since into a non-empty register every number is given anew
    // rather than kept.
    EXPECT_EQ(report.renumbered[1].to, 5);
    EXPECT_TRUE(report.describe(false).join('\n').contains("4 行目: 5 → 5"));
    QStringList names;
    for (const QStringList& row : allRows(r.table))
        names << row[0].section('|', 0, 0) + ":" + row[1].section('|', 0, 0);
    EXPECT_EQ(names, (QStringList{"1:一人目", "2:二人目", "3:新しい人", "4:番号なし", "5:五番"}));
}

TEST_F(ClientCsvTest, EmptyNumbersIntoAnEmptyRegisterFollowTheFileNumbers) {
    Register r;
    const QString file = r.folder.file("mixed.csv");
    writeFile(file, utf8File(kHeader + fileRow("", "一") + fileRow("8", "八") + fileRow("", "次")));
    const ImportReport report = r.import(file);
    ASSERT_TRUE(report.imported);
    EXPECT_TRUE(report.numbersKept);
    QStringList numbers;
    for (const QStringList& row : allRows(r.table))
        numbers << row[0].section('|', 0, 0);
    // With 8 the only number in the file, the two rows without one end up at 9 and 10, not 1 and
    // 2.
    EXPECT_EQ(numbers, (QStringList{"8", "9", "10"}));
}

TEST_F(ClientCsvTest, EncodingIsDetectedOrForcedAndNeverGuessedWrong) {
    Register r;
    const QString body = kHeader + fileRow("1", "髙橋①");
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<CsvEncoding> forced;
        bool readable;
        CsvEncoding encoding;
        int badLine;
    };
    const QByteArray cp932 = *cp932::encode(body);
    const std::vector<Case> cases = {
        {"UTF-8 with BOM", utf8File(body), {}, true, CsvEncoding::Utf8, 0},
        {"UTF-8 without BOM", body.toUtf8(), {}, true, CsvEncoding::Utf8, 0},
        {"CP932", cp932, {}, true, CsvEncoding::Cp932, 0},
        {"CP932 forced", cp932, CsvEncoding::Cp932, true, CsvEncoding::Cp932, 0},
        {"CP932 read as UTF-8", cp932, CsvEncoding::Utf8, false, CsvEncoding::Utf8, 1},
        {"neither", QByteArray("No\r\n\x82\xFF\r\n"), {}, false, CsvEncoding::Cp932, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = r.folder.file("enc.csv");
        writeFile(file, c.bytes);
        // A dry run, so the register stays empty from case to case.
        const ImportReport report = r.import(file, true, c.forced);
        EXPECT_EQ(report.encoding, c.encoding);
        EXPECT_EQ(report.problems.isEmpty(), c.readable);
        if (!c.readable) {
            ASSERT_EQ(report.problems.size(), 1);
            EXPECT_EQ(report.problems[0].line, c.badLine);
        }
    }
}

TEST_F(ClientCsvTest, HeaderMustNameTheRegistersFields) {
    Register r;
    const QString file = r.folder.file("head.csv");
    writeFile(file, utf8File("氏名,誕生日,氏名\r\n山田,1959/5/7,山田\r\n"));
    const ImportReport report = r.import(file);
    ASSERT_EQ(report.problems.size(), 2);
    EXPECT_EQ(report.problems[0].line, 1);
    EXPECT_TRUE(report.problems[0].reason.contains("誕生日"));
    EXPECT_TRUE(report.problems[1].reason.contains("2 回"));

    // A file of some columns only is fine: the others are left blank.
    writeFile(file, utf8File("氏名,性別\r\n山田,男\r\n"));
    const ImportReport some = r.import(file);
    ASSERT_TRUE(some.imported) << some.describe(false).join('\n').toStdString();
    EXPECT_EQ(r.table.text("氏名"), "山田");
    // The missing RUNA column leaves the blank value, read as 0.
    EXPECT_EQ(r.table.value("RUNA").toDouble(), 0.0);
}

TEST(ClientContentRules, WarnWithoutRefusing) {
    struct Case {
        QString birth, time, sex;
        QStringList fields;
    };
    // Zero-padded dates, 不明の場合, a clock time and no time all pass; 1959/2/29 is no date and 24:00
    // warns; 2024/4/2 is after kToday and M is no accepted sex; a two-digit year, an empty sex and
    // an empty birth warn.
    const std::vector<Case> cases = {
        {"1959/5/7", "09:00-11:00", "女", {}},
        {"1959/05/07", "不明の場合", "男", {}},
        {"1959/5/7", "14:30", "男", {}},           // a clock time
        {"1959/5/7", "", "男", {}},                // no time given
        {"1959/2/29", "24:00", "男", {"生年月日", "時刻"}},
        {"2024/4/2", "09:00-11:00", "M", {"生年月日", "性別"}},  // tomorrow
        {"59/5/7", "", "", {"生年月日", "性別"}},
        {"", "", "女", {"生年月日"}},
    };
    for (const Case& c : cases) {
        QStringList fields;
        for (const ContentWarning& w : contentWarnings(c.birth, c.time, c.sex, kToday)) {
            fields << w.field;
            // Every warning carries a reason as well as its field.
            EXPECT_FALSE(w.reason.isEmpty());
        }
        EXPECT_EQ(fields, c.fields) << c.birth.toStdString() << " " << c.time.toStdString();
    }
}

}  // namespace
}  // namespace zevavir::store
