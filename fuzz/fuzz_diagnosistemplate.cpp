// A diagnosis template file as it may lie in the program's folder: any bytes. Parsing it against
// each tab and applying it to the composer must neither crash nor leave a tab half changed.

#include "common/textfile.h"
#include "diagnosis/composer.h"
#include "diagnosis/diagnosistemplates.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    if (!lines.isEmpty())
        lines.removeFirst(); // the template's name
    static Diagnosis::Composer composer(QStringLiteral("Dxt: C E A P L-d\r\nSin: C E A P L-d"));
    for (const QString &panelName : composer.panelNames()) {
        const QList<DiagnosisTemplates::Step> steps = DiagnosisTemplates::parse(lines, *composer.panel(panelName));
        DiagnosisTemplates::apply(composer, steps);
        composer.clearPanel(panelName);
    }
    return 0;
}
