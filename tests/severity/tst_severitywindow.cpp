/*
 * Drives the real severity window with mouse clicks and compares what it shows and copies with the
 * expected text. Fixture opens a window for each test or data row, finds its controls by object
 * name and feeds it code lines through setCeap. The catalogue of groups and options serves as the
 * reference for layout and ticks, while the shared score cases supply the click sequences. Text
 * read from the output view has \n between lines and text from the clipboard has \r\n, so the
 * tests normalise only the former.
 */
#include "common/fonts.h"
#include "common/looks.h"
#include "common/panelbutton.h"
#include "scorecases.h"
#include "severity/severitycatalogue.h"
#include "severity/severitywindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace Severity;

namespace {

// The window's two starting lines, without a line break at the end: the tests add \r\n before the
// score line themselves.
const QString EmptyLegs = QStringLiteral("Dxt: C E A P L-  15.12.2026\r\nSin: C E A P L-  15.12.2026");
const QString ZeroLine = QStringLiteral("Тяжесть: 0, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");

// The severity window fed by a text the test changes as the main window would.
struct Fixture {
    // The text last given to the window, from which tests build the expected output. It starts
    // equal to the text passed to the window's constructor, and changes should go through setCeap
    // to keep the two in step.
    QString ceap = EmptyLegs;
    SeverityWindow window{EmptyLegs};

    // The Russian locale makes half points print with a comma on any machine. The window is shown
    // at once because the tests measure it and click on it.
    Fixture()
    {
        window.setScoreLocale(QLocale(QLocale::Russian, QLocale::Russia));
        window.show();
    }
    // The lookups go by object name through all the window's descendants, so renaming a control
    // breaks the tests.
    QPlainTextEdit *output() const { return window.findChild<QPlainTextEdit *>(QStringLiteral("scoreView")); }
    QString outputText() const { return output()->toPlainText(); }
    QAbstractButton *option(const QString &name) const { return window.findChild<QAbstractButton *>(name); }
    PanelButton *panel(const char *name) const { return window.findChild<PanelButton *>(QString::fromLatin1(name)); }
    // Clicks near the left edge at half height, where the indicator is. A check box reacts only
    // within its style's click area, which the middle of a wide box with a short caption can miss.
    // A failed QVERIFY2 here marks the test as failed but leaves only this helper, not the test
    // that called it.
    void click(const QString &name) const
    {
        QAbstractButton *b = option(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The main window's code lines change.
    void setCeap(const QString &text)
    {
        ceap = text;
        window.setCeapText(text);
    }
    // QPlainTextEdit gives its text back with \n, so expected text is brought to that form.
    // replace changes the string in place, hence the copy.
    static QString lines(const QString &text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
};

} // namespace

class TestSeverityWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before the other tests, so the design fonts are there before a window
    // measures its texts.
    void initTestCase() { Fonts::registerDesignFonts(); }
    void layoutAsDesigned();
    void clicksOnTheWindowScore_data() { addScoreCases(); }
    void clicksOnTheWindowScore();
    void outputFollowsTheMainWindow();
    void copyPutsTheThreeLines_data();
    void copyPutsTheThreeLines();
    void clearAllResets();
    void closingHidesAndKeepsTheTicks();
};

void TestSeverityWindow::layoutAsDesigned()
{
    // The groups stand as designed but where their options need more room inside their frames, as
    // the style frames them, at the Windows line spacing: there a row of groups grows, and what
    // stands below it moves down by as much; the texts keep their sizes.
    Fixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Tessaval"));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QCOMPARE(f.window.width(), 957); // the offscreen screen is not above 800 pixels

    // Relies on groups() going row by row. Suppose a row designed at 100 grows by 12: a group at
    // 110 still belongs to it, and one at 200 starts the next row, so growth becomes 12 and its
    // box is expected at 212. The start value of -100 makes the first group open a row.
    int growth = 0; // of the rows above the one looked at
    int rowTop = -100;
    int rowGrowth = 0;
    for (const Group &g : groups()) {
        auto *box = f.window.findChild<QGroupBox *>(g.name);
        QVERIFY2(box, qPrintable(g.name));
        if (g.geometry.top() > rowTop + 20) { // the next row
            // The finished row's growth must be added before rowGrowth is overwritten with that of
            // the new row.
            growth += rowGrowth;
            rowTop = g.geometry.top();
            rowGrowth = box->height() - g.geometry.height();
        }
        QCOMPARE(box->title(), g.caption);
        QCOMPARE(box->x(), g.geometry.x());
        QCOMPARE(box->width(), g.geometry.width());
        QCOMPARE(box->y(), g.geometry.y() + growth);
        // The first group of a row sets the growth, and its neighbours must match it even if their
        // own options need less room.
        QCOMPARE(box->height() - g.geometry.height(), rowGrowth); // the groups of a row alike
        QVERIFY2(rowGrowth >= 0, qPrintable(g.name));
        QCOMPARE(box->font().pixelSize(), g.captionPx);
        QCOMPARE(box->palette().color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
        const QRect inside = Looks::groupContents(box);
        int previousBottom = -1;
        for (const Option &o : g.options) {
            QAbstractButton *b = f.option(o.name);
            // The button was searched for in the whole window, so its parent is checked too: it
            // must sit in the box of its own group.
            QVERIFY2(b && b->parent() == box, qPrintable(o.name));
            QCOMPARE(b->text(), o.caption);
            QCOMPARE(b->x(), o.left);
            QCOMPARE(b->font().pixelSize(), g.optionPx);
            // Radio groups must hold radio buttons, and other groups must not.
            QCOMPARE(bool(qobject_cast<QRadioButton *>(b)), g.kind == Kind::Radio);
            // inside the frame, below the one above
            QVERIFY2(b->y() > inside.top() && b->geometry().bottom() < inside.bottom(), qPrintable(o.name));
            // Each option starts below the bottom of the one before, so no two overlap. The start
            // value of -1 lets the first one pass.
            QVERIFY2(b->y() > previousBottom, qPrintable(o.name));
            // The button must be as tall as it asks to be at its real width, or a wrapped caption
            // would be cut.
            if (auto *radio = qobject_cast<QRadioButton *>(b))
                QVERIFY2(b->height() >= radio->heightForWidth(b->width()), qPrintable(o.name));
            previousBottom = b->geometry().bottom();
        }
    }
    // The loop adds a row's growth only when the next row begins, so the last row is added here,
    // before the window's height is checked.
    growth += rowGrowth;
    QCOMPARE(f.window.height(), 701 + growth);
    QCOMPARE(f.option(QStringLiteral("reflux.singleCalfMuscleVein"))->x(), 15);
    QCOMPARE(f.option(QStringLiteral("reflux.calfMuscleVeins"))->x(), 15);
    QCOMPARE(f.window.findChild<QGroupBox *>(QStringLiteral("ulcerSize"))->toolTip(),
             QStringLiteral("Размеры язвы (максимальный размер самой большой)"));
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("severityHeading"))->text(), QStringLiteral("Клиническая шкала (тяжесть)"));
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("segmentsHeading"))->text(),
             QStringLiteral("Шкала поражения венозной системы и оценки нетрудоспособности"));
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("clearAllCaption"))->text(), QStringLiteral("ОЧИСТИТЬ ВСЁ"));
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("copyCaption"))->text(), QStringLiteral("КОПИРОВАТЬ"));
    QVERIFY(f.window.findChild<QLabel *>(QStringLiteral("clearAllPicture")));
    QVERIFY(f.window.findChild<QLabel *>(QStringLiteral("copyPicture")));
    // growth now includes the last row, which lies below this heading and must be taken out. With
    // 12 above and 5 in the last row, growth is 17 and the heading is expected at 421 + 12 = 433.
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("segmentsHeading"))->y(),
             421 + growth - rowGrowth); // above the last row
    // The top strip does not move with the growth of the groups. Its three parts share top and
    // height and leave gaps of 2 pixels: 3 + 127 = 130 before the output at 132, and 132 + 695 =
    // 827 before the copy button at 829.
    QCOMPARE(f.panel("clearAllButton")->geometry(), QRect(3, 3, 127, 70));
    QCOMPARE(f.panel("clearAllButton")->colour(), QColor(240, 128, 128));
    QCOMPARE(f.panel("copyButton")->geometry(), QRect(829, 3, 116, 70));
    QCOMPARE(f.panel("copyButton")->colour(), QColor(152, 251, 152));
    QCOMPARE(f.output()->geometry(), QRect(132, 3, 695, 70));
    QVERIFY(f.output()->isReadOnly());
    QCOMPARE(f.output()->font().pixelSize(), 13);
    QVERIFY(f.output()->font().bold());
}

void TestSeverityWindow::clicksOnTheWindowScore()
{
    QFETCH(QStringList, clicks);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    Fixture f;
    // Replaces the Russian locale set by the fixture, so that rows with another separator are
    // tested as well.
    f.window.setScoreLocale(locale);
    for (const QString &name : clicks)
        f.click(name);
    QCOMPARE(f.outputText(), Fixture::lines(EmptyLegs + QStringLiteral("\r\n") + line));
    // What the window shows is what it scored.
    for (const Group &g : groups())
        for (const Option &o : g.options)
            QVERIFY2(f.option(o.name)->isChecked() == f.window.sheet().isChecked(o.name), qPrintable(o.name));
}

// Changes the code lines first while another window is active, then while the severity window is
// hidden. The output must follow without waiting for activation or showing.
void TestSeverityWindow::outputFollowsTheMainWindow()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.outputText(), Fixture::lines(EmptyLegs + QStringLiteral("\r\n") + ZeroLine));

    // The main window's code changes while another window is active: the output shows it at once,
    // for the eye and for the copy command alike.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(other.isActiveWindow());
    f.setCeap(QStringLiteral("Dxt: C2,S Ep As Pr:GSVa LII-  15.12.2026\r\nSin: C E A P L-  15.12.2026"));
    QCOMPARE(f.outputText(), Fixture::lines(f.ceap + QStringLiteral("\r\n") + ZeroLine));
    // A known text in the clipboard keeps a copy that did nothing from passing on what was there
    // before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.window.copyOutput();
    // Compared without lines(), as the copied text must keep its \r\n.
    QCOMPARE(QGuiApplication::clipboard()->text(), f.ceap + QStringLiteral("\r\n") + ZeroLine);

    // So also while the window is hidden, and the scores stay as they were.
    f.click(QStringLiteral("pain.1"));
    f.window.hide();
    f.setCeap(QStringLiteral("Dxt: C3 Ep Ad Pd:FV LII-  15.12.2026\r\nSin: C1 Ep As Pr:GSVb LII-  15.12.2026"));
    QCOMPARE(f.outputText(), Fixture::lines(f.ceap + QStringLiteral("\r\nТяжесть: 1, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.")));
}

void TestSeverityWindow::copyPutsTheThreeLines_data()
{
    QTest::addColumn<QString>("target"); // what is clicked: the panel, its picture or its caption
    QTest::addColumn<bool>("lowered");   // only a press on the panel itself lowers its inner bevel
    // Clicks on the picture and the caption must copy just as well, but leave the bevel raised.
    QTest::newRow("panel") << QStringLiteral("copyButton") << true;
    QTest::newRow("picture") << QStringLiteral("copyPicture") << false;
    QTest::newRow("caption") << QStringLiteral("copyCaption") << false;
}

void TestSeverityWindow::copyPutsTheThreeLines()
{
    QFETCH(QString, target);
    QFETCH(bool, lowered);
    Fixture f;
    // 0.5 + 1 gives the reflux of 1,5. The code lines change between the clicks, so the copy also
    // proves that earlier ticks survive the change and that a later click, oedema.3, still adds
    // its 3.
    f.click(QStringLiteral("reflux.smallSaphenousVein"));
    f.click(QStringLiteral("reflux.singleCalfMuscleVein"));
    f.setCeap(QStringLiteral("Dxt: C2,S Ep As Pr:GSVa LII-  15.12.2026\r\nSin: C E A P L-  15.12.2026"));
    f.click(QStringLiteral("oedema.3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    auto *w = f.window.findChild<QWidget *>(target);
    QVERIFY(w);
    // Through the window, so that the click lands on whatever control is under the pointer.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The picture and the caption are clicked in their middle. The panel needs a point that its
    // children do not cover.
    const QPoint inside = target == QLatin1String("copyButton") ? QPoint(5, 5) // beside the picture
                                                            : QPoint(w->width() / 2, w->height() / 2);
    const QPoint at = w->mapTo(&f.window, inside);
    // Confirms that the target is the topmost control at this point. Otherwise the click would
    // test another one.
    QCOMPARE(f.window.childAt(at), w);
    // The native window exists because the fixture has shown it. Qt then passes the event on to
    // the child, as with a real mouse.
    QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             f.ceap + QStringLiteral("\r\nТяжесть: 3, Рефлюкс: 1,5, Обструкция: 0, Нетрудоспособность: 0."));
    // Copying leaves the button's colour as it was at the start, unlike the clear button, whose
    // colour is different after use.
    QCOMPARE(f.panel("copyButton")->colour(), QColor(152, 251, 152));
    // Read after the mouse button has been released, so the lowered bevel must last beyond the
    // click.
    QCOMPARE(f.panel("copyButton")->innerLowered(), lowered);
}

void TestSeverityWindow::clearAllResets()
{
    Fixture f;
    // Moves the ten severity groups and disability off their first option and ticks one box in
    // each check box group, so that clearing has work to do in all of them.
    for (const QString &name : allTopScores() + QStringList{QStringLiteral("reflux.greatSaphenousVein"), QStringLiteral("reflux.calfMuscleVeins"),
                                                           QStringLiteral("obstruction.inferiorVenaCava"), QStringLiteral("disability.2")})
        f.click(name);
    // The code lines differ from the initial ones, to show that clearing resets the scores but
    // leaves this text alone.
    f.setCeap(QStringLiteral("Dxt: C1 L-  15.12.2026\r\nSin: C E A P L-  15.12.2026"));
    auto *caption = f.window.findChild<QLabel *>(QStringLiteral("clearAllCaption"));
    // Clicks the caption rather than the panel, so a click on the text must clear too.
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(caption->width() / 2, 4));

    QCOMPARE(f.outputText(), Fixture::lines(f.ceap + QStringLiteral("\r\n") + ZeroLine));
    // The panel had 240 as its red value when the window opened and must show 255 once it has been
    // used.
    QCOMPARE(f.panel("clearAllButton")->colour(), QColor(255, 128, 128));
    for (const Group &g : groups())
        for (int i = 0; i < g.options.size(); ++i)
            QVERIFY2(f.option(g.options.at(i).name)->isChecked() == (g.kind == Kind::Radio && i == 0),
                     qPrintable(g.options.at(i).name));
}

// The fixture holds the window as a member, so after close() the same object is shown again and
// must still have its ticks.
void TestSeverityWindow::closingHidesAndKeepsTheTicks()
{
    Fixture f;
    f.click(QStringLiteral("pain.3"));
    f.click(QStringLiteral("reflux.poplitealVein"));
    f.window.close();
    QVERIFY(!f.window.isVisible());

    // Changed while the window is closed. The output read after showing it again must have both
    // the new lines and the old scores, 3 and 2.
    f.setCeap(QStringLiteral("Dxt: C4a L-  15.12.2026\r\nSin: C E A P L-  15.12.2026"));
    f.window.show();
    QVERIFY(f.option(QStringLiteral("pain.3"))->isChecked());
    QVERIFY(f.option(QStringLiteral("reflux.poplitealVein"))->isChecked());
    QCOMPARE(f.outputText(),
             Fixture::lines(f.ceap + QStringLiteral("\r\nТяжесть: 3, Рефлюкс: 2, Обструкция: 0, Нетрудоспособность: 0.")));
}

// Widgets and the clipboard need a running application, so this main creates a QApplication first.
QTEST_MAIN(TestSeverityWindow)
#include "tst_severitywindow.moc"
