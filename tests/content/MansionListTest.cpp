// The mansion list as shipped: 28 lines "no TAB name TAB characterisation TAB
// passage" with the program's own names, the empty slot 20, lengths in range;
// and 14 written 氐 (never 氏) wherever a text names a mansion.
#include <QDirIterator>
#include <gtest/gtest.h>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "screens/MansionCatalog.h"

namespace zevavir::contenttest {
namespace {

qsizetype characters(const QString& s) { return s.toUcs4().size(); }

TEST(MansionList, TwentyEightLinesInTheListFormat) {
    bool read = false;
    const QStringList lines = mansionListLines(&read);
    ASSERT_TRUE(read) << "data/mansions/list.tsv cannot be read";
    ASSERT_EQ(lines.size(), 28);
    const QVector<MansionEntry> parsed = parseMansionList(lines.join(QLatin1Char('\n')));

    for (int no = 1; no <= 28; ++no) {
        const QString& line = lines[no - 1];
        SCOPED_TRACE(QStringLiteral("line %1: %2").arg(no).arg(line.left(40)).toStdString());
        EXPECT_FALSE(line.contains(QLatin1Char('\r')));
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 4);
        EXPECT_EQ(f[0], QString::number(no));
        EXPECT_EQ(f[1], mansionName(no));  // the program's own names; 14 is 氐
        if (no == 20) {
            EXPECT_EQ(f[2], QStringLiteral("20 はなし"));
            EXPECT_EQ(f[3], QStringLiteral(" "));
        } else {
            EXPECT_GE(characters(f[2]), 20) << "characterisation has " << characters(f[2]) << " characters";
            EXPECT_LE(characters(f[2]), 30) << "characterisation has " << characters(f[2]) << " characters";
            EXPECT_GE(characters(f[3]), 80) << "passage has " << characters(f[3]) << " characters";
            EXPECT_LE(characters(f[3]), 120) << "passage has " << characters(f[3]) << " characters";
            EXPECT_EQ(f[2], f[2].trimmed());
            EXPECT_EQ(f[3], f[3].trimmed());
        }
        // The list window reads the line as written.
        EXPECT_EQ(parsed[no - 1].meaning, f[2]);
        EXPECT_EQ(parsed[no - 1].passage, f[3]);
    }
    EXPECT_EQ(mansionName(14), QStringLiteral("氐"));
}

TEST(MansionList, NoTextWritesMansion14WithTheLookAlike) {
    QStringList files{dataDir() + QStringLiteral("/mansions/list.tsv")};
    for (const QString& folder : {QStringLiteral("/pages"), QStringLiteral("/texts")}) {
        QDirIterator it(dataDir() + folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
    }
    EXPECT_GT(files.size(), 30);
    for (const QString& file : files) {
        bool read = false;
        const QStringList slips = mansionNameSlips(readUtf8(file, &read));
        EXPECT_TRUE(read) << file.toStdString() << " cannot be read";
        EXPECT_TRUE(slips.isEmpty()) << file.toStdString() << " writes 氏 for 氐: "
                                     << slips.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace
}  // namespace zevavir::contenttest
