#pragma once
// The severity scoring window "Tessaval": severity items, reflux and obstruction by vein segment
// and disability, with the main window's two code lines and one score line in the output field.
// Created hidden, shown without blocking by the main window; closing hides it and every tick
// stays until the program ends.

#include "severity/severitysheet.h"

#include <QHash>
#include <QLocale>
#include <QWidget>

#include <functional>

class PanelButton;
class QAbstractButton;
class QGroupBox;
class QPlainTextEdit;

class SeverityWindow : public QWidget
{
    Q_OBJECT
public:
    // `ceapText` is the full text of the main window's output field (two lines joined by CR LF),
    // copied unchanged; setCeapText() keeps it up to date.
    explicit SeverityWindow(const QString &ceapText = QString(), QWidget *parent = nullptr);

    // The regional settings whose decimal separator the reflux score uses (the system's by default).
    void setScoreLocale(const QLocale &locale);

    const SeveritySheet &sheet() const { return m_sheet; }

public slots:
    // The main window's code lines changed: the output shows them at once.
    void setCeapText(const QString &text);
    // Recomputes the four sums and rewrites the output: the main window's text and the score line.
    void rebuildOutput();
    // Clear all: every item and the disability back to 0, no segment ticked; then rebuild.
    void clearAll();
    // Copies the output's three lines to the clipboard as plain text.
    void copyOutput();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildGroups();
    // The height of a check box's row: a line of its caption, or its box where that is higher.
    static int checkRowHeight(const QAbstractButton *check);
    // The options of each group spread over the room inside its frame at the window's scale now.
    void placeOptions();
    void buildBottomBand();
    void optionClicked(const QString &name, bool checked);
    void showSheet();

    // Between two options of a group, at the least, in design pixels.
    static constexpr int OptionGap = 2;
    // How far what the design puts at a height moves down, below groups that needed more room.
    std::function<int(int)> m_growthBelow;
    // A group's options, their left edges and the room the design leaves below the last.
    struct GroupOptions {
        QGroupBox *box;
        QList<QAbstractButton *> options;
        QList<int> lefts;
        int bottom;
        bool checks;
    };
    QList<GroupOptions> m_groupOptions;
    QString m_ceapText;
    SeveritySheet m_sheet;
    QLocale m_scoreLocale = QLocale::system();
    QHash<QString, QAbstractButton *> m_options;
    QPlainTextEdit *m_output = nullptr;
    PanelButton *m_clearButton = nullptr;
    PanelButton *m_copyButton = nullptr;
};
