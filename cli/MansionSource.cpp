#include "cli/MansionSource.h"

namespace zevavir::cli {

std::unique_ptr<MansionLookup> openMansionSource(const std::string& /*programFolder*/) {
    return nullptr;  // no mansion table is read yet
}

}  // namespace zevavir::cli
