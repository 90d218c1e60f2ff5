/*
 * Builds the main window in code at fixed design pixels and keeps it a view of CeapModel. A click
 * goes to the model, whose changed() signal runs syncFromModel(), which compares each widget with
 * the model and writes only what differs. The arrays m_items, m_outlines, m_pPanels and
 * m_pHeadings tie widgets to model indexes. The constructor's order matters: widgets first, then
 * tool tips, shortcuts and reading order, which look widgets up by object name, then scaling and
 * the first sync. The last part of the code keeps two side windows beside this one as it moves.
 */
#include "mainwindow.h"

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapmodel.h"
#include "app/mainwindowwidgets.h"
#include "common/wrapradiobutton.h"
#include "common/accessibility.h"
#include "common/desktopsetup.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/panelbutton.h"
#include "common/pictures.h"
#include "common/scaling.h"
#include "common/textfit.h"
#include "common/version.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

const QColor kToolTipBackground(255, 255, 225); // the tool-tip background colour of the panels and of the code lines
// Both the height of an item and the step from one row to the next, in unscaled design pixels, so
// rows touch without a gap.
constexpr int kItemHeight = 17;

// Tool tips as stored: every "~" becomes a line break when the window is created.
struct ToolTip {
    // Object name that applyToolTips() looks up among the window's descendants; a name without a
    // widget is passed over.
    const char *control;
    const char16_t *text;
};
const ToolTip kToolTips[] = {
    {"cbEn", u"En~Это категория исключения, когда не обнаруживается никакой~другой причины венозной патологии (Ep, Esi, Ese или Ec)."},
    {"cbEp", u"Ep~Патология вен не имеет врожденный характер и какую-либо~другую идентифицированную причину.~Например:~первичная варикозная болезнь."},
    {"cbEs", u"Es~Патология вен является следствием другого заболевания."},
    {"cbEsi", u"Esi~Патология вен является следствием интравенозных причин.~Например:~после тромбоза глубоких вен, травматических артериовенозных свищей,~развития венозной саркомы, или других изменений просвета вен"},
    {"cbEse", u"Ese~Патология вен является следствием экстравенозных причин,~влияющих на венозную гемодинамику локально или системно.~Например:~центральная венозная гипертензия (ожирение, сердечная недостаточность, синдром щелкунчика,~тазовый и венозный застой), экстравенозная опухоль, фиброз окружающих тканей или дисфункция~мышечного насоса из-за двигательных нарушений (параплегия, артрит, сидячее состояние и т.п.)"},
    {"cbEc", u"Ec~Патология вен, имеющаяся при рождении, которая может проявиться сразу или в отдаленном периоде.~Например:~венозная агенезия, венозная мальформация (синдром Клиппеля-Треноне), артериовенозная мальформация"},
    {"cbPLd", u"Данный параметр можно использовать в случае невозможности~указать точные данные о патофизиологических изменениях.~Например:~пациент находится на первичном приёме и требуется сформулировать диагноз~до выполнения дуплексного (или соответствующего другого) исследования~вен нижних конечностей.~Автоматически:~станут активными позиции As и LI, разделы А и Р примут вид: Аs,(?) P(?)."},
    {"BitBtn1", u"Очистить данные о правой ноге"},
    {"BitBtn2", u"Очистить данные о левой ноге"},
    {"bbCopyRtoL", u"Копировать данные ПРАВОЙ ноги В ЛЕВУЮ"},
    {"bbCopyLtoR", u"Копировать данные ЛЕВОЙ ноги В ПРАВУЮ"},
};

// A section's background. Without setAutoFillBackground() a plain child QWidget would not paint
// the palette's Window colour and the window behind would show through.
QWidget *infoPanel(const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kToolTipBackground);
    panel->setPalette(pal);
    return panel;
}

QFrame *bevelPanel(const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// A section heading across the top edge of its frame (opaque, so it covers the frame's line).
template <class Label = QLabel>
Label *heading(const QString &name, const QString &text, QWidget *parent, int x, int frameTop, bool bold)
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setFont(Fonts::tahoma(15, bold));
    label->setAutoFillBackground(true);
    // The hint depends on the font, so it is read after setFont(). Half of the height goes above
    // the frame's line: with a hint 19 high and frameTop 74 the label starts at 65 and covers the
    // line.
    const QSize hint = label->sizeHint();
    label->setGeometry(x, frameTop - hint.height() / 2, hint.width(), hint.height());
    return label;
}

} // namespace

// =============================================================================================

MainWindow::MainWindow(std::function<void(QWidget *)> installBanners, QWidget *parent)
    : QWidget(parent), m_model(new CeapModel(this)), m_gate([] {})
{
    setObjectName(QStringLiteral("Form2"));
    DesktopSetup::installToolTipTiming(); // before the controls exist, so that they are polished once
    Accessibility::install();
    // CustomizeWindowHint switches off the default title bar, so only the buttons listed here
    // appear. There is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ormeta, версия ") + AppVersion::number());
    setFont(Fonts::tahoma(11));
    setFixedSize(963, 679);

    // Siblings created later lie above earlier ones, so the order of these calls and of the lines
    // inside them is also the stacking order.
    buildTop();
    buildSections();
    buildLegSwitch();
    buildOutputStrip();
    buildCommands();

    if (installBanners)
        installBanners(this);

    // Runs after the banners are installed, so that a "~" in their tool tips is turned into a line
    // break too; setReadingOrder() likewise needs them in place to find them.
    applyToolTips();
    addShortcuts();
    setReadingOrder();
    Accessibility::letEnterClickButtons(this);
    wireModel();

    // The percentage is kept because the P panels made later by ensurePPanel() are laid out in
    // design pixels and must be brought to the same scale.
    m_scalePercent = Scaling::applyRule(this, Scaling::RuleA);
    // Centring needs the final size, so it comes after the scaling.
    Scaling::centreOnScreen(this);

    m_model->rebuildOutput();
    // Called directly, so the widgets receive the model's starting state whether or not
    // rebuildOutput() has signalled a change.
    syncFromModel();
}

MainWindow::~MainWindow() = default;

// Only the phrase goes through verticalString(); the arrows at both ends stay as written. The same
// string is given to VerticalCaptionButton::phrase() to make the accessible name, so caption and
// spoken name have one source.
QString MainWindow::templatesShowCaption()
{
    return QStringLiteral(" >>") + verticalString(QStringLiteral("  Показать панель удобных шаблонов  "))
        + QStringLiteral(">>");
}

QString MainWindow::templatesHideCaption()
{
    return QStringLiteral(" <<") + verticalString(QStringLiteral("  Убрать панель удобных шаблонов  "))
        + QStringLiteral("<<");
}

// ---- building ---------------------------------------------------------------------------------

void MainWindow::buildTop()
{
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(0, 0, 65, 65);
    logo->setPixmap(Pictures::read(QStringLiteral(":/app/logo.png")));
    logo->setAlignment(Qt::AlignCenter);

    m_templatesToggle = new VerticalCaptionButton(this);
    m_templatesToggle->setObjectName(QStringLiteral("BitBtn3"));
    m_templatesToggle->setGeometry(930, 6, 31, 671);
    m_templatesToggle->setFont(Fonts::tahoma(12, true));
    QPalette pal = m_templatesToggle->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    m_templatesToggle->setPalette(pal);
    m_templatesToggle->setText(templatesShowCaption());
    m_templatesToggle->setAccessibleName(VerticalCaptionButton::phrase(templatesShowCaption()));
    // Tab reaches the button but a mouse click does not move the focus to it.
    // toggleTemplatesPanel() relies on this when it takes focus on the button as the sign that the
    // keyboard was used.
    m_templatesToggle->setFocusPolicy(Qt::TabFocus);
    connect(m_templatesToggle, &QPushButton::clicked, this, &MainWindow::toggleTemplatesPanel);
}

void MainWindow::buildSections()
{
    const QList<Ceap::Item> &items = Ceap::items();
    // Makes the widget for one catalogue entry and enters it in m_items under its index, where
    // syncFromModel() finds it. The catalogue's kind decides between radio button and check box
    // unless the caller hands in a button of its own. The button is returned so that a caller can
    // correct the geometry afterwards.
    auto item = [&](int index, QWidget *panel, int x, int y, int width, QAbstractButton *button = nullptr) {
        const Ceap::Item &it = items[index];
        if (!button) {
            if (it.kind == Ceap::Kind::RadioButton)
                button = new QRadioButton(panel);
            else
                button = new QCheckBox(panel);
        }
        button->setObjectName(it.name);
        button->setText(it.caption);
        button->setFont(Fonts::tahoma(13));
        button->setGeometry(x, y, width, kItemHeight);
        // With auto-exclusivity Qt would untick the other radio buttons of the same panel by
        // itself and refuse to untick the last one. The groups are the model's business, and
        // clearing must be able to leave a group with no tick.
        if (auto *radio = qobject_cast<QRadioButton *>(button))
            radio->setAutoExclusive(false);
        m_items[index] = button;
        // The signal is clicked, not toggled: setChecked() in syncFromModel() does not emit it, so
        // writing the model's state back cannot come round as a new click. The index is captured
        // by value because the connection outlives this function.
        connect(button, &QAbstractButton::clicked, this, [this, index] { itemClicked(index); });
        return button;
    };
    // Top of a row inside its panel: row 0 is at 1, row 11 at 1 + 17 * 11 = 188.
    auto rowY = [](int row) { return 1 + kItemHeight * row; };

    // Frames first: they lie behind the panels and the headings.
    const struct {
        CeapModel::Outline which;
        const char *name;
        QRect rect;
    } frames[] = {
        {CeapModel::COutline, "shC", {3, 74, 401, 221}},
        {CeapModel::SymptomsOutline, "shS", {3, 305, 401, 50}},
        {CeapModel::EOutline, "shE", {3, 365, 402, 114}},
        {CeapModel::AOutline, "shA", {3, 492, 401, 99}},
        {CeapModel::POutline, "shP", {408, 74, 520, 362}},
        {CeapModel::LOutline, "shLe", {408, 448, 520, 82}},
    };
    for (const auto &f : frames) {
        auto *shape = new OutlineShape(QString::fromLatin1(f.name), this);
        shape->setGeometry(f.rect);
        // Stored by the enum value, not by the position in the table. syncFromModel() uses every
        // slot below OutlineCount without a null check, so a new outline needs a shape here or in
        // buildLegSwitch().
        m_outlines[f.which] = shape;
    }

    // C
    QWidget *cPanel = infoPanel(QStringLiteral("Panel8"), this, {4, 86, 399, 208});
    // The panel lies one pixel inside its frame: shC spans x 3 to 403 and y 74 to 294, the panel x
    // 4 to 402 and y 86 to 293. The frame's left, right and bottom lines therefore stay uncovered.
    item(Ceap::cbC0, cPanel, 5, rowY(0), 393);
    item(Ceap::cbC1, cPanel, 5, rowY(1), 393);
    item(Ceap::cbC2, cPanel, 5, rowY(2), 393);
    item(Ceap::cbC2r, cPanel, 5, rowY(3), 393);
    item(Ceap::cbC3, cPanel, 5, rowY(4), 393);
    // A plain label without a tick, so it has no place in m_items; it takes row 5, between C3 in
    // row 4 and C4a in row 6. syncFromModel() greys it separately, through c4HeadingEnabled().
    m_c4Heading = new QLabel(QStringLiteral("C4 -  Изменения кожи и подкожных тканей в следствие ХЗВ"), cPanel);
    m_c4Heading->setObjectName(QStringLiteral("Label17"));
    m_c4Heading->setFont(Fonts::tahoma(13));
    m_c4Heading->setGeometry(26, rowY(5), 370, kItemHeight);
    item(Ceap::cbC4a, cPanel, 5, rowY(6), 393);
    item(Ceap::cbC4b, cPanel, 5, rowY(7), 393);
    item(Ceap::cbC4c, cPanel, 5, rowY(8), 393);
    item(Ceap::cbC5, cPanel, 5, rowY(9), 393);
    item(Ceap::cbC6, cPanel, 5, rowY(10), 393);
    item(Ceap::cbC6r, cPanel, 5, rowY(11), 393);

    // Subjective symptoms
    QWidget *symptomsPanel = infoPanel(QStringLiteral("Panel9"), this, {4, 316, 399, 36});
    item(Ceap::rbCA, symptomsPanel, 8, 1, 388);
    item(Ceap::rbCS, symptomsPanel, 8, 18, 388);

    // E
    QWidget *ePanel = infoPanel(QStringLiteral("Panel10"), this, {4, 372, 399, 106});
    item(Ceap::cbEn, ePanel, 8, rowY(0) + 1, 388);
    item(Ceap::cbEp, ePanel, 8, rowY(1) + 1, 388);
    item(Ceap::cbEs, ePanel, 8, rowY(2) + 1, 388);
    // Esi and Ese are set 16 pixels further in, under Es, and are 16 narrower, so that the right
    // edge stays the same: 8 + 388 = 24 + 372 = 396.
    item(Ceap::cbEsi, ePanel, 24, rowY(3) + 1, 372);
    item(Ceap::cbEse, ePanel, 24, rowY(4) + 1, 372);
    item(Ceap::cbEc, ePanel, 8, rowY(5) + 1, 388);

    // A (Ap stands above Ad)
    QWidget *aPanel = infoPanel(QStringLiteral("Panel11"), this, {4, 499, 399, 91});
    item(Ceap::cbAn, aPanel, 8, rowY(0) + 1, 388);
    item(Ceap::cbAs, aPanel, 8, rowY(1) + 1, 388);
    item(Ceap::cbAp, aPanel, 8, rowY(2) + 1, 388);
    item(Ceap::cbAd, aPanel, 8, rowY(3) + 1, 388);
    // Not a catalogue entry, so it is kept out of m_items and has its own member, click handler
    // and block in syncFromModel().
    m_autoACheck = new CaptionLeftCheckBox(
        QStringLiteral("Автоматическое заполнение раздела А, с учетом данных из раздела Р -"), aPanel);
    m_autoACheck->setObjectName(QStringLiteral("cbAutoA"));
    m_autoACheck->setFont(Fonts::tahoma(11));
    m_autoACheck->setChecked(true);
    m_autoACheck->setGeometry(8, 72, m_autoACheck->sizeHint().width(), kItemHeight);
    // The box's new state is not passed on: the model toggles its own setting, and the next sync
    // copies autoA() back to the box.
    connect(m_autoACheck, &QAbstractButton::clicked, this, [this] { m_model->toggleAutoA(); });

    // P
    QWidget *pPanel = infoPanel(QStringLiteral("Panel12"), this, {409, 85, 518, 350});
    buildPSection(pPanel);
    {
        QAbstractButton *pn = item(Ceap::cbPn, pPanel, 6, 4, 250);
        // Shrunk to its text, so that the empty space to the right of the caption does not react
        // to a click.
        pn->resize(pn->sizeHint().width(), kItemHeight);
        QAbstractButton *pld = item(Ceap::cbPLd, pPanel, 0, 4, 250);
        const int w = pld->sizeHint().width();
        // The width is known only from the size hint, so x is worked out from the right: with a
        // hint of 200 it is 518 - 8 - 200 = 310.
        pld->setGeometry(518 - 8 - w, 4, w, kItemHeight); // kept at the right edge
    }

    // L
    QWidget *lPanel = infoPanel(QStringLiteral("Panel15"), this, {409, 458, 518, 71});
    item(Ceap::RadioButton3, lPanel, 6, 2, 505);
    item(Ceap::RadioButton4, lPanel, 6, 19, 505);
    // Handed in ready made because its caption wraps. item() gives it the height of one row, so
    // the result is resized to 33; from y 36 it then ends at 69, inside the panel's 71.
    item(Ceap::RadioButton5, lPanel, 6, 36, 505, new WrapRadioButton(lPanel))->resize(505, 33);

    // Headings over the frames' top edges
    heading(QStringLiteral("Label16"), QStringLiteral("  C - Клинические проявления  "), this, 11, 74, true);
    // The headings are made after the panels because some reach over a panel's top edge as well.
    // The E frame starts at 365 and its panel at 372, so a heading 19 high, which starts at 356,
    // ends below the panel's top.
    heading(QStringLiteral("Label18"), QStringLiteral("  Субъективные симптомы  "), this, 11, 305, false);
    heading(QStringLiteral("Label19"), QStringLiteral("  E - Этиология  "), this, 11, 365, true);
    QLabel *aHeading = heading(QStringLiteral("Label20"), QStringLiteral("  A - Анатомия поражения  "), this, 11, 492, true);
    heading(QStringLiteral("Label21"), QStringLiteral("  Р - Патофизиология  "), this, 416, 74, true);
    ClickLabel *lHeading =
        heading<ClickLabel>(QStringLiteral("Label15"), QStringLiteral("  L - Уровень диагностики  "), this, 416, 448, true);
    // The one section heading that answers a click: it passes the click on as
    // partnerStripRequested. It is a ClickLabel lying directly on the window, which is why
    // setReadingOrder() has to tell it from the banners by name.
    lHeading->setLink(false);
    connect(lHeading, &ClickLabel::clicked, this, &MainWindow::partnerStripRequested);

    m_autoModeLabel = new QLabel(QStringLiteral("   (режим автозаполнения)  "), this);
    m_autoModeLabel->setObjectName(QStringLiteral("lbauto"));
    m_autoModeLabel->setFont(Fonts::tahoma(11));
    m_autoModeLabel->setAutoFillBackground(true);
    QPalette pal = m_autoModeLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    m_autoModeLabel->setPalette(pal);
    const QSize autoSize = m_autoModeLabel->sizeHint();
    // QRect::right() is the last pixel inside the rectangle, so one is added to start beside the
    // heading: at x 11 with width 200 it gives 210, and the label starts at 211. The label is
    // centred on the frame's line by its own height, as its font is smaller than the heading's.
    m_autoModeLabel->setGeometry(aHeading->geometry().right() + 1, 492 - autoSize.height() / 2, autoSize.width(),
                          autoSize.height());
}

void MainWindow::buildPSection(QWidget *pPanel)
{
    // A bar of tabs without pages: choosing a tab changes only the bar, and syncFromModel() shows
    // the matching panel below it.
    m_tabs = new PSectionTabs(pPanel);
    m_tabs->setObjectName(QStringLiteral("pcPSection"));
    m_tabs->setFont(Fonts::tahoma(13));
    // Index 0 is the empty box and 1 the ticked one; syncFromModel() picks between them by the
    // model's tabIcon().
    m_tabIcons[0] = Pictures::icon(QStringLiteral(":/app/box-empty.png"));
    m_tabIcons[1] = Pictures::icon(QStringLiteral(":/app/box-ticked.png"));
    const QIcon &empty = m_tabIcons[0];
    m_tabs->addTab(empty, QStringLiteral("Pr - Рефлюкс"));
    m_tabs->addTab(empty, QStringLiteral("Po - Обструкция"));
    m_tabs->addTab(empty, QStringLiteral("Pr,o - Рефлюкс и обструкция"));
    m_tabs->setGeometry(3, 25, 512, 28);
    // Connected after the tabs are added, since adding the first tab to an empty bar already emits
    // currentChanged. The index is -1 when a bar has no current tab, and a tab the model already
    // has is not sent to it again.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0 && tab != m_model->currentTab())
            m_model->selectTab(tab);
    });

    // Only the tab shown at start is built now; the others when first chosen.
    m_pSection = pPanel;
    // buildPPanel() creates the panel on m_pSection, so that member must be set before this call.
    // If the model stands on another tab, the first syncFromModel() builds that one through
    // ensurePPanel().
    buildPPanel(0);
}

// Makes the panel of one P tab with its three headings and 25 boxes, in design pixels. The
// constructor's own call is scaled together with the window; later calls must come through
// ensurePPanel(), which scales the panel and makes sure that a tab is built only once.
void MainWindow::buildPPanel(int tab)
{
    static const char *const panelNames[] = {"pnPrr", "pnPoo", "pnPro"};
    static const char *const headingNames[3][3] = {
        {"lbPrrS", "lbPrrP", "lbPrrD"}, {"lbPooS", "lbPooP", "lbPooD"}, {"lbProS", "lbProP", "lbProD"}};
    QWidget *panel = infoPanel(QString::fromLatin1(panelNames[tab]), m_pSection, {3, 55, 499, 292});
    // A pointer that is not null is the mark that this tab exists; ensurePPanel() and
    // syncFromModel() both go by it.
    m_pPanels[tab] = panel;

    const struct {
        const char16_t *text;
        int x, y;
    } headings[] = {{u"Поверхностные вены - s", 6, 1}, {u"Перфорантные вены - p", 6, 150}, {u"Глубокие вены - d", 239, 1}};
    for (int h = 0; h < 3; ++h) {
        auto *label = new QLabel(QString::fromUtf16(headings[h].text), panel);
        label->setObjectName(QString::fromLatin1(headingNames[tab][h]));
        label->setFont(Fonts::tahoma(15, true));
        label->setGeometry(headings[h].x, headings[h].y, label->sizeHint().width(), 18);
        // Three slots for each tab: heading 1 of tab 2 goes to slot 2 * 3 + 1 = 7. The slots of
        // tabs not built yet stay null.
        m_pHeadings[tab * 3 + h] = label;
    }

    const QList<Ceap::Item> &items = Ceap::items();
    // Rows count from 1 within a tab, and Ceap::pItem() turns tab and row into the catalogue index
    // that m_items and the model use.
    for (int row = 1; row <= 25; ++row) {
        const int index = Ceap::pItem(tab, row);
        const Ceap::Item &it = items[index];
        int x = 6, y = 0, w = 228;
        // Each group counts its lines from its own first row: 1 for the superficial veins, 8 for
        // the perforators and 10 for the rest, in the right column. Row 9 lands at 169 + 17 = 186
        // and row 25 at 20 + 17 * 15 = 275, ending at 292, the panel's height. A row moved to
        // another group in the catalogue needs these offsets changed, or boxes land on each other.
        switch (it.group) {
        case Ceap::PGroup::Superficial: y = 20 + kItemHeight * (row - 1); break;
        case Ceap::PGroup::Perforator: y = 169 + kItemHeight * (row - 8); break;
        default: x = 239; w = 258; y = 20 + kItemHeight * (row - 10); break;
        }
        auto *box = new QCheckBox(it.caption, panel);
        box->setObjectName(it.name);
        box->setFont(Fonts::tahoma(13));
        box->setGeometry(x, y, w, kItemHeight);
        m_items[index] = box;
        connect(box, &QAbstractButton::clicked, this, [this, index] { itemClicked(index); });
    }
    // A child added to a parent already on the screen stays hidden until it is shown itself.
    // Making the panel visible last brings up all its boxes and headings with it, without a show()
    // for each.
    panel->setVisible(tab == m_model->currentTab()); // with everything on it
}

// Called at the start of every sync with the model's current tab, so it has to be cheap when the
// panel exists.
void MainWindow::ensurePPanel(int tab)
{
    if (m_pPanels[tab])
        return;
    // Made as the window was: scaled, its texts fitted, Enter pressing its boxes, in the reading
    // order; the states come from the model when the caller syncs.
    buildPPanel(tab);
    QWidget *panel = m_pPanels[tab];
    Scaling::scalePart(panel, m_scalePercent);
    TextFit::fitTexts(panel);
    Accessibility::letEnterClickButtons(panel);
    // The order is set again for the whole window, because at the earlier call this panel could
    // not be found by its name.
    setReadingOrder();
}

void MainWindow::buildLegSwitch()
{
    QFrame *legPanel = bevelPanel(QStringLiteral("Panel2"), this, {409, 535, 518, 59});

    m_clearRightButton = new QPushButton(legPanel);
    m_clearRightButton->setObjectName(QStringLiteral("BitBtn1"));
    m_clearRightButton->setGeometry(2, 9, 40, 40);
    m_clearRightButton->setIcon(Pictures::icon(QStringLiteral(":/app/clearleg.png")));
    m_clearRightButton->setIconSize(QSize(28, 28));
    connect(m_clearRightButton, &QPushButton::clicked, this, &MainWindow::clearRightLeg);

    // The two frames are made before the radio buttons they surround, so that the buttons lie on
    // top of them and receive the mouse.
    auto *rightFrame = new OutlineShape(QStringLiteral("shRightLeg"), legPanel);
    rightFrame->setGeometry(43, 11, 189, 34);
    m_outlines[CeapModel::RightLegOutline] = rightFrame;
    auto *leftFrame = new OutlineShape(QStringLiteral("shLeftLeg"), legPanel);
    leftFrame->setGeometry(285, 11, 184, 34);
    m_outlines[CeapModel::LeftLegOutline] = leftFrame;

    // The flag does three things: it marks the leg ticked and bold at the start, and it tells
    // legClicked() which of the two buttons was pressed.
    auto leg = [this, legPanel](const char *name, const QString &caption, const QRect &r, bool right) {
        auto *rb = new QRadioButton(caption, legPanel);
        rb->setObjectName(QString::fromLatin1(name));
        rb->setFont(Fonts::tahoma(21, right));
        rb->setCursor(Qt::PointingHandCursor);
        // Without auto-exclusivity Qt unticks the chosen leg when it is clicked again;
        // legClicked() puts that tick back.
        rb->setAutoExclusive(false);
        rb->setChecked(right);
        rb->setGeometry(r);
        connect(rb, &QAbstractButton::clicked, this, [this, right] { legClicked(right); });
        return rb;
    };
    m_rightLegButton = leg("rbLegRight", QStringLiteral("ПРАВАЯ НОГА"), {48, 18, 182, 25}, true);
    m_leftLegButton = leg("rbLegLeft", QStringLiteral("ЛЕВАЯ НОГА"), {294, 18, 172, 25}, false);
    // Records the leg that the fonts set above belong to, so syncFromModel() changes the bold type
    // only when the model's leg differs.
    m_legShown = CeapModel::Right;

    const QIcon copyGlyph = Pictures::icon(QStringLiteral(":/app/copyleg.png"));
    m_copyRightToLeftButton = new GlyphButton(QStringLiteral("=>"), false, legPanel);
    m_copyRightToLeftButton->setObjectName(QStringLiteral("bbCopyRtoL"));
    m_copyRightToLeftButton->setGeometry(236, 4, 45, 25);
    m_copyLeftToRightButton = new GlyphButton(QStringLiteral("<="), true, legPanel);
    m_copyLeftToRightButton->setObjectName(QStringLiteral("bbCopyLtoR"));
    m_copyLeftToRightButton->setGeometry(236, 30, 45, 25);
    for (GlyphButton *b : {m_copyRightToLeftButton, m_copyLeftToRightButton}) {
        b->setIcon(copyGlyph);
        b->setIconSize(QSize(16, 16));
        b->setFont(Fonts::tahoma(13, true));
    }
    connect(m_copyRightToLeftButton, &QPushButton::clicked, this, &MainWindow::copyRightLegToLeft);
    connect(m_copyLeftToRightButton, &QPushButton::clicked, this, &MainWindow::copyLeftLegToRight);
    // "<=" is the window's cancel button: Escape runs it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // click() takes the same way as the mouse, so copyLeftLegToRight() still asks before the right
    // leg is overwritten.
    connect(escape, &QShortcut::activated, m_copyLeftToRightButton, [this] {
        if (m_copyLeftToRightButton->isEnabled())
            m_copyLeftToRightButton->click();
    });

    m_clearLeftButton = new QPushButton(legPanel);
    m_clearLeftButton->setObjectName(QStringLiteral("BitBtn2"));
    m_clearLeftButton->setGeometry(475, 9, 40, 40);
    m_clearLeftButton->setIcon(Pictures::icon(QStringLiteral(":/app/clearleg.png")));
    m_clearLeftButton->setIconSize(QSize(28, 28));
    connect(m_clearLeftButton, &QPushButton::clicked, this, &MainWindow::clearLeftLeg);
}

void MainWindow::buildOutputStrip()
{
    QFrame *outputPanel = bevelPanel(QStringLiteral("Panel3"), this, {4, 596, 923, 81});
    const QFont captionFont = Fonts::tahoma(12);

    m_clearAllButton = new PanelButton(QStringLiteral("Panel6"), QStringLiteral("Image4"), QStringLiteral("Label28"), outputPanel);
    m_clearAllButton->setGeometry(1, 1, 78, 73);
    // clearAll() sets the third of these colours again by value after a click, so a change here
    // has to be made there too.
    m_clearAllButton->setLook({QColor(240, 128, 128), QColor(255, 0, 0), QColor(255, 128, 128)});
    m_clearAllButton->setPicture(QStringLiteral(":/app/clear.png"), QRect(23, 6, 29, 31));
    m_clearAllButton->setCaption(QStringLiteral("ОЧИСТИТЬ ВСЁ"), QRect(5, 38, 63, 28), captionFont);
    connect(m_clearAllButton, &PanelButton::clicked, this, &MainWindow::clearAll);

    m_ceapView = new QPlainTextEdit(outputPanel);
    m_ceapView->setObjectName(QStringLiteral("Memo1"));
    m_ceapView->setGeometry(82, 2, 653, 72);
    // Text that cannot be edited can still be selected, which copyCodes() uses to highlight what
    // was copied. New text comes only from syncFromModel().
    m_ceapView->setReadOnly(true);
    m_ceapView->setAccessibleName(QStringLiteral("Коды CEAP правой и левой ноги"));
    m_ceapView->setFont(Fonts::pixelFont(QStringLiteral("Times New Roman"), 15, true));
    m_ceapView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ceapView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // long codes wrap onto more lines
    m_ceapView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_ceapView->setUndoRedoEnabled(false);
    QPalette pal = m_ceapView->palette();
    pal.setColor(QPalette::Base, kToolTipBackground);
    m_ceapView->setPalette(pal);

    m_copyButton = new PanelButton(QStringLiteral("Panel7"), QStringLiteral("Image5"), QStringLiteral("Label29"), outputPanel);
    m_copyButton->setGeometry(738, 1, 89, 73);
    // The pale green stands here as the first and third colour and is repeated in copyCodes().
    m_copyButton->setLook({QColor(152, 251, 152), QColor(0, 255, 0), QColor(152, 251, 152)});
    m_copyButton->setPicture(QStringLiteral(":/app/copy.png"), QRect(26, 6, 30, 31));
    m_copyButton->setCaption(QStringLiteral("КОПИРОВАТЬ CEAP"), QRect(4, 37, 78, 28), captionFont);
    connect(m_copyButton, &PanelButton::clicked, this, &MainWindow::copyCodes);

    m_diagnosisButton = new PanelButton(QStringLiteral("Panel5"), QStringLiteral("Image6"), QStringLiteral("Label8"), outputPanel);
    m_diagnosisButton->setGeometry(829, 2, 89, 73);
    m_diagnosisButton->setLook({QColor(166, 202, 240), QColor(0, 255, 255), QColor(166, 202, 240)});
    m_diagnosisButton->setPicture(QStringLiteral(":/app/diagnosis.png"), QRect(25, 4, 30, 32));
    m_diagnosisButton->setCaption(QStringLiteral("Клинический ДИАГНОЗ"), QRect(4, 37, 75, 28), captionFont);
    connect(m_diagnosisButton, &PanelButton::clicked, this, &MainWindow::showDiagnosis);
}

// Each row of the table makes an action and a flat button that triggers it, and the action emits
// one signal of this window. The window opens nothing itself; whoever is connected to the signal
// does.
void MainWindow::buildCommands()
{
    const struct {
        const char *action;
        const char16_t *caption;
        const char *button;
        QRect rect;
        void (MainWindow::*signal)();
    } commands[] = {
        {"Help", u"Помощь", "SpeedButton5", {85, 8, 53, 23}, &MainWindow::helpRequested},
        {"About", u"О программе", "SpeedButton2", {139, 8, 71, 23}, &MainWindow::aboutRequested},
        {"Choise", u"Наш выбор", "SpeedButton1", {210, 8, 65, 23}, &MainWindow::partnersRequested},
        {"Tessaval", u"Tessaval", "SpeedButton3", {135, 34, 71, 23}, &MainWindow::severityRequested},
        {"Statistic", u"Статистика", "SpeedButton4", {207, 34, 68, 23}, &MainWindow::statisticsRequested},
    };
    for (const auto &c : commands) {
        auto *action = new QAction(QString::fromUtf16(c.caption), this);
        action->setObjectName(QString::fromLatin1(c.action));
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(c.button));
        button->setText(action->text());
        button->setAutoRaise(true);
        button->setGeometry(c.rect);
        button->setFocusPolicy(Qt::TabFocus);
        // Copied out of the table, because the lambda runs long after the table, a local of this
        // function, has gone.
        const auto signal = c.signal;
        connect(action, &QAction::triggered, this, [this, signal] { emit(this->*signal)(); });
        if (signal == &MainWindow::severityRequested) {
            // Group of one with all-up not allowed: down at the first click, down for good.
            action->setCheckable(true);
            button->setCheckable(true);
            m_severityButton = button;
            // At a second click the button pops up by itself and trigger() unticks the action.
            // This handler ticks the action again at once, which presses the button down too. The
            // action still emits triggered after that, so severityRequested goes out at every
            // click and not only at the first.
            connect(action, &QAction::toggled, button, [button, action](bool on) {
                if (!on)
                    action->setChecked(true); // no way back up
                button->setChecked(true);
            });
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
        } else {
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
        }
    }
}

// Works in two passes: the first gives the tips of the table to their widgets, the second goes
// over all descendants, so tips set elsewhere, such as by installBanners, get the same line breaks
// and duration.
void MainWindow::applyToolTips()
{
    for (const ToolTip &h : kToolTips) {
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(h.control)))
            w->setToolTip(QString::fromUtf16(h.text));
    }
    // A "~" in a tool tip stands for a line break; every tool tip stays 25 seconds.
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *w : all) {
        QString tip = w->toolTip();
        if (tip.isEmpty())
            continue;
        if (tip.contains(QLatin1Char('~')))
            w->setToolTip(tip.replace(QLatin1Char('~'), QLatin1Char('\n')));
        w->setToolTipDuration(DesktopSetup::ToolTipDurationMs);
    }
}

void MainWindow::addShortcuts()
{
    // Keys no text field uses: the window's only text box is read-only.
    const struct {
        QKeySequence keys;
        // The widget whose tool tip announces the keys. It is used without a null check, so the
        // control must have been built, and for F1 be findable under its name, before
        // addShortcuts() runs.
        QWidget *control;
        std::function<void()> run;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), m_copyButton, [this] { m_copyButton->click(); }},
        {QKeySequence(Qt::Key_F1), findChild<QWidget *>(QStringLiteral("SpeedButton5")), [this] { emit helpRequested(); }},
        {QKeySequence(Qt::ALT | Qt::Key_1), m_rightLegButton, [this] { m_rightLegButton->click(); }},
        {QKeySequence(Qt::ALT | Qt::Key_2), m_leftLegButton, [this] { m_leftLegButton->click(); }},
    };
    for (const auto &s : shortcuts) {
        auto *shortcut = new QShortcut(s.keys, this);
        // The function is copied into the connection, so it stays valid after the local table is
        // gone. Those that call click() do nothing while the button is disabled, just as with the
        // mouse.
        connect(shortcut, &QShortcut::activated, this, s.run);
        Accessibility::addShortcutToToolTip(s.control, s.keys.toString(QKeySequence::NativeText));
        // applyToolTips() has passed over controls with an empty tip, so the duration is set here
        // for a tip that begins with the shortcut's text.
        s.control->setToolTipDuration(25000);
    }
}

void MainWindow::setReadingOrder()
{
    // The command labels, the banners on the top strip, the left column's sections top to bottom,
    // the right column's, the output strip left to right and the templates toggle at the right edge.
    QList<QWidget *> groups;
    for (const char *name : {"SpeedButton5", "SpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4"})
        groups.append(findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    // Taken by type and not by name, so the banners need no fixed object names. Label15 is of the
    // same type but belongs to the right column, where the next list places it.
    const QList<ClickLabel *> topLabels = findChildren<ClickLabel *>(Qt::FindDirectChildrenOnly);
    for (ClickLabel *label : topLabels)
        if (label->objectName() != QLatin1String("Label15"))
            groups.append(label);
    // A P panel not built yet is not found and enters the list as null; ensurePPanel() calls this
    // method again once the panel exists.
    for (const char *name : {"Panel8", "Panel9", "Panel10", "Panel11", "cbPn", "cbPLd", "pcPSection", "pnPrr", "pnPoo",
                             "pnPro", "Label15", "Panel15", "BitBtn1", "rbLegRight", "bbCopyRtoL", "bbCopyLtoR",
                             "rbLegLeft", "BitBtn2", "Panel3", "BitBtn3"})
        groups.append(findChild<QWidget *>(QString::fromLatin1(name)));
    Accessibility::setReadingOrder(groups);
}

void MainWindow::wireModel()
{
    // One signal stands for any change, without saying what changed. That is why syncFromModel()
    // goes through the whole state each time.
    connect(m_model, &CeapModel::changed, this, &MainWindow::syncFromModel);
}

// ---- view from the model ----------------------------------------------------------------------

void MainWindow::syncFromModel()
{
    const CeapModel &m = *m_model;
    // Has to come first: the loops below skip widgets that are null, so a newly chosen tab would
    // otherwise show no panel and its boxes would miss their states.
    ensurePPanel(m.currentTab());
    for (int i = 0; i < Ceap::ItemCount; ++i) {
        QAbstractButton *b = m_items[i];
        if (!b)
            continue; // a P tab not chosen yet
        const bool ticked = m.isTicked(i);
        // Only differences are written, so a click repaints the few widgets it concerns. The
        // blocker keeps setChecked() from sending toggled for a change that comes from the model
        // and not from the user.
        if (b->isChecked() != ticked) {
            const QSignalBlocker block(b);
            b->setChecked(ticked);
        }
        const bool enabled = m.isEnabled(i);
        if (b->isEnabled() != enabled)
            b->setEnabled(enabled);
        // Captions belong to the model too, so the text set when the button was built is only its
        // starting value.
        const QString caption = m.caption(i);
        if (b->text() != caption)
            b->setText(caption);
    }

    if (m_autoACheck->isChecked() != m.autoA()) {
        const QSignalBlocker block(m_autoACheck);
        m_autoACheck->setChecked(m.autoA());
    }
    // isHidden() tells the widget's own setting, while isVisible() is false for everything as long
    // as the window is not on the screen, as in the constructor's sync. The two values being equal
    // means a mismatch: hidden but wanted, or shown but not wanted. The panels and outlines below
    // are tested the same way.
    if (m_autoModeLabel->isHidden() == m.autoModeLabelVisible())
        m_autoModeLabel->setVisible(m.autoModeLabelVisible());
    if (m_c4Heading->isEnabled() != m.c4HeadingEnabled())
        m_c4Heading->setEnabled(m.c4HeadingEnabled());
    const bool headingsOn = m.pHeadingsEnabled();
    // Headings of tabs not built yet are null. A new panel's labels start enabled and are brought
    // in line here by the sync that had the panel built.
    for (QLabel *h : m_pHeadings)
        if (h && h->isEnabled() != headingsOn)
            h->setEnabled(headingsOn);

    for (int tab = 0; tab < 3; ++tab) {
        const int icon = m.tabIcon(tab);
        // The last value shown is remembered, so the tab bar is not given an icon, and laid out
        // anew, at every change of the model.
        if (m_tabIconShown[tab] != icon) {
            m_tabIconShown[tab] = icon;
            m_tabs->setTabIcon(tab, m_tabIcons[icon ? 1 : 0]);
        }
    }
    const int tab = m.currentTab();
    // After a click on a tab the bar already stands on it and nothing happens here. The indexes
    // differ when the model changed the tab by itself; the blocker then keeps that from being
    // reported back as a choice of the user.
    if (m_tabs->currentIndex() != tab) {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    // At most one panel stays visible. Going from tab 0 to tab 2, panel 0 is not hidden and not
    // wanted, so it is hidden, and panel 2 is then shown if it is still hidden.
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
    // Changing a font lays the button out again, so it is done only when the leg has changed. Each
    // button's present font is taken and only its weight altered, which keeps the size it has
    // after scaling.
    if (m_legShown != leg) {
        m_legShown = leg;
        QFont right = m_rightLegButton->font();
        right.setBold(leg == CeapModel::Right);
        m_rightLegButton->setFont(right);
        QFont left = m_leftLegButton->font();
        left.setBold(leg == CeapModel::Left);
        m_leftLegButton->setFont(left);
    }

    for (int o = 0; o < CeapModel::OutlineCount; ++o) {
        const bool visible = m.outlineVisible(CeapModel::Outline(o));
        if (m_outlines[o]->isHidden() == visible)
            m_outlines[o]->setVisible(visible);
    }

    // Compared with the remembered text and not with the view's, whose line ends differ. Leaving
    // the view alone when nothing changed also keeps the selection made by copyCodes() and the
    // scroll position.
    if (m.ceapText() != m_ceapTextShown) {
        m_ceapTextShown = m.ceapText();
        QString shown = m_ceapTextShown;
        // Only the view gets plain line feeds; m_ceapTextShown keeps the "\r\n" of the model for
        // the clipboard.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_ceapView->setPlainText(shown);
    }
}

// ---- user actions -----------------------------------------------------------------------------

void MainWindow::itemClicked(int index)
{
    // A radio button that is already ticked does nothing (Qt has just unticked it: tick it back).
    if (Ceap::radioGroup(index) >= 0 && m_model->isTicked(index)) {
        // The model still has the tick that the button has lost, so the sync finds the difference
        // and restores it. The model itself is not touched.
        syncFromModel();
        return;
    }
    // Qt has already flipped a check box by now, but the model has the last word: if it decides
    // otherwise, the sync that follows changed() corrects the box.
    m_model->click(index);
}

void MainWindow::legClicked(bool right)
{
    const CeapModel::Leg leg = right ? CeapModel::Right : CeapModel::Left;
    if (m_model->currentLeg() == leg) {
        // Both buttons are compared with the model separately, so the unticked button of the
        // current leg is ticked again without switching legs.
        syncFromModel();
        return;
    }
    m_model->switchLeg(leg);
}

void MainWindow::setNewVersionGate(std::function<void()> gate)
{
    // An empty function is replaced by one that does nothing, because calling an empty
    // std::function throws. This lets the actions below call m_gate() without a test.
    m_gate = gate ? std::move(gate) : std::function<void()>([] {});
}

void MainWindow::copyCodes()
{
    // The gate runs before the action and returns nothing, so it cannot call the action off.
    m_gate();
    m_copyButton->setColour(QColor(152, 251, 152));
    // The selection is only what the user sees. The clipboard is filled from m_ceapTextShown,
    // which has the model's "\r\n" line ends where the view has single line feeds.
    m_ceapView->selectAll();
    QGuiApplication::clipboard()->setText(m_ceapTextShown);
}

void MainWindow::showDiagnosis()
{
    m_gate();
    emit diagnosisRequested();
}

void MainWindow::clearAll()
{
    m_gate();
    // The colour is set before the model is cleared; the widgets themselves follow through
    // changed() and syncFromModel().
    m_clearAllButton->setColour(QColor(255, 128, 128));
    m_model->clearAll();
}

void MainWindow::clearRightLeg()
{
    // Clearing one leg asks no question and does not run the gate, unlike copying a leg onto the
    // other.
    m_model->clearRight();
}

void MainWindow::clearLeftLeg()
{
    m_model->clearLeft();
}

void MainWindow::copyRightLegToLeft()
{
    // The gate comes before the question, so it also runs when the user then declines. On a
    // refusal the model is left as it was.
    m_gate();
    if (!Dialogs::askConfirmation(this, QStringLiteral("Сейчас программа сделает ЛЕВУЮ ногу точь-в-точь КАК ПРАВАЯ. "
                                                       "Все данные, заполненные в левой ноге, будут удалены. "
                                                       "Вы уверены, что хотите это сделать?")))
        return;
    m_model->copyRightToLeft();
}

void MainWindow::copyLeftLegToRight()
{
    m_gate();
    if (!Dialogs::askConfirmation(this, QStringLiteral("Сейчас программа сделает ПРАВУЮ ногу точь-в-точь КАК ЛЕВАЯ. "
                                                       "Все данные, заполненные в правой ноге, будут удалены. "
                                                       "Вы уверены, что хотите это сделать?")))
        return;
    m_model->copyLeftToRight();
}

// ---- side windows -----------------------------------------------------------------------------

void MainWindow::setSideWindows(QWidget *partnerStrip, QWidget *templatesPanel)
{
    // Either pointer may be null, and the methods below test for it. A null templates panel can be
    // supplied later by the source given to setTemplatesPanelSource().
    m_partnerStrip = partnerStrip;
    m_templatesPanel = templatesPanel;
    if (templatesPanel) {
        // Escape on the templates panel brings the keyboard back to the toggle.
        auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), templatesPanel);
        connect(back, &QShortcut::activated, this, [this] {
            // The toggle gets key presses only while this window is the active one, so the window
            // is activated along with setting the focus.
            activateWindow();
            m_templatesToggle->setFocus(Qt::TabFocusReason);
        });
    }
}

void MainWindow::setTemplatesPanelSource(std::function<QWidget *()> source)
{
    // Kept until the panel is first wanted, so that the cost of building it is not paid at the
    // start.
    m_templatesPanelSource = std::move(source);
}

void MainWindow::placeTemplatesPanel()
{
    // There is nothing to place before the first opening; carrySideWindows() also comes here while
    // the panel does not exist.
    if (!m_templatesPanel)
        return;
    const QRect main = frameGeometry();
    // Both positions include the window frame. The panel overlaps this window by two pixels: with
    // left 100 and width 969 the last own pixel is 1068 and the panel starts at 1067.
    m_templatesPanel->move(main.left() + main.width() - 2, main.top() + 1);
    // The outer height is main height - 4; resize() works on the inside, and the panel's maximum
    // height still applies.
    const int border = m_templatesPanel->frameGeometry().height() - m_templatesPanel->height();
    // The border is the part of the panel's height taken by its frame. With this window 710 high
    // and a border of 30 the inside becomes 710 - 4 - 30 = 676.
    m_templatesPanel->resize(m_templatesPanel->width(), main.height() - 4 - border);
}

void MainWindow::toggleTemplatesPanel()
{
    if (!m_templatesPanel && m_templatesPanelSource) {
        m_templatesPanel = m_templatesPanelSource();
        // The source is asked once, even if it returned null, and dropping it releases whatever it
        // had captured.
        m_templatesPanelSource = nullptr;
    }
    m_docking.carrySideWindows();
    // Placed before it is shown, so the panel does not appear somewhere else first and then jump.
    placeTemplatesPanel();
    // The flag decides, not the panel's visibility, so the caption changes in step with the clicks
    // even when there is no panel.
    if (m_templatesShown) {
        m_templatesShown = false;
        m_templatesToggle->setText(templatesShowCaption());
        m_templatesToggle->setAccessibleName(VerticalCaptionButton::phrase(templatesShowCaption()));
        if (m_templatesPanel)
            m_templatesPanel->hide();
    } else {
        m_templatesShown = true;
        m_templatesToggle->setText(templatesHideCaption());
        m_templatesToggle->setAccessibleName(VerticalCaptionButton::phrase(templatesHideCaption()));
        if (m_templatesPanel) {
            m_templatesPanel->show();
            // Opened from the keyboard, the panel takes the keyboard: Tab then walks its lists.
            if (m_templatesToggle->hasFocus())
                m_templatesPanel->activateWindow();
        }
    }
}

void MainWindow::carrySideWindows()
{
    // Until m_docking says that the side windows are carried, moving this window leaves them where
    // they are.
    if (!m_docking.carriesSideWindows())
        return;
    const QRect main = frameGeometry();
    // The strip's right edge meets this window's left edge: with left 300 and a strip 200 wide it
    // starts at 100 and covers x 100 to 299. Its height on the screen follows the offset kept in
    // m_docking.
    if (m_partnerStrip)
        m_partnerStrip->move(main.left() - m_partnerStrip->frameGeometry().width(),
                             main.top() + m_docking.partnerStripOffset());
    placeTemplatesPanel();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Move events keep coming while the window is dragged, so the side windows follow it during
    // the drag and not just at its end.
    carrySideWindows();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Accepted without a question. The exit call below only makes the event loop return, so main()
    // still goes on to destroyWindows(); without it an open side window could keep the loop
    // running.
    event->accept();
    // Closing the main window ends the program and with it every other window.
    QCoreApplication::exit(0);
}
