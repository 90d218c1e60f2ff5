#pragma once
// Text files of the program: the user's templates and the downloaded version file.
//
// Written in Windows-1251 without a byte-order mark, every line (the last too) ended by CR LF,
// whole and atomically, so that a failed write leaves the previous file as it was.
// Read with a UTF-8 or UTF-16 byte-order mark when one is present, else as Windows-1251;
// CR LF, a lone CR and a lone LF all end a line, and a break at the very end starts no line.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);
// The lines of a file's bytes: splitLines(decode(bytes)), without the whole text in between.
QStringList decodeLines(const QByteArray &bytes);
QByteArray encode(const QStringList &lines);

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

// The bytes of the file at `path`. On failure returns false and puts the system's reason in `error`.
bool readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr);

// The lines of the file at `path`. On failure returns false and puts the system's reason in `error`.
bool readLines(const QString &path, QStringList &lines, QString *error = nullptr);

// Replaces the file at `path` with `lines`. On failure returns false, puts the system's reason in
// `error` and leaves the old file untouched.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Replaces the file at `path` with `bytes`, as writeLines does.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

enum class CreateResult { Created, Exists, Failed };
// Writes `lines` as writeLines does, but only into a new file: when a file of that name exists,
// or appears while this one is written, nothing is replaced and Exists is returned. The new file
// appears whole or not at all. On failure puts the system's reason in `error`.
CreateResult createLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace TextFile
