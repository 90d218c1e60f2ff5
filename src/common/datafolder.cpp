#include "datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace DataFolder {

bool isWritable(const QString &folder)
{
    const QFileInfo info(folder);
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!info.isDir() || !(info.permissions() & anyWrite))
        return false;
#ifdef Q_OS_WIN
    // Windows' access rights are not in the file's attributes (a folder under Program Files looks
    // writable to them): only creating a file there tells. It goes away at once.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("ormeta-XXXXXX.tmp")));
    return probe.open();
#else
    return info.isWritable();
#endif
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
#if defined(ORMETA_INSTALL_BINDIR) && !defined(Q_OS_WIN) // a Windows copy is never installed by a package
    const QString installFolder = QStringLiteral(ORMETA_INSTALL_BINDIR);
#else
    const QString installFolder;
#endif
    return choose(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), installFolder);
}

} // namespace DataFolder
