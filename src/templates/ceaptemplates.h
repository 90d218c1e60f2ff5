#pragma once
// The CEAP templates: the seven built-in ones, the user's own list and its file "CEAPTmplts.ftm".
//
// A template is a row of four text columns: column 0 (no meaning of its own, empty in every
// template the program makes, written back as it was read), the name, the comment and the leg
// selection string that is applied to the main window. No widgets here: the panel and the
// create-template dialog are views over this class.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CeapTemplate {
    QString column0;
    QString name;
    QString comment;
    QString selection;

    bool operator==(const CeapTemplate &) const = default;
};

// The outcome of reading or writing the templates file; `reason` is the system's text.
struct TemplatesFileResult {
    bool ok = true;
    QString path;
    QString reason;
    // The list was read afresh first: another copy of the program had changed the file.
    bool refreshed = false;
    // Creating: the list already holds MaxOwnTemplates or more; nothing was added.
    bool full = false;
    // Deleting: the chosen template was no longer in the file; nothing was deleted.
    bool gone = false;
};

class CeapTemplates
{
public:
    // The own list takes this many templates; a longer file is still read whole.
    static constexpr int MaxOwnTemplates = 256;

    static QString fileName(); // "CEAPTmplts.ftm"
    static const QList<CeapTemplate> &presets();

    // The file's lines dealt out four to a row; an empty file gives one empty row.
    static QList<CeapTemplate> rowsFromLines(const QStringList &lines);
    // Four lines for each row that has a name, in list order.
    static QStringList linesFromRows(const QList<CeapTemplate> &rows);

    // Empty when `name` and `comment` can be stored in the templates file, else a message for
    // the user that names the problem.
    static QString unsavableText(const QString &name, const QString &comment);

    // The message for a list of `count` templates that takes no more: how many it holds, how many
    // it takes and how many must go before a new one can be created.
    static QString fullListText(int count);

    explicit CeapTemplates(const QString &folder);

    QString filePath() const;

    // The own list: at least one row; rows without a name are not shown and not saved.
    const QList<CeapTemplate> &own() const { return m_own; }
    int ownTemplateCount() const; // rows with a name

    // The highlighted row of each list; -1 means none.
    int chosenPreset() const { return m_chosenPreset; }
    int chosenOwn() const { return m_chosenOwn; }
    void choosePreset(int row) { m_chosenPreset = row; }
    void chooseOwn(int row) { m_chosenOwn = row; }

    // Set while the own list is being refilled from the file; nothing is painted then.
    bool isLoading() const { return m_loading; }

    // Refills the own list from the file. No file: nothing changes. A file that cannot be read:
    // the list keeps what it held.
    TemplatesFileResult load();
    // Rewrites the file from the own list; on failure the old file stays as it was.
    TemplatesFileResult save();
    // Refills the own list when the file differs from what this list last read or wrote, that is
    // when another copy of the program changed it; `refreshed` tells. The highlight follows its
    // template to its new row, or goes when the template is gone. A missing file is an empty list.
    TemplatesFileResult refresh();

    // Whether "Удалить" can act: the highlighted own row exists and holds a template.
    bool canDelete() const;
    // Whether one more template fits into the own list.
    bool canCreate() const;

    // Appends a template behind every existing row. False, and nothing added, when the list is full.
    bool appendTemplate(const CeapTemplate &row);

    // "Создать": adds a template to the file as it is now. While the other copies of the program
    // wait, the list is refreshed, the template appended behind every row and the file rewritten.
    // A full list adds nothing (`full`). A file that cannot be read is not overwritten: the
    // template stays in the list only and the failure is returned, as when writing fails.
    TemplatesFileResult create(const CeapTemplate &row);

    // "Удалить": deletes the highlighted own template from the file as it is now (refreshed first,
    // as for creating), found by its content wherever it stands by then. The list is then what the
    // file holds, and the highlight is on the row that took the deleted one's place. A template
    // that another copy deleted meanwhile is not there to delete (`gone`). If the file cannot be
    // read or written the template still leaves the list in memory; the failure is returned.
    TemplatesFileResult deleteChosen();

private:
    // Reads the file and takes it into the list when it changed; false when it cannot be read.
    bool readIfChanged(TemplatesFileResult &result);
    void takeFile(const QByteArray &bytes);
    void dropNamelessRows();
    int namedIndex(int row) const;

    QString m_folder;
    QList<CeapTemplate> m_own{CeapTemplate{}};
    int m_chosenPreset = 0;
    int m_chosenOwn = -1;
    bool m_loading = false;
    // The fingerprint of the file as this list last read or wrote it; none after a failed reading.
    std::optional<QByteArray> m_seen;
};
