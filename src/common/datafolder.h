#pragma once
// Where the program keeps its files: the CEAP templates file, the diagnosis template files and
// the downloaded version file.

#include <QString>

namespace DataFolder {

// The program's own folder when it can be written and is not the folder the program was
// installed into (a build tree or a portable copy keeps its files beside the program); otherwise
// `userFolder`, created when missing. `installFolder` is the system folder of installed programs.
QString choose(const QString &programFolder, const QString &userFolder, const QString &installFolder);

// choose() for this program: its executable's folder, the user's application data folder and the
// folder the build installs the program into.
QString forThisProgram();

// Whether files can be created in `folder`: it exists, the user may write it and its permissions
// grant writing at all (a folder made read-only counts as such even for the administrator). On
// Windows, where the rights are not in the folder's attributes, a file is created there to see.
bool isWritable(const QString &folder);

} // namespace DataFolder
