#pragma once
// The CEAP templates: the seven built-in ones, the user's own list and its file "CEAPTmplts.ftm".
//
// A template is a row of four text columns: column 0 (no meaning of its own, empty in every
// template the program makes, written back as it was read), the name, the comment and the leg
// selection string that is applied to the main window. No widgets here: the panel and the
// create-template dialog are views over this class.

#include "common/changelock.h"
#include "common/datafolder.h"
#include "common/textfile.h"

#include <QByteArray>
#include <QList>
#include <QThread>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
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
    // Another copy of the program held the file and waiting for it was stopped, or the user
    // stopped the save: nothing was changed, and the list shows the file as it is.
    bool cancelled = false;
    // This change first copied the templates beside a read-only program into this folder.
    QString copiedTo;
};

// The own templates as read from the templates file, anywhere (another thread too), for a
// CeapTemplates to take.
struct OwnTemplatesFile {
    TemplatesFileResult result;
    bool exists = false; // no file: nothing to take
    QList<CeapTemplate> own;
    TextFile::Seen seen;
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
    // The templates of `folder`, which may be shared with the composer's templates.
    explicit CeapTemplates(std::shared_ptr<DataFolder::TemplatesFolder> folder);

    QString filePath() const;

    // The own list: at least one row; rows without a name are not shown and not saved.
    const QList<CeapTemplate> &own() const { return m_own; }
    int ownTemplateCount() const; // rows with a name

    // The highlighted row of each list; -1 means none.
    int chosenPreset() const { return m_chosenPreset; }
    int chosenOwn() const { return m_chosenOwn; }
    void choosePreset(int row) { m_chosenPreset = row; }
    void chooseOwn(int row) { m_chosenOwn = row; }

    // Refills the own list from the file. No file: nothing changes. A file that cannot be read
    // (not a regular file, or over TextFile::MaxFileSize): the list keeps what it held.
    TemplatesFileResult load();
    // Reads the templates file at `path`, as load() does, without a list to fill.
    static OwnTemplatesFile readFile(const QString &path);
    // Refills the own list from what readFile() read of this list's file, as load() does.
    TemplatesFileResult take(OwnTemplatesFile file);
    // Rewrites the file from the own list, when the file is still what the list was read from or
    // last written as; otherwise, and on failure, the file stays as it was.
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

    // "Создать": adds a template to the file as it is now. Holding the lock (waiting for another
    // copy of the program as long as `keepWaiting` says), the list is refreshed, the template
    // appended behind every row and the file replaced, provided it is at that moment, with the new
    // content on disk, still what was read; when another copy changed it meanwhile, all of it
    // again. A full list adds nothing (`full`), nor does a template that would take the file over
    // TextFile::MaxFileSize. A change that is not saved (the file cannot be read or written,
    // waiting was stopped, `stopped` said so before the file was replaced) leaves the list as the
    // file is, and the failure is returned. On Windows a file that another program keeps open is
    // tried again for a few seconds, as long as `keepWaiting` says. Works in any one thread.
    TemplatesFileResult create(const CeapTemplate &row, const ChangeLock::KeepWaiting &keepWaiting = {},
                               const ChangeLock::Stopped &stopped = {});

    // "Удалить": deletes the highlighted own template from the file as it is now, as creating
    // does, found by its content wherever it stands by then. The list is then what the file holds,
    // and the highlight is on the row that took the deleted one's place. A template that another
    // copy deleted meanwhile is not there to delete (`gone`).
    TemplatesFileResult deleteChosen(const ChangeLock::KeepWaiting &keepWaiting = {},
                                     const ChangeLock::Stopped &stopped = {});

    // Called by a change once the new content is on disk, just before the file is checked again
    // and replaced, in the change's thread. Tests make a save slow with it.
    void setBeforeReplace(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

    // Removes the temporary files of saves that were interrupted (the program ended during a
    // save), when no other copy is saving. Returns the names removed.
    QStringList removeInterruptedSaves();

private:
    // Reads the file and takes it into the list when it changed; false when it cannot be read.
    bool readIfChanged(TemplatesFileResult &result);
    void takeFile(const QByteArray &bytes, const TextFile::Seen &seen);
    // Before a change: copies the templates beside a read-only program (the first time) and takes
    // the lock; null, with the outcome in `result`, when the change cannot go on.
    std::unique_ptr<ChangeLock> beginChange(TemplatesFileResult &result, const ChangeLock::KeepWaiting &keepWaiting);
    // Makes a change against the file as it is now: `apply` changes the refreshed list (false:
    // nothing to write, the outcome is in the result); see create().
    TemplatesFileResult change(const std::function<bool(TemplatesFileResult &)> &apply,
                               const ChangeLock::KeepWaiting &keepWaiting, const ChangeLock::Stopped &stopped);
    // Replaces the file with the list, when the file is still what was seen and the change has not
    // been stopped.
    TextFile::ReplaceResult writeList(TemplatesFileResult &result, const ChangeLock::Stopped &stopped = {});
    void dropNamelessRows();
    int namedIndex(int row) const;

    std::shared_ptr<DataFolder::TemplatesFolder> m_folder;
    QList<CeapTemplate> m_own{CeapTemplate{}};
    int m_chosenPreset = 0;
    int m_chosenOwn = -1;
    // The file as this list last read or wrote it; none after a failed reading.
    std::optional<TextFile::Seen> m_seen;
    std::function<void()> m_beforeReplace;
};

// Reads the templates file in a thread of its own, so that a big file does not hold up the
// program's start; the list takes what it read when it is first needed. Whether the file can be
// read at all is known at once.
class CeapTemplatesReader
{
public:
    explicit CeapTemplatesReader(const QString &path);
    ~CeapTemplatesReader();
    CeapTemplatesReader(const CeapTemplatesReader &) = delete;
    CeapTemplatesReader &operator=(const CeapTemplatesReader &) = delete;

    // The check made at once: a file that cannot be read (not a regular file, too big, no rights).
    const TemplatesFileResult &checked() const { return m_checked; }
    // What was read, waiting for the reading when it has not ended; to be taken once.
    OwnTemplatesFile take();

private:
    TemplatesFileResult m_checked;
    std::shared_ptr<OwnTemplatesFile> m_file;
    std::unique_ptr<QThread> m_thread;
};
