// The CEAP templates file as it may come from disk: any bytes, any encoding, any line ends.
// Reading must keep every template, and writing what was read must read back the same.

#include "common/textfile.h"
#include "templates/ceaptemplates.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<CeapTemplate> rows = CeapTemplates::rowsFromLines(TextFile::splitLines(TextFile::decode(bytes)));
    const QStringList written = CeapTemplates::linesFromRows(rows);
    const QList<CeapTemplate> again = CeapTemplates::rowsFromLines(written);
    if (CeapTemplates::linesFromRows(again) != written)
        __builtin_trap();
    return 0;
}
