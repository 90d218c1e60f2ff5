// The main window for a keyboard-only user and a screen reader: names, roles, the Tab order and
// the shortcuts, on the real widgets.

#include "ceap/mainwindow.h"
#include "ceap/ceapmodel.h"
#include "info/banners.h"

#include "testutil/accessibilitycheck.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives the window through key presses and accessibility queries instead of calling its handlers.
// A fresh window with banners is built before each test and each data row and destroyed
// afterwards, so a toggled panel, a moved focus or a chosen leg does not carry over. Whole-window
// checks go through the A11y helpers, which return either a list of offending controls that must
// be empty or the stops that Tab visits. The other tests find single controls by object name, send
// them keys and look at the resulting signal, focus, clipboard or model state.
class TestMainWindowAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyControlNamedAndDescribed();
    void windowAnnouncedAsAWindow();
    void rolesTellWhatControlsDo_data();
    void rolesTellWhatControlsDo();
    void tabReachesEveryActionInReadingOrder();
    void focusIsVisible();
    void templatesPanelTakesAndGivesBackTheKeyboard();
    void spaceAndEnterAct_data();
    void spaceAndEnterAct();
    void shortcutsWorkAndAreInTheirHints_data();
    void shortcutsWorkAndAreInTheirHints();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowAccess::init()
{
    // The banners come in through the constructor's callback; the role and Tab order tests look up
    // their parts by name, so they need this step.
    m_window = std::make_unique<MainWindow>([](QWidget *main) { installBanners(main); });
    // A failure here keeps the test function from running, so no test queries accessibility on a
    // window that was not activated.
    QVERIFY(A11y::activate(m_window.get()));
}

void TestMainWindowAccess::cleanup()
{
    // Runs after a failed test too, so the next one does not start with a leftover window holding
    // the focus.
    m_window.reset();
}

void TestMainWindowAccess::everyControlNamedAndDescribed()
{
    A11Y_VERIFY_NONE(A11y::unnamedControls(m_window.get()));
    A11Y_VERIFY_NONE(A11y::undescribedControls(m_window.get()));

    auto nameOf = [this](const char *control) {
        auto *w = m_window->findChild<QWidget *>(QString::fromLatin1(control));
        // A control that is not found gives an empty name, so the comparison fails with a readable
        // message instead of a null pointer crash.
        return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QString();
    };
    // The vertical caption is one phrase, and follows the toggle.
    QCOMPARE(nameOf("templatesToggle"), QStringLiteral("Показать панель удобных шаблонов"));
    // The name has to change from showing the panel to removing it; a name set once at
    // construction would fail the second comparison.
    m_window->toggleTemplatesPanel();
    QCOMPARE(nameOf("templatesToggle"), QStringLiteral("Убрать панель удобных шаблонов"));
    // Picture buttons are named by their hint; the panel buttons by their caption.
    QCOMPARE(nameOf("clearRightLegButton"), QStringLiteral("Очистить данные о правой ноге"));
    QCOMPARE(nameOf("clearLeftLegButton"), QStringLiteral("Очистить данные о левой ноге"));
    QCOMPARE(nameOf("diagnosisButton"), QStringLiteral("Клинический ДИАГНОЗ"));
    QCOMPARE(nameOf("lHeading"), QStringLiteral("L - Уровень диагностики"));
    QVERIFY(!nameOf("codeView").isEmpty());
}

void TestMainWindowAccess::windowAnnouncedAsAWindow()
{
    // a window, its panels named groups or passed over, one thing focused (not the current tab as well)
    A11Y_VERIFY_NONE(A11y::misannounced(m_window.get()));
}

void TestMainWindowAccess::rolesTellWhatControlsDo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    // The roles are kept as int to match the column type, and the test casts the actual role the
    // same way.
    const int radio = QAccessible::RadioButton, check = QAccessible::CheckBox, button = QAccessible::Button,
              link = QAccessible::Link;
    for (const char *name : {"rbCA", "rbCS", "RadioButton3", "RadioButton4", "RadioButton5", "rightLegButton", "leftLegButton"})
        QTest::newRow(name) << QString::fromLatin1(name) << radio;
    for (const char *name : {"cbC2", "cbEp", "autoACheck", "cbPLd", "cbPrGSVa"})
        QTest::newRow(name) << QString::fromLatin1(name) << check;
    // lHeading belongs here although it is a heading: Enter on it emits partnerStripRequested, as
    // spaceAndEnterAct checks, so a screen reader has to announce something that can be pressed.
    for (const char *name : {"clearAllButton", "copyButton", "diagnosisButton", "clearRightLegButton", "clearLeftLegButton", "templatesToggle", "copyRightToLeftButton", "helpButton",
                             "severityButton", "lHeading"})
        QTest::newRow(name) << QString::fromLatin1(name) << button;
    for (const char *name : {"banner.1.picture", "banner.1.text", "banner.2.call"})
        QTest::newRow(name) << QString::fromLatin1(name) << link;
}

void TestMainWindowAccess::rolesTellWhatControlsDo()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QCOMPARE(int(A11y::roleOf(m_window.get(), control)), role);
}

void TestMainWindowAccess::tabReachesEveryActionInReadingOrder()
{
    // The walk is used twice: first to find controls that Tab misses, then to check the order of
    // those it reaches.
    const QList<QWidget *> forward = A11y::walk(m_window.get());
    A11Y_VERIFY_NONE(A11y::unreached(m_window.get(), forward));
    // These are landmarks from each area, not a full list: cbC2 and RadioButton4, for instance,
    // are left out.
    const QStringList order = {
        "helpButton", "aboutButton", "partnersButton", "severityButton", "statisticsButton", // command labels
        "banner.1.picture", "banner.1.text", "banner.1.call", "banner.2.picture",                               // banners
        "cbC0", "cbC6r", "rbCA", "rbCS", "cbEn", "cbEc", "autoACheck",              // left column
        "cbPn", "cbPLd", "pTabs", "cbPrTel", "cbPrSOV", "lHeading", "RadioButton3", "RadioButton5", // P and L
        "clearRightLegButton", "rightLegButton", "copyRightToLeftButton", "copyLeftToRightButton", "leftLegButton", "clearLeftLegButton",     // legs
        "clearAllButton", "codeView", "copyButton", "diagnosisButton",                                           // output strip
        "templatesToggle",                                                                       // templates toggle
    };
    // On failure the message prints the whole walked order, which shows where a stop went astray.
    QVERIFY2(A11y::inOrder(forward, order), qPrintable(A11y::names(forward).join(QLatin1Char(' '))));

    // Shift+Tab walks the same stops backwards.
    QList<QWidget *> backward = A11y::walk(m_window.get(), false);
    QCOMPARE(backward.size(), forward.size());
    // Both walks begin at the same stop, so the first entry stays and only the rest is reversed:
    // forward A B C D gives backward A D C B, which becomes A B C D again.
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(A11y::names(backward), A11y::names(forward));
}

void TestMainWindowAccess::focusIsVisible()
{
    // Every stop Tab reaches looks different once it has the keyboard: each is drawn while the
    // stop before it has the focus and again when Tab has brought the focus to it.
    const QList<QWidget *> stops = A11y::walk(m_window.get());
    // Guards against an empty or very short walk, with which the loop below would pass having
    // checked little or nothing.
    QVERIFY(stops.size() > 20);
    // One step back from the first stop wraps round to the last, so the first Tab in the loop
    // arrives at the first entry of stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); // to the last stop
    QStringList unseen;
    for (QWidget *w : stops) {
        // If the control already had the focus, both pictures would show it focused and the
        // comparison would mean nothing.
        QVERIFY(QApplication::focusWidget() != w);
        const QImage without = w->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Confirms that the second picture is taken with the focus on this control and not on a
        // neighbour.
        QCOMPARE(QApplication::focusWidget(), w);
        if (w->grab().toImage() == without)
            unseen << w->objectName();
    }
    // Names are collected through the loop, so one run reports every stop without a visible focus.
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u' ')));
}

void TestMainWindowAccess::templatesPanelTakesAndGivesBackTheKeyboard()
{
    // A bare window takes the place of the templates panel, with a text field as the one place in
    // it for the focus to land.
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    auto *list = new QPlainTextEdit(&panel);
    list->setAccessibleName(QStringLiteral("шаблоны"));
    m_window->setSideWindows(nullptr, &panel);
    auto *toggle = m_window->findChild<QWidget *>(QStringLiteral("templatesToggle"));
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    QVERIFY(m_window->templatesPanelShown());
    // Activation arrives through the window system after the key press, and focusWidget follows
    // the active window, so the focus can be compared only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QCOMPARE(QApplication::focusWidget(), list);

    // Escape hands the keyboard back but leaves the panel open. The Return below proves it: had
    // Escape closed the panel, the toggle would open it again and the last check would fail.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), toggle);
    QTest::keyClick(toggle, Qt::Key_Return);
    QVERIFY(!m_window->templatesPanelShown());
}

void TestMainWindowAccess::spaceAndEnterAct_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Holds the text made by the SIGNAL macro, so that each row can name a different signal for
    // the string form of QSignalSpy.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Space on Помощь") << "helpButton" << int(Qt::Key_Space) << QByteArray(SIGNAL(helpRequested()));
    QTest::newRow("Enter on Статистика") << "statisticsButton" << int(Qt::Key_Return)
                                         << QByteArray(SIGNAL(statisticsRequested()));
    QTest::newRow("Enter on the L heading") << "lHeading" << int(Qt::Key_Return)
                                            << QByteArray(SIGNAL(partnerStripRequested()));
    QTest::newRow("Space on Клинический ДИАГНОЗ") << "diagnosisButton" << int(Qt::Key_Space)
                                                  << QByteArray(SIGNAL(diagnosisRequested()));
}

void TestMainWindowAccess::spaceAndEnterAct()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QByteArray, signal);
    auto *w = m_window->findChild<QWidget *>(control);
    QVERIFY(w);
    w->setFocus(Qt::TabFocusReason);
    // keyClick delivers the key straight to the widget, so without this check a control that
    // cannot take the focus could still pass.
    QCOMPARE(QApplication::focusWidget(), w);
    QSignalSpy spy(m_window.get(), signal.constData());
    QTest::keyClick(w, Qt::Key(key));
    // Exactly one, so an action that fires on both press and release fails as well.
    QCOMPARE(spy.count(), 1);
}

void TestMainWindowAccess::shortcutsWorkAndAreInTheirHints_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("control");
    QTest::newRow("copy the code lines") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "copyButton";
    QTest::newRow("help") << QKeySequence(Qt::Key_F1) << "helpButton";
    QTest::newRow("left leg") << QKeySequence(Qt::ALT | Qt::Key_2) << "leftLegButton";
    QTest::newRow("right leg") << QKeySequence(Qt::ALT | Qt::Key_1) << "rightLegButton";
}

void TestMainWindowAccess::shortcutsWorkAndAreInTheirHints()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, control);
    auto *w = m_window->findChild<QWidget *>(control);
    QVERIFY(w);
    // The hint has to spell the keys as the platform does, such as Ctrl+Shift+C, so changing a
    // shortcut without its hint fails here.
    QVERIFY2(w->toolTip().contains(keys.toString(QKeySequence::NativeText)), qPrintable(w->toolTip()));

    // Typed from a place with no text field of its own: a check box of the C section.
    m_window->findChild<QWidget *>(QStringLiteral("cbC2"))->setFocus();
    QSignalSpy help(m_window.get(), &MainWindow::helpRequested);
    // Emptied first, so text left by an earlier copy cannot pass for the result of this shortcut.
    QGuiApplication::clipboard()->clear();
    // Moves to the left leg first; if the right leg were already current, Alt+1 could do nothing
    // and the row would still pass.
    if (control == QLatin1String("rightLegButton"))
        QTest::keySequence(m_window.get(), QKeySequence(Qt::ALT | Qt::Key_2));
    // Sent to the window and not to the control, since a shortcut has to work wherever the focus
    // is.
    QTest::keySequence(m_window.get(), keys);

    // Each row is judged by its effect: the clipboard equals the window's code text, help is
    // requested once, or the model's current leg is the one named by the control.
    if (control == QLatin1String("copyButton"))
        QCOMPARE(QGuiApplication::clipboard()->text(), m_window->ceapText());
    else if (control == QLatin1String("helpButton"))
        QCOMPARE(help.count(), 1);
    else
        QCOMPARE(m_window->model()->currentLeg(),
                 control == QLatin1String("leftLegButton") ? CeapModel::Left : CeapModel::Right);
}

QTEST_MAIN(TestMainWindowAccess)
#include "tst_mainwindowaccess.moc"
