#include "datafolder.h"

#include "common/textfile.h"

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

namespace {

QString installFolderOfThisProgram()
{
#ifdef ORMETA_INSTALL_BINDIR
    return QStringLiteral(ORMETA_INSTALL_BINDIR);
#else
    return QString();
#endif
}

} // namespace

QString forThisProgram()
{
    return choose(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), installFolderOfThisProgram());
}

QString readOnlyProgramFolder(const QString &programFolder, const QString &installFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    const bool installed = !installFolder.isEmpty() && program == QDir::cleanPath(installFolder);
    return installed || isWritable(program) ? QString() : program;
}

QString readOnlyProgramFolderOfThisProgram()
{
    return readOnlyProgramFolder(QCoreApplication::applicationDirPath(), installFolderOfThisProgram());
}

TemplatesFolder::TemplatesFolder(const QString &folder) : m_folder(folder)
{
}

TemplatesFolder::TemplatesFolder(const QString &folder, const QString &programFolder, const QStringList &nameFilters,
                                 const QString &marker)
    : m_folder(folder), m_programFolder(programFolder), m_nameFilters(nameFilters), m_marker(marker)
{
    m_readFromProgram = !programFolder.isEmpty() && QDir::cleanPath(programFolder) != QDir::cleanPath(folder)
                        && !QFileInfo::exists(QDir(folder).filePath(marker))
                        && !QDir(programFolder).entryList(nameFilters, QDir::Files | QDir::Hidden).isEmpty();
}

TemplatesFolder::Move TemplatesFolder::prepareChange()
{
    Move move;
    if (!m_readFromProgram)
        return move;
    QDir().mkpath(m_folder); // a failure shows as the failed copy below
    const QDir from(m_programFolder);
    const QDir to(m_folder);
    QStringList names = from.entryList(m_nameFilters, QDir::Files | QDir::Hidden, QDir::Name);
    // The marker goes last: once it is there, the program reads the data folder.
    names.removeAll(m_marker);
    names.append(m_marker);
    for (const QString &name : std::as_const(names)) {
        QByteArray bytes;
        QString reason;
        if (QFileInfo::exists(from.filePath(name)) && !TextFile::readBytes(from.filePath(name), bytes, &reason)) {
            if (name != m_marker)
                continue; // a file that cannot be read stays where it is, as unreadable as before
            bytes.clear();
        }
        // A file of the same name already in the data folder keeps it; a different one beside it
        // gets a name of its own.
        QString target = to.filePath(name);
        for (int n = 2; n < 100; ++n) {
            QByteArray there;
            if (!QFileInfo::exists(target) || (TextFile::readBytes(target, there) && there == bytes)
                || name == m_marker)
                break;
            const QFileInfo info(name);
            target = to.filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        }
        if (TextFile::createBytes(target, bytes, &reason) == TextFile::CreateResult::Failed) {
            move.ok = false;
            move.path = target;
            move.reason = reason;
            return move;
        }
    }
    m_readFromProgram = false;
    move.copiedTo = m_folder;
    return move;
}

} // namespace DataFolder
