#include "cli/MansionSource.h"

#include "store/StoreError.h"
#include "store/TableFiles.h"

namespace zevavir::cli {

std::unique_ptr<store::MansionTable> openMansionSource(const std::string& programFolder, QString& problem) {
    const QString folder = QString::fromStdString(programFolder);
    // A first run makes the mansion table from its seed; an existing one is used as it is.
    problem = store::ensureTable(folder, store::mansionLocation());
    if (!problem.isEmpty()) return nullptr;
    auto table = std::make_unique<store::MansionTable>();
    try {
        table->openIn(folder);
    } catch (const store::StoreError& e) {
        problem = e.message();
        return nullptr;
    }
    return table;
}

}  // namespace zevavir::cli
