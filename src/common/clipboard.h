#pragma once
// The output fields' copy command.

class QPlainTextEdit;

namespace Clipboard {

// Selects the whole text of `view` and puts it on the clipboard as plain text, its lines (hand
// edits included) joined by CR LF as in a medical record.
void copyAll(QPlainTextEdit *view);

} // namespace Clipboard
