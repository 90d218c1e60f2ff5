#pragma once
// The window "Клинический диагноз": the ICD-10 block, the diagnosis tabs with their catalogue
// panels and template boxes, and the output field with its two button panels. A thin view of
// Diagnosis::Composer: every click and text change goes to the composer, and the widgets follow
// the composer's items, marks and output.

#include "common/datafolder.h"
#include "common/filechange.h"
#include "diagnosis/composer.h"
#include "diagnosis/diagnosistemplates.h"

#include <QHash>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

#include <memory>

class OutputStrip;
class PanelButton;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class TemplateListModel;
class QPushButton;
class QFrame;

class DiagnosisWindow : public QWidget
{
    Q_OBJECT
public:
    // `ceapText` is the main window's output text (its two code lines), kept up to date by
    // setCeapText(); `folder` is the program's folder, where the template files live.
    DiagnosisWindow(const QString &ceapText, const QString &folder, QWidget *parent = nullptr);

    // Each template box's list of files, by panel name, in the order of the tabs.
    using TemplateLists = QHash<QString, QList<DiagnosisTemplate>>;
    // The panels that have a template box, in the order of the tabs.
    static QStringList templatePanelNames();
    // Reads every template box's list from `folder`.
    static TemplateLists readTemplateLists(const QString &folder);
    // The same at start: first removes the leftovers of interrupted saves from the folder's data
    // folder.
    static TemplateLists readTemplateLists(const DataFolder::TemplatesFolder &folder);
    // The same window with the template lists as read earlier (at start).
    DiagnosisWindow(const QString &ceapText, const QString &folder, const TemplateLists &lists,
                    QWidget *parent = nullptr);
    // The same, its templates in `folder`, which may be shared with the CEAP templates.
    DiagnosisWindow(const QString &ceapText, std::shared_ptr<DataFolder::TemplatesFolder> folder,
                    const TemplateLists &lists, QWidget *parent = nullptr);

    Diagnosis::Composer &composer() { return m_composer; }

    // Whether a template is being saved or deleted (from the start to the end of its reports).
    bool isChanging() const { return m_change.isRunning(); }

public slots:
    // The main window's code lines changed: the diagnosis text ends with them at once.
    void setCeapText(const QString &text) { m_composer.setCeapText(text); }

signals:
    // A template's save or deletion has started (true) or ended, its reports included (false):
    // the wait for another copy of the program or a slow disk, during which nothing else may act.
    void changeRunning(bool running);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct TemplateBox {
        QString panelName;
        QListView *list = nullptr;
        TemplateListModel *model = nullptr;
        QPushButton *create = nullptr;
        QPushButton *remove = nullptr;
        QPushButton *clear = nullptr;
        QString pendingName; // a name that could not be saved, offered again at the next "Создать"
    };

    void buildIcdBlock();
    void buildTabs();
    void buildBottom();
    // Lays the window out, so that its parts follow the window's size.
    void layOut();
    // Lays a tab's page out: the template box at the left, the catalogue panel at `place`.
    void layOutPage(QWidget *page, QWidget *templateBox, QWidget *catalogue, const QRect &place);
    QWidget *buildItem(const DiagnosisCatalogue::Item &def, QWidget *panel);
    // The template box of the tab of `def`, on its page.
    QWidget *buildTemplateBox(QWidget *page, const DiagnosisCatalogue::Panel &def);

    void syncItem(const QString &name);
    void showMarks();
    void showOutput(const QString &text);
    void readTabOrder();

    TemplateBox *boxOf(const QString &panelName);
    // Fills the box's list from the folder; returns the entries of files that cannot be read.
    QList<DiagnosisTemplate> readList(TemplateBox &box);
    // Fills the box's list with `templates`; returns the entries of files that cannot be read.
    QList<DiagnosisTemplate> showList(TemplateBox &box, const QList<DiagnosisTemplate> &templates);
    // Reports template files that cannot be read, each once.
    void reportUnreadable(const QList<DiagnosisTemplate> &entries);
    // Tells that the template `name` is no longer what the list showed (`gone`: deleted, else
    // replaced by another under its number) and shows the list as the folder holds it.
    void showChangedElsewhere(TemplateBox &box, const QString &name, bool gone);
    // How the move that starts a change went: done (or not needed), refused because another copy
    // is changing the templates, or failed (and reported).
    enum class Moved { Done, Busy, Failed };
    // Reports what the move of a change did: where the templates beside a read-only program now
    // live, or why they could not be moved.
    Moved reportMove(const DataFolder::TemplatesFolder::Move &move);
    // One change of a panel's templates in the background: the move of the templates beside a
    // read-only program (the first time), then `work` in the folder they are in (unless the move
    // did not go), then the list as the folder holds it. Back on the window's thread, `report` gets
    // the panel's box, how the move went and that list.
    void changeTemplates(const QString &panelName, std::function<void(const QString &folder, FileChange &change)> work,
                         std::function<void(TemplateBox &box, Moved moved, const QList<DiagnosisTemplate> &list)> report);
    // The entry as it stands in `folder` (the templates may have moved since it was listed).
    static DiagnosisTemplate whereItIsIn(const DiagnosisTemplate &entry, const QString &folder);
    void updateDeleteButton(TemplateBox &box);
    void saveTemplate(TemplateBox &box);
    void applyTemplate(TemplateBox &box, const QModelIndex &entry);
    void deleteTemplate(TemplateBox &box);

    Diagnosis::Composer m_composer;
    std::shared_ptr<DataFolder::TemplatesFolder> m_templatesFolder;
    QHash<QString, QWidget *> m_items;
    QHash<const QWidget *, QString> m_tabNames; // the composer's name of each tab's page
    QList<TemplateBox> m_boxes;
    QSet<QString> m_reportedUnreadable; // paths
    QFrame *m_icdBlock = nullptr;
    QTabWidget *m_tabs = nullptr;
    OutputStrip *m_bottom = nullptr;
    QPlainTextEdit *m_output = nullptr;
    PanelButton *m_clearAll = nullptr;
    PanelButton *m_copy = nullptr;
    bool m_syncing = false;
    FileChange m_change; // last: a change still running ends before the rest goes
};
