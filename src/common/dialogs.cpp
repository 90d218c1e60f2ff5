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

void showWarning(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ormeta"), text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace Dialogs
