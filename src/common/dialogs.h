#pragma once
// Small modal boxes that several windows share.

#include <QString>
#include <QStringList>

class FileChange;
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

// Tells where the templates beside a program whose folder cannot be written now live, once the
// first change has copied them into `folder`.
void showTemplatesCopied(QWidget *owner, const QString &folder);

// While `change` runs: no window of the program takes input (a modal window that is never put on
// the screen stands over them all at once, so that no click, key or double click starts anything
// in the middle of the change), and the modal box "Сохранение…" with "Отмена" appears over `owner`
// once the change has taken ChangeWaitDelayMs, or "Сохранение… (файл занят другой копией
// программы)" as soon as it waits for another copy of the program. "Отмена" (also Esc) stops the
// change. All of it goes when the change's work ends, before its outcome is reported.
void showChangeWait(FileChange *change, QWidget *owner);

// How long a change runs before the box shows that it is saving: well within the 300 ms after
// which a window that shows nothing seems to hang.
inline constexpr int ChangeWaitDelayMs = 250;

} // namespace Dialogs
