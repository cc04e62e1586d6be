#pragma once
// Writes a seed table file: the table's own layout, every row in one
// transaction, a plain rollback journal so the seed is one self-contained file
// that start-up can copy. An existing seed is replaced (seeds are build
// products; the practitioner's tables are never written here).
#include <QString>
#include <QVariantList>
#include <vector>

#include "store/Schema.h"

namespace zevavir::seedgen {

// rows: field values in schema order (auto-increment fields left out are numbered).
void writeSeed(const QString& path, const store::Schema& schema, const std::vector<QVariantList>& rows);

}  // namespace zevavir::seedgen
