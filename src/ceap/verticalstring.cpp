/*
 * Joins the characters with break pairs, so "ABC" yields seven characters and "A" stays as it is.
 */
#include "verticalstring.h"

QString verticalString(const QString &s)
{
    QString out;
    if (s.isEmpty())
        return out;
    out.reserve(s.size() * 3);
    for (qsizetype i = 0; i < s.size(); ++i) {
        out += s.at(i);
        if (i + 1 < s.size())
            out += QStringLiteral("\n\r");
    }
    return out;
}
