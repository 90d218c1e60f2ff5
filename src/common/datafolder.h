#pragma once
// Where the program keeps its files: the CEAP templates file, the diagnosis template files and
// the downloaded version file.

#include <QString>
#include <QStringList>

namespace DataFolder {

// The program's own folder when it can be written and is not the folder the program was
// installed into (a build tree or a portable copy keeps its files beside the program); otherwise
// `userFolder`, created when missing. `installFolder` is the system folder of installed programs.
QString choose(const QString &programFolder, const QString &userFolder, const QString &installFolder);

// choose() for this program: its executable's folder, the user's application data folder and the
// folder the build installs the program into.
QString forThisProgram();

// Whether files can be created in `folder`: it exists, the user may write it and its permissions
// grant writing at all (a folder made read-only counts as such even for the administrator).
bool isWritable(const QString &folder);

} // namespace DataFolder

namespace DataFolder {

// The program's own folder when it cannot be written and is not the folder the program was
// installed into (a portable copy on a write-protected stick, a folder of another user), else
// empty: templates found there are shown although changes go elsewhere.
QString readOnlyProgramFolder(const QString &programFolder, const QString &installFolder);
// readOnlyProgramFolder() for this program.
QString readOnlyProgramFolderOfThisProgram();

// Where the user's templates are read and changed: one folder, except for a portable copy whose
// own folder cannot be written. That one shows the templates beside it until the first change,
// which copies them into the user's data folder, where they live from then on.
class TemplatesFolder
{
public:
    // The templates of `folder`.
    explicit TemplatesFolder(const QString &folder);
    // The templates of `folder`, where changes go; but those of `programFolder` (which cannot be
    // written; the files matching `nameFilters`) while `folder` holds no `marker` file yet and
    // `programFolder` holds templates. The copy makes `marker`, empty when it was not copied, so
    // that later starts read `folder`.
    TemplatesFolder(const QString &folder, const QString &programFolder, const QStringList &nameFilters,
                    const QString &marker);

    // The folder the templates are read from now.
    QString path() const { return m_readFromProgram ? m_programFolder : m_folder; }
    // The folder changes go to.
    QString dataFolder() const { return m_folder; }
    bool readsProgramFolder() const { return m_readFromProgram; }

    struct Move {
        bool ok = true;
        QString copiedTo; // the folder the templates were copied to by this call, else empty
        QString path;     // the file that could not be copied, with the reason
        QString reason;
    };
    // Before a change: while the templates are read from the program's folder, copies each of
    // them that the data folder does not hold yet, and from then on path() is the data folder.
    // A failure copies nothing more and leaves path() as it was.
    Move prepareChange();

private:
    QString m_folder;
    QString m_programFolder;
    QStringList m_nameFilters;
    QString m_marker;
    bool m_readFromProgram = false;
};

} // namespace DataFolder
