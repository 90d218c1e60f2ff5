/*
 * Builds the main window's widgets from the design's table of controls and keeps them a mirror of
 * CeapModel. A click goes to the model, the model emits changed(), and syncFromModel() copies its
 * state back into the widgets, so the rules stay out of the view. The widgets found by role, item
 * number or tab are kept in arrays, which must be filled before tool tips, shortcuts and reading
 * order are set up. The panels of the second and third P tab stay null until their tab is chosen.
 * The rest places the templates panel and the partner strip beside the window and lets them follow
 * it when it moves.
 */
#include "mainwindow.h"

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapmodel.h"
#include "ceap/mainwindowdesign.h"
#include "ceap/mainwindowwidgets.h"
#include "common/wrappingtext.h"
#include "common/accessibility.h"
#include "common/clipboard.h"
#include "common/colours.h"
#include "common/desktopsetup.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/looks.h"
#include "common/outputstrip.h"
#include "common/panelbutton.h"
#include "common/picturelabel.h"
#include "common/pictures.h"
#include "common/scaling.h"
#include "common/textfit.h"
#include "common/version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMoveEvent>
#include <QShowEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

using MainWindowDesign::Control;
using MainWindowDesign::Fit;
using MainWindowDesign::Role;

// The parent owns the panel. The six section panels and the three P tab panels are made here, so
// they share one background.
QWidget *itemsPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    Looks::fillBackground(panel, Colours::LightYellow);
    return panel;
}

QFrame *bevelPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// A control without a text leaves its pointer null and gets a null string.
QString textOf(const Control &c)
{
    return c.text ? QString::fromUtf16(c.text) : QString();
}

QString pictureOf(const Control &c)
{
    return QString::fromLatin1(c.picture);
}

// The section whose items a panel holds.
Ceap::Section sectionOf(Role panel)
{
    // create() calls this for the six item panels alone, so the default stands for LItems. Another
    // role passed in would silently be taken for section L.
    switch (panel) {
    case Role::CItems: return Ceap::Section::C;
    case Role::SymptomsItems: return Ceap::Section::Symptoms;
    case Role::EItems: return Ceap::Section::E;
    case Role::AItems: return Ceap::Section::A;
    case Role::PItems: return Ceap::Section::P;
    default: return Ceap::Section::L;
    }
}

CeapModel::Outline outlineOf(Role frame)
{
    // The default stands for LeftLegOutline: the caller passes one of the eight outline roles. The
    // result is the index in m_outlines, which must agree with the model's numbering because
    // syncFromModel() walks both with one counter.
    switch (frame) {
    case Role::COutline: return CeapModel::COutline;
    case Role::SymptomsOutline: return CeapModel::SymptomsOutline;
    case Role::EOutline: return CeapModel::EOutline;
    case Role::AOutline: return CeapModel::AOutline;
    case Role::POutline: return CeapModel::POutline;
    case Role::LOutline: return CeapModel::LOutline;
    case Role::RightLegOutline: return CeapModel::RightLegOutline;
    default: return CeapModel::LeftLegOutline;
    }
}

} // namespace

// =============================================================================================

MainWindow::MainWindow(std::function<void(QWidget *)> installBanners, QWidget *parent)
    : QWidget(parent), m_model(new CeapModel(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    DesktopSetup::installToolTipTiming(); // before the controls exist, so that they are polished once
    Accessibility::install();
    // CustomizeWindowHint turns off the default title bar buttons, so each wanted one is named.
    // The maximise button is left out, as the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ormeta, версия ") + AppVersion::number());
    setFont(Fonts::tahoma(11));
    setFixedSize(MainWindowDesign::WindowSize);

    // Fills the member pointers that all the following steps use, so none of them can move above
    // it.
    buildFromDesign();

    // The callback may be empty. It runs after the controls exist and before the steps below, so
    // that the widgets it adds get their tool tips converted and their labels a place in the
    // reading order.
    if (installBanners)
        installBanners(this);

    applyToolTips();
    addShortcuts();
    setReadingOrder();
    Accessibility::letEnterClickButtons(this);
    wireModel();

    // The function given here refits the texts, which puts the leg fonts back to the design's. The
    // value -1 equals no leg, so the next sync sets the bold font again. Until m_built is true the
    // sync is left to the end of the constructor.
    Scaling::applyRule(this, Scaling::RuleA, [this] {
        TextFit::fitTexts(this);
        // the fonts of the leg switch are those of the design again: the current leg bold
        m_legShown = -1;
        if (m_built)
            syncFromModel();
    });
    Scaling::centreOnScreen(this);

    // The model has to compose its code lines and outlines first, as the sync that follows copies
    // them into the view.
    m_model->rebuildOutput();
    syncFromModel();
    m_built = true;
}

MainWindow::~MainWindow() = default;

QString MainWindow::templatesShowCaption()
{
    // The words alone pass through verticalString(); the arrows are joined on as they are. The
    // leading and trailing blanks inside the words part them from the arrows.
    return QStringLiteral(" >>") + verticalString(QStringLiteral("  Показать панель удобных шаблонов  "))
        + QStringLiteral(">>");
}

QString MainWindow::templatesHideCaption()
{
    return QStringLiteral(" <<") + verticalString(QStringLiteral("  Убрать панель удобных шаблонов  "))
        + QStringLiteral("<<");
}

// ---- building ---------------------------------------------------------------------------------

void MainWindow::buildFromDesign()
{
    // One pass in table order: a control's parent is looked up in m_placed as the control is made,
    // so the table must list parents before their children.
    for (const Control &c : MainWindowDesign::controls()) {
        if (c.parent == Role::PTabPanel)
            continue; // built with its tab's panel
        if (c.role == Role::PTabPanel) {
            // Only the tab shown at start is built now; the others when first chosen.
            buildPPanel(0);
            continue;
        }
        QWidget *parent = c.parent == Role::Window ? this : m_placed[size_t(c.parent)];
        QWidget *w = create(c, parent);
        place(w, c);
        // Items share one role and would overwrite each other here; createItem() keeps them in
        // m_items by number instead.
        if (c.role != Role::Item)
            m_placed[size_t(c.role)] = w;
    }
}

// Gives a widget its name, font, tool tip and geometry from its table row. The font must be set
// before the geometry, because every fit except Exact asks for sizeHint(), which depends on it. A
// font size of 0 leaves the inherited font.
void MainWindow::place(QWidget *w, const Control &c) const
{
    if (c.name)
        w->setObjectName(QLatin1String(c.name));
    if (c.font.px > 0)
        w->setFont(Fonts::pixelFont(QLatin1String(c.font.family), c.font.px, c.font.bold));
    if (c.hint)
        w->setToolTip(QString::fromUtf16(c.hint));
    QRect r = c.place;
    switch (c.fit) {
    case Fit::Exact:
        break;
    // Left, top and height stay as designed; the width follows the text.
    case Fit::TextWidth:
        r.setWidth(w->sizeHint().width());
        break;
    // Keeps the right edge and moves the left one. QRect::right() is left + width - 1, hence the +
    // 1: a place at x 100, 50 wide, has right() 149, and a text 30 wide gets left 120 and again
    // ends at 149.
    case Fit::RightAligned:
        r.setLeft(r.right() + 1 - w->sizeHint().width());
        break;
    case Fit::OnLine:
    // Here the designed y is the middle line of the control, not its top: with y 40 and a height
    // of 17, the top becomes 40 - 8 = 32. Width and height come from sizeHint().
    case Fit::OnLineAfter: {
        const QSize size = w->sizeHint();
        if (c.fit == Fit::OnLineAfter) {
            // For OnLineAfter the designed x is the gap after another control, which must have
            // been placed earlier. If that one stands at x 10 and is 60 wide, a gap of 5 gives x
            // 75.
            const QWidget *before = m_placed[size_t(c.after)];
            r.moveLeft(before->x() + before->width() + r.x());
        }
        r = QRect(r.x(), r.y() - size.height() / 2, size.width(), size.height());
        break;
    }
    }
    w->setGeometry(r);
}

// Makes the widget for one table row, connects it and keeps the pointers that other methods need;
// name, font and geometry are left to place(). Several roles return parts that already exist
// inside the output strip or a panel button, so their rows must come after the row of the strip or
// button.
QWidget *MainWindow::create(const Control &c, QWidget *parent)
{
    switch (c.role) {
    case Role::Logo: {
        auto *logo = new PictureLabel(parent);
        logo->setPictureFile(pictureOf(c));
        return logo;
    }
    case Role::TemplatesToggle: {
        m_templatesToggle = new VerticalCaptionButton(parent);
        QPalette pal = m_templatesToggle->palette();
        pal.setColor(QPalette::ButtonText, Colours::Navy);
        m_templatesToggle->setPalette(pal);
        m_templatesToggle->setText(templatesShowCaption());
        // The accessible name is derived from the caption, so toggleTemplatesPanel() has to renew
        // both together.
        m_templatesToggle->setAccessibleName(VerticalCaptionButton::phrase(templatesShowCaption()));
        // With TabFocus a mouse click does not give the button the keyboard focus.
        // toggleTemplatesPanel() relies on this to tell whether the panel was opened from the
        // keyboard.
        m_templatesToggle->setFocusPolicy(Qt::TabFocus);
        connect(m_templatesToggle, &QPushButton::clicked, this, &MainWindow::toggleTemplatesPanel);
        return m_templatesToggle;
    }
    case Role::COutline:
    case Role::SymptomsOutline:
    case Role::EOutline:
    case Role::AOutline:
    case Role::POutline:
    case Role::LOutline:
    case Role::RightLegOutline:
    case Role::LeftLegOutline: {
        auto *shape = new OutlineShape(parent);
        m_outlines[outlineOf(c.role)] = shape;
        return shape;
    }
    case Role::CItems:
    case Role::SymptomsItems:
    case Role::EItems:
    case Role::AItems:
    case Role::PItems:
    case Role::LItems: {
        QWidget *panel = itemsPanel(parent);
        // A name taken from the section; place() replaces it if the table row has a name of its
        // own.
        panel->setObjectName(Ceap::container(sectionOf(c.role)));
        return panel;
    }
    case Role::Item:
        return createItem(c.item, parent);
    case Role::C4Heading:
        m_c4Heading = new QLabel(textOf(c), parent);
        return m_c4Heading;
    case Role::AutoACheck:
        m_autoACheck = new CaptionLeftCheckBox(textOf(c), parent);
        // Starts ticked, like the model's automatic A mode.
        m_autoACheck->setChecked(true);
        // Listens to clicked(), which setChecked() does not emit, so a sync from the model cannot
        // switch the mode back.
        connect(m_autoACheck, &QAbstractButton::clicked, this, [this] { m_model->toggleAutoA(); });
        return m_autoACheck;
    case Role::PTabs: {
        m_tabs = new PSectionTabs(parent);
        // The index is the value of the model's tabIcon(): 0 empty, 1 ticked.
        m_tabIcons[0] = Pictures::icon(QStringLiteral(":/ceap/box-empty.png"));
        m_tabIcons[1] = Pictures::icon(QStringLiteral(":/ceap/box-ticked.png"));
        const QIcon &empty = m_tabIcons[0];
        // The order of the tabs is the model's tab numbering, 0 to 2.
        m_tabs->addTab(empty, QStringLiteral("Pr - Рефлюкс"));
        m_tabs->addTab(empty, QStringLiteral("Po - Обструкция"));
        m_tabs->addTab(empty, QStringLiteral("Pr,o - Рефлюкс и обструкция"));
        // Connected after the tabs are added, because the first addTab() makes that tab current
        // and emits currentChanged(). The test drops the index -1 of an empty bar and a change
        // that merely repeats the model's tab.
        connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
            if (tab >= 0 && tab != m_model->currentTab())
                m_model->selectTab(tab);
        });
        return m_tabs;
    }
    case Role::CHeading:
    case Role::SymptomsHeading:
    case Role::EHeading:
    case Role::AHeading:
    case Role::PHeading:
    case Role::LHeading: {
        // Opaque, so that it covers its frame's line.
        QLabel *label = nullptr;
        if (c.role == Role::LHeading) {
            // The one section heading that can be clicked. It is kept in a member so that
            // setReadingOrder() can tell it from the other click labels.
            m_lHeading = new ClickLabel(textOf(c), parent);
            m_lHeading->setLink(false);
            connect(m_lHeading, &ClickLabel::clicked, this, &MainWindow::partnerStripRequested);
            label = m_lHeading;
        } else {
            label = new QLabel(textOf(c), parent);
        }
        label->setAutoFillBackground(true);
        return label;
    }
    case Role::AutoModeLabel: {
        m_autoModeLabel = new QLabel(textOf(c), parent);
        m_autoModeLabel->setAutoFillBackground(true);
        Looks::setTextColour(m_autoModeLabel, Qt::blue);
        return m_autoModeLabel;
    }
    case Role::LegSwitch:
        return bevelPanel(parent);
    case Role::OutputStrip: {
        // The code lines between the clear and copy buttons; the design places the parts.
        auto *view = new CodeView(nullptr);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // long codes wrap onto more lines
        view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        view->setUndoRedoEnabled(false);
        // The view is made without a parent and handed to the strip. The roles ClearAll, Copy and
        // CodeView later fetch their widgets from m_outputStrip, so it must be set before their
        // rows are reached.
        m_outputStrip = new OutputStrip(view, QStringLiteral("Коды CEAP правой и левой ноги"), font(),
                                        Colours::LightYellow, parent);
        return m_outputStrip;
    }
    case Role::ClearRightLeg:
    case Role::ClearLeftLeg: {
        auto *button = new QPushButton(parent);
        button->setIcon(Pictures::icon(pictureOf(c)));
        button->setIconSize(QSize(28, 28));
        const bool right = c.role == Role::ClearRightLeg;
        connect(button, &QPushButton::clicked, this, right ? &MainWindow::clearRightLeg : &MainWindow::clearLeftLeg);
        (right ? m_clearRightButton : m_clearLeftButton) = button;
        return button;
    }
    case Role::RightLeg:
    case Role::LeftLeg: {
        const bool right = c.role == Role::RightLeg;
        auto *rb = new QRadioButton(textOf(c), parent);
        rb->setCursor(Qt::PointingHandCursor);
        // Without this, Qt itself would untick the other leg's button. The model decides which leg
        // is current and syncFromModel() shows it.
        rb->setAutoExclusive(false);
        // The right leg starts ticked because the model starts with it.
        rb->setChecked(right);
        connect(rb, &QAbstractButton::clicked, this, [this, right] { legClicked(right); });
        (right ? m_rightLegButton : m_leftLegButton) = rb;
        // Tells the first sync that the design's fonts already show the right leg as current, so
        // it need not set them.
        m_legShown = CeapModel::Right;
        return rb;
    }
    case Role::CopyRightToLeft:
    case Role::CopyLeftToRight: {
        const bool toLeft = c.role == Role::CopyRightToLeft;
        auto *b = new GlyphButton(textOf(c), !toLeft, parent);
        b->setIcon(Pictures::icon(pictureOf(c)));
        b->setIconSize(QSize(16, 16));
        connect(b, &QPushButton::clicked, this, toLeft ? &MainWindow::copyRightLegToLeft : &MainWindow::copyLeftLegToRight);
        if (toLeft) {
            m_copyRightToLeftButton = b;
        } else {
            m_copyLeftToRightButton = b;
            // "<=" is the window's cancel button: Escape runs it.
            auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            // Runs click() rather than the copy itself, so Escape takes the same way as the mouse,
            // with the same question to the user. With the button as context, the connection ends
            // when the button is destroyed.
            connect(escape, &QShortcut::activated, b, [b] {
                if (b->isEnabled())
                    b->click();
            });
        }
        return b;
    }
    case Role::ClearAll:
        // The button belongs to the output strip; only its place and connection are given here,
        // and the parent argument is not used.
        m_clearAllButton = m_outputStrip->clearAllButton();
        connect(m_clearAllButton, &PanelButton::clicked, this, &MainWindow::clearAll);
        return m_clearAllButton;
    case Role::Copy:
        m_copyButton = m_outputStrip->copyButton();
        connect(m_copyButton, &PanelButton::clicked, this, &MainWindow::copyCodes);
        return m_copyButton;
    case Role::Diagnosis:
        m_diagnosisButton = new PanelButton(parent);
        m_diagnosisButton->setLook({QColor(166, 202, 240), QColor(0, 255, 255), QColor(166, 202, 240)});
        connect(m_diagnosisButton, &PanelButton::clicked, this, &MainWindow::showDiagnosis);
        return m_diagnosisButton;
    case Role::ClearAllPicture:
    case Role::CopyPicture:
    case Role::DiagnosisPicture: {
        // The button is found through the role of the row's parent. The picture or caption it
        // returns then passes through place() like any other widget.
        PanelButton *button = panelButton(c.parent);
        button->setPicture(pictureOf(c), c.place);
        return button->picture();
    }
    case Role::ClearAllCaption:
    case Role::CopyCaption:
    case Role::DiagnosisCaption: {
        PanelButton *button = panelButton(c.parent);
        button->setCaption(textOf(c), c.place, Fonts::tahoma(c.font.px));
        return button->caption();
    }
    case Role::CodeView:
        m_ceapView = m_outputStrip->output();
        return m_ceapView;
    case Role::HelpCommand:
        m_helpButton = command(c, parent, &MainWindow::helpRequested);
        return m_helpButton;
    case Role::AboutCommand:
        return command(c, parent, &MainWindow::aboutRequested);
    case Role::PartnersCommand:
        return command(c, parent, &MainWindow::partnersRequested);
    case Role::SeverityCommand:
        return command(c, parent, &MainWindow::severityRequested, true);
    case Role::StatisticsCommand:
        return command(c, parent, &MainWindow::statisticsRequested);
    // The P tab panel with its headings and rows is built by buildPPanel(), which
    // buildFromDesign() calls instead. A row with one of these roles must not get here:
    // Q_UNREACHABLE() is undefined behaviour in a release build.
    case Role::Window:
    case Role::PTabPanel:
    case Role::PSuperficialHeading:
    case Role::PPerforatorHeading:
    case Role::PDeepHeading:
    case Role::PRow:
    case Role::Count:
        break;
    }
    Q_UNREACHABLE();
}

// The index is the item's number in Ceap::items(), in m_items and in the model alike; the click
// handler captures it by value.
QAbstractButton *MainWindow::createItem(int index, QWidget *parent)
{
    const Ceap::Item &it = Ceap::items()[index];
    QAbstractButton *button = nullptr;
    if (index == Ceap::rbLIII)
        button = new WrapRadioButton(QString(), parent); // its caption wraps to two lines
    else if (it.kind == Ceap::Kind::RadioButton)
        button = new QRadioButton(parent);
    else
        button = new QCheckBox(parent);
    button->setObjectName(it.name);
    button->setText(it.caption);
    // Qt's own exclusion is switched off, as the model unticks the neighbours. The price is that a
    // click on a ticked radio button unticks it, which itemClicked() puts right.
    if (auto *radio = qobject_cast<QRadioButton *>(button))
        radio->setAutoExclusive(false);
    m_items[index] = button;
    connect(button, &QAbstractButton::clicked, this, [this, index] { itemClicked(index); });
    return button;
}

// Any role but the first two gives the diagnosis button. The result is null until the row of that
// button has been created.
PanelButton *MainWindow::panelButton(Role role) const
{
    switch (role) {
    case Role::ClearAll: return m_clearAllButton;
    case Role::Copy: return m_copyButton;
    default: return m_diagnosisButton;
    }
}

// Makes a flat button whose click emits the given signal of this window. The signal is passed as a
// member pointer, so one function serves all the command labels.
QToolButton *MainWindow::command(const Control &c, QWidget *parent, void (MainWindow::*signal)(), bool staysDown)
{
    auto *button = new QToolButton(parent);
    button->setText(textOf(c));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    if (staysDown) {
        // Down at the first click, and down for good.
        button->setCheckable(true);
        // A further click unticks the button for a moment, and toggled(false) ticks it again at
        // once. The nested toggled(true) does nothing, so this ends there. clicked() still
        // follows, so every click emits the signal.
        connect(button, &QToolButton::toggled, button, [button](bool down) {
            if (!down)
                button->setChecked(true);
        });
    }
    connect(button, &QToolButton::clicked, this, [this, signal] { emit(this->*signal)(); });
    return button;
}

// Walks the design table again for one tab. The table holds a single set of P rows that serves all
// three tabs, with the tab number making the difference. The row of the panel must precede its
// children, since they take it as their parent.
void MainWindow::buildPPanel(int tab)
{
    QWidget *panel = nullptr;
    for (const Control &c : MainWindowDesign::controls()) {
        if (c.role == Role::PTabPanel) {
            panel = itemsPanel(m_placed[size_t(c.parent)]);
            panel->setObjectName(Ceap::pPanelName(tab));
            panel->setGeometry(c.place);
            m_pPanels[tab] = panel;
            continue;
        }
        if (c.parent != Role::PTabPanel)
            continue;
        if (c.role == Role::PRow) {
            // The row's item number counts within a tab; pItem() turns it into the number used by
            // m_items and the model.
            const int index = Ceap::pItem(tab, c.item);
            auto *box = new QCheckBox(Ceap::items()[index].caption, panel);
            box->setObjectName(Ceap::name(index));
            place(box, c);
            m_items[index] = box;
            connect(box, &QAbstractButton::clicked, this, [this, index] { itemClicked(index); });
            continue;
        }
        // a group heading
        auto *label = new QLabel(textOf(c), panel);
        place(label, c);
        // Replaces the name place() has just given, which would be the same on all three tabs.
        label->setObjectName(QLatin1String(MainWindowDesign::pTabKey(tab)) + u'.' + QLatin1String(c.name));
        // Three headings for each tab, in the order superficial, perforator, deep: the perforator
        // heading of tab 1 goes to 1 * 3 + 1 = 4, the deep one of tab 2 to 8.
        m_pHeadings[tab * 3 + (c.role == Role::PSuperficialHeading ? 0 : c.role == Role::PPerforatorHeading ? 1 : 2)] =
            label;
    }
    panel->setVisible(tab == m_model->currentTab()); // with everything on it
}

// Builds the panel of a tab when it is first needed; a null pointer marks a tab not built yet. A
// second call for the same tab returns at once.
void MainWindow::ensurePPanel(int tab)
{
    if (m_pPanels[tab])
        return;
    // Made as the window was: scaled, its texts fitted, Enter pressing its boxes, in the reading
    // order; the states come from the model when the caller syncs.
    buildPPanel(tab);
    QWidget *panel = m_pPanels[tab];
    // The new panel is in design pixels while the window may already be scaled, so it takes the
    // window's percentage. The texts are fitted after that, to the final sizes.
    Scaling::scalePart(panel, Scaling::percentOf(this));
    TextFit::fitTexts(panel);
    Accessibility::letEnterClickButtons(panel);
    setReadingOrder();
}

void MainWindow::applyToolTips()
{
    // A "~" in a tool tip stands for a line break, on every control of the window (the banner
    // blocks' too).
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *w : all) {
        QString tip = w->toolTip();
        if (tip.contains(QLatin1Char('~')))
            w->setToolTip(tip.replace(QLatin1Char('~'), QLatin1Char('\n')));
    }
}

void MainWindow::addShortcuts()
{
    // Keys no text field uses: the window's only text box is read-only.
    const struct {
        QKeySequence keys;
        QWidget *control;
        std::function<void()> run;
    } shortcuts[] = {
        {QKeySequence(Qt::Key_F1), m_helpButton, [this] { emit helpRequested(); }},
        {QKeySequence(Qt::ALT | Qt::Key_1), m_rightLegButton, [this] { m_rightLegButton->click(); }},
        {QKeySequence(Qt::ALT | Qt::Key_2), m_leftLegButton, [this] { m_leftLegButton->click(); }},
    };
    // The handler is copied into the connection, so it outlives this local array. Alt+1 and Alt+2
    // press the leg buttons and thus pass through legClicked(), like the mouse.
    for (const auto &s : shortcuts) {
        auto *shortcut = new QShortcut(s.keys, this);
        connect(shortcut, &QShortcut::activated, this, s.run);
        Accessibility::addShortcutToToolTip(s.control, s.keys.toString(QKeySequence::NativeText));
    }
}

void MainWindow::setReadingOrder()
{
    // The command labels, the banners on the top strip, the left column's sections top to bottom,
    // the right column's, the output strip left to right and the templates toggle at the right edge.
    const auto placed = [this](Role role) { return m_placed[size_t(role)]; };
    QList<QWidget *> groups{placed(Role::HelpCommand), placed(Role::AboutCommand), placed(Role::PartnersCommand),
                            placed(Role::SeverityCommand), placed(Role::StatisticsCommand)};
    // Direct children alone, so labels deeper inside other widgets are not listed. The L heading
    // is a click label too, but is read with its section further down.
    const QList<ClickLabel *> topLabels = findChildren<ClickLabel *>(Qt::FindDirectChildrenOnly);
    for (ClickLabel *label : topLabels)
        if (label != m_lHeading)
            groups.append(label);
    // Panels of tabs not chosen yet stand in this list as null pointers; ensurePPanel() calls this
    // method again once it has built one.
    groups << placed(Role::CItems) << placed(Role::SymptomsItems) << placed(Role::EItems) << placed(Role::AItems)
           << m_items[Ceap::cbPn] << m_items[Ceap::cbPLd] << m_tabs << m_pPanels[0] << m_pPanels[1] << m_pPanels[2]
           << m_lHeading << placed(Role::LItems) << m_clearRightButton << m_rightLegButton << m_copyRightToLeftButton
           << m_copyLeftToRightButton << m_leftLegButton << m_clearLeftButton << placed(Role::OutputStrip)
           << m_templatesToggle;
    Accessibility::setReadingOrder(groups);
}

void MainWindow::wireModel()
{
    // Both objects live in one thread, so the connection is direct: the widgets are up to date
    // when the model's emission of changed() returns.
    connect(m_model, &CeapModel::changed, this, &MainWindow::syncFromModel);
}

// ---- view from the model ----------------------------------------------------------------------

void MainWindow::syncFromModel()
{
    // Copies the whole state, but compares first and touches a widget just where it differs. It
    // can therefore be called at any time, also when the model has not changed, to undo what Qt
    // did to a button by itself.
    const CeapModel &m = *m_model;
    // Must come first, so that the items of a newly built tab get their states in the loop below.
    ensurePPanel(m.currentTab());
    for (int i = 0; i < Ceap::ItemCount; ++i) {
        QAbstractButton *b = m_items[i];
        if (!b)
            continue; // a P tab not chosen yet
        const bool ticked = m.isTicked(i);
        if (b->isChecked() != ticked) {
            // setChecked() emits toggled(); the blocker keeps a tick made by the model from being
            // announced as a change.
            const QSignalBlocker block(b);
            b->setChecked(ticked);
        }
        const bool enabled = m.isEnabled(i);
        if (b->isEnabled() != enabled)
            b->setEnabled(enabled);
        const QString caption = m.caption(i);
        if (b->text() != caption)
            b->setText(caption);
    }

    if (m_autoACheck->isChecked() != m.autoA()) {
        const QSignalBlocker block(m_autoACheck);
        m_autoACheck->setChecked(m.autoA());
    }
    // isHidden() equal to the wanted visibility means the two disagree. isVisible() would not do,
    // because it is also false while the window itself is not shown yet.
    if (m_autoModeLabel->isHidden() == m.autoModeLabelVisible())
        m_autoModeLabel->setVisible(m.autoModeLabelVisible());
    if (m_c4Heading->isEnabled() != m.c4HeadingEnabled())
        m_c4Heading->setEnabled(m.c4HeadingEnabled());
    const bool headingsOn = m.pHeadingsEnabled();
    for (QLabel *h : m_pHeadings)
        if (h && h->isEnabled() != headingsOn)
            h->setEnabled(headingsOn);

    // The icon last set is remembered as a number for each tab, so the tab bar is not updated
    // again for the same icon.
    for (int tab = 0; tab < 3; ++tab) {
        const int icon = m.tabIcon(tab);
        if (m_tabIconShown[tab] != icon) {
            m_tabIconShown[tab] = icon;
            m_tabs->setTabIcon(tab, m_tabIcons[icon ? 1 : 0]);
        }
    }
    const int tab = m.currentTab();
    if (m_tabs->currentIndex() != tab) {
        // setCurrentIndex() emits currentChanged(), which leads back to selectTab(); the change
        // came from the model and must not be reported to it.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    for (int t = 0; t < 3; ++t)
        if (m_pPanels[t] && m_pPanels[t]->isHidden() == (t == tab))
            m_pPanels[t]->setVisible(t == tab);

    const int leg = m.currentLeg();
    if (m_rightLegButton->isChecked() != (leg == CeapModel::Right)) {
        const QSignalBlocker block(m_rightLegButton);
        m_rightLegButton->setChecked(leg == CeapModel::Right);
    }
    if (m_leftLegButton->isChecked() != (leg == CeapModel::Left)) {
        const QSignalBlocker block(m_leftLegButton);
        m_leftLegButton->setChecked(leg == CeapModel::Left);
    }
    // Fonts are set when the leg changes or when m_legShown was put to -1 after scaling. Starting
    // from the button's present font keeps its scaled size and changes the weight alone.
    if (m_legShown != leg) {
        m_legShown = leg;
        QFont right = m_rightLegButton->font();
        right.setBold(leg == CeapModel::Right);
        m_rightLegButton->setFont(right);
        QFont left = m_leftLegButton->font();
        left.setBold(leg == CeapModel::Left);
        m_leftLegButton->setFont(left);
    }

    // Each outline is used without a null test, so the design needs a row for every value of
    // CeapModel::Outline.
    for (int o = 0; o < CeapModel::OutlineCount; ++o) {
        const bool visible = m.outlineVisible(CeapModel::Outline(o));
        if (m_outlines[o]->isHidden() == visible)
            m_outlines[o]->setVisible(visible);
    }

    // The comparison uses the model's text with CR LF, kept in m_ceapTextShown; the view gets a
    // copy with plain LF. Comparing with the view's own text would find a difference each time,
    // and setPlainText() would reset the cursor and selection.
    if (m.ceapText() != m_ceapTextShown) {
        m_ceapTextShown = m.ceapText();
        QString shown = m_ceapTextShown;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_ceapView->setPlainText(shown);
    }
}

// ---- user actions -----------------------------------------------------------------------------

void MainWindow::itemClicked(int index)
{
    // A radio button that is already ticked does nothing (Qt has just unticked it: tick it back).
    if (Ceap::radioGroup(index) >= 0 && m_model->isTicked(index)) {
        // The model did not change and so emits nothing; the sync has to be called directly.
        syncFromModel();
        return;
    }
    m_model->click(index);
}

void MainWindow::legClicked(bool right)
{
    const CeapModel::Leg leg = right ? CeapModel::Right : CeapModel::Left;
    // A click on the current leg's button has just unticked it, since Qt's exclusion is off. The
    // sync ticks it again, and switchLeg() is called for a real change only.
    if (m_model->currentLeg() == leg) {
        syncFromModel();
        return;
    }
    m_model->switchLeg(leg);
}

void MainWindow::copyCodes()
{
    // Emitted before the work begins, as it is for the diagnosis, for clearing everything and for
    // copying a leg. Clearing a single leg does not emit it.
    emit outputCommandStarts();
    Clipboard::copyAll(m_ceapView);
}

void MainWindow::showDiagnosis()
{
    emit outputCommandStarts();
    emit diagnosisRequested();
}

void MainWindow::clearAll()
{
    emit outputCommandStarts();
    m_model->clearAll();
}

void MainWindow::clearRightLeg()
{
    m_model->clearRight();
}

void MainWindow::clearLeftLeg()
{
    m_model->clearLeft();
}

void MainWindow::copyRightLegToLeft()
{
    // The leg names are passed in three grammatical forms because the question uses each in a
    // different case.
    copyLegAfterAsking(QStringLiteral("ЛЕВУЮ"), QStringLiteral("ПРАВАЯ"), QStringLiteral("левой"), &CeapModel::copyRightToLeft);
}

void MainWindow::copyLeftLegToRight()
{
    copyLegAfterAsking(QStringLiteral("ПРАВУЮ"), QStringLiteral("ЛЕВАЯ"), QStringLiteral("правой"), &CeapModel::copyLeftToRight);
}

// Asks first and calls the given model method if the user agrees. outputCommandStarts() goes out
// before the question, so its listeners hear it even when the answer is no.
void MainWindow::copyLegAfterAsking(const QString &target, const QString &source, const QString &lost,
                                    void (CeapModel::*copy)())
{
    emit outputCommandStarts();
    if (Dialogs::askConfirmation(this, QStringLiteral("Сейчас программа сделает %1 ногу точь-в-точь КАК %2. "
                                                      "Все данные, заполненные в %3 ноге, будут удалены. "
                                                      "Вы уверены, что хотите это сделать?")
                                           .arg(target, source, lost)))
        (m_model->*copy)();
}

// ---- side windows -----------------------------------------------------------------------------

void MainWindow::setSideWindows(QWidget *partnerStrip, QWidget *templatesPanel)
{
    // Either pointer may be null; the placing methods then return without doing anything.
    m_partnerStrip = partnerStrip;
    m_templatesPanel = templatesPanel;
    if (templatesPanel) {
        // Escape on the templates panel brings the keyboard back to the toggle.
        auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), templatesPanel);
        // The window must become active before the toggle can receive keys, hence activateWindow()
        // before setFocus().
        connect(back, &QShortcut::activated, this, [this] {
            activateWindow();
            m_templatesToggle->setFocus(Qt::TabFocusReason);
        });
    }
}

void MainWindow::setTemplatesPanelSource(std::function<QWidget *()> source)
{
    // Called at the first toggle if no panel has been set by then, and dropped afterwards, so the
    // panel is made at most once this way.
    m_templatesPanelSource = std::move(source);
}

void MainWindow::placeTemplatesPanel(SidePlacement::MainWindowMoves moves)
{
    if (!m_templatesPanel)
        return;
    // At the right edge, 2 pixels over it, one below the top and 4 lower than this window (outer
    // sizes), no higher than the design's 708 pixels at this window's scale (the panel's own scale,
    // by a rule of its own, may be smaller); where that leaves the screen, as SidePlacement says.
    const QRect main = frameGeometry();
    // The height of the panel's frame: sizes are compared as outer sizes, while resize() wants the
    // inner one. With a window 700 high, a scale of 100 %, a frame of 30 and a maximum height of
    // at least 708, the outer height is min(696, 738) = 696. If the placement keeps it, the panel
    // is resized to 666.
    const int border = m_templatesPanel->frameGeometry().height() - m_templatesPanel->height();
    const int highest = std::min(m_templatesPanel->maximumHeight(), Scaling::scaled(708, Scaling::percentOf(this)));
    const QSize size(m_templatesPanel->frameGeometry().width(), std::min(main.height() - 4, highest + border));
    const SidePlacement::Placement p =
        SidePlacement::place(Scaling::availableArea(this), main, {size, SidePlacement::Side::Right, 2, 1, {}}, moves);
    // Moving the window raises moveEvent(), which may place the side windows from inside this
    // call. The panel is therefore moved afterwards, to the position worked out here.
    if (p.main != main)
        move(p.main.topLeft()); // carries the partner strip along
    m_templatesPanel->move(p.window.topLeft());
    m_templatesPanel->resize(m_templatesPanel->width(), p.window.height() - border);
    // A hidden panel is recorded as an empty area, so the partner strip does not make room for it.
    m_docking.setTemplatesPanelArea(m_templatesShown ? p.window : QRect());
}

void MainWindow::placePartnerStrip()
{
    if (!m_partnerStrip)
        return;
    // The strip's present side and offset are the wish, the templates panel's area is what it must
    // keep clear of, and this window is not to be moved for it.
    const SidePlacement::Placement p = SidePlacement::place(
        Scaling::availableArea(this), frameGeometry(),
        {m_partnerStrip->frameGeometry().size(), m_docking.partnerStripSide(), 0, m_docking.partnerStripOffset(),
         m_docking.templatesPanelArea()},
        SidePlacement::MainWindowMoves::Never);
    // The side actually chosen is kept and becomes the wish at the next placing.
    m_docking.setPartnerStripSide(p.side);
    m_partnerStrip->move(p.window.topLeft());
}

void MainWindow::toggleTemplatesPanel()
{
    // The panel is made before anything is placed, since placeTemplatesPanel() returns at once
    // without one.
    if (!m_templatesPanel && m_templatesPanelSource) {
        m_templatesPanel = m_templatesPanelSource();
        m_templatesPanelSource = nullptr;
    }
    m_docking.carrySideWindows();
    // Flipped before the placing, because placeTemplatesPanel() reads it to decide which area to
    // record.
    m_templatesShown = !m_templatesShown;
    // Asked for, the panel may move the pair to stand wholly on the screen; a strip that is out
    // then gets out of its way.
    if (m_templatesShown) {
        // Both positions, before and after the placing, are handed to m_docking, from which
        // mainWindowReturn() later gets the way back.
        const QPoint before = pos();
        placeTemplatesPanel(SidePlacement::MainWindowMoves::ToFit);
        m_docking.mainWindowMovedForPanel(before, pos());
    } else {
        // back where it stood before the panel moved it, unless the user has moved it since
        if (const std::optional<QPoint> back = m_docking.mainWindowReturn(pos()))
            move(*back);
        // The panel is placed even though it is about to be hidden: this clears its recorded area,
        // using the window's final position.
        placeTemplatesPanel(SidePlacement::MainWindowMoves::Never);
    }
    // A strip of zero width counts as put away. After hiding, the area is empty and intersects
    // nothing, so the strip stays where it is.
    if (m_partnerStrip && m_partnerStrip->width() > 0
        && m_partnerStrip->frameGeometry().intersects(m_docking.templatesPanelArea()))
        placePartnerStrip();
    const QString caption = m_templatesShown ? templatesHideCaption() : templatesShowCaption();
    m_templatesToggle->setText(caption);
    m_templatesToggle->setAccessibleName(VerticalCaptionButton::phrase(caption));
    if (!m_templatesPanel)
        return;
    // By now the panel has its position and height, so it appears in the right place at once.
    if (m_templatesShown) {
        m_templatesPanel->show();
        // Opened from the keyboard, the panel takes the keyboard: Tab then walks its lists.
        if (m_templatesToggle->hasFocus())
            m_templatesPanel->activateWindow();
    } else {
        m_templatesPanel->hide();
    }
}

void MainWindow::carrySideWindows()
{
    if (!m_docking.carriesSideWindows())
        return;
    // The user has put this window where it is: it stays, and the side windows find room beside it.
    placeTemplatesPanel(SidePlacement::MainWindowMoves::Never);
    // Comes second because the strip avoids the area that placing the templates panel has just
    // recorded.
    placePartnerStrip();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Shown for the first time, the window has its frame (on some systems known only now): it
    // fits the screen with it and stands in its centre.
    if (!event->spontaneous() && !m_shownOnce) {
        // Later show events, such as those after minimising, must not centre the window again and
        // undo the user's placing.
        m_shownOnce = true;
        Scaling::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        // Set before the signal, so that a repaint caused by a listener does not emit it a second
        // time.
        m_painted = true;
        emit firstPainted();
    }
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    // Runs for moves by the user and for the window's own move() calls alike; m_docking decides
    // whether the side windows follow.
    QWidget::moveEvent(event);
    carrySideWindows();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // exit() returns here and makes the event loop end afterwards. Without it, a side window still
    // open would keep the program running.
    event->accept();
    // Closing the main window ends the program and with it every other window.
    QCoreApplication::exit(0);
}
