#include "datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

bool isWritable(const QString &folder)
{
    const QFileInfo info(folder);
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isDir() && info.isWritable() && (info.permissions() & anyWrite);
}

QString choose(const QString &programFolder, const QString &userFolder, const QString &installFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    const bool installed = !installFolder.isEmpty() && program == QDir::cleanPath(installFolder);
    if (!installed && isWritable(program))
        return program;
    QDir().mkpath(userFolder); // a failure shows later, as the failed write of a file
    return QDir::cleanPath(userFolder);
}

QString forThisProgram()
{
#ifdef ORMETA_INSTALL_BINDIR
    const QString installFolder = QStringLiteral(ORMETA_INSTALL_BINDIR);
#else
    const QString installFolder;
#endif
    return choose(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), installFolder);
}

} // namespace DataFolder
