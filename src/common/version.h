#pragma once
// The program's version, as the build gives it.

#include <QString>

namespace AppVersion {

// The version number, e.g. "2.2".
QString number();

} // namespace AppVersion
