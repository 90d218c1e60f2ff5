#include "datafolder.h"

#include "common/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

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

namespace {

#ifdef Q_OS_WIN
// The system's folders of programs, as its known folders give them; those it does not have left out.
QStringList systemProgramFolders()
{
    QStringList folders;
    for (const KNOWNFOLDERID *id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86, &FOLDERID_ProgramFilesX64}) {
        PWSTR path = nullptr;
        if (SUCCEEDED(::SHGetKnownFolderPath(*id, KF_FLAG_DEFAULT, nullptr, &path)) && path)
            folders << QDir::fromNativeSeparators(QString::fromWCharArray(path));
        ::CoTaskMemFree(path);
    }
    return folders;
}

// A folder as the file system names it: links and short names resolved, where it exists.
QString resolved(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? QDir(folder).absolutePath() : canonical);
}
#endif

// Whether templates may be kept in the program's own folder.
bool keepsTemplates(const QString &program)
{
    return !isUnderSystemProgramFolders(program) && isWritable(program);
}

} // namespace

bool isUnderSystemProgramFolders([[maybe_unused]] const QString &folder)
{
#ifdef Q_OS_WIN
    const QString f = resolved(folder);
    for (const QString &programs : systemProgramFolders()) {
        const QString p = resolved(programs);
        if (f.compare(p, Qt::CaseInsensitive) == 0 || f.startsWith(p + u'/', Qt::CaseInsensitive))
            return true;
    }
#endif
    return false;
}

QString choose(const QString &programFolder, const QString &userFolder, const QString &installFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    const bool installed = !installFolder.isEmpty() && program == QDir::cleanPath(installFolder);
    if (!installed && keepsTemplates(program))
        return program;
    QDir().mkpath(userFolder); // a failure shows later, as the failed write of a file
    return QDir::cleanPath(userFolder);
}

namespace {

QString installFolderOfThisProgram()
{
#if defined(ORMETA_INSTALL_BINDIR) && !defined(Q_OS_WIN) // a Windows copy is never installed by a package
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
    return installed || keepsTemplates(program) ? QString() : program;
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
}

bool TemplatesFolder::readsProgramFolder() const
{
    return !m_programFolder.isEmpty() && QDir::cleanPath(m_programFolder) != QDir::cleanPath(m_folder)
           && !QFileInfo::exists(QDir(m_folder).filePath(m_marker))
           && !TextFile::entriesLike(m_programFolder, m_nameFilters, QDir::Files | QDir::Hidden).isEmpty();
}

TemplatesFolder::Move TemplatesFolder::prepareChange(const ChangeLock::KeepWaiting &keepWaiting) const
{
    Move move;
    if (!readsProgramFolder())
        return move;
    QDir().mkpath(m_folder); // a failure shows as the failed copy below
    const ChangeLock lock(m_folder, QStringLiteral("TemplatesFolder"), keepWaiting);
    switch (lock.state()) {
    case ChangeLock::State::Locked:
    case ChangeLock::State::Unavailable:
        break;
    case ChangeLock::State::Busy:
        move.ok = false;
        move.cancelled = true;
        return move;
    case ChangeLock::State::Foreign:
        move.ok = false;
        move.path = lock.path();
        move.reason = ChangeLock::foreignLockText(lock.path());
        return move;
    }
    if (!readsProgramFolder())
        return move; // another copy of the program has moved them meanwhile
    const QDir from(m_programFolder);
    const QDir to(m_folder);
    QStringList names = TextFile::entriesLike(m_programFolder, m_nameFilters, QDir::Files | QDir::Hidden, QDir::Name);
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
    move.copiedTo = m_folder;
    return move;
}

} // namespace DataFolder
