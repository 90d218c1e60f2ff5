#pragma once
// Small modal boxes that several windows share.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProgressDialog;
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

// While a change of a file waits for another running copy of the program that is changing it: from
// the first call of keepWaiting(), the modal box "Сохранение… (файл занят другой копией программы)"
// with "Отмена" over `owner`. Each call lets the box be painted and answered and tells whether to
// go on waiting; the box goes with this object.
class BusyFileWait
{
public:
    explicit BusyFileWait(QWidget *owner);
    ~BusyFileWait();
    BusyFileWait(const BusyFileWait &) = delete;
    BusyFileWait &operator=(const BusyFileWait &) = delete;

    std::function<bool()> keepWaiting();

private:
    bool waitOn();

    QPointer<QWidget> m_owner;
    std::unique_ptr<QProgressDialog> m_box;
};

} // namespace Dialogs
