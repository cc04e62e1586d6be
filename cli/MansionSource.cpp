#include "cli/MansionSource.h"

#include <QString>
#include <cstdio>

#include "store/MansionTable.h"
#include "store/TableFiles.h"

namespace zevavir::cli {

std::unique_ptr<MansionLookup> openMansionSource(const std::string& programFolder) {
    const QString folder = QString::fromStdString(programFolder);
    // A first run makes the mansion table from its seed; an existing one is used as it is.
    const QString problem = store::ensureTable(folder, store::mansionLocation());
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    auto table = std::make_unique<store::MansionTable>();
    try {
        table->openIn(folder);
    } catch (const store::StoreError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return nullptr;
    }
    return table;
}

}  // namespace zevavir::cli
