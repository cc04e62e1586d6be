// Opens the register of a program folder, tries one post and prints what the
// table said: the read-only test runs it as another user.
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
