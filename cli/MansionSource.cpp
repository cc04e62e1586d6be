#include "cli/MansionSource.h"

#include "store/StoreError.h"
#include "store/TableFiles.h"

namespace zevavir::cli {

std::unique_ptr<store::MansionTable> openMansionSource(const ProgramFolders& folders, QString& problem) {
    // A first run makes the mansion table from its seed; an existing one is used as it is.
    problem = store::ensureTable(folders.userData, folders.program, store::mansionLocation());
    if (!problem.isEmpty()) return nullptr;
    auto table = std::make_unique<store::MansionTable>();
    try {
        table->openIn(folders.userData);
    } catch (const store::StoreError& e) {
        problem = e.message();
        return nullptr;
    }
    return table;
}

}  // namespace zevavir::cli
