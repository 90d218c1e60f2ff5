#include "ceaptemplates.h"

#include "common/changelock.h"
#include "common/textfile.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace {

// A line break inside a cell would shift every following template by a line; it is stored as a blank.
using Texts::oneLine;

// The bytes of the file for `lines`: the code page, or UTF-8 behind its byte-order mark for text
// that the code page cannot hold (possible only from a file read in UTF-8 or UTF-16).
QByteArray fileBytes(const QStringList &lines)
{
    if (std::all_of(lines.cbegin(), lines.cend(), [](const QString &line) { return TextFile::fitsCodePage(line); }))
        return TextFile::encode(lines);
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// "шаблон" after a number, as in "301 шаблон", "2 шаблона", "256 шаблонов".
QString templatesWord(int n)
{
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("шаблон");
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return QStringLiteral("шаблона");
    return QStringLiteral("шаблонов");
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
    rows.reserve(lines.size() / 4 + 1);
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
    const QString inName = TextFile::foreignCharacters(name);
    if (!inName.isEmpty())
        problems << QStringLiteral("В названии шаблона есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(TextFile::quotedCharacters(inName));
    const QString inComment = TextFile::foreignCharacters(comment);
    if (!inComment.isEmpty())
        problems << QStringLiteral("В комментарии к шаблону есть знаки, которые нельзя сохранить в файле шаблонов: %1.")
                        .arg(TextFile::quotedCharacters(inComment));
    if (problems.isEmpty())
        return QString();
    problems << QStringLiteral("Замените или удалите их, и шаблон можно будет сохранить.");
    return problems.join(u'\n');
}

QString CeapTemplates::fullListText(int count)
{
    const QString holds = count > MaxOwnTemplates
        ? QStringLiteral("В списке «Мои шаблоны» %1 %2, а вмещает он не больше %3.")
              .arg(count).arg(templatesWord(count)).arg(MaxOwnTemplates)
        : QStringLiteral("В списке «Мои шаблоны» уже %1 %2: больше он не вмещает.").arg(count).arg(templatesWord(count));
    const int excess = count - MaxOwnTemplates + 1;
    const QString rule = excess <= 1
        ? QStringLiteral("Удалите хотя бы один ненужный шаблон, и можно будет создать новый.")
        : QStringLiteral("Удалите не меньше %1 %2, и можно будет создать новый.")
              .arg(excess)
              .arg(excess % 10 == 1 && excess % 100 != 11 ? QStringLiteral("ненужного шаблона")
                                                           : QStringLiteral("ненужных шаблонов"));
    return holds + u'\n' + rule;
}

CeapTemplates::CeapTemplates(const QString &folder)
    : m_folder(folder)
    , m_seen(TextFile::fingerprint(QByteArray())) // the empty list is what a missing or empty file gives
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

void CeapTemplates::takeFile(const QByteArray &bytes)
{
    m_loading = true;
    m_own = rowsFromLines(TextFile::decodeLines(bytes));
    m_loading = false;
    m_seen = TextFile::fingerprint(bytes);
}

TemplatesFileResult CeapTemplates::load()
{
    TemplatesFileResult result;
    result.path = filePath();
    if (!QFileInfo::exists(result.path))
        return result;
    QByteArray bytes;
    if (TextFile::readBytes(result.path, bytes, &result.reason)) {
        takeFile(bytes);
    } else {
        result.ok = false;
        m_seen.reset();
        if (result.reason.isEmpty())
            result.reason = QStringLiteral("Файл не удалось прочитать.");
    }
    return result;
}

TemplatesFileResult CeapTemplates::save()
{
    TemplatesFileResult result;
    result.path = filePath();
    const QByteArray bytes = fileBytes(linesFromRows(m_own));
    result.ok = TextFile::writeBytes(result.path, bytes, &result.reason);
    if (result.ok)
        m_seen = TextFile::fingerprint(bytes);
    else if (result.reason.isEmpty())
        result.reason = QStringLiteral("Файл не удалось записать.");
    return result;
}

bool CeapTemplates::readIfChanged(TemplatesFileResult &result)
{
    result.path = filePath();
    QByteArray bytes;
    if (QFileInfo::exists(result.path) && !TextFile::readBytes(result.path, bytes, &result.reason)) {
        result.ok = false;
        if (result.reason.isEmpty())
            result.reason = QStringLiteral("Файл не удалось прочитать.");
        return false;
    }
    if (m_seen && *m_seen == TextFile::fingerprint(bytes))
        return true;
    // The highlight follows its template: to the equal row nearest its old place.
    const bool hadChosen = canDelete();
    const CeapTemplate chosen = hadChosen ? m_own.at(m_chosenOwn) : CeapTemplate{};
    const int oldPlace = m_chosenOwn;
    takeFile(bytes);
    m_chosenOwn = -1;
    if (hadChosen) {
        for (int r = 0; r < m_own.size(); ++r) {
            if (m_own.at(r) == chosen && (m_chosenOwn < 0 || std::abs(r - oldPlace) < std::abs(m_chosenOwn - oldPlace)))
                m_chosenOwn = r;
        }
    }
    result.refreshed = true;
    return true;
}

TemplatesFileResult CeapTemplates::refresh()
{
    TemplatesFileResult result;
    readIfChanged(result);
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

int CeapTemplates::namedIndex(int row) const
{
    int n = 0;
    for (int r = 0; r < row && r < m_own.size(); ++r)
        if (!m_own.at(r).name.isEmpty())
            ++n;
    return n;
}

TemplatesFileResult CeapTemplates::create(const CeapTemplate &row)
{
    TemplatesFileResult result;
    const ChangeLock lock(m_folder, fileName());
    const bool seen = readIfChanged(result);
    if (!appendTemplate(row)) {
        result.full = true;
        return result;
    }
    if (!seen)
        return result; // not written over a file that could not be read
    TemplatesFileResult saved = save();
    saved.refreshed = result.refreshed;
    return saved;
}

TemplatesFileResult CeapTemplates::deleteChosen()
{
    TemplatesFileResult result;
    result.path = filePath();
    if (!canDelete())
        return result;
    const ChangeLock lock(m_folder, fileName());
    const bool seen = readIfChanged(result);
    if (!canDelete()) { // another copy deleted it meanwhile
        result.gone = true;
        return result;
    }
    // The list becomes what the file gives back: the named rows, the deleted one left out.
    const int place = namedIndex(m_chosenOwn);
    m_own[m_chosenOwn].name.clear();
    dropNamelessRows();
    m_chosenOwn = place;
    if (!seen)
        return result; // not written over a file that could not be read
    TemplatesFileResult saved = save();
    saved.refreshed = result.refreshed;
    if (saved.ok) { // as read back from the file
        for (CeapTemplate &row : m_own) {
            for (QString *cell : {&row.column0, &row.name, &row.comment, &row.selection})
                if (cell->contains(u'\r') || cell->contains(u'\n'))
                    *cell = oneLine(*cell);
        }
    }
    return saved;
}
