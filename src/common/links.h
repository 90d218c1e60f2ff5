#pragma once
#include <QString>

namespace Links {
// Opens a web address in the user's default browser. Failures show nothing.
void openAddress(const QString &address);
}
