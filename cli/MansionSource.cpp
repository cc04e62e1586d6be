#include "cli/MansionSource.h"

#include <QString>
#include <cstdio>

#include "store/MansionTable.h"
#include "store/TableFiles.h"

namespace zevavir::cli {

std::unique_ptr<MansionLookup> openMansionSource(const ProgramFolders& folders) {
    // A first run makes the mansion table from its seed; an existing one is used as it is.
    const QString problem = store::ensureTable(folders.userData, folders.program, store::mansionLocation());
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    auto table = std::make_unique<store::MansionTable>();
    try {
        table->openIn(folders.userData);
    } catch (const store::StoreError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return nullptr;
    }
    return table;
}

}  // namespace zevavir::cli
