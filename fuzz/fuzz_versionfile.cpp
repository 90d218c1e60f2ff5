// The downloaded version file: whatever the server sent, the check and the window's layout must
// come out sound.

#include "common/textfile.h"
#include "update/versioncheck.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    const VersionCheck::Notice notice = VersionCheck::parse(lines);
    VersionCheck::layoutFor(static_cast<int>(lines.size()), 8, 52, 390);
    for (const QString &line : lines)
        VersionCheck::openableAddress(line);
    (void)notice;
    return 0;
}
