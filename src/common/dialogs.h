#pragma once
// Small modal boxes that several windows share.

#include <QString>
#include <QStringList>

class QWidget;

namespace Dialogs {

// The confirmation box: owned by `owner`, title "Предупреждение!", warning icon, buttons Yes and No.
// Returns true only for Yes.
bool askConfirmation(QWidget *owner, const QString &text);

// The error box for a file that could not be read, written or deleted: names the file and gives
// the system's reason.
void showFileError(QWidget *owner, const QString &path, const QString &reason);

// The same box for several files at once (for one file, the box above): each file named with its
// reason; a long list names the first few and counts the rest.
void showFileErrors(QWidget *owner, const QStringList &paths, const QStringList &reasons);

// A plain information or warning box with the program's caption.
void showWarning(QWidget *owner, const QString &text);

} // namespace Dialogs
