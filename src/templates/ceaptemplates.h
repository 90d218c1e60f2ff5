#pragma once
// The CEAP templates: the seven built-in ones, the user's own list and its file "CEAPTmplts.ftm".
//
// A template is a row of four text columns: column 0 (no meaning of its own, empty in every
// template the program makes, written back as it was read), the name, the comment and the leg
// selection string that is applied to the main window. No widgets here: the panel and the
// create-template dialog are views over this class.

#include <QList>
#include <QString>
#include <QStringList>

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

    // The message for a list that takes no more templates.
    static QString fullListText();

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
    TemplatesFileResult save() const;

    // Whether "Удалить" can act: the highlighted own row exists and holds a template.
    bool canDelete() const;
    // Whether one more template fits into the own list.
    bool canCreate() const;

    // Appends a template behind every existing row. False, and nothing added, when the list is full.
    bool appendTemplate(const CeapTemplate &row);

    // Deletes the highlighted own template: empties its name, saves and reads the list back. The
    // highlight stays on the same row number. If saving or reading fails the deleted template
    // still leaves the list in memory; the failure is returned.
    TemplatesFileResult deleteChosen();

private:
    void dropNamelessRows();

    QString m_folder;
    QList<CeapTemplate> m_own{CeapTemplate{}};
    int m_chosenPreset = 0;
    int m_chosenOwn = -1;
    bool m_loading = false;
};
