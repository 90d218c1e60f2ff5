#include "ceaptemplates.h"

#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A line break inside a cell would shift every following template by a line; it is stored as a blank.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The characters of `text` that Windows-1251 cannot hold, each once, in order of appearance.
QString foreignCharacters(const QString &text)
{
    QString found;
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!TextFile::fitsCodePage(one) && !found.contains(one))
            found += one;
    }
    return found;
}

QString listed(const QString &characters)
{
    QStringList parts;
    for (char32_t c : characters.toUcs4())
        parts << QStringLiteral("«%1»").arg(QString::fromUcs4(&c, 1));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString CeapTemplates::fileName()
{
    return QStringLiteral("CEAPTmplts.ftm");
}

const QList<CeapTemplate> &CeapTemplates::presets()
{
    static const QList<CeapTemplate> rows{
        {QString(), QStringLiteral("Норма"), QStringLiteral("C0,A En An Pn"),
         QStringLiteral("Panel12@cbPn Panel8@cbC0 Panel9@rbCA Panel10@cbEn Panel11@cbAn Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Флебопатия"), QStringLiteral("C0,S Ep An Pn"),
         QStringLiteral("Panel12@cbPn Panel8@cbC0 Panel9@rbCS Panel10@cbEp Panel11@cbAn Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Ретикулярный варикоз"), QStringLiteral("C1,A Ep As Pr:Tel,Ret"),
         QStringLiteral("pnPrr@cbPrTel SectionP Panel12 pnPrr@cbPrRet SectionP Panel12 Panel8@cbC1 "
                        "Panel9@rbCA Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в БПВ до голени"), QStringLiteral("C2,3,S Ep As Pr:GSVa,GSVb"),
         QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 "
                        "Panel8@cbC3 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в МПВ"), QStringLiteral("C2,3,S Ep As Pr:SSV"),
         QStringLiteral("pnPrr@cbPrSSV SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel9@rbCS "
                        "Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Варикоз в БПВ с язвой"), QStringLiteral("C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb"),
         QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 "
                        "Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp "
                        "Panel11@cbAs Panel15@RadioButton4 ")},
        {QString(), QStringLiteral("Латеральный варикоз"), QStringLiteral("C2,S Ep As Pr:NSV"),
         QStringLiteral("pnPrr@cbPrNSV SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp "
                        "Panel11@cbAs Panel15@RadioButton4 ")},
    };
    return rows;
}

QList<CeapTemplate> CeapTemplates::rowsFromLines(const QStringList &lines)
{
    QList<CeapTemplate> rows{CeapTemplate{}};
    int column = 0;
    for (const QString &line : lines) {
        if (column > 3) {
            column = 0;
            rows.append(CeapTemplate{});
        }
        CeapTemplate &row = rows.last();
        QString *cells[4] = {&row.column0, &row.name, &row.comment, &row.selection};
        *cells[column] = line;
        ++column;
    }
    return rows;
}

QStringList CeapTemplates::linesFromRows(const QList<CeapTemplate> &rows)
{
    QStringList lines;
    for (const CeapTemplate &row : rows) {
        if (row.name.isEmpty())
            continue;
        lines << oneLine(row.column0) << oneLine(row.name) << oneLine(row.comment) << oneLine(row.selection);
    }
    return lines;
}

QString CeapTemplates::unsavableText(const QString &name, const QString &comment)
{
    QStringList problems;
    const QString inName = foreignCharacters(name);
    if (!inName.isEmpty())
        problems << QStringLiteral("В названии шаблона есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(listed(inName));
    const QString inComment = foreignCharacters(comment);
    if (!inComment.isEmpty())
        problems << QStringLiteral("В комментарии к шаблону есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(listed(inComment));
    if (problems.isEmpty())
        return QString();
    problems << QStringLiteral("Замените или удалите их, и шаблон можно будет сохранить.");
    return problems.join(u'\n');
}

QString CeapTemplates::fullListText()
{
    return QStringLiteral("В списке «Мои шаблоны» уже %1 шаблонов, больше он не вмещает.\n"
                          "Удалите ненужный шаблон, чтобы создать новый.")
        .arg(MaxOwnTemplates);
}

CeapTemplates::CeapTemplates(const QString &folder)
    : m_folder(folder)
{
}

QString CeapTemplates::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

int CeapTemplates::ownTemplateCount() const
{
    int n = 0;
    for (const CeapTemplate &row : m_own)
        if (!row.name.isEmpty())
            ++n;
    return n;
}

TemplatesFileResult CeapTemplates::load()
{
    TemplatesFileResult result;
    result.path = filePath();
    if (!QFileInfo::exists(result.path))
        return result;
    m_loading = true;
    QStringList lines;
    if (TextFile::readLines(result.path, lines, &result.reason)) {
        m_own = rowsFromLines(lines);
    } else {
        result.ok = false;
        if (result.reason.isEmpty())
            result.reason = QStringLiteral("Файл не удалось прочитать.");
    }
    m_loading = false;
    return result;
}

TemplatesFileResult CeapTemplates::save() const
{
    TemplatesFileResult result;
    result.path = filePath();
    const QStringList lines = linesFromRows(m_own);
    // Text that the code page cannot hold (possible only from a file read in UTF-8 or UTF-16)
    // is kept by writing the file in UTF-8 with its byte-order mark.
    const bool fits = TextFile::fitsCodePage(lines.join(QString()));
    result.ok = fits ? TextFile::writeLines(result.path, lines, &result.reason)
                     : TextFile::writeLinesUtf8(result.path, lines, &result.reason);
    if (!result.ok && result.reason.isEmpty())
        result.reason = QStringLiteral("Файл не удалось записать.");
    return result;
}

bool CeapTemplates::canDelete() const
{
    return m_chosenOwn >= 0 && m_chosenOwn < m_own.size() && !m_own.at(m_chosenOwn).name.isEmpty();
}

bool CeapTemplates::canCreate() const
{
    return ownTemplateCount() < MaxOwnTemplates;
}

bool CeapTemplates::appendTemplate(const CeapTemplate &row)
{
    if (!canCreate())
        return false;
    m_own.append(row);
    return true;
}

void CeapTemplates::dropNamelessRows()
{
    QList<CeapTemplate> kept;
    for (const CeapTemplate &row : m_own)
        if (!row.name.isEmpty())
            kept.append(row);
    if (kept.isEmpty())
        kept.append(CeapTemplate{});
    m_own = kept;
}

TemplatesFileResult CeapTemplates::deleteChosen()
{
    if (!canDelete())
        return TemplatesFileResult{true, filePath(), QString()};
    m_own[m_chosenOwn].name.clear();
    TemplatesFileResult result = save();
    if (result.ok)
        result = load();
    if (!result.ok)
        dropNamelessRows(); // what a successful save and read would have left
    return result;
}
