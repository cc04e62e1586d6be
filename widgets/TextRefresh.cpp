#include "widgets/TextRefresh.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace zevavir {

void replaceText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const int length = int(text.size());
    const int cursor = edit->cursorPosition();
    const int selStart = edit->selectionStart();  // -1 without a selection
    const int selLength = int(edit->selectedText().size());
    edit->setText(text);
    if (selStart >= 0 && selLength > 0) {
        const int start = std::min(selStart, length);
        const int end = std::min(selStart + selLength, length);
        // The cursor sits at the end it was at before.
        if (cursor <= selStart)
            edit->setSelection(end, start - end);
        else
            edit->setSelection(start, end - start);
    } else {
        edit->setCursorPosition(std::min(cursor, length));
    }
}

void replaceText(QPlainTextEdit* memo, const QString& text)
{
    if (memo->toPlainText() == text)
        return;
    const QTextCursor before = memo->textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    memo->setPlainText(text);
    QTextCursor after = memo->textCursor();
    const int end = int(memo->document()->characterCount()) - 1;
    after.setPosition(std::clamp(anchor, 0, std::max(0, end)));
    after.setPosition(std::clamp(position, 0, std::max(0, end)), QTextCursor::KeepAnchor);
    memo->setTextCursor(after);
}

}  // namespace zevavir
