#pragma once
// The CEAP templates panel: a borderless side window with the built-in templates and the user's
// own ones. A double click applies a template to the main window's current leg; "Создать" saves
// the current leg as a new own template; "Удалить" deletes the chosen own template.

#include "common/filechange.h"
#include "templates/ceaptemplates.h"
#include "templates/templatelistmodel.h"

#include <QList>
#include <QListView>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class NewTemplateDialog;

// The main window's side of the panel.
struct CeapLink {
    // Applies a template's selection string to the current leg: clears the leg, then applies it.
    std::function<void(const QString &)> applySelection;
    // The current leg's selection string.
    std::function<QString()> currentSelection;
    // The current leg's code line without its date.
    std::function<QString()> currentCode;
};

// A template row as a list shows it: the lines of its name and comment, broken once whenever the
// list is filled, so that painting only draws them.
struct TemplateRowText {
    struct Line {
        static constexpr qreal kCentreWhenPainted = -1e9;
        QString text;
        QPointF baseline; // from the cell's top left corner; x is found at the first painting when so marked
        bool small = false; // a comment line, else a name line
    };
    QList<Line> lines;
    int height = 1;
};

// A list of the panel: rows of the height their texts take, ruled like a table, a column as wide
// as the panel gives it. A click or Space on a row chooses it (the selection); the arrows move
// the current row only; activating a row (a double click, Enter) applies it. Typed letters look
// for nothing: the lists are gone through by their rows.
class TemplateListView : public QListView
{
public:
    TemplateListView(int columnWidth, QWidget *parent);
    int columnWidth() const { return m_columnWidth; }
    void keyboardSearch(const QString &) override {}

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_columnWidth;
};

class TemplatesPanel : public QWidget
{
    Q_OBJECT
public:
    // A panel over own templates read earlier by readOwnTemplates(); it does not read the file.
    TemplatesPanel(CeapTemplates templates, CeapLink link, QWidget *parent = nullptr);

    // The own templates of `folder` ("CEAPTmplts.ftm" in the program's folder) as a new panel
    // shows them, after the leftovers of interrupted saves are removed; an unreadable file is
    // reported in a box that stands on its own.
    static CeapTemplates readOwnTemplates(const QString &folder);
    static CeapTemplates readOwnTemplates(std::shared_ptr<DataFolder::TemplatesFolder> folder);
    // The same in two steps, so that the program's start does not wait for a big file: the first
    // removes the leftovers, reports a file that cannot be read and starts reading it in the
    // background; the second takes what was read (waiting for the reading when it has not ended)
    // and reports a failure that was not reported before.
    static std::shared_ptr<CeapTemplatesReader> startReadingOwnTemplates(
        const std::shared_ptr<DataFolder::TemplatesFolder> &folder);
    static CeapTemplates ownTemplatesRead(std::shared_ptr<DataFolder::TemplatesFolder> folder,
                                          CeapTemplatesReader &reader);

    // The dialog that "Создать" opens.
    void setCreateDialog(NewTemplateDialog *dialog);
    // The same, built by `source` the first time "Создать" needs it.
    void setCreateDialogSource(std::function<NewTemplateDialog *()> source);

    CeapTemplates &templates() { return m_templates; }
    const CeapLink &link() const { return m_link; }

    // Refills the own list from the file; an unreadable file is reported and changes nothing.
    void loadOwnTemplates();
    // Enables "Удалить" when an own template is chosen.
    void updateDeleteButton();
    // Shows the own list again after it was changed from outside.
    void showOwnTemplates();
    // Reads the file again when another copy of the program changed it, and shows what it holds.
    void refreshOwnTemplates();
    // Starts adding a template named in the create dialog to the file as it is now; the list
    // shows it once it is saved. The wait and a failure are shown in boxes owned by `owner`.
    // False, and nothing started, when the list is full or a change runs.
    bool addTemplate(const CeapTemplate &row, QWidget *owner);

    // The percentage the panel was scaled by at creation.
    int scalePercent() const { return m_percent; }
    // Whether a change of the templates file runs (from its start to the end of its reports).
    bool isChanging() const { return m_change.isRunning(); }

    // A click on a row of either list chooses it.
    void selectRow(QListView *list, int row);
    // Activating a row (a double click, Enter) applies its template to the main window's current leg.
    void applyRow(QListView *list, int row);
    // "Создать": opens the create dialog with the current leg, unless the own list is full.
    void createTemplate();
    // "Удалить": deletes the chosen own template after a confirmation.
    void deleteTemplate();

signals:
    // A change of the templates file has started (true) or ended, its reports included (false):
    // the wait for another copy of the program or a slow disk, during which nothing else may act.
    void changeRunning(bool running);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TemplateListView *makeList(TemplateListModel *model, const QString &name, const QString &spokenName, bool own);
    void buildLayout();
    void fillList(TemplateListView *list, const QList<CeapTemplate> &rows);
    // Chooses in each list the row the templates have chosen.
    void showChosenRows();
    // Runs a change of the templates file on a copy of the list, in the background; `report`
    // shows its outcome once the list shows what it saved.
    void runChange(QWidget *owner, std::function<TemplatesFileResult(CeapTemplates &, FileChange &)> work,
                   std::function<void(const TemplatesFileResult &)> report);
    // Reports what a change did not do, and where the templates went when it copied them.
    void reportChange(const TemplatesFileResult &result, const QString &name, bool deleting, QWidget *owner);

    CeapTemplates m_templates;
    CeapLink m_link;
    NewTemplateDialog *m_createDialog = nullptr;
    std::function<NewTemplateDialog *()> m_createDialogSource;
    int m_percent = 100;

    TemplateListModel m_presetModel;
    TemplateListModel m_ownModel;
    QList<TemplateRowText> m_presetRows;
    QList<TemplateRowText> m_ownRows;

    QFrame *m_presetFrame = nullptr;
    QLabel *m_presetTitle = nullptr;
    TemplateListView *m_presetList = nullptr;
    QFrame *m_ownFrame = nullptr;
    QLabel *m_ownTitle = nullptr;
    TemplateListView *m_ownList = nullptr;
    QPushButton *m_createButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    bool m_showingChosen = false;

    FileChange m_change; // last: a change still running ends before the rest goes
};
