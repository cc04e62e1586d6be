#pragma once
// Putting a stored value into a control the user may be typing in. The text is
// replaced only when it differs, and the cursor and selection stay where they
// were (moved back by what no longer exists), so a refresh never scrambles the
// next key or input-method commit.
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace zevavir {

void replaceText(QLineEdit* edit, const QString& text);
void replaceText(QPlainTextEdit* memo, const QString& text);

}  // namespace zevavir
