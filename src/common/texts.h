#pragma once
// Small text forms that several parts of the program share.

#include <QString>

namespace Texts {

// The ellipsis that marks where a text was cut.
inline constexpr char16_t Ellipsis = u'…';

// `text` as one line: each line break (CR LF, CR or LF) becomes a blank.
QString oneLine(QString text);

// The first `n` code units of `text`, one less when that would split a character in halves.
QString leftWhole(const QString &text, qsizetype n);

// The last `n` code units of `text`, one less when that would split a character in halves.
QString rightWhole(const QString &text, qsizetype n);

// `text` when it has at most `max` characters, else its start and "…", `max` characters in all.
QString cutToLength(const QString &text, qsizetype max);

// A name as a list or a message shows it: its first 200 characters and "…" when it is longer.
QString shownName(const QString &name);

} // namespace Texts
