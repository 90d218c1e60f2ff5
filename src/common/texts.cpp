/*
 * Cuts and flattens strings, counting in UTF-16 code units. The two cutting helpers step back from
 * a split surrogate pair, and the display forms build on them.
 */
#include "texts.h"

#include <algorithm>

namespace Texts {

QString oneLine(QString text)
{
    // One pass over the text: a cell of the templates file may be a line of megabytes.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; }))
        return text;
    // CR LF goes first; otherwise each pair would become two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString leftWhole(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

QString rightWhole(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    // With three units, "a" plus a surrogate pair, n = 1 lands on the low half, so the result is
    // empty.
    if (n < text.size() && text.at(text.size() - n).isLowSurrogate())
        --n;
    return text.right(n);
}

QString cutToLength(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    return leftWhole(text, max - 1) + Ellipsis;
}

QString shownName(const QString &name)
{
    constexpr qsizetype kShownChars = 200;
    return name.size() > kShownChars ? leftWhole(name, kShownChars) + Ellipsis : name;
}

} // namespace Texts
