#pragma once
// The main window: the CEAP coding window.
//
// A thin view over CeapModel: every click on an item goes to the model, and after each change of
// the model every control is set from the model's state (only where it differs). The window also
// runs the output commands (clear all, copy, diagnosis), the leg copy and clear buttons, the
// templates toggle and keeps the two side windows at its edges when it moves.

#include "app/verticalstring.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class CeapModel;
class ClickLabel;
class GlyphButton;
class OutlineShape;
class PanelButton;
class PSectionTabs;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class VerticalCaptionButton;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // `installBanners` puts the banner blocks on the top strip (x 295 to 923); it runs before the
    // window is scaled to the screen.
    explicit MainWindow(std::function<void(QWidget *mainWindow)> installBanners = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    CeapModel *model() const { return m_model; }

    // The output text as the memo shows it: "Dxt: …" CR LF "Sin: …".
    QString memoText() const { return m_memoShown; }

    // Runs first in every output command (clear all, copy, diagnosis) and in the leg copy buttons.
    void setNewVersionGate(std::function<void()> gate);

    // The partner strip (left) and the templates panel (right); either may be null.
    void setSideWindows(QWidget *partnerStrip, QWidget *templatesPanel);

    // 0 while the templates panel is hidden, 1 while it is shown.
    int templatesToggleTag() const { return m_toggleTag; }

    static QString templatesShowCaption();
    static QString templatesHideCaption();

signals:
    void helpRequested();
    void aboutRequested();
    void choiseRequested();
    void tessavalRequested();
    void statisticRequested();
    void diagnosisRequested();
    void lHeadingClicked();

public slots:
    void Panel5Click();
    void Panel6Click();
    void Panel7Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void bbCopyRtoLClick();
    void bbCopyLtoRClick();
    void BitBtn3Click();

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTop();
    void buildSections();
    void buildPSection(QWidget *panel12);
    void buildLegSwitch();
    void buildOutputStrip();
    void buildCommands();
    void applyHints();
    void wireModel();
    void syncFromModel();
    void itemClicked(int index);
    void legClicked(bool right);
    void placeTemplatesPanel();
    void followMainWindow();

    CeapModel *m_model = nullptr;
    std::function<void()> m_gate;
    QPointer<QWidget> m_partnerStrip;   // cleared should the window go before this one
    QPointer<QWidget> m_templatesPanel;
    int m_toggleTag = 0;

    std::array<QAbstractButton *, 103> m_items{};
    std::array<OutlineShape *, 8> m_outlines{};
    std::array<QWidget *, 3> m_pPanels{};
    std::array<QLabel *, 9> m_pHeadings{};
    std::array<int, 3> m_tabIconShown{{-1, -1, -1}};
    QIcon m_tabIcons[2]; // empty box, ticked box
    int m_legShown = -1;
    QCheckBox *m_cbAutoA = nullptr;
    QLabel *m_lbauto = nullptr;
    QLabel *m_label17 = nullptr;
    PSectionTabs *m_tabs = nullptr;
    QRadioButton *m_rbLegRight = nullptr;
    QRadioButton *m_rbLegLeft = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QString m_memoShown;
    QLineEdit *m_edCEAPIn = nullptr;
    QLineEdit *m_edCEAPCode = nullptr;
    QLineEdit *m_edCEAPOut = nullptr;
    PanelButton *m_panel5 = nullptr;
    PanelButton *m_panel6 = nullptr;
    PanelButton *m_panel7 = nullptr;
    GlyphButton *m_bbCopyRtoL = nullptr;
    GlyphButton *m_bbCopyLtoR = nullptr;
    QPushButton *m_bitBtn1 = nullptr;
    QPushButton *m_bitBtn2 = nullptr;
    VerticalCaptionButton *m_bitBtn3 = nullptr;
    QToolButton *m_tessavalButton = nullptr;
};
