// zevavir-seedgen: builds the seed tables the program copies at its first start.
//   zevavir-seedgen texts OUT.db FILE.txt...   a text table from text sources
//   zevavir-seedgen runa OUT.db runano.txt      the mansion table from the mansion rows
//   zevavir-seedgen versions FOLDER FILE.txt... the shipped-version line of every entry
//                                               (folder, Key1, key2, hash), for seed/shipped-texts.tsv
#include <QCoreApplication>
#include <cstdio>

#include "store/MansionTable.h"
#include "store/ShippedTexts.h"
#include "store/TextTable.h"
#include "tools/seedgen/MansionSource.h"
#include "tools/seedgen/SeedError.h"
#include "tools/seedgen/SeedWriter.h"
#include "tools/seedgen/TextSource.h"

using namespace zevavir;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || (args[0] != u"texts" && args[0] != u"runa" && args[0] != u"versions") ||
        (args[0] == u"runa" && args.size() != 3)) {
        std::fprintf(stderr, "usage: zevavir-seedgen texts OUT.db FILE.txt...\n"
                             "       zevavir-seedgen runa OUT.db runano.txt\n"
                             "       zevavir-seedgen versions FOLDER FILE.txt...\n");
        return 2;
    }
    try {
        if (args[0] == u"versions") {
            for (const seedgen::TextEntry& e : seedgen::readTextFiles(args.mid(2)))
                std::printf("%s\n", store::shippedVersionLine(args[1], e.key1, e.key2, e.memo).toUtf8().constData());
            return 0;
        }
        std::vector<QVariantList> rows;
        if (args[0] == u"texts") {
            int no = 0;
            for (const seedgen::TextEntry& e : seedgen::readTextFiles(args.mid(2)))
                rows.push_back({++no, e.key1, e.key2, QString(), QString(), e.memo, QString()});
            seedgen::writeSeed(args[1], store::textSchema(), rows);
        } else {
            for (const seedgen::MansionRow& r : seedgen::readMansionFile(args[2]))
                rows.push_back({r.date, r.runa, QString()});
            seedgen::writeSeed(args[1], store::mansionSchema(), rows);
        }
        std::printf("%s: %zu rows\n", qPrintable(args[1]), rows.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zevavir-seedgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
