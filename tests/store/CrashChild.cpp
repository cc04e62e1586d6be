// Posts rows into a person table until it is killed, printing the number of
// each row after its post has returned. Used by the crash test.
//   store_crash_child TABLE_FILE RUN
#include <QCoreApplication>
#include <cstdio>

#include "store/PersonTable.h"

using namespace zevavir::store;

// The memo of a row: long enough to span several database pages, and a
// function of the row so a half-written row shows.
QString memoFor(const QString& code) {
    QString memo;
    for (int i = 0; i < 300; ++i)
        memo += code + QStringLiteral("の備考 ");
    return memo;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    PersonTable table;
    table.open(QString::fromLocal8Bit(argv[1]));
    const QString run = QString::fromLocal8Bit(argv[2]);
    for (int i = 0;; ++i) {
        const QString code = QStringLiteral("%1-%2").arg(run).arg(i);
        table.append();
        table.setValue("氏名", QStringLiteral("客") + code);
        table.setValue("CODE", code);
        table.setValue("備考", memoFor(code));
        table.setValue("RUNA", i % 28 + 1);
        table.post();
        std::printf("%s\n", qPrintable(code));
        std::fflush(stdout);
    }
}
