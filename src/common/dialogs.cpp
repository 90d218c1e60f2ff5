/*
 * Shows the program's modal messages and blocks input while a file change runs. The message
 * functions return once the user has closed their box. showChangeWait() returns at once: the
 * object it makes follows the change's signals, blocks the windows from the start, shows a
 * progress box when the change is slow or waits for another copy, and passes a cancel back as
 * FileChange::stop().
 */
#include "dialogs.h"

#include "common/filechange.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <memory>

namespace Dialogs {

bool askConfirmation(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение!"), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    // Enter and Esc both give No, so agreeing takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showFileError(QWidget *owner, const QString &path, const QString &reason)
{
    // One arg() call fills both places, so a path that itself contains %2 stays as it is.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Ошибка при работе с файлом \"%1\".\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, owner);
    box.exec();
}

void showFileErrors(QWidget *owner, const QStringList &paths, const QStringList &reasons)
{
    if (paths.isEmpty())
        return;
    if (paths.size() == 1) {
        showFileError(owner, paths.first(), reasons.value(0));
        return;
    }
    // With 12 paths, 10 are named and the last line counts the other 2; a missing reason comes out
    // empty.
    constexpr qsizetype kNamed = 10;
    QStringList lines{QStringLiteral("Ошибка при работе с файлами:")};
    for (qsizetype i = 0; i < paths.size() && i < kNamed; ++i)
        lines << QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(paths.at(i)), reasons.value(i));
    if (paths.size() > kNamed)
        lines << QStringLiteral("и ещё файлов: %1.").arg(paths.size() - kNamed);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), lines.join(u'\n'), QMessageBox::Ok, owner);
    box.exec();
}

void showWarning(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ormeta"), text, QMessageBox::Ok, owner);
    box.exec();
}

void showTemplatesCopied(QWidget *owner, const QString &folder)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ormeta"),
                    QStringLiteral("Папку программы изменить нельзя, поэтому ваши шаблоны скопированы в папку \"%1\". "
                                   "Теперь они хранятся там, и изменения сохраняются туда.")
                        .arg(QDir::toNativeSeparators(folder)),
                    QMessageBox::Ok, owner);
    box.exec();
}

namespace {

// The wait of one change; it goes with the change's work.
class ChangeWait : public QObject
{
public:
    ChangeWait(FileChange *change, QWidget *owner) : QObject(change), m_change(change), m_owner(owner)
    {
        // Qt keeps every other window from input while a modal window is shown; this one is
        // never put on the screen, so that a quick change shows nothing at all.
        m_blocker.setAttribute(Qt::WA_DontShowOnScreen);
        m_blocker.setWindowModality(Qt::ApplicationModal);
        m_blocker.setObjectName(QStringLiteral("changeInputBlocker"));
        m_blocker.show();
        m_delay.setSingleShot(true);
        // The box has two triggers: this delay running out, or the waiting signal, which shows it
        // without the delay.
        connect(&m_delay, &QTimer::timeout, this, [this] { showBox(false); });
        m_delay.start(ChangeWaitDelayMs);
        connect(change, &FileChange::waiting, this, [this] { showBox(true); });
        connect(change, &FileChange::workEnded, this, [this] {
            // Stopped first, so that no late timeout makes a new box before deleteLater() takes
            // effect. The object must not delete itself directly while it handles a signal.
            m_delay.stop();
            m_box.reset();
            m_blocker.hide();
            deleteLater();
        });
    }

private:
    void showBox(bool otherCopy)
    {
        if (!m_box) {
            m_box = std::make_unique<QProgressDialog>(m_owner);
            m_box->setObjectName(QStringLiteral("changeWaitBox"));
            m_box->setWindowTitle(QStringLiteral("Ormeta"));
            m_box->setCancelButtonText(QStringLiteral("Отмена"));
            m_box->setRange(0, 0); // a wait of unknown length
            m_box->setWindowModality(Qt::ApplicationModal);
            m_box->setAutoReset(false);
            m_box->setAutoClose(false);
            m_box->setMinimumDuration(0);
            // "Отмена" and Esc (which closes the box without a word to it) stop the change
            connect(m_box.get(), &QProgressDialog::canceled, m_change, &FileChange::stop);
            connect(m_box.get(), &QDialog::rejected, m_change, &FileChange::stop);
        }
        // The text about the other copy stays once set: a timeout that comes later finds a label
        // and leaves it.
        if (otherCopy || m_box->labelText().isEmpty())
            m_box->setLabelText(otherCopy ? QStringLiteral("Сохранение… (файл занят другой копией программы)")
                                          : QStringLiteral("Сохранение…"));
        // After a stop the box stays hidden even if the timer or waiting fires later; input
        // remains blocked until workEnded.
        if (!m_box->isVisible() && !m_change->isStopped())
            m_box->show();
    }

    FileChange *m_change;
    // Null when the owner is gone before the box is made; the box then has no parent.
    QPointer<QWidget> m_owner;
    QWidget m_blocker;
    QTimer m_delay;
    std::unique_ptr<QProgressDialog> m_box;
};

} // namespace

// A change that is not running gets no wait, since workEnded is what lifts the block. The new
// object is not kept here because the change owns it as its child.
void showChangeWait(FileChange *change, QWidget *owner)
{
    if (change && change->isRunning())
        new ChangeWait(change, owner);
}

} // namespace Dialogs
