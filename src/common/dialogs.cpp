#include "dialogs.h"

#include <QDir>
#include <QMessageBox>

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

} // namespace Dialogs
