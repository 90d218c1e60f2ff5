#include "dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>

namespace Dialogs {

bool askConfirmation(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение!"), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showFileError(QWidget *owner, const QString &path, const QString &reason)
{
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

BusyFileWait::BusyFileWait(QWidget *owner) : m_owner(owner)
{
}

BusyFileWait::~BusyFileWait() = default;

std::function<bool()> BusyFileWait::keepWaiting()
{
    return [this] { return waitOn(); };
}

bool BusyFileWait::waitOn()
{
    if (!m_box) {
        m_box = std::make_unique<QProgressDialog>(m_owner);
        m_box->setWindowTitle(QStringLiteral("Ormeta"));
        m_box->setLabelText(QStringLiteral("Сохранение… (файл занят другой копией программы)"));
        m_box->setCancelButtonText(QStringLiteral("Отмена"));
        m_box->setRange(0, 0); // a wait of unknown length
        m_box->setWindowModality(Qt::ApplicationModal);
        m_box->setAutoReset(false);
        m_box->setAutoClose(false);
        m_box->setMinimumDuration(0);
        m_box->show();
    }
    QCoreApplication::processEvents();
    return !m_box->wasCanceled();
}

} // namespace Dialogs
