#pragma once
// What a field accepts: the value a post stores for what was typed, or a
// StoreError naming the field. Shared by posting and by the seed builder, so a
// seed can never hold what the tables would refuse.
#include <QVariant>

#include "store/Schema.h"

namespace zevavir::store {

// Converts the value to the field's kind (text fields get the JIS-form
// mapping), checks its size in code page 932 bytes, its range and the field's
// own rule. Throws StoreError with a Japanese message naming the field.
QVariant checkedValue(const Field& field, const QVariant& value);

// The value a blank field stores.
QVariant blankValue(const Field& field);

}  // namespace zevavir::store
