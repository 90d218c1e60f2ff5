#pragma once
// Text files of the program: the user's templates and the downloaded version file.
//
// Written in Windows-1251 without a byte-order mark, every line (the last too) ended by CR LF,
// whole and atomically, so that a failed write leaves the previous file as it was.
// Read with a UTF-8 or UTF-16 byte-order mark when one is present, else as Windows-1251;
// CR LF, a lone CR and a lone LF all end a line, and a break at the very end starts no line.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace TextFile {

QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);
// The lines of a file's bytes: splitLines(decode(bytes)), without the whole text in between.
QStringList decodeLines(const QByteArray &bytes);
// The lines in Windows-1251, each ended by CR LF; a character the code page lacks becomes one "?".
QByteArray encode(const QStringList &lines);
// encode() when every character of `lines` exists in Windows-1251; false, and nothing, otherwise.
bool encodeIfFits(const QStringList &lines, QByteArray &bytes);
// `lines` in UTF-8 behind its byte-order mark, every line ended by CR LF.
QByteArray encodeUtf8(const QStringList &lines);

// True when every character of `text` exists in Windows-1251.
bool fitsCodePage(const QString &text);

// The characters of `text` that Windows-1251 cannot hold, each once, in order of appearance.
QString foreignCharacters(const QString &text);
// Characters as a message names them: «✓», «≥».
QString quotedCharacters(const QString &characters);

// A short fingerprint of a file's bytes, to notice that the file changed since it was read or
// written (by another copy of the program): their count and a 64-bit hash, so that different
// bytes give the same fingerprint only by a chance of one in 2^64. Not meant to resist forgery.
QByteArray fingerprint(const QByteArray &bytes);

// The largest file the program reads. The program's files are small (256 CEAP templates take some
// hundred kilobytes); a bigger one is refused with a message and left as it is, so that reading it
// cannot freeze the program or take its memory.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// The bytes of the file at `path`. Only a regular file (a link is followed) of at most `maxSize`
// bytes is read: a folder, a pipe or a device is refused at once, never waited on or read without
// end. On failure returns false and puts the reason, in words for the user, in `error`.
bool readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr, qint64 maxSize = MaxFileSize);
// Whether readBytes() would read the file at `path`, told without reading it: the same reasons.
bool canRead(const QString &path, QString *error = nullptr, qint64 maxSize = MaxFileSize);
// The message for a file of `size` bytes that is over `maxSize`.
QString tooBigText(qint64 size, qint64 maxSize = MaxFileSize);

// Whether the program may change or replace the file at `path` (a missing one it may create): not
// a folder, pipe or device, not a symbolic link (whose target may be any file of anyone's) and not
// made read-only, whoever runs the program. Otherwise false, with the reason for the user in `error`.
bool mayChange(const QString &path, QString *error = nullptr);

// What the program saw of a file when it read it: the fingerprint of its bytes and, when they can
// vouch for those bytes later, its size and times. Times vouch only for a file that had been left
// alone for a few seconds when it was read, since a file system may keep its times to a second or
// two only; the size and times are taken before the bytes are read, so that a change in between
// shows at the next look.
struct Seen {
    QByteArray fingerprint;
    bool vouched = false;
    qint64 size = -1; // -1: no file, which is seen as no bytes
    QDateTime modified;
    QDateTime born;
};

// What is known of a file only by its bytes (just written, or a missing file's none): the next
// look reads it.
Seen seenBytes(const QByteArray &bytes);

// Reads the file at `path` as readBytes does, a missing file as no bytes, and what was seen.
bool readSeen(const QString &path, QByteArray &bytes, Seen &seen, QString *error = nullptr);

enum class Still { Same, Changed, Unreadable };
// Whether the file at `path` still holds what `seen` says: told by its size and times without
// reading it when they vouch and have not changed, else by reading it. When it was read, `bytes`
// and `now` (when given) receive what it holds now.
Still stillAsSeen(const QString &path, const Seen &seen, QByteArray *bytes = nullptr, Seen *now = nullptr,
                  QString *error = nullptr);

// The lines of the file at `path`. On failure returns false and puts the system's reason in `error`.
bool readLines(const QString &path, QStringList &lines, QString *error = nullptr);

// Replaces the file at `path` with `lines`. On failure returns false, puts the system's reason in
// `error` and leaves the old file untouched.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Replaces the file at `path` with `bytes`, as writeLines does.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

enum class ReplaceResult {
    Replaced,
    Moved,    // `stillCurrent` said no: nothing was replaced
    HeldOpen, // Windows: another program has the file open and keeps it from being replaced; try again
    Failed,
};
// Replaces the file at `path` with `bytes` through a temporary file beside it, as writeBytes does,
// but only when `stillCurrent`, asked once the new content is on the disk itself (synced) and
// immediately before it takes the old file's place, says the file is still what the change was
// made against; otherwise nothing is replaced and Moved is returned. Nothing slow stands between
// that answer and the replacing: no second sync. A new file gets the rights the user's umask
// gives, an existing one keeps its own; a file mayChange() refuses is never replaced. On failure
// puts the reason in `error`.
ReplaceResult replaceBytes(const QString &path, const QByteArray &bytes, const std::function<bool()> &stillCurrent,
                           QString *error = nullptr);

// The permissions of a file the program creates: read and write for all, less what the user's
// umask takes away, as for any file a program makes.
QFileDevice::Permissions newFilePermissions();

// The name of the temporary file a save of `path` writes first, beside it, with "XXXXXX" where
// QTemporaryFile puts six random characters: the file's name behind a dot and followed by a mark
// that no name a person gives has, so that leftovers are told apart from the user's own files.
QString temporaryTemplate(const QString &path);

// Whether `name` matches one of `wildcards`, each a file name with at most one '*' standing for
// any characters ("VD*.ftm", "CEAPTmplts.ftm"), in the letter case `cs`.
bool matchesWildcard(QStringView name, const QStringList &wildcards, Qt::CaseSensitivity cs);
// The entries of `folder` that QDir lists with `filters` and `sort` and whose names match one of
// `wildcards` (case-insensitively unless `filters` has QDir::CaseSensitive). As QDir's own name
// filters, but without a regular expression: those leave a JIT stack in each thread that matches
// one, and a change's thread must leave nothing behind (on Windows the program then never ends).
QStringList entriesLike(const QString &folder, const QStringList &wildcards, QDir::Filters filters,
                        QDir::SortFlags sort = QDir::NoSort);

// The temporary files that saves interrupted in `folder` left behind: those named by
// temporaryTemplate() for a file name matching one of `wildcards` (as entriesLike's).
QStringList interruptedSaves(const QString &folder, const QStringList &wildcards);
// Removes them, or only those last written at least `minAgeSeconds` ago. Only the caller knows
// that no save is running (it holds the lock the saves take), or that one so old has ended.
// Returns the names removed.
QStringList removeInterruptedSaves(const QString &folder, const QStringList &wildcards, int minAgeSeconds = 0);

enum class CreateResult { Created, Exists, Stopped, Failed };
// Writes `lines` as writeLines does, but only into a new file: when a file of that name exists,
// or appears while this one is written, nothing is replaced and Exists is returned. The new file
// appears whole or not at all. `stopped`, asked once the content is on disk, can still stop it
// (Stopped). On failure puts the system's reason in `error`.
CreateResult createLines(const QString &path, const QStringList &lines, QString *error = nullptr,
                         const std::function<bool()> &stopped = {});
// The same for bytes.
CreateResult createBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         const std::function<bool()> &stopped = {});

} // namespace TextFile
