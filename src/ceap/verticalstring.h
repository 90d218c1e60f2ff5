#pragma once
#include <QString>

// The vertical form of `s`: every character followed by a line feed and a carriage return (LF then
// CR), except the last. Empty for an empty text. A word-wrapping button shows the result one
// character per line.
QString verticalString(const QString &s);
