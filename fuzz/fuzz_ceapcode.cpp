// Selection strings from outside (templates) through the code builder and through applying them to
// the coding window's logic.

#include "ceap/ceapcode.h"
#include "ceap/ceapmodel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString st = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString line = Ceap::codeLine(st, QStringLiteral("01.01.2026"));
    if (line.isEmpty() || line.at(0) != u'C')
        __builtin_trap();
    Ceap::ticksOf(st);

    static CeapModel model;
    model.applyTemplate(st);
    model.click(Ceap::cbC2);
    model.switchLeg(CeapModel::Left);
    model.switchLeg(CeapModel::Right);
    return 0;
}
