#pragma once
// The CEAP templates panel: a borderless side window with the built-in templates and the user's
// own ones. A double click applies a template to the main window's current leg; "Создать" saves
// the current leg as a new own template; "Удалить" deletes the chosen own template.

#include "templates/ceaptemplates.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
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
    // Shows the own list again after it was changed from outside (the create dialog).
    void showOwnTemplates();
    // Reads the file again when another copy of the program changed it, and shows what it holds.
    void refreshOwnTemplates();
    // Adds a template named in the create dialog to the file as it is now and shows the list; a
    // wait for another copy of the program and a failure are shown in boxes owned by `owner`.
    // False when the list is full: nothing was added.
    bool addTemplate(const CeapTemplate &row, QWidget *owner);

    // The percentage the panel was scaled by at creation.
    int scalePercent() const { return m_percent; }

    // A click on a row of either list highlights it.
    void selectRow(QTableWidget *grid, int row);
    // Activating a row (a double click, Enter) applies its template to the main window's current leg.
    void applyRow(QTableWidget *grid, int row);
    // "Создать": opens the create dialog with the current leg, unless the own list is full.
    void createTemplate();
    // "Удалить": deletes the highlighted own template after a confirmation.
    void deleteTemplate();

protected:
    void showEvent(QShowEvent *event) override;

private:

    QTableWidget *makeGrid(const QString &name, bool own);
    void fillGrid(QTableWidget *grid, const QList<CeapTemplate> &rows);
    void updateRowHeights(QTableWidget *grid);
    // Lays the panel out as it stands, so that the own list follows the panel's height.
    void layOut();
    // Reports what a change did not do, and where the templates went when it copied them.
    void reportChange(const TemplatesFileResult &result, const QString &name, bool deleting, QWidget *owner);

    CeapTemplates m_templates;
    CeapLink m_link;
    NewTemplateDialog *m_createDialog = nullptr;
    std::function<NewTemplateDialog *()> m_createDialogSource;
    int m_percent = 100;

    QFrame *m_presetFrame = nullptr;
    QLabel *m_presetTitle = nullptr;
    QTableWidget *m_presetGrid = nullptr;
    QFrame *m_ownFrame = nullptr;
    QLabel *m_ownTitle = nullptr;
    QTableWidget *m_ownGrid = nullptr;
    QPushButton *m_createButton = nullptr;
    QPushButton *m_deleteButton = nullptr;

    QList<TemplateRowText> m_presetRows;
    QList<TemplateRowText> m_ownRows;

};
