#pragma once
// The main window: the CEAP coding window.
//
// A thin view over CeapModel: every click on an item goes to the model, and after each change of
// the model every control is set from the model's state (only where it differs). The window also
// runs the output commands (clear all, copy, diagnosis), the leg copy and clear buttons, the
// templates toggle and keeps the two side windows at its edges when it moves.

#include "ceap/mainwindowdesign.h"
#include "ceap/verticalstring.h"
#include "common/sidewindowdocking.h"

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
class OutputStrip;
class PanelButton;
class PSectionTabs;
class QAbstractButton;
class QCheckBox;
class QLabel;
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

    // The code lines of both legs as the window shows them: "Dxt: …" CR LF "Sin: …".
    QString ceapText() const { return m_ceapTextShown; }

    // The partner strip (left) and the templates panel (right); either may be null.
    void setSideWindows(QWidget *partnerStrip, QWidget *templatesPanel);
    // The templates panel, built by `source` when the templates toggle first shows it.
    void setTemplatesPanelSource(std::function<QWidget *()> source);

    // Whether moving this window carries the side windows along, and where the partner strip
    // stands; the partner strip's driver shares it.
    SideWindowDocking *docking() { return &m_docking; }

    // Whether the templates toggle has shown the templates panel.
    bool templatesPanelShown() const { return m_templatesShown; }

    static QString templatesShowCaption();
    static QString templatesHideCaption();

signals:
    // Emitted first in every output command (clear all, copy, diagnosis) and in the leg copy
    // buttons, before they do anything: the new-version notice shows itself here.
    void outputCommandStarts();
    void helpRequested();
    void aboutRequested();
    void partnersRequested();
    void severityRequested();
    void statisticsRequested();
    void diagnosisRequested();
    void partnerStripRequested(); // a click on the L section's heading
    // The window has painted for the first time: what the start can do later runs from here.
    void firstPainted();

public slots:
    // The output commands; each announces itself first (outputCommandStarts).
    void clearAll();
    void copyCodes();     // the code lines onto the clipboard
    void showDiagnosis(); // asks for the diagnosis composer
    // The leg buttons: the copies announce themselves (outputCommandStarts) and ask first, the clear
    // buttons neither.
    void clearRightLeg();
    void clearLeftLeg();
    void copyRightLegToLeft();
    void copyLeftLegToRight();
    void toggleTemplatesPanel();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Builds every control of the design but the P tabs' panels after the first.
    void buildFromDesign();
    // Makes the control `c` (without its place) on `parent`.
    QWidget *create(const MainWindowDesign::Control &c, QWidget *parent);
    // Gives `w` the name, font, hint and place of the design's control `c`.
    void place(QWidget *w, const MainWindowDesign::Control &c) const;
    QAbstractButton *createItem(int index, QWidget *parent);
    PanelButton *panelButton(MainWindowDesign::Role role) const;
    QToolButton *command(const MainWindowDesign::Control &c, QWidget *parent, void (MainWindow::*signal)(),
                         bool staysDown = false);
    void buildPPanel(int tab);
    void ensurePPanel(int tab); // builds the tab's panel the first time it is needed
    void applyToolTips();
    void addShortcuts();
    void setReadingOrder();
    void wireModel();
    void syncFromModel();
    void itemClicked(int index);
    void legClicked(bool right);
    // A leg copy: the announcement, then the question naming the `target` leg (accusative), the
    // `source` leg and the leg whose data is `lost`; `copy` runs on Yes.
    void copyLegAfterAsking(const QString &target, const QString &source, const QString &lost,
                            void (CeapModel::*copy)());
    void placeTemplatesPanel(SidePlacement::MainWindowMoves moves);
    void placePartnerStrip();
    void carrySideWindows();

    CeapModel *m_model = nullptr;
    SideWindowDocking m_docking;
    QPointer<QWidget> m_partnerStrip;   // cleared should the window go before this one
    QPointer<QWidget> m_templatesPanel;
    std::function<QWidget *()> m_templatesPanelSource;
    bool m_painted = false;
    bool m_templatesShown = false;

    std::array<QAbstractButton *, 103> m_items{}; // a P item is null until its tab is built
    std::array<OutlineShape *, 8> m_outlines{};
    std::array<QWidget *, 3> m_pPanels{}; // null until the tab is first chosen
    // The controls of the design that occur once, by their role.
    std::array<QWidget *, size_t(MainWindowDesign::Role::Count)> m_placed{};
    bool m_built = false;     // the constructor has ended
    bool m_shownOnce = false;
    std::array<QLabel *, 9> m_pHeadings{};
    std::array<int, 3> m_tabIconShown{{-1, -1, -1}};
    QIcon m_tabIcons[2]; // empty box, ticked box
    int m_legShown = -1;
    QCheckBox *m_autoACheck = nullptr;
    QLabel *m_autoModeLabel = nullptr;
    QLabel *m_c4Heading = nullptr;
    PSectionTabs *m_tabs = nullptr;
    QRadioButton *m_rightLegButton = nullptr;
    QRadioButton *m_leftLegButton = nullptr;
    OutputStrip *m_outputStrip = nullptr;
    QPlainTextEdit *m_ceapView = nullptr;
    QString m_ceapTextShown;
    PanelButton *m_diagnosisButton = nullptr;
    PanelButton *m_clearAllButton = nullptr;
    PanelButton *m_copyButton = nullptr;
    GlyphButton *m_copyRightToLeftButton = nullptr;
    GlyphButton *m_copyLeftToRightButton = nullptr;
    QPushButton *m_clearRightButton = nullptr;
    QPushButton *m_clearLeftButton = nullptr;
    VerticalCaptionButton *m_templatesToggle = nullptr;
    QToolButton *m_helpButton = nullptr;
    ClickLabel *m_lHeading = nullptr;
};
