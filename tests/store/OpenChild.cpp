// A second program on a register, for the tests that need two processes.
//   store_open_child FOLDER                      opens the register, tries one
//       new row and prints what the table said (read-only, why, the answer)
//   store_open_child FOLDER set NO FIELD VALUE   changes one field of client
//       NO and saves it, printing "posted" or the message
#include <QCoreApplication>
#include <cstdio>

#include "store/PersonTable.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    zevavir::store::PersonTable t;
    try {
        t.openIn(QString::fromLocal8Bit(argv[1]));
    } catch (const zevavir::store::StoreError& e) {
        std::printf("open failed: %s\n", e.what());
        return 1;
    }
    if (argc == 6 && QByteArray(argv[2]) == "set") {
        try {
            if (!t.gotoBookmark(QByteArray(argv[3]).toLongLong())) {
                std::printf("no such client\n");
                return 1;
            }
            t.setValue(QString::fromUtf8(argv[4]), QString::fromUtf8(argv[5]));
            t.post();
            std::printf("posted\n");
            return 0;
        } catch (const zevavir::store::StoreError& e) {
            std::printf("post refused: %s\n", e.what());
            return 1;
        }
    }
    std::printf("read-only: %s\n%s\n", t.isReadOnly() ? "yes" : "no", qUtf8Printable(t.readOnlyReason()));
    try {
        t.append();
        t.setValue(QStringLiteral("氏名"), QStringLiteral("一郎"));
        t.post();
        std::printf("posted\n");
    } catch (const zevavir::store::StoreError& e) {
        std::printf("post refused: %s\n", e.what());
    }
    return 0;
}
