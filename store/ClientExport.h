#pragma once
// The register written out as a spreadsheet file: a header row of the field
// names, then every client in `No` order with every field.
#include <QString>

#include "store/CsvEncoding.h"

namespace zevavir::store {

class Table;

// Writes the file whole or not at all (a half-written file never replaces an
// old one). Answers the number of clients written. Throws StoreError with a
// Japanese message: the file cannot be written, or (code page 932) a stored
// value holds a character it cannot carry, naming the client and the field.
int exportClients(const Table& register_, const QString& path, CsvEncoding encoding);

// One value as the file writes it (numbers without a needless ".0").
QString csvText(const QVariant& value);

}  // namespace zevavir::store
