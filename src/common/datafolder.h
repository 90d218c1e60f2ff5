#pragma once
// Where the program keeps its files: the CEAP templates file, the diagnosis template files and
// the downloaded version file.

#include "common/changelock.h"

#include <QString>
#include <QStringList>

namespace DataFolder {

// The program's own folder when it can be written, is not the folder the program was installed
// into and is not under the system's folders of programs (a build tree or a portable copy keeps
// its files beside the program); otherwise `userFolder`, created when missing. `installFolder` is
// the system folder of installed programs.
QString choose(const QString &programFolder, const QString &userFolder, const QString &installFolder);

// choose() for this program: its executable's folder, the user's application data folder and the
// folder the build installs the program into.
QString forThisProgram();

// Whether files can be created in `folder`: it exists, the user may write it and its permissions
// grant writing at all (a folder made read-only counts as such even for the administrator). On
// Windows, where the rights are not in the folder's attributes, a file is created there to see.
bool isWritable(const QString &folder);

// Whether `folder` is one of the system's folders of programs or lies within one: on Windows
// "Program Files" and "Program Files (x86)", as the system names them for this computer (its known
// folders, whatever their names). Nothing elsewhere. A copy of the program there keeps no
// templates beside itself, whoever runs it: the administrator could write there, the user not.
bool isUnderSystemProgramFolders(const QString &folder);

} // namespace DataFolder

namespace DataFolder {

// The program's own folder when it cannot be written, or lies under the system's folders of
// programs, and is not the folder the program was installed into (a portable copy on a
// write-protected stick, a folder of another user, a copy unpacked into Program Files), else
// empty: templates found there are shown although changes go elsewhere.
QString readOnlyProgramFolder(const QString &programFolder, const QString &installFolder);
// readOnlyProgramFolder() for this program.
QString readOnlyProgramFolderOfThisProgram();

// Where the user's templates are read and changed: one folder for the whole program, except for a
// portable copy whose own folder cannot be written. That one shows the templates beside it until
// the first change of any copy of the program, which copies them into the user's data folder,
// where they live from then on. Which folder that is, is told by the data folder itself (the
// `marker` file the move leaves there), never by what one copy remembers: every window and every
// copy follows the move, and the move happens once for the user, never again.
class TemplatesFolder
{
public:
    // The templates of `folder`.
    explicit TemplatesFolder(const QString &folder);
    // The templates of `folder`, where changes go; but those of `programFolder` (which cannot be
    // written; the files matching `nameFilters`) while `folder` holds no `marker` file yet and
    // `programFolder` holds templates. The move makes `marker`, empty when it was not copied, so
    // that from then on `folder` is read.
    TemplatesFolder(const QString &folder, const QString &programFolder, const QStringList &nameFilters,
                    const QString &marker);

    // The folder the templates are read from now.
    QString path() const { return readsProgramFolder() ? m_programFolder : m_folder; }
    // The folder changes go to.
    QString dataFolder() const { return m_folder; }
    bool readsProgramFolder() const;

    struct Move {
        bool ok = true;
        bool cancelled = false; // another copy was moving them, and waiting for it was stopped
        QString copiedTo; // the folder the templates were copied to by this call, else empty
        QString path;     // the file that could not be copied, with the reason
        QString reason;
    };
    // Before a change: while the templates are read from the program's folder, copies each of
    // them that the data folder does not hold yet, and from then on path() is the data folder.
    // Holds a lock of the data folder meanwhile, so that two copies of the program moving at once
    // move once (waiting for the other as long as `keepWaiting` says). A failure copies nothing
    // more and leaves path() as it was. Safe to call from any thread.
    Move prepareChange(const ChangeLock::KeepWaiting &keepWaiting = {}) const;

private:
    QString m_folder;
    QString m_programFolder;
    QStringList m_nameFilters;
    QString m_marker;
};

} // namespace DataFolder
