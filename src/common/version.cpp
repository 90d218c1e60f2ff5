/*
 * Returns the ORMETA_VERSION macro, which QStringLiteral requires to be a string literal.
 */
#include "version.h"

namespace AppVersion {

QString number()
{
    return QStringLiteral(ORMETA_VERSION);
}

} // namespace AppVersion
