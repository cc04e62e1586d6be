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

// Why a text cannot go into a field ("" when it can): a lone UTF-16
// surrogate (half of a character), or a control character; a memo keeps its
// line breaks and tabs. Checked as the value comes in, so rows stored before
// never block a save of their other fields.
QString unfitCharacters(const QString& text, bool multiLine);

// The value a blank field stores.
QVariant blankValue(const Field& field);

}  // namespace zevavir::store
