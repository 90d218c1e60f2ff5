// The main window driven through its real controls.

#include "ceap/ceapcatalogue.h"
#include "ceap/ceapmodel.h"
#include "ceap/mainwindow.h"
#include "ceap/mainwindowwidgets.h"
#include "common/fonts.h"
#include "common/panelbutton.h"

#include <QAbstractButton> // before modal.h, which uses it
#include "testutil/modal.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Drives the real main window with synthesised mouse and key events and compares what its
// controls, model and clipboard then hold with expected code lines, colours and geometry. A test
// builds its own window, mostly through a helper that fixes the date and waits until the window is
// exposed, then finds controls by object name and clicks them. The clicks change the model, and
// the checks read the result back both from the model and from the widgets, so a break in either
// direction shows. Tests with several cases take their rows from the function of the same name
// ending in _data. The clipboard outlives a single test, so those that check it first put a known
// text there.
const QString kDate = QStringLiteral("05.07.2021");

// Returns null when the window isn't exposed in time, so callers have to check the result before
// using it. A hidden window would also fail the visibility check in clickOn.
std::unique_ptr<MainWindow> makeMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    // The code lines end in a date, so a fixed source makes the expected texts independent of the
    // day the test runs. Lines built in the constructor may carry another date, hence the rebuild
    // right after; without it the first comparison could fail before any click.
    window->model()->setDateSource([] { return kDate; });
    window->model()->rebuildOutput();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// Searches the whole tree below the window, not just direct children, and gives null when no
// widget has both the name and the type T. A panel that is built on first use is therefore null
// until its tab has been chosen.
template <class T = QWidget>
T *child(const QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// A click as the user makes it, near the left edge of the control (on the box of a check box).
void clickOn(QWidget *w)
{
    // A failed QVERIFY2 leaves just this helper, not the test that called it. The caller runs on
    // after the failure, so a loop of clicks has to ask QTest::currentTestFailed() itself if it
    // should stop.
    QVERIFY2(w, "no such control");
    QVERIFY2(w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" is not visible")));
    // Six pixels from the left at half height lands on the indicator of a check box or radio
    // button; the middle of a wide control might lie beyond the end of its text.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// Runs one step of a click script: a control's name, or "tab:N" for the P tab N.
void step(MainWindow *window, const QString &s)
{
    // The four characters of the prefix are cut off and the rest is read as a zero-based index, so
    // "tab:2" clicks the centre of the third tab. Anything without the prefix is taken as an
    // object name, and an unknown name fails in clickOn.
    if (s.startsWith(QStringLiteral("tab:"))) {
        auto *tabs = child<QTabBar>(window, "pTabs");
        const int tab = s.mid(4).toInt();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        return;
    }
    clickOn(window->findChild<QWidget *>(s));
}

// The tool tip of `w` asked for, as the pointer resting on it does.
void showToolTip(QWidget *w)
{
    // Sending the event directly runs the tool tip handling at once, with no waiting for a hover
    // timer and no need for the real pointer to be over the widget. The event carries the position
    // twice, in widget and in screen coordinates.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(w, &tip);
}

// For example, side "Dxt" and body "C E A P L" give "Dxt: C E A P L-05.07.2021". There is no blank
// before the hyphen and no line end after the date.
QString line(const QString &side, const QString &body)
{
    return side + QStringLiteral(": ") + body + QStringLiteral("-") + kDate;
}

// The code lines of both legs, as the window shows them.
QString bothLegs(const QString &right, const QString &left)
{
    // The right leg comes first and CR LF stands between the two lines, not after the second. That
    // is the form ceapText() and the clipboard have; the text view reports a bare LF, so
    // comparisons with it replace the pair first.
    return line(QStringLiteral("Dxt"), right) + QStringLiteral("\r\n") + line(QStringLiteral("Sin"), left);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here, so a test that isn't listed as a slot isn't run. A slot ending in _data is called first
// and its rows are fed one by one to the slot it is named after.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void verticalString_data();
    void verticalString();
    void startState();
    void designPlaces_data();
    void designPlaces();
    void clicksReachTheCodeLines_data();
    void clicksReachTheCodeLines();
    void legSwitchShowsEachLeg();
    void twinLockedAndOutlinesFollow();
    void templateAppliesToCurrentLeg();
    void copyCommandPutsCodeLinesOnClipboard_data();
    void copyCommandPutsCodeLinesOnClipboard();
    void diagnosisFromAnyPartOfItsButton_data();
    void diagnosisFromAnyPartOfItsButton();
    void gateRunsFirst_data();
    void gateRunsFirst();
    void legCopyAsksFirst_data();
    void legCopyAsksFirst();
    void clearButtons_data();
    void clearButtons();
    void bannersGetTheWindowsToolTipRules();
    void closingEndsTheEventLoop();
    void templatesToggleCaptions();
    void sideWindowsFollowOnlyOnceAllowed();
    void templatesPanelKeepsItsMaximumHeight();
    void mainWindowReturnsWhenThePanelHides_data();
    void mainWindowReturnsWhenThePanelHides();
    void sideWindowsGoneFirst();
    void commandButtons_data();
    void commandButtons();
    void severityButtonStaysDown();
    void toolTipsBreakLines_data();
    void toolTipsBreakLines();
};

void TestMainWindow::initTestCase()
{
    // Qt Test calls initTestCase once before the first test, so the design fonts are known to the
    // application before any window is laid out with them.
    Fonts::registerDesignFonts();
}

// ---- vertical text ----------------------------------------------------------------------------

void TestMainWindow::verticalString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vertical");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one character") << QStringLiteral("a") << QStringLiteral("a");
    // The separator is LF then CR, the reverse of the usual line end, and stands between
    // characters, not at the ends. A text of n characters thus becomes n + 2(n - 1) long: the
    // three of " П " become seven.
    QTest::newRow("two: LF then CR") << QStringLiteral("ab") << QStringLiteral("a\n\rb");
    QTest::newRow("blanks count") << QStringLiteral(" П ") << QStringLiteral(" \n\rП\n\r ");
}

void TestMainWindow::verticalString()
{
    QFETCH(QString, text);
    QFETCH(QString, vertical);
    // The leading :: is needed because the test slot has the same name and would otherwise hide
    // the free function under test.
    QCOMPARE(::verticalString(text), vertical);
}

// ---- start ------------------------------------------------------------------------------------

void TestMainWindow::startState()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ormeta, версия 2.2"));
    QCOMPARE(window->size(), QSize(963, 679)); // the test screen is below the scaling threshold
    // Equal minimum and maximum sizes mean the user can't resize the window; the missing maximise
    // button goes with that.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(window->ceapText(), bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C E A P L")));
    QCOMPARE(child<QPlainTextEdit>(window.get(), "codeView")->toPlainText(),
             bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C E A P L")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(child<QPlainTextEdit>(window.get(), "codeView")->isReadOnly());

    // The outlines mark what has no choice yet, so on an empty window they are all shown. Later
    // tests rely on this start when they check that a choice hides one of them.
    for (const char *outline : {"cOutline", "symptomsOutline", "eOutline", "aOutline", "pOutline", "lOutline", "rightLegOutline", "leftLegOutline"})
        QVERIFY2(child(window.get(), outline)->isVisible(), outline);
    QVERIFY(child<QCheckBox>(window.get(), "autoACheck")->isChecked());
    QVERIFY(child(window.get(), "autoModeLabel")->isVisible());
    // With the automatic mode on, the A boxes are set from the P choices and are closed to the
    // user. A click script that wants to tick one has to click autoACheck first.
    for (const char *a : {"cbAn", "cbAs", "cbAd", "cbAp"})
        QVERIFY2(!child(window.get(), a)->isEnabled(), a);
    QVERIFY(child(window.get(), "pnPrr")->isVisible());
    for (const char *hidden : {"pnPoo", "pnPro"}) {
        // A null pointer is as good as a hidden panel here, since the panels of tabs not yet
        // chosen need not exist. The plain QVERIFY on child() used for the first panel would crash
        // for these two.
        auto *p = window->findChild<QWidget *>(QLatin1String(hidden)); // built when first chosen
        QVERIFY2(!p || !p->isVisible(), hidden);
    }
    // The P columns: superficial and perforator veins at 6, deep veins at 239, the perforator
    // heading 150 from the top, its two veins below it and the other superficial ones above;
    // each tab shows its own panel only.
    const QStringList panels{QStringLiteral("pnPrr"), QStringLiteral("pnPoo"), QStringLiteral("pnPro")};
    // The tabs are visited in the order of `panels`, so index 0 is pnPrr, 1 is pnPoo and 2 is
    // pnPro. Choosing a tab also builds its panel, which is why the panel is looked up after the
    // step and not before the loop.
    for (int tab = 0; tab < 3; ++tab) {
        step(window.get(), QStringLiteral("tab:%1").arg(tab));
        QWidget *p = child(window.get(), qPrintable(panels[tab]));
        QVERIFY(p->isVisible());
        for (int other = 0; other < 3; ++other) {
            auto *o = window->findChild<QWidget *>(panels[other]);
            // As the loop goes on, panels visited earlier exist but must be hidden, while later
            // ones may still be null. Both cases pass; a second visible panel doesn't.
            QVERIFY(other == tab || !o || !o->isVisible());
        }
        for (QCheckBox *box : p->findChildren<QCheckBox *>()) {
            const int index = Ceap::indexOf(box->objectName());
            // indexOf gives a negative number for a name that isn't in the catalogue. The check
            // has to come before the index is used in items(), and it also proves that each box on
            // the panel belongs to a catalogue entry through its object name.
            QVERIFY2(index >= 0, qPrintable(box->objectName()));
            const Ceap::PGroup group = Ceap::items()[index].group;
            // The x position alone separates the deep veins from the other two groups. Superficial
            // and perforator boxes share the column at 6, so they are told apart by lying above or
            // below the heading at 150.
            QCOMPARE(box->x(), group == Ceap::PGroup::Deep ? 239 : 6);
            if (group == Ceap::PGroup::Superficial)
                QVERIFY(box->y() < 150);
            if (group == Ceap::PGroup::Perforator)
                QVERIFY(box->y() > 150);
        }
        // The count guards the loop above, which would pass without checking anything on a panel
        // with no boxes.
        QCOMPARE(p->findChildren<QCheckBox *>().size(), 25);
    }
    step(window.get(), QStringLiteral("tab:0"));
    QCOMPARE(child(window.get(), "pr.perforatorHeading")->y(), 150);
    QVERIFY(child<QRadioButton>(window.get(), "rightLegButton")->isChecked());
    QVERIFY(child(window.get(), "rightLegButton")->font().bold());
    QVERIFY(!child(window.get(), "leftLegButton")->font().bold());
    // This form has neither the side nor the date, so it is what the code line holds between "Dxt:
    // " and the hyphen.
    QCOMPARE(window->model()->currentCodeWithoutDate(), QStringLiteral("C E A P L"));
    QVERIFY(window->findChildren<QLineEdit *>().isEmpty()); // no hidden text fields
    QVERIFY(!window->templatesPanelShown());
    QCOMPARE(child<PanelButton>(window.get(), "clearAllButton")->colour(), QColor(240, 128, 128));
    QCOMPARE(child<PanelButton>(window.get(), "copyButton")->colour(), QColor(152, 251, 152));
    QCOMPARE(child<PanelButton>(window.get(), "diagnosisButton")->colour(), QColor(166, 202, 240));
}

void TestMainWindow::bannersGetTheWindowsToolTipRules()
{
    QSize seenSize;
    // The constructor takes a callback that receives the main window and may add its own widgets
    // to it. It runs during construction, so `seenSize` is filled by the time the next statement
    // reads it.
    MainWindow window([&seenSize](QWidget *main) {
        seenSize = main->size();
        auto *banner = new QLabel(QStringLiteral("ЖМИТЕ СЮДА!"), main);
        banner->setObjectName(QStringLiteral("Label12"));
        banner->setGeometry(362, 48, 80, 14);
        banner->setToolTip(QStringLiteral("https://example.org/~a~b"));
    });
    QCOMPARE(seenSize, QSize(963, 679)); // installed at design size, before any scaling
    auto *banner = child<QLabel>(&window, "Label12");
    QVERIFY(banner);
    // Each tilde of the hint has become a line break, although the label was added by the callback
    // and not by the window itself. The conversion must therefore run after the callback; done
    // earlier, it would miss the banner.
    QCOMPARE(banner->toolTip(), QStringLiteral("https://example.org/\na\nb"));
    showToolTip(banner);
    // The duration is in milliseconds, so the tip stays for 25 seconds. It is read after a tool
    // tip event has been sent, because the window may set it as late as that.
    QCOMPARE(banner->toolTipDuration(), 25000);
}

void TestMainWindow::closingEndsTheEventLoop()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    // By Qt's default the application quits when the last visible window closes. This second
    // window stays open, so exec() can return 0 only if closing the main window ends the loop by
    // itself.
    QWidget other;
    other.show();
    // A zero timer fires once the event loop is running. Closing the window before exec() would
    // ask a loop to end that hasn't started yet, and exec() would then wait for the timer below.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    // If the loop doesn't end on its own, this one ends it after ten seconds with code 1, so the
    // comparison with 0 fails instead of the test hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // safety net
    QCOMPARE(QCoreApplication::exec(), 0); // the other window being open does not keep it going
}

// Places are x, y, width and height relative to the named parent, not to the window. The code view
// at (82, 2) in the output strip at (4, 596) thus stands at (86, 598) in the window. Moving a
// parent changes one row and leaves those of its children as they are.
void TestMainWindow::designPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::newRow("C frame") << "cOutline" << "mainWindow" << QRect(3, 74, 401, 221);
    QTest::newRow("E frame") << "eOutline" << "mainWindow" << QRect(3, 365, 402, 114);
    QTest::newRow("P frame") << "pOutline" << "mainWindow" << QRect(408, 74, 520, 362);
    QTest::newRow("C panel") << "Panel8" << "mainWindow" << QRect(4, 86, 399, 208);
    QTest::newRow("P panel") << "Panel12" << "mainWindow" << QRect(409, 85, 518, 350);
    QTest::newRow("L panel") << "Panel15" << "mainWindow" << QRect(409, 458, 518, 71);
    QTest::newRow("Pr,o items") << "pnPro" << "Panel12" << QRect(3, 55, 499, 292);
    QTest::newRow("right leg frame") << "rightLegOutline" << "legSwitch" << QRect(43, 11, 189, 34);
    QTest::newRow("left leg frame") << "leftLegOutline" << "legSwitch" << QRect(285, 11, 184, 34);
    QTest::newRow("output strip") << "outputStrip" << "mainWindow" << QRect(4, 596, 923, 81);
    QTest::newRow("clear button") << "clearAllButton" << "outputStrip" << QRect(1, 1, 78, 73);
    QTest::newRow("code lines") << "codeView" << "outputStrip" << QRect(82, 2, 653, 72);
    QTest::newRow("copy button") << "copyButton" << "outputStrip" << QRect(738, 1, 89, 73);
    QTest::newRow("copy caption") << "copyCaption" << "copyButton" << QRect(4, 37, 78, 30); // two lines of 12 px
    QTest::newRow("diagnosis button") << "diagnosisButton" << "outputStrip" << QRect(829, 2, 89, 73);
    QTest::newRow("templates toggle") << "templatesToggle" << "mainWindow" << QRect(930, 6, 31, 671);
    QTest::newRow("logo") << "logo" << "mainWindow" << QRect(0, 0, 65, 65);
}

// Where the design puts the controls (the test screen is below the scaling threshold).
void TestMainWindow::designPlaces()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    auto window = makeMainWindow();
    QVERIFY(window);
    if (control == QLatin1String("pnPro"))
        step(window.get(), QStringLiteral("tab:2")); // the tab's panel is there once chosen
    QWidget *w = window->findChild<QWidget *>(control);
    QVERIFY(w);
    // The parent is compared before the geometry because the same numbers under another parent
    // would mean another place on the screen.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), place);
}

// ---- coding through the controls --------------------------------------------------------------

void TestMainWindow::clicksReachTheCodeLines_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("rightString");

    // No A box is clicked here: ticking cbPrGSVa makes the automatic mode tick cbAs, which gives
    // "As" in the code and Panel11@cbAs in the string.
    QTest::newRow("typical right leg")
        << QStringList{"cbC2", "rbCS", "cbEp", "cbPrGSVa", "RadioButton4"} << QStringLiteral("C2,S Ep As Pr:GSVa LII")
        << QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp Panel11@cbAs "
                          "Panel15@RadioButton4 ");
    QTest::newRow("token order, not click order")
        << QStringList{"RadioButton4", "cbPn", "cbC2", "rbCS"} << QStringLiteral("C2,S E An Pn LII")
        << QStringLiteral("Panel12@cbPn Panel8@cbC2 Panel9@rbCS Panel11@cbAn Panel15@RadioButton4 ");
    // Both ticks stay in the selection string while the code shows C0 alone, so the code is more
    // than a list of the ticks. The next row differs: there the earlier tick is really removed and
    // cbEs is gone from the string.
    QTest::newRow("C0 hides a ticked C2") << QStringList{"cbC2", "cbC0"} << QStringLiteral("C0 E A P L")
                                           << QStringLiteral("Panel8@cbC2 Panel8@cbC0 ");
    QTest::newRow("Esi unticks Es") << QStringList{"cbEs", "cbEsi"} << QStringLiteral("C Esi A P L")
                                     << QStringLiteral("Panel10@cbEsi ");
    QTest::newRow("Po tab item") << QStringList{"tab:1", "CheckBox17"} << QStringLiteral("C E Ad P o:FV L")
                                  << QStringLiteral("pnPoo@CheckBox17 SectionP Panel12 Panel11@cbAd ");
    // LII is chosen first on purpose, to show that cbPLd replaces an existing L choice with LI
    // (RadioButton3) and doesn't just fill an empty one. It also ticks As and puts "(?)" behind
    // both A and P.
    QTest::newRow("(?) ticks LI") << QStringList{"RadioButton4", "cbPLd"} << QStringLiteral("C E As,(?) P(?) LI")
                                   << QStringLiteral("Panel12@cbPLd Panel11@cbAs Panel15@RadioButton3 ");
    QTest::newRow("ticked radio clicked again stays ticked")
        << QStringList{"rbCA", "rbCA"} << QStringLiteral("CA E A P L") << QStringLiteral("Panel9@rbCA ");
    QTest::newRow("radio group: the other one unticks")
        << QStringList{"rbCA", "rbCS"} << QStringLiteral("CS E A P L") << QStringLiteral("Panel9@rbCS ");
    // Switching the automatic mode off frees the A boxes. An then outranks the Ap ticked before
    // it, which stays in the string but leaves the code, and the last click on cbAd leaves no tick
    // at all. The string lists cbAn before cbAp, against the order of the clicks.
    QTest::newRow("manual A mode") << QStringList{"autoACheck", "cbAp", "cbAn", "cbAd"} << QStringLiteral("C E An P L")
                                    << QStringLiteral("Panel11@cbAn Panel11@cbAp ");
}

void TestMainWindow::clicksReachTheCodeLines()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, right);
    QFETCH(QString, rightString);
    auto window = makeMainWindow();
    QVERIFY(window);
    for (const QString &s : clicks) {
        step(window.get(), s);
        // A failure inside step() returns from the helper alone. Without this check the script
        // would go on clicking and the later comparisons would report follow-on errors.
        if (QTest::currentTestFailed())
            return;
    }
    // The left leg is expected to be empty in each row, so a click that reached both legs would
    // fail here.
    QCOMPARE(window->ceapText(), bothLegs(right, QStringLiteral("C E A P L")));
    QCOMPARE(child<QPlainTextEdit>(window.get(), "codeView")->toPlainText(), window->ceapText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(window->model()->rightSelection(), rightString);
    QCOMPARE(window->model()->currentSelection(), rightString);
    QCOMPARE(window->model()->currentCodeWithoutDate(), right);
    // The screen shows exactly the model's ticks.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        // The severity button is checkable but is a command, not a coding choice, so it has no
        // entry in the selection string.
        if (!b->isCheckable() || b->objectName() == QStringLiteral("severityButton"))
            continue;
        // The blank that ends an entry is part of the search. Without it "cbEs" would be found
        // inside "Panel10@cbEsi " and cbEs would be expected to be ticked when it isn't.
        const bool inString = rightString.contains(b->objectName() + QLatin1Char(' '));
        // The automatic mode box and the two leg buttons are checkable too, but they say how and
        // for which leg the coding is done. They don't appear in the string, so comparing them
        // with it would fail while they are ticked.
        if (b->objectName() == QStringLiteral("autoACheck") || b->objectName().endsWith(QStringLiteral("LegButton")))
            continue;
        QVERIFY2(b->isChecked() == inString, qPrintable(b->objectName()));
    }
}

void TestMainWindow::legSwitchShowsEachLeg()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    // One set of controls serves both legs, so this pointer stays good over the switches below;
    // what changes is which leg's ticks the box shows.
    auto *c2 = child<QCheckBox>(window.get(), "cbC2");
    clickOn(c2);
    clickOn(child(window.get(), "leftLegButton"));
    QVERIFY(child<QRadioButton>(window.get(), "leftLegButton")->isChecked());
    QVERIFY(!child<QRadioButton>(window.get(), "rightLegButton")->isChecked());
    QVERIFY(child(window.get(), "leftLegButton")->font().bold());
    QVERIFY(!child(window.get(), "rightLegButton")->font().bold());
    QVERIFY(!c2->isChecked());
    QVERIFY(child(window.get(), "cOutline")->isVisible()); // the left leg has no C yet

    clickOn(child(window.get(), "cbC3"));
    QCOMPARE(window->ceapText(), bothLegs(QStringLiteral("C2 E A P L"), QStringLiteral("C3 E A P L")));

    clickOn(child(window.get(), "leftLegButton")); // already the current leg: nothing changes
    QVERIFY(child<QRadioButton>(window.get(), "leftLegButton")->isChecked());

    // Going back has to restore the right leg from the model: C2 ticked again, the C3 of the left
    // leg not shown, and the C outline hidden because this leg has a C class.
    clickOn(child(window.get(), "rightLegButton"));
    QVERIFY(c2->isChecked());
    QVERIFY(!child<QCheckBox>(window.get(), "cbC3")->isChecked());
    QVERIFY(!child(window.get(), "cOutline")->isVisible());
    QVERIFY(child(window.get(), "rightLegButton")->font().bold());
}

void TestMainWindow::twinLockedAndOutlinesFollow()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    auto *tabs = child<QTabBar>(window.get(), "pTabs");
    // Equal cache keys mean the same icon data. The key of a tab without choices is kept as the
    // reference, which works for tab 0 as well because empty tabs share one icon.
    const qint64 emptyIcon = tabs->tabIcon(1).cacheKey();
    clickOn(child(window.get(), "cbPrGSVa"));

    // the twins on the Po and Pr,o tabs, as the user sees them on choosing those tabs
    const struct {
        const char *tab;
        // The same vein appears on each P tab under another object name. Ticking it on the Pr tab
        // locks the other two: they are disabled but not ticked, and their text gets the prefix
        // "Pr: " to show where the choice was made.
        const char *name;
    } twins[] = {{"tab:1", "CheckBox3"}, {"tab:2", "CheckBox53"}};
    for (const auto &twin : twins) {
        step(window.get(), QString::fromLatin1(twin.tab));
        auto *box = child<QCheckBox>(window.get(), twin.name);
        QVERIFY2(box && box->isVisible(), twin.name);
        QVERIFY2(!box->isEnabled(), twin.name);
        QVERIFY2(!box->isChecked(), twin.name);
        QCOMPARE(box->text(), QStringLiteral("Pr: GSVa - БПВ выше колена"));
    }
    step(window.get(), QStringLiteral("tab:0"));
    QVERIFY(child<QCheckBox>(window.get(), "cbAs")->isChecked());
    QVERIFY(tabs->tabIcon(0).cacheKey() != emptyIcon);
    QCOMPARE(tabs->tabIcon(1).cacheKey(), emptyIcon);
    // One click satisfies two sections: P through the box itself and A through the As that the
    // automatic mode ticks. C has no choice yet, so its outline stays.
    QVERIFY(!child(window.get(), "pOutline")->isVisible());
    QVERIFY(!child(window.get(), "aOutline")->isVisible());
    QVERIFY(child(window.get(), "cOutline")->isVisible());
    QVERIFY(child(window.get(), "rightLegOutline")->isVisible());

    step(window.get(), QStringLiteral("tab:2"));
    QVERIFY(child(window.get(), "pnPro")->isVisible());
    QVERIFY(!child(window.get(), "pnPrr")->isVisible());
    QCOMPARE(tabs->currentIndex(), 2);

    // clickOn demands a visible control, and cbPrGSVa is on the first tab while the third is
    // showing. The step back has to come before the click that unticks it.
    step(window.get(), QStringLiteral("tab:0"));
    clickOn(child(window.get(), "cbPrGSVa"));
    // The twins' panels are hidden now but were built when their tabs were chosen above, so the
    // boxes can be found without another tab click. Unticking the source must unlock them and take
    // the prefix off the text.
    for (const auto &twin : twins) {
        auto *box = child<QCheckBox>(window.get(), twin.name);
        QVERIFY2(box->isEnabled(), twin.name);
        QCOMPARE(box->text(), QStringLiteral("GSVa - БПВ выше колена"));
    }
    QCOMPARE(tabs->tabIcon(0).cacheKey(), emptyIcon);
    QVERIFY(child(window.get(), "pOutline")->isVisible());
    QVERIFY(child(window.get(), "aOutline")->isVisible());

    // Pn greys every P item and the group headings; (?) in turn unticks Pn.
    clickOn(child(window.get(), "cbPn"));
    QVERIFY(!child(window.get(), "cbPrGSVa")->isEnabled());
    // This box and the pro. heading below can be looked up because the earlier part of the test
    // has already opened the second and third tabs. In a fresh window the lookup could give null.
    QVERIFY(!child(window.get(), "CheckBox60")->isEnabled());
    for (const char *h : {"pr.superficialHeading", "pr.perforatorHeading", "pr.deepHeading", "pro.deepHeading"})
        QVERIFY2(!child(window.get(), h)->isEnabled(), h);
    // cbPLd remains clickable while Pn is ticked, unlike the single veins. The click swaps one for
    // the other and brings LI with it.
    clickOn(child(window.get(), "cbPLd"));
    QVERIFY(!child<QCheckBox>(window.get(), "cbPn")->isChecked());
    QVERIFY(child<QRadioButton>(window.get(), "RadioButton3")->isChecked());

    // C0 greys the C4 sub-heading with the other classes.
    clickOn(child(window.get(), "cbC0"));
    QVERIFY(!child(window.get(), "c4Heading")->isEnabled());
    QVERIFY(!child(window.get(), "cbC4a")->isEnabled());

    // Switching the automatic mode off hides its label and frees the A boxes.
    clickOn(child(window.get(), "autoACheck"));
    QVERIFY(!child(window.get(), "autoModeLabel")->isVisible());
    QVERIFY(child(window.get(), "cbAd")->isEnabled());
}

void TestMainWindow::templateAppliesToCurrentLeg()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    clickOn(child(window.get(), "leftLegButton"));
    // A template has the same form as a selection string, including the blank after the last
    // entry. It is applied to the left leg because that one was made current first, and reading
    // the selection back gives the same string.
    window->model()->applyTemplate(QStringLiteral("Panel8@cbC2 Panel10@cbEp "));
    QVERIFY(child<QCheckBox>(window.get(), "cbC2")->isChecked());
    QVERIFY(child<QCheckBox>(window.get(), "cbEp")->isChecked());
    QCOMPARE(window->ceapText(), bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C2 Ep A P L")));
    QCOMPARE(window->model()->currentSelection(), QStringLiteral("Panel8@cbC2 Panel10@cbEp "));
}

// ---- output commands --------------------------------------------------------------------------

void TestMainWindow::copyCommandPutsCodeLinesOnClipboard_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty legs, button") << QStringLiteral("copyButton") << QStringList{}
                                        << bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C E A P L"));
    QTest::newRow("caption label") << QStringLiteral("copyCaption") << QStringList{"cbC3"}
                                   << bothLegs(QStringLiteral("C3 E A P L"), QStringLiteral("C E A P L"));
    QTest::newRow("picture") << QStringLiteral("copyPicture") << QStringList{"cbC3", "leftLegButton", "cbC1"}
                             << bothLegs(QStringLiteral("C3 E A P L"), QStringLiteral("C1 E A P L"));
}

void TestMainWindow::copyCommandPutsCodeLinesOnClipboard()
{
    QFETCH(QString, target);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    auto window = makeMainWindow();
    QVERIFY(window);
    for (const QString &s : clicks)
        step(window.get(), s);
    // The known text makes sure that a match below comes from this click and not from an earlier
    // row; two rows could otherwise leave the same code lines behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    auto *panel7 = child<PanelButton>(window.get(), "copyButton");
    // Black is a colour the button doesn't use, so finding the pale green again proves that the
    // command set it. Without this the check would pass on the start colour alone.
    panel7->setColour(Qt::black);

    QWidget *w = window->findChild<QWidget *>(target);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());

    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(panel7->colour(), QColor(152, 251, 152));
    auto *view = child<QPlainTextEdit>(window.get(), "codeView");
    // Lengths are compared and not the texts, because selectedText() has U+2029 where
    // toPlainText() has a line feed. Each is one character, so equal sizes mean the whole text is
    // selected.
    QCOMPARE(view->textCursor().selectedText().size(), view->toPlainText().size()); // all of it stays selected
}

void TestMainWindow::diagnosisFromAnyPartOfItsButton_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QColor>("colour"); // the press look belongs to the panel and its picture only
    // Panel and picture turn the button to (0, 255, 255), and it keeps that colour after the
    // click. The caption starts the command without touching the colour, so (166, 202, 240) from
    // the start remains.
    QTest::newRow("panel") << QStringLiteral("diagnosisButton") << QColor(0, 255, 255);
    QTest::newRow("picture") << QStringLiteral("diagnosisPicture") << QColor(0, 255, 255);
    QTest::newRow("caption") << QStringLiteral("diagnosisCaption") << QColor(166, 202, 240);
}

void TestMainWindow::diagnosisFromAnyPartOfItsButton()
{
    QFETCH(QString, target);
    QFETCH(QColor, colour);
    auto window = makeMainWindow();
    QVERIFY(window);
    QSignalSpy spy(window.get(), &MainWindow::diagnosisRequested);
    QWidget *w = window->findChild<QWidget *>(target);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    // Exactly one signal is expected, so a click on a child that was handled both there and by the
    // button below it would fail.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(child<PanelButton>(window.get(), "diagnosisButton")->colour(), colour); // no release handler
}

// The gate is the outputCommandStarts signal. A row names what can be observed at the moment it is
// emitted and what can be observed once the command is done; if the command did its work first,
// both would be the same.
void TestMainWindow::gateRunsFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before"); // what the gate saw
    QTest::addColumn<QString>("after");  // what the command did afterwards
    QTest::newRow("copy") << QStringLiteral("copyButton") << QStringLiteral("clipboard old") << QStringLiteral("clipboard new");
    QTest::newRow("clear all") << QStringLiteral("clearAllButton") << QStringLiteral("right ticked") << QStringLiteral("right empty");
    QTest::newRow("diagnosis") << QStringLiteral("diagnosisButton") << QStringLiteral("no diagnosis") << QStringLiteral("diagnosis");
    QTest::newRow("copy right to left") << QStringLiteral("copyRightToLeftButton") << QStringLiteral("no box") << QStringLiteral("box");
    QTest::newRow("copy left to right") << QStringLiteral("copyLeftToRightButton") << QStringLiteral("no box") << QStringLiteral("box");
}

void TestMainWindow::gateRunsFirst()
{
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto window = makeMainWindow();
    QVERIFY(window);
    clickOn(child(window.get(), "cbC2"));
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    bool diagnosis = false;
    connect(window.get(), &MainWindow::diagnosisRequested, window.get(), [&diagnosis] { diagnosis = true; });

    MainWindow *main = window.get();
    // Describes the present effect of the command under test, and is called once from within the
    // signal and once after the click. For the two leg copies it can answer only "no box", so
    // their result is taken from the box watcher further down.
    auto state = [main, &diagnosis, button] {
        if (button == QStringLiteral("copyButton"))
            return QGuiApplication::clipboard()->text() == QStringLiteral("old") ? QStringLiteral("clipboard old")
                                                                                 : QStringLiteral("clipboard new");
        if (button == QStringLiteral("clearAllButton"))
            return main->model()->rightSelection().isEmpty() ? QStringLiteral("right empty") : QStringLiteral("right ticked");
        if (button == QStringLiteral("diagnosisButton"))
            return diagnosis ? QStringLiteral("diagnosis") : QStringLiteral("no diagnosis");
        return QStringLiteral("no box");
    };
    QStringList seen;
    // The slot runs inside the emission, so `seen` records the state before the command goes on.
    // Comparing it later with a list of one entry also shows that the signal came exactly once.
    QObject::connect(window.get(), &MainWindow::outputCommandStarts, window.get(), [&seen, state] { seen << state(); });
    std::shared_ptr<ModalAnswer> box;
    if (button.startsWith(QStringLiteral("copyRight")) || button.startsWith(QStringLiteral("copyLeft")))
        box = answerNextBox(QMessageBox::No);

    QWidget *w = window->findChild<QWidget *>(button);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());

    QCOMPARE(seen, QStringList{before});
    const QString now = box ? (box->seen ? QStringLiteral("box") : QStringLiteral("no box")) : state();
    QCOMPARE(now, after);
}

// The legs start as C2 on the right and C3 on the left. `both` is the result of right to left,
// `leftToRight` that of the other direction, and `rightOnly` is the untouched start, expected when
// the answer is No. Escape is a shortcut for left to right, so it has that command's question and
// result.
void TestMainWindow::legCopyAsksFirst_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("result");
    const QString toLeft = QStringLiteral("Сейчас программа сделает ЛЕВУЮ ногу точь-в-точь КАК ПРАВАЯ. Все данные, "
                                          "заполненные в левой ноге, будут удалены. Вы уверены, что хотите это сделать?");
    const QString toRight = QStringLiteral("Сейчас программа сделает ПРАВУЮ ногу точь-в-точь КАК ЛЕВАЯ. Все данные, "
                                           "заполненные в правой ноге, будут удалены. Вы уверены, что хотите это сделать?");
    const QString both = bothLegs(QStringLiteral("C2 E A P L"), QStringLiteral("C2 E A P L"));
    const QString rightOnly = bothLegs(QStringLiteral("C2 E A P L"), QStringLiteral("C3 E A P L"));
    const QString leftToRight = bothLegs(QStringLiteral("C3 E A P L"), QStringLiteral("C3 E A P L"));
    QTest::newRow("=> yes") << true << false << true << toLeft << both;
    QTest::newRow("=> no") << true << false << false << toLeft << rightOnly;
    QTest::newRow("<= yes") << false << false << true << toRight << leftToRight;
    QTest::newRow("<= no") << false << false << false << toRight << rightOnly;
    QTest::newRow("Escape is <=") << false << true << true << toRight << leftToRight;
}

void TestMainWindow::legCopyAsksFirst()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, byEscape);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, result);
    auto window = makeMainWindow();
    QVERIFY(window);
    // Right leg C2, left leg C3; the left leg stays current.
    clickOn(child(window.get(), "cbC2"));
    clickOn(child(window.get(), "leftLegButton"));
    clickOn(child(window.get(), "cbC3"));

    auto answer = answerNextBox(yes ? QMessageBox::Yes : QMessageBox::No);
    if (byEscape) {
        // The key is sent to the window itself and not to a button, so the window is made active
        // first for the shortcut to be able to act.
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_Escape);
    } else {
        clickOn(child(window.get(), rightToLeft ? "copyRightToLeftButton" : "copyLeftToRightButton"));
    }
    QVERIFY(answer->seen);
    QCOMPARE(answer->text, question);
    QCOMPARE(answer->title, QStringLiteral("Предупреждение!"));
    QCOMPARE(answer->icon, QMessageBox::Warning);
    QCOMPARE(window->ceapText(), result);
    QVERIFY(child<QRadioButton>(window.get(), "leftLegButton")->isChecked());
    // The controls show the current (left) leg.
    const QString left = window->model()->leftSelection();
    // The expected ticks are derived from the left selection, so one pair of lines covers every
    // row: after a confirmed right to left copy the string holds "cbC2 " and the boxes must have
    // changed over, after No they must not.
    QCOMPARE(child<QCheckBox>(window.get(), "cbC2")->isChecked(), left.contains(QStringLiteral("cbC2 ")));
    QCOMPARE(child<QCheckBox>(window.get(), "cbC3")->isChecked(), left.contains(QStringLiteral("cbC3 ")));
}

// The left leg is current when the button is pressed. Clearing the right leg must therefore leave
// the shown C3 alone, while clearing the left or both must also untick it on screen.
void TestMainWindow::clearButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("c3Shown"); // the left leg is current and has C3
    QTest::newRow("clear right") << QStringLiteral("clearRightLegButton") << bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C3 E A P L")) << true;
    QTest::newRow("clear left") << QStringLiteral("clearLeftLegButton") << bothLegs(QStringLiteral("C2 E A P L"), QStringLiteral("C E A P L")) << false;
    QTest::newRow("clear all") << QStringLiteral("clearAllButton") << bothLegs(QStringLiteral("C E A P L"), QStringLiteral("C E A P L")) << false;
}

void TestMainWindow::clearButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(bool, c3Shown);
    auto window = makeMainWindow();
    QVERIFY(window);
    clickOn(child(window.get(), "cbC2"));
    clickOn(child(window.get(), "leftLegButton"));
    clickOn(child(window.get(), "cbC3"));
    int gateRuns = 0;
    QObject::connect(window.get(), &MainWindow::outputCommandStarts, window.get(), [&gateRuns] { ++gateRuns; });

    QWidget *w = window->findChild<QWidget *>(button);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());

    QCOMPARE(window->ceapText(), result);
    QCOMPARE(child<QCheckBox>(window.get(), "cbC3")->isChecked(), c3Shown);
    if (button == QStringLiteral("clearAllButton")) {
        QCOMPARE(gateRuns, 1);
        // Clearing both legs goes back to the right leg as well, although the left one was
        // current. Clearing a single leg, in the other branch, keeps the current leg.
        QVERIFY(child<QRadioButton>(window.get(), "rightLegButton")->isChecked());
        // The button ends in (255, 128, 128), not in its start colour (240, 128, 128), so the
        // command leaves a visible mark on it.
        QCOMPARE(child<PanelButton>(window.get(), "clearAllButton")->colour(), QColor(255, 128, 128));
    } else {
        QCOMPARE(gateRuns, 0); // clearing one leg asks nothing and shows nothing
        QVERIFY(child<QRadioButton>(window.get(), "leftLegButton")->isChecked());
    }
}

// ---- templates toggle and side windows ---------------------------------------------------------

void TestMainWindow::templatesToggleCaptions()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.resize(221, 643);
    // Either side window may be null; here there is a panel and no strip. The panel is declared
    // after the main window, so it is destroyed first at the end of the test.
    window->setSideWindows(nullptr, &panel);
    auto *toggle = child<QAbstractButton>(window.get(), "templatesToggle");

    const QString show = toggle->text();
    QVERIFY(show.startsWith(QStringLiteral(" >> \n\r \n\rП\n\rо\n\rк")));
    QVERIFY(show.endsWith(QStringLiteral("о\n\rв\n\r \n\r >>")));
    // The parts are " >>" with 3 characters, the text of 36 with two blanks at each end, 35
    // separators of 2 between those, and ">>" with 2, which makes 111. The other caption has 34
    // characters in the middle and so comes to 3 + 34 + 66 + 2 = 105.
    QCOMPARE(show.size(), 3 + 36 + 35 * 2 + 2);
    QCOMPARE(QString(show).remove(QStringLiteral("\n\r")),
             QStringLiteral(" >>  Показать панель удобных шаблонов  >>"));
    // Shown one character per line, the arrows sharing the first and the last line with a blank.
    const QStringList lines = VerticalCaptionButton::displayLines(show);
    // The 36 lines match the 36 characters of the text: the arrows take no line of their own but
    // share those of the first and the last blank. The loop leaves out these two and expects one
    // character in each of the others.
    QCOMPARE(lines.size(), 36);
    QCOMPARE(lines.first(), QStringLiteral(" >> "));
    QCOMPARE(lines.last(), QStringLiteral(" >>"));
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        QCOMPARE(lines[i].size(), 1);

    clickOn(toggle);
    QVERIFY(window->templatesPanelShown());
    QVERIFY(panel.isVisible());
    QVERIFY(window->docking()->carriesSideWindows());
    const QString hide = toggle->text();
    QVERIFY(hide.startsWith(QStringLiteral(" << \n\r \n\rУ\n\rб")));
    QVERIFY(hide.endsWith(QStringLiteral("о\n\rв\n\r \n\r <<")));
    QCOMPARE(hide.size(), 3 + 34 + 33 * 2 + 2);
    QCOMPARE(QString(hide).remove(QStringLiteral("\n\r")), QStringLiteral(" <<  Убрать панель удобных шаблонов  <<"));

    clickOn(toggle);
    QVERIFY(!window->templatesPanelShown());
    QVERIFY(!panel.isVisible());
    // The second click must bring back the very caption of the start, so the two captions
    // alternate with the state of the panel.
    QCOMPARE(toggle->text(), show);
}

void TestMainWindow::sideWindowsFollowOnlyOnceAllowed()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    QWidget strip(nullptr, Qt::FramelessWindowHint);
    strip.setGeometry(5, 7, 180, 300);
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.setGeometry(9, 11, 221, 643);
    // The panel is stretched to the window's frame height less 4. A frame 679 high gives 675, so a
    // maximum of 708 doesn't cut it and the expected height follows the window alone.
    panel.setMaximumHeight(708);
    window->setSideWindows(&strip, &panel);
    window->docking()->setPartnerStripOffset(40);

    // Works from the frame as it is at each call, so it can be used again after a move. The panel
    // overlaps the window by 2 pixels and starts 1 lower: a frame at (100, 50) that is 963 wide
    // puts it at (1061, 51).
    auto expectPanel = [&] {
        const QRect m = window->frameGeometry();
        return QRect(m.left() + m.width() - 2, m.top() + 1, 221, m.height() - 4);
    };

    // Before the toggle (and before any slide-out) a move leaves both where they are.
    window->move(100, 50);
    // A move may reach the window with a delay, so the position is awaited before the side windows
    // are looked at. Comparing them at once could pass just because nothing had happened yet.
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(100, 50));
    QCOMPARE(strip.geometry(), QRect(5, 7, 180, 300));
    QCOMPARE(panel.geometry(), QRect(9, 11, 221, 643));

    clickOn(child(window.get(), "templatesToggle"));
    QCOMPARE(panel.frameGeometry(), expectPanel());
    QCOMPARE(strip.geometry(), QRect(5, 7, 180, 300)); // the toggle itself places the panel only

    window->move(200, 80);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(200, 80));
    QTRY_COMPARE(panel.frameGeometry(), expectPanel());
    // The strip stands to the left with its right edge at the window's left edge, lowered by the
    // offset set above. A width of 180 gives (20, 120); after the resize to 30 and the next move
    // it is (120, 130).
    QCOMPARE(strip.frameGeometry().topLeft(), QPoint(200 - 180, 80 + 40));

    // Hidden again, the panel still follows; so does a strip of another width.
    clickOn(child(window.get(), "templatesToggle"));
    QVERIFY(!panel.isVisible());
    strip.resize(30, 300);
    window->move(150, 90);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(150, 90));
    QTRY_COMPARE(panel.frameGeometry(), expectPanel());
    QCOMPARE(strip.frameGeometry().topLeft(), QPoint(150 - 30, 90 + 40));

    // Where the panel would leave the screen at the right edge it stands at the left one, and the
    // strip beyond it.
    clickOn(child(window.get(), "templatesToggle"));
    const QRect screen = window->screen()->availableGeometry();
    // QRect::right() is the last column inside the rectangle, so the + 1 turns it into the edge.
    // The window then touches the right side of the screen and leaves no room for the panel there.
    window->move(screen.right() + 1 - window->frameGeometry().width(), 90);
    // Again the overlap is 2 pixels: the panel's last column is one to the right of the window's
    // first. The strip then ends directly before the panel, with neither gap nor overlap.
    QTRY_COMPARE(panel.frameGeometry().right(), window->frameGeometry().left() + 1);
    QCOMPARE(strip.frameGeometry().right(), panel.frameGeometry().left() - 1);
    QVERIFY(screen.contains(panel.frameGeometry()));
}

void TestMainWindow::templatesPanelKeepsItsMaximumHeight()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.resize(221, 300);
    panel.setMaximumHeight(500);
    window->setSideWindows(nullptr, &panel);
    clickOn(child(window.get(), "templatesToggle"));
    // The panel is stretched from 300 towards the window's height, but its own maximum of 500 is
    // the lower limit and wins. The next check shows that the cut height doesn't disturb the place
    // at the side.
    QCOMPARE(panel.height(), 500);
    QCOMPARE(panel.frameGeometry().left(), window->frameGeometry().left() + window->frameGeometry().width() - 2);
}

void TestMainWindow::mainWindowReturnsWhenThePanelHides_data()
{
    QTest::addColumn<bool>("movedMeanwhile");
    QTest::newRow("left where the panel put it") << false;
    QTest::newRow("moved by the user meanwhile") << true;
}

void TestMainWindow::mainWindowReturnsWhenThePanelHides()
{
    // A panel too wide for either side moves the main window to make room as it is shown; as it
    // hides, the window goes back where it stood, unless the user has put it elsewhere meanwhile.
    QFETCH(bool, movedMeanwhile);
    auto window = makeMainWindow();
    QVERIFY(window);
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.resize(600, 300);
    window->setSideWindows(nullptr, &panel);
    const QRect screen = window->screen()->availableGeometry();
    const int width = window->frameGeometry().width();
    // A panel of 600 that overlaps by 2 needs 598 pixels beside the window. This start leaves 558,
    // so the window has to give way by 40 to the left.
    const QPoint start(screen.right() + 1 - width - 598 + 40, 50); // the panel 40 pixels short of room
    // A precondition on the test screen: with enough room at the left the panel would go there,
    // the window would not have to move, and the rest of the test would check nothing.
    QVERIFY(start.x() - 598 < screen.left()); // nor room at the left
    window->move(start);
    QTRY_COMPARE(window->frameGeometry().topLeft(), start);

    clickOn(child(window.get(), "templatesToggle"));
    QTRY_COMPARE(window->frameGeometry().topLeft(), start - QPoint(40, 0));
    QVERIFY(screen.contains(panel.frameGeometry()));
    QPoint expected = start;
    if (movedMeanwhile) {
        // Subtracting (30, -20) puts the window 30 further left and 20 lower than the start. That
        // is neither the start nor the place the panel pushed it to, so the check can tell which
        // of the three it ends at.
        expected = start - QPoint(30, -20);
        window->move(expected);
        QTRY_COMPARE(window->frameGeometry().topLeft(), expected);
    }
    clickOn(child(window.get(), "templatesToggle"));
    QVERIFY(!panel.isVisible());
    QTRY_COMPARE(window->frameGeometry().topLeft(), expected);
    // and the next time as well
    clickOn(child(window.get(), "templatesToggle"));
    clickOn(child(window.get(), "templatesToggle"));
    QTRY_COMPARE(window->frameGeometry().topLeft(), expected);
}

void TestMainWindow::sideWindowsGoneFirst()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    // Plain pointers, since the test deletes the two windows itself while the main window still
    // has them as its side windows.
    auto *strip = new QWidget(nullptr, Qt::FramelessWindowHint);
    auto *panel = new QWidget(nullptr, Qt::FramelessWindowHint);
    window->setSideWindows(strip, panel);
    clickOn(child(window.get(), "templatesToggle"));
    delete strip;
    delete panel;
    // Moving the window and clicking the toggle are the two actions that would reach for the side
    // windows. Both have to work after the deletion, and the toggle must still change the state to
    // not shown.
    window->move(300, 100);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(300, 100));
    clickOn(child(window.get(), "templatesToggle"));
    QVERIFY(!window->templatesPanelShown());
}

// ---- command buttons and hints ------------------------------------------------------------------

void TestMainWindow::commandButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    // The signal is kept as the text that SIGNAL() makes, so one test body can watch a different
    // signal for each row. Such a name is resolved at run time, so a misspelt one shows up as a
    // failing row and not as a compile error.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("help") << "helpButton" << "Помощь" << QRect(85, 8, 53, 23) << QByteArray(SIGNAL(helpRequested()));
    QTest::newRow("about") << "aboutButton" << "О программе" << QRect(139, 8, 71, 23) << QByteArray(SIGNAL(aboutRequested()));
    QTest::newRow("partners") << "partnersButton" << "Наш выбор" << QRect(210, 8, 65, 23) << QByteArray(SIGNAL(partnersRequested()));
    QTest::newRow("severity") << "severityButton" << "Tessaval" << QRect(135, 34, 71, 23) << QByteArray(SIGNAL(severityRequested()));
    QTest::newRow("statistics") << "statisticsButton" << "Статистика" << QRect(207, 34, 68, 23) << QByteArray(SIGNAL(statisticsRequested()));
    // The heading is a label that acts as a button. Its empty rectangle is a null QRect, which
    // tells the test to skip the check of the place.
    QTest::newRow("L heading") << "lHeading" << "  L - Уровень диагностики  " << QRect() << QByteArray(SIGNAL(partnerStripRequested()));
}

void TestMainWindow::commandButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(QByteArray, signal);
    auto window = makeMainWindow();
    QVERIFY(window);
    QSignalSpy spy(window.get(), signal.constData());
    QWidget *w = window->findChild<QWidget *>(button);
    QVERIFY(w);
    // Rows hold buttons and one label, and text() isn't part of a common base class, hence the two
    // casts. A control of any other type would make the second one null.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), caption);
    else
        QCOMPARE(qobject_cast<QLabel *>(w)->text(), caption);
    if (!place.isNull())
        QCOMPARE(w->geometry(), place);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCOMPARE(spy.count(), 1);
}

void TestMainWindow::severityButtonStaysDown()
{
    auto window = makeMainWindow();
    QVERIFY(window);
    auto *b = child<QAbstractButton>(window.get(), "severityButton");
    QSignalSpy spy(window.get(), &MainWindow::severityRequested);
    QVERIFY(!b->isChecked());
    // The second round is the point of the test: an ordinary checkable button would come up again
    // on the second click, while this one must stay down and still send its signal each time.
    for (int i = 1; i <= 2; ++i) {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QVERIFY(b->isChecked());
        QCOMPARE(spy.count(), i);
    }
}

void TestMainWindow::toolTipsBreakLines_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("three lines") << "cbEs" << "Es\nПатология вен является следствием другого заболевания.";
    QTest::newRow("no tilde") << "copyLeftToRightButton" << "Копировать данные ЛЕВОЙ ноги В ПРАВУЮ";
    QTest::newRow("mixed letters")
        << "cbPLd"
        << "Данный параметр можно использовать в случае невозможности\nуказать точные данные о патофизиологических "
           "изменениях.\nНапример:\nпациент находится на первичном приёме и требуется сформулировать диагноз\nдо "
           "выполнения дуплексного (или соответствующего другого) исследования\nвен нижних конечностей.\n"
           "Автоматически:\nстанут активными позиции As и LI, разделы \u0410 и \u0420 примут вид: \u0410s,(?) P(?).";
}

void TestMainWindow::toolTipsBreakLines()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto window = makeMainWindow();
    QVERIFY(window);
    QWidget *w = window->findChild<QWidget *>(control);
    QVERIFY(w);
    QCOMPARE(w->toolTip(), hint);
    showToolTip(w);
    QCOMPARE(w->toolTipDuration(), 25000);
    // The delay is a property of the application's style, not of the control. Zero means that tool
    // tips come up without the usual wait.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
}

// Supplies main() with a QApplication and runs the class. The .moc file has to be included after
// it because a class with Q_OBJECT that is declared in a .cpp file has its meta-object code
// compiled into the same unit.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
