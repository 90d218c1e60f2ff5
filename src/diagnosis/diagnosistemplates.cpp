#include "diagnosistemplates.h"

#include "common/textfile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace DiagnosisTemplates {

using Diagnosis::Item;
using Diagnosis::Kind;

namespace {

QStringList textLines(const QString &text)
{
    return TextFile::splitLines(text);
}

// File names follow the file system's rules for letter case.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

QDir::Filters listFilters()
{
    QDir::Filters f = QDir::Files | QDir::Hidden;
    if (kFileNameCase == Qt::CaseSensitive)
        f |= QDir::CaseSensitive;
    return f;
}

} // namespace

QStringList fileLines(const Diagnosis::Panel &panel, const QString &name)
{
    QStringList lines{name};
    for (const Item &i : panel.items) {
        switch (i.kind) {
        case Kind::CheckBox:
            if (i.checked)
                lines.append(i.name);
            break;
        case Kind::LineEdit:
            if (i.text != i.keyword)
                lines.append(QStringLiteral("*") + i.name + QStringLiteral("-") + i.text);
            break;
        case Kind::TextEdit: {
            const QStringList ml = textLines(i.text);
            if (!ml.isEmpty() && !i.text.isEmpty())
                lines.append(QStringLiteral("$") + i.name + QStringLiteral("-") + ml.join(QChar(kStoredLineBreak)));
            break;
        }
        }
    }
    return lines;
}

QString freeFile(const QString &folder, const QString &panelName)
{
    const QDir dir(folder);
    for (int n = 1; n <= 999; ++n) {
        const QString path =
            dir.filePath(panelName + QStringLiteral("%1.ftm").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QList<DiagnosisTemplate> readList(const QString &folder, const QString &panelName)
{
    QList<DiagnosisTemplate> list;
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({panelName + QStringLiteral("*.ftm")}, listFilters(), QDir::Name);
    for (const QString &file : files) {
        if (!file.startsWith(panelName, kFileNameCase))
            continue;
        const QString path = dir.absoluteFilePath(file);
        QStringList lines;
        if (!TextFile::readLines(path, lines))
            continue; // unreadable: it cannot even be named
        // An empty file still gets an entry, under its file name, so that it can be deleted.
        const QString name = lines.isEmpty() ? QFileInfo(file).completeBaseName() : lines.first();
        list.append({name, path});
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&collator](const DiagnosisTemplate &a, const DiagnosisTemplate &b) {
        return collator.compare(a.name.toCaseFolded(), b.name.toCaseFolded()) < 0;
    });
    return list;
}

QList<Step> parse(const QStringList &lines, const Diagnosis::Panel &panel)
{
    QList<Step> steps;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QChar first = line.at(0);
        if (first == u'*' || first == u'$') {
            const qsizetype dash = line.indexOf(u'-');
            if (dash < 0)
                continue;
            const QString name = line.mid(1, dash - 1);
            const QString value = line.mid(dash + 1);
            const Item *item = panel.find(name);
            if (!item)
                continue;
            if (first == u'*' && item->kind == Kind::LineEdit)
                steps.append({Step::SetText, name, {value}});
            else if (first == u'$' && item->kind == Kind::TextEdit)
                steps.append({Step::AddTextLines, name, value.split(QChar(kStoredLineBreak))});
            continue;
        }
        const Item *item = panel.find(line);
        if (item && item->kind == Kind::CheckBox)
            steps.append({Step::Tick, line, {}});
    }
    return steps;
}

void apply(Diagnosis::Composer &composer, const QList<Step> &steps)
{
    for (const Step &s : steps) {
        switch (s.kind) {
        case Step::Tick:
            composer.setChecked(s.name, true);
            break;
        case Step::SetText:
            composer.setText(s.name, s.values.value(0));
            break;
        case Step::AddTextLines: {
            const Item *textEdit = composer.item(s.name);
            if (!textEdit)
                break;
            // Each piece becomes a line of its own after the text edit's lines; the text ends without a
            // line break.
            QStringList lines = textLines(textEdit->text);
            for (const QString &piece : s.values) {
                lines.append(piece);
                composer.setText(s.name, lines.join(u'\n'));
            }
            break;
        }
        }
    }
}

SaveResult save(const QString &folder, const Diagnosis::Panel &panel, const QString &name, QString *path,
                QString *error)
{
    const QStringList lines = fileLines(panel, name);
    if (!TextFile::fitsCodePage(lines.join(u'\n')))
        return SaveResult::NotEncodable;
    const QString file = freeFile(folder, panel.name);
    if (file.isEmpty())
        return SaveResult::NoFreeNumber;
    if (path)
        *path = file;
    if (!TextFile::writeLines(file, lines, error))
        return SaveResult::WriteFailed;
    return SaveResult::Saved;
}

bool applyFile(Diagnosis::Composer &composer, const QString &panelName, const QString &path, QString *error)
{
    const Diagnosis::Panel *panel = composer.panel(panelName);
    if (!panel)
        return true;
    QStringList lines;
    if (!TextFile::readLines(path, lines, error))
        return false;
    if (!lines.isEmpty())
        lines.removeFirst();
    apply(composer, parse(lines, *panel));
    return true;
}

} // namespace DiagnosisTemplates
