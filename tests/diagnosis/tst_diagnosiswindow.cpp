// The composer window driven through its real widgets.
#include "common/fonts.h"
#include "common/panelbutton.h"
#include "common/pictures.h"
#include "common/textfile.h"
#include "diagnosis/diagnosiscatalogue.h"
#include "diagnosis/diagnosiswindow.h"
#include <QAbstractButton>
#include "testutil/defaultlocale.h"
#include "testutil/modal.h"
#include "testutil/noreadrights.h"
#include "testutil/secondcopy.h"
#include "workedexamples.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The two code lines handed to each test window. They come last in the built text, so most
// expected outputs below end with this pair, right leg first.
const QString kCeapRight = QStringLiteral("Dxt: C2,S Ep As Pr:GSVa LII- 15.12.2026");
const QString kCeapLeft = QStringLiteral("Sin: C E A P L- 15.12.2026");

// Joined with CR LF, as the window receives it. The text view turns the pair into separate blocks,
// so outputLines() sees two plain lines, while the clipboard tests expect the CR LF back.
QString ceap()
{
    return kCeapRight + QStringLiteral("\r\n") + kCeapLeft;
}

// Owns one shown window and reaches its controls by object name, so tests act through mouse and
// key events or through the controls themselves. The template folder must outlive it: tests
// declare their QTemporaryDir first, so that the window is destroyed before the folder is deleted.
struct Window {
    explicit Window(const QString &folder) : window(ceap(), folder)
    {
        // Showing also activates the window, and activation writes the code lines into the text.
        // Tests that expect them at the start depend on this wait.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Searches the whole widget tree by object name and by type, so a control of another class
    // under the right name also counts as absent. It aborts the run with the name instead of
    // returning null, which lets callers use the result unchecked.
    template<typename T> T *get(const QString &name)
    {
        T *w = window.findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QTabWidget *tabs() { return get<QTabWidget>(QStringLiteral("tabs")); }
    // Finds the page by its object name and not by a fixed index, because tabs can be dragged to
    // other places. An unknown name leaves the current tab as it is.
    void showTab(const QString &tabName)
    {
        for (int i = 0; i < tabs()->count(); ++i)
            if (tabs()->widget(i)->objectName() == tabName)
                tabs()->setCurrentIndex(i);
    }
    // Sends a real press and release, so the box goes through its own toggling and a disabled box
    // stays as it was. A second click on a ticked box unticks it again.
    void click(const QString &name)
    {
        auto *box = get<QCheckBox>(name);
        // The point is near the left edge at mid-height, where the tick mark is. The centre of a
        // box much wider than its caption could lie outside the area that toggles.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Replaces the whole content with key events, so the field reports it as an edit by the user,
    // which setText() would not do. The field must already be enabled: a disabled one ignores
    // keys.
    void type(const QString &name, const QString &text)
    {
        auto *edit = get<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : text) // typed key by key, Cyrillic included
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // toPlainText() separates blocks with a single line feed whatever line ends were put in. An
    // empty view yields one empty string, not an empty list.
    QStringList outputLines() { return get<QPlainTextEdit>(QStringLiteral("diagnosisView"))->toPlainText().split(u'\n'); }
    QListView *list(const QString &code) { return get<QListView>(QStringLiteral("templateList.") + code); }
    // Chooses the row as a click does: current and selected.
    void choose(const QString &code, int row) { list(code)->setCurrentIndex(list(code)->model()->index(row, 0)); }
    // The chosen row; -1 for none.
    int chosen(const QString &code)
    {
        // Asks the selection and not the current index, since a list can have a current row with
        // nothing selected.
        const QModelIndexList rows = list(code)->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Waits for the end of a save or deletion, its reports answered.
    void waitForTheChange() { QTRY_VERIFY_WITH_TIMEOUT(!window.isChanging(), 20000); }
    // Double-clicks the current row, or blank space below a short list when there is no current
    // row. Events go to the viewport because visualRect() is in its coordinates.
    void doubleClickList(const QString &code)
    {
        QListView *l = list(code);
        const QPoint at = l->currentIndex().isValid() ? l->visualRect(l->currentIndex()).center() : QPoint(60, 180);
        // as the mouse makes it: a click, then the second press of a double click
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    // "Создать", answering the name box with `name`.
    void create(const QString &code, const QString &name)
    {
        // The handler is set up before the click, as it has to be waiting when the name box opens.
        onNextModal([name](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Имя шаблона"));
            QCOMPARE(dialog->labelText(),
                     QStringLiteral("Введите имя шаблона, под которым сохранится набор введенных сейчас данных"));
            // The box must open empty, so this helper fits only when no name from a failed save is
            // waiting to be offered again. unsavableNameIsOfferedAgain() answers that box with a
            // handler of its own.
            QCOMPARE(dialog->textValue(), QString());
            dialog->setTextValue(name);
            dialog->accept();
        });
        get<QPushButton>(QStringLiteral("createTemplateButton.") + code)->click();
        waitForTheChange();
    }
    // "Удалить", waiting for the deletion.
    void remove(const QString &code)
    {
        // Any confirmation must be arranged by the caller beforehand; this helper answers none.
        get<QPushButton>(QStringLiteral("deleteTemplateButton.") + code)->click();
        waitForTheChange();
    }
    // Reads the display text in row order, so comparing the result checks the sorting as well as
    // the content.
    QStringList entries(const QString &code)
    {
        QStringList n;
        for (int i = 0; i < list(code)->model()->rowCount(); ++i)
            n.append(list(code)->model()->index(i, 0).data().toString());
        return n;
    }
    DiagnosisWindow window;
};

// The lines expected from the varicose veins clicks in fillExamples(). Ten ticks give four
// sentences, so one line often gathers several boxes.
const QStringList kExample1 = {"Варикозная болезнь, ухудшение течения.",
                               "Варикозное расширение вен правой нижней конечности II стадии, левой нижней "
                               "конечности II стадии.",
                               "Распространенный варикоз правой нижней конечности с рефлюксом по БПВ, МПВ.",
                               "Хроническая венозная недостаточность 2 степени."};
// The lines expected from the thrombophlebitis tab. The two typed fields show up inside sentences:
// "от 12.05.2021" ends the first and "на 4 см" ends the second.
const QStringList kExample2 = {"Острый тромбофлебит варикозных притоков БПВ, ствола БПВ на бедре правой нижней "
                               "конечности от 12.05.2021.",
                               "Тромб из БПВ переходит на бедренную вену на 4 см.",
                               "Реканализация отсутствует."};

// Enters both examples and leaves the thrombophlebitis tab in front. It assumes untouched tabs,
// since clicking a box that is already ticked would clear it.
void fillExamples(Window &w)
{
    w.showTab("varicoseVeinsTab");
    for (const char *n : {"cbVD0001", "cbVD0002", "cbVD0201", "cbVD0206", "cbVD0209", "cbVD0601", "cbVD0603",
                          "cbVD0605", "cbVD1001", "cbVD1004"})
        w.click(n);
    w.showTab("thrombophlebitisTab");
    for (const char *n : {"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0111", "cbTP0115", "cbTP0118", "cbTP0300",
                          "cbTP0709"})
        w.click(n);
    // Typing comes after the ticks because this field starts disabled, as layoutAndStartState()
    // checks, and would drop the keys.
    w.type("cbTP0120", "от 12.05.2021");
    w.type("cbTP0302", "на 4 см");
}

} // namespace

// Qt Test runs the private slots in order of declaration and repeats a test for each row of the
// slot with the same name plus "_data". Each run makes its own temporary folder and window, so no
// template or tick passes from one to the next; the clipboard is shared.
class TestDiagnosisWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first window is built, so that the windows are laid out with the design
    // fonts that the pixel checks count on.
    void initTestCase() { Fonts::registerDesignFonts(); }
    void layoutAndStartState();
    void clicksBuildTheTextAndTabsReorderIt();
    void handEditsLastUntilTheNextRebuild();
    void copyTakesTheWholeText();
    // The rows come from the shared worked examples, whose columns must match the names and types
    // fetched in newTabsWorkedExamples().
    void newTabsWorkedExamples_data() { WorkedExamples::addRows(); }
    void newTabsWorkedExamples();
    void buttonPanelColours_data();
    void buttonPanelColours();
    void alwaysTickedBoxAndClearing();
    void templateRoundTrip();
    void deleting_data();
    void deleting();
    void deleteNeedsConfirmation();
    void doubleClickWithoutSelection();
    void failedDeleteKeepsTheList();
    void failedSaveKeepsTheList();
    void textOutsideCodePageIsReported();
    void templateGoneChangesNothing();
    void unsavableNameIsOfferedAgain_data();
    void unsavableNameIsOfferedAgain();
    void unreadableTemplateIsReportedAndCanBeDeleted();
    void templateDeletedInTheOtherCopy_data();
    void templateDeletedInTheOtherCopy();
    void afterAChangeElsewhereNothingIsChosen();
    void waitForTheOtherCopyCanBeStopped();
};

// Pins down the window before any input: size, tab order, positions, start texts, and which
// controls are enabled. An empty folder keeps the template lists empty, so the delete buttons must
// be disabled.
void TestDiagnosisWindow::layoutAndStartState()
{
    QTemporaryDir dir;
    Window w(dir.path());
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Клинический диагноз"));
    QCOMPARE(w.window.size(), QSize(1084, 691));
    QCOMPARE(w.tabs()->count(), 7);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(w.tabs()->tabText(3), QStringLiteral("Венозная язва"));
    QCOMPARE(w.tabs()->tabText(4), QStringLiteral("Постинъекционные осложнения"));
    QCOMPARE(w.tabs()->tabText(5), QStringLiteral("Рецидив"));
    QCOMPARE(w.tabs()->tabText(6), QStringLiteral("ПТБ/ ПТС"));
    // Every tab works: its panel beside its template box, as on the first three.
    for (const auto &[tab, code] : {std::pair{"venousUlcerTab", "VU"}, {"postInjectionTab", "PI"},
                                    {"recurrenceTab", "RC"}, {"postThromboticTab", "PS"}}) {
        auto *page = w.get<QWidget>(tab);
        QVERIFY(page->isEnabled());
        QVERIFY(!page->findChild<QLabel *>(QString::fromLatin1(tab) + QStringLiteral(".text")));
        // Comparing the direct parent is stricter than finding the frame by name, which would also
        // succeed if it sat on another tab.
        QCOMPARE(w.get<QFrame>(QStringLiteral("pn") + code)->parentWidget(), page);
        QCOMPARE(w.get<QFrame>(QStringLiteral("templateBox.") + code)->parentWidget(), page);
        QCOMPARE(w.get<QLabel>(QStringLiteral("templateHeading.") + code)->text(), QStringLiteral("Шаблоны (добавляются):"));
        QVERIFY(!w.get<QPushButton>(QStringLiteral("deleteTemplateButton.") + code)->isEnabled());
    }
    QCOMPARE(w.get<QCheckBox>("cbVU0201")->pos(), QPoint(8, 90));
    QVERIFY(!w.get<QCheckBox>("cbVU0202")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("cbPS0202")->isEnabled());
    // The two spaces are deliberate: they leave the gap into which the user types the size. The
    // same holds for "на  см" below.
    QCOMPARE(w.get<QLineEdit>("cbVU0213")->text(), QStringLiteral("размером  см"));
    QCOMPARE(w.get<QCheckBox>("cbVD0603")->pos(), QPoint(24, 258));
    QVERIFY(w.get<QCheckBox>("cbPT0119")->isChecked());
    QVERIFY(w.get<QCheckBox>("cbPT0102")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("cbTP0120")->isEnabled());
    QCOMPARE(w.get<QLineEdit>("cbTP0302")->text(), QStringLiteral("на  см"));
    QCOMPARE(w.get<QCheckBox>("cbTP0106")->toolTip().split(u'\n').size(), 4);
    // The tooltip has the same "code — name" form as the line that the box adds to the text.
    QCOMPARE(w.get<QCheckBox>("icd.I80.9")->toolTip(),
             QStringLiteral("I80.9 — Флебит и тромбофлебит неуточненной локализации"));
    for (const char *b : {"deleteTemplateButton.VD", "deleteTemplateButton.TP", "deleteTemplateButton.PT"})
        QVERIFY(!w.get<QPushButton>(b)->isEnabled());
    auto *output = w.get<QPlainTextEdit>("diagnosisView");
    QCOMPARE(output->font().pixelSize(), 12);
    QVERIFY(output->font().bold());
    // The window was activated when shown: the code lines are in.
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
}

void TestDiagnosisWindow::clicksBuildTheTextAndTabsReorderIt()
{
    QTemporaryDir dir;
    Window w(dir.path());
    // ICD-10 lines enter the text only while this switch is on, so without this click the first
    // two expected lines would be absent.
    w.click("icdSwitch");
    w.click("icd.I83.9");
    w.click("icd.I87.0");
    fillExamples(w);
    const QStringList icdLines = {"I83.9 — Варикозное расширение вен нижних конечностей без язвы или воспаления",
                             "I87.0 — Постфлебитический синдром"};
    // The text is built in a fixed sequence: ICD-10 lines, then the lines of each tab in tab
    // order, then the code lines.
    QCOMPARE(w.outputLines(), (icdLines + kExample1 + kExample2 + QStringList{kCeapRight, kCeapLeft}));
    const auto shown = [](const char *mark) {
        return Pictures::icon(QString::fromLatin1(mark)).pixmap(QSize(14, 14)).toImage();
    };
    const QImage ticked = shown(":/diagnosis/mark1.png");
    const QImage empty = shown(":/diagnosis/mark0.png");
    // Both sides of each comparison are converted to ARGB32 because QImage equality also compares
    // the pixel format, so equal pictures in different formats would count as different.
    auto markOf = [&w](int tab) {
        return w.tabs()->tabIcon(tab).pixmap(QSize(14, 14)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(markOf(0), ticked.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(markOf(1), ticked.convertToFormat(QImage::Format_ARGB32));
    // A tab with no choices keeps the empty mark. The third tab does so although its box cbPT0119
    // is ticked from the start, so that box does not count as a choice.
    QCOMPARE(markOf(2), empty.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(markOf(3), empty.convertToFormat(QImage::Format_ARGB32));

    // Drag "Тромбофлебит" before "Варикоз вен НК".
    QTabBar *bar = w.tabs()->tabBar();
    // Drags from the middle of the second tab to a point four pixels inside the left edge of the
    // first, which is far enough to pass it and swap the two.
    const QPoint from = bar->tabRect(1).center();
    const QPoint to = bar->tabRect(0).topLeft() + QPoint(4, bar->tabRect(0).height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // Moves in ten steps, as a tab bar starts a drag only once the pointer has travelled some
    // distance. Multiplying before dividing makes step 10 land exactly on the target: for a
    // distance of -95, step 10 gives -950 / 10 = -95.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(bar, from + (to - from) * step / 10);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    // Keeps handling events until the page has moved, so the check does not depend on the move
    // being complete at the release.
    QTRY_COMPARE(w.tabs()->widget(0)->objectName(), QStringLiteral("thrombophlebitisTab"));
    QCOMPARE(w.tabs()->widget(1)->objectName(), QStringLiteral("varicoseVeinsTab"));

    w.click("icd.I83.9"); // the next rebuild follows the new order
    // The click above unticked I83.9, so only the I87.0 line remains, and the thrombophlebitis
    // block now stands before the varicose one.
    QCOMPARE(w.outputLines(), (QStringList{icdLines.at(1)} + kExample2 + kExample1 + QStringList{kCeapRight, kCeapLeft}));
}

// Text typed into the view is replaced whole when the window builds the text again. Two triggers
// are checked: clearing everything, and activation of the window.
void TestDiagnosisWindow::handEditsLastUntilTheNextRebuild()
{
    QTemporaryDir dir;
    Window w(dir.path());
    auto *output = w.get<QPlainTextEdit>("diagnosisView");
    output->setPlainText("правка");
    auto *clearAll = w.get<PanelButton>("clearAllButton");
    QTest::mouseClick(clearAll, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
    // After a full click the button shows the colour it has once used, not its start colour of
    // (240, 128, 128).
    QCOMPARE(clearAll->colour(), QColor(255, 128, 128));

    output->setPlainText("правка");
    // The event is sent directly, so the test does not depend on the desktop giving or taking the
    // focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w.window, &activate);
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
}

void TestDiagnosisWindow::copyTakesTheWholeText()
{
    QTemporaryDir dir;
    Window w(dir.path());
    w.showTab("phlebothrombosisTab");
    w.click("cbPT0111");
    // Adds a line by hand after the last rebuild. It must reach the clipboard, which shows that
    // copying takes what the view holds and does not build the text again.
    w.get<QPlainTextEdit>("diagnosisView")->appendPlainText("и ещё");
    QTest::mouseClick(w.get<PanelButton>("copyButton"), Qt::LeftButton, {}, QPoint(5, 5));
    // The expected text keeps the leading space of the first line and joins lines with CR LF,
    // although the view itself uses line feeds.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral(" окклюзивный флеботромбоз.\r\n") + kCeapRight + "\r\n" + kCeapLeft + "\r\nи ещё");
}

// Each example clicked and typed on its tab, then copied with "КОПИРОВАТЬ": the ICD-10 switch off,
// then on.
void TestDiagnosisWindow::newTabsWorkedExamples()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, script);
    QFETCH(QStringList, icd);
    QFETCH(QStringList, icdLines);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    Window w(dir.path());
    // A row names only its panel; the catalogue gives the tab to open.
    for (const auto &p : DiagnosisCatalogue::panels())
        if (p.name == panel)
            w.showTab(p.tabName);
    // A step without "=" is a box to click; otherwise the part before the first "=" names a field
    // and the rest is typed into it. "cbTP0302=на 4 см" splits at index 8 into "cbTP0302" and "на
    // 4 см". A further "=" would stay in the typed text.
    for (const QString &step : script + icd) {
        const qsizetype eq = step.indexOf(u'=');
        if (eq < 0)
            w.click(step);
        else
            w.type(step.left(eq), step.mid(eq + 1));
    }
    const auto copied = [&w] {
        QTest::mouseClick(w.get<PanelButton>("copyButton"), Qt::LeftButton, {}, QPoint(5, 5));
        return QGuiApplication::clipboard()->text();
    };
    const auto expected = [](const QStringList &l) { return (l + QStringList{kCeapRight, kCeapLeft}).join("\r\n"); };
    // The ICD-10 boxes were ticked while the switch was off: they add nothing yet, but the ticks
    // are kept, and turning the switch on brings their lines in without new clicks.
    QCOMPARE(copied(), expected(lines));
    w.click("icdSwitch");
    QCOMPARE(copied(), expected(icdLines + lines));
}

// One row for each coloured button: its colour at the start, when pressed, its caption when
// pressed, and its colour once the pointer has left.
void TestDiagnosisWindow::buttonPanelColours_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("pressed");
    QTest::addColumn<QColor>("pressedCaption");
    QTest::addColumn<QColor>("left");

    // The colours before and after use differ here, 240 against 255 in red, while the copy button
    // returns to the colour it started with.
    QTest::newRow("ОЧИСТИТЬ ВСЁ") << "clearAllButton" << QColor(240, 128, 128) << QColor(Qt::red) << QColor(Qt::yellow)
                                  << QColor(255, 128, 128);
    QTest::newRow("КОПИРОВАТЬ") << "copyButton" << QColor(152, 251, 152) << QColor(0, 255, 0) << QColor(Qt::blue)
                                << QColor(152, 251, 152);
}

void TestDiagnosisWindow::buttonPanelColours()
{
    QFETCH(QString, panel);
    QFETCH(QColor, start);
    QFETCH(QColor, pressed);
    QFETCH(QColor, pressedCaption);
    QFETCH(QColor, left);
    QTemporaryDir dir;
    Window w(dir.path());
    auto *button = w.get<PanelButton>(panel);
    QCOMPARE(button->colour(), start);
    // Only a press, with no release, so the pressed colours can be read before the button's action
    // would run.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(button->colour(), pressed);
    QCOMPARE(button->caption()->palette().color(QPalette::WindowText), pressedCaption);
    QEvent leave(QEvent::Leave);
    // Leaving is sent as an event because no real pointer moves. It alone must restore the resting
    // colour and the black caption, though the mouse button is still down.
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->colour(), left);
    QCOMPARE(button->caption()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestDiagnosisWindow::alwaysTickedBoxAndClearing()
{
    QTemporaryDir dir;
    Window w(dir.path());
    w.showTab("phlebothrombosisTab");
    // Clicking the box that is already ticked must neither untick it nor add a line to the text.
    w.click("cbPT0119");
    QVERIFY(w.get<QCheckBox>("cbPT0119")->isChecked());
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
    // These ticks come first because cbPT0106 cannot be typed into until they are made; clearing
    // the tab disables it again, as checked below.
    w.click("cbPT0100");
    w.click("cbPT0105");
    w.type("cbPT0106", "(перелом)");
    QCOMPARE(w.outputLines().first(), QStringLiteral("Острый спровоцированный (перелом) флеботромбоз."));
    // Clearing returns the tab to its start state instead of emptying it: the fixed box stays
    // ticked and fields regain their initial texts, such as "()" here.
    w.get<QPushButton>("clearTabButton.PT")->click();
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
    QVERIFY(w.get<QCheckBox>("cbPT0119")->isChecked());
    QVERIFY(!w.get<QCheckBox>("cbPT0100")->isChecked());
    QCOMPARE(w.get<QLineEdit>("cbPT0106")->text(), QStringLiteral("()"));
    QVERIFY(!w.get<QLineEdit>("cbPT0106")->isEnabled());
    // The date field starts with only the current year filled in, for example "от //2026" during
    // 2026, leaving day and month to the user.
    QCOMPARE(w.get<QLineEdit>("cbPT0133")->text(), QStringLiteral("от //%1").arg(QDate::currentDate().year()));
}

// Saves one tab as a template, clears that tab and applies the template, which must bring back
// exactly the text from before the save, typed values included.
void TestDiagnosisWindow::templateRoundTrip()
{
    QTemporaryDir dir;
    Window w(dir.path());
    fillExamples(w);
    const QStringList before = w.outputLines();
    w.create("TP", "Острый ТФ");
    QCOMPARE(w.entries("TP"), QStringList{"Острый ТФ"});
    // The first template saved for a panel in an empty folder gets number 001.
    QVERIFY(QFile::exists(QDir(dir.path()).filePath("pnTP001.ftm")));
    // The delete button is enabled right after saving, so the new template is already chosen in
    // the list.
    QVERIFY(!w.get<QPushButton>("deleteTemplateButton.TP")->isEnabled());

    w.get<QPushButton>("clearTabButton.TP")->click();
    // Clearing one tab takes away only that tab's lines; the varicose example stays.
    QCOMPARE(w.outputLines(), (kExample1 + QStringList{kCeapRight, kCeapLeft}));

    w.choose("TP", 0);
    QVERIFY(w.get<QPushButton>("deleteTemplateButton.TP")->isEnabled());
    w.doubleClickList("TP");
    QCOMPARE(w.outputLines(), before);
    QVERIFY(w.get<QCheckBox>("cbTP0300")->isChecked());
    QCOMPARE(w.get<QLineEdit>("cbTP0302")->text(), QStringLiteral("на 4 см"));

    // A cancelled name box saves nothing.
    onNextModal([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
    w.get<QPushButton>("createTemplateButton.TP")->click();
    w.waitForTheChange();
    // An accepted but empty name must save nothing either, so after both attempts the folder still
    // holds the single file.
    w.create("TP", "");
    QCOMPARE(QDir(dir.path()).entryList({"*.ftm"}).size(), 1);
}

// The "selected" column holds the row chosen after the deletion: the same row number, or the new
// last row if that number no longer exists, or -1 for an empty list. Deleting row 1 of three
// leaves row 1, now "в"; deleting row 2 leaves row 1, now "б".
void TestDiagnosisWindow::deleting_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");

    QTest::newRow("first of three") << QStringList{"а", "б", "в"} << 0 << QStringList{"б", "в"} << 0;
    QTest::newRow("middle") << QStringList{"а", "б", "в"} << 1 << QStringList{"а", "в"} << 1;
    QTest::newRow("last of three") << QStringList{"а", "б", "в"} << 2 << QStringList{"а", "б"} << 1;
    QTest::newRow("the only one") << QStringList{"а"} << 0 << QStringList{} << -1;
}

void TestDiagnosisWindow::deleting()
{
    QFETCH(QStringList, names);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    QTemporaryDir dir;
    // Writes templates 001, 002 and so on before the window exists, because the list is read at
    // its start. The first line of a file is the template's name and the next ones name the ticked
    // boxes. The pattern gives three digits for up to nine names.
    for (int n = 0; n < names.size(); ++n)
        QVERIFY(TextFile::writeLines(QDir(dir.path()).filePath(QStringLiteral("pnVD00%1.ftm").arg(n + 1)),
                                     {names.at(n), "cbVD0001"}));
    Window w(dir.path());
    QCOMPARE(w.entries("VD"), names);
    w.choose("VD", row);
    // Must be in place before the deletion starts, since the confirmation has to be answered for
    // it to go on.
    auto answer = answerNextBox(QMessageBox::Yes);
    w.remove("VD");
    QVERIFY(answer->seen);
    QCOMPARE(answer->title, QStringLiteral("Предупреждение!"));
    QCOMPARE(answer->text, QStringLiteral("Сейчас программа УДАЛИТ, выбранный в списке шаблон:\n\"%1\"\n"
                                          "Вы точно хотите это сделать?")
                               .arg(names.at(row)));
    QCOMPARE(w.entries("VD"), after);
    // Counts the files as well as the rows, so a template dropped from the list but left on disk
    // would fail here.
    QCOMPARE(QDir(dir.path()).entryList({"*.ftm"}).size(), after.size());
    QCOMPARE(w.chosen("VD"), selected);
    QCOMPARE(w.get<QPushButton>("deleteTemplateButton.VD")->isEnabled(), selected >= 0);
}

void TestDiagnosisWindow::deleteNeedsConfirmation()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(QDir(dir.path()).filePath("pnPT001.ftm"), {"один"}));
    Window w(dir.path());
    w.choose("PT", 0);
    // Answering No must leave both the row and the file.
    auto answer = answerNextBox(QMessageBox::No);
    w.get<QPushButton>("deleteTemplateButton.PT")->click();
    QVERIFY(answer->seen);
    QCOMPARE(w.entries("PT"), QStringList{"один"});
    QVERIFY(QFile::exists(QDir(dir.path()).filePath("pnPT001.ftm")));
}

void TestDiagnosisWindow::doubleClickWithoutSelection()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(QDir(dir.path()).filePath("pnVD001.ftm"), {"шаблон", "cbVD0001"}));
    Window w(dir.path());
    // Nothing is current, so the double click lands on blank space below the only row. The
    // template must not be applied just because it is the only one.
    w.doubleClickList("VD");
    QVERIFY(!w.get<QCheckBox>("cbVD0001")->isChecked());
    QCOMPARE(w.outputLines(), (QStringList{kCeapRight, kCeapLeft}));
}

void TestDiagnosisWindow::failedDeleteKeepsTheList()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(TextFile::writeLines(folder.filePath("pnTP001.ftm"), {"первый"}));
    QVERIFY(TextFile::writeLines(folder.filePath("pnTP002.ftm"), {"второй"}));
    Window w(dir.path());
    // The list is sorted by name and not by file number, so "второй" from file 002 comes first and
    // "первый" is row 1.
    QCOMPARE(w.entries("TP"), (QStringList{"второй", "первый"}));
    w.choose("TP", 1);
    // Something that cannot be removed as a file now stands where the template was.
    QVERIFY(QFile::remove(folder.filePath("pnTP001.ftm")));
    // The subfolder keeps the directory non-empty, so it cannot be removed as an empty directory
    // either.
    QVERIFY(folder.mkpath("pnTP001.ftm/inside"));
    // Two boxes: the confirmation (Yes), then the error (OK).
    QStringList texts;
    // One deletion opens two boxes in turn, so a timer polls for the open one. The number of texts
    // gathered tells them apart: the first gets Yes, the next OK. Moments with no message box open
    // are passed over.
    QTimer boxes;
    boxes.setInterval(10);
    connect(&boxes, &QTimer::timeout, &boxes, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts.append(box->text());
        box->button(texts.size() == 1 ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    boxes.start();
    w.remove("TP");
    boxes.stop();
    QCOMPARE(texts.size(), 2);
    // The error has to name the file, so that the user can find what blocks the deletion.
    QVERIFY(texts.at(1).contains("pnTP001.ftm"));
    QCOMPARE(w.entries("TP"), (QStringList{"второй", "первый"}));
    // A failed deletion leaves the row chosen, so the user can try again at once.
    QVERIFY(w.get<QPushButton>("deleteTemplateButton.TP")->isEnabled());
}

void TestDiagnosisWindow::failedSaveKeepsTheList()
{
    QTemporaryDir dir;
    // A subfolder is used so that it can vanish while the temporary folder around it stays.
    const QString folder = QDir(dir.path()).filePath("gone");
    QVERIFY(QDir(dir.path()).mkdir("gone"));
    QVERIFY(TextFile::writeLines(QDir(folder).filePath("pnVD001.ftm"), {"старый"}));
    Window w(folder);
    QCOMPARE(w.entries("VD"), QStringList{"старый"});
    // The folder disappears under the program.
    QVERIFY(QDir(folder).removeRecursively());
    auto answer = answerNextBox(QMessageBox::Ok);
    w.create("VD", "новый");
    QTRY_VERIFY(answer->seen);
    // The error names file 001 although the list still shows a template read from that same file
    // name.
    QVERIFY(answer->text.contains("pnVD001.ftm"));
    QCOMPARE(w.entries("VD"), QStringList{"старый"});
}

void TestDiagnosisWindow::textOutsideCodePageIsReported()
{
    QTemporaryDir dir;
    Window w(dir.path());
    auto answer = answerNextBox(QMessageBox::Ok);
    // The check mark has no place in Windows-1251, the encoding the warning names.
    w.create("VD", "шаблон ✓");
    QTRY_VERIFY(answer->seen);
    QVERIFY(answer->text.contains("Windows-1251"));
    // Looks for any file at all, so a partly written or differently named leftover would fail too.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(w.entries("VD").isEmpty());
}

// A template deleted by another copy of the program since the list was read changes nothing when
// applied: the message says so as the templates panel says it, and the list is read again.
void TestDiagnosisWindow::templateGoneChangesNothing()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("pnTP001.ftm");
    QVERIFY(TextFile::writeLines(path, {"шаблон", "cbTP0101", "cbTP0104"}));
    QVERIFY(TextFile::writeLines(QDir(dir.path()).filePath("pnTP002.ftm"), {"другой", "cbTP0101"}));
    Window w(dir.path());
    // By name "другой" sorts before "шаблон", so row 1 is the template whose file is removed next.
    w.choose("TP", 1);
    QVERIFY(QFile::remove(path));
    auto answer = answerNextBox(QMessageBox::Ok);
    w.doubleClickList("TP");
    QTRY_VERIFY(answer->seen);
    QCOMPARE(answer->text, QStringLiteral("Шаблона \"шаблон\" уже нет: его удалили в другом окне программы. "
                                          "Список шаблонов обновлён."));
    // The other template also ticks this box, so the check shows that it was not applied in place
    // of the missing one.
    QVERIFY(!w.get<QCheckBox>("cbTP0101")->isChecked());
    QCOMPARE(w.entries("TP"), QStringList{"другой"});
}

void TestDiagnosisWindow::unsavableNameIsOfferedAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QString>("named"); // the characters the warning names
    // One row puts the unsupported character in the name, the other in the free text under a valid
    // name, as both are saved to the file.
    QTest::newRow("in the name") << "шаблон ✓" << "" << "«✓»";
    QTest::newRow("in the free text") << "шаблон" << "α-блокатор" << "«α»";
}

// The warning names the characters the template file cannot hold, and the next "Создать" offers
// the name as it was typed.
void TestDiagnosisWindow::unsavableNameIsOfferedAgain()
{
    QFETCH(QString, name);
    QFETCH(QString, freeText);
    QFETCH(QString, named);
    QTemporaryDir dir;
    Window w(dir.path());
    auto *memo = w.get<QPlainTextEdit>("freeText.VD");
    memo->setPlainText(freeText);
    auto warning = answerNextBox(QMessageBox::Ok);
    w.create("VD", name);
    QTRY_VERIFY(warning->seen);
    QVERIFY2(warning->text.contains(named), qPrintable(warning->text));
    QVERIFY(w.entries("VD").isEmpty());

    // Makes the free text savable for the retry. The name is repaired in the handler below:
    // "шаблон ✓" loses " ✓", while "шаблон" is unchanged, so both rows end with the same template.
    memo->setPlainText(QStringLiteral("бета-блокатор"));
    QString offered;
    onNextModal([&offered](QWidget *d) {
        auto *dialog = qobject_cast<QInputDialog *>(d);
        offered = dialog->textValue();
        dialog->setTextValue(QString(offered).remove(QStringLiteral(" ✓")));
        dialog->accept();
    });
    w.get<QPushButton>("createTemplateButton.VD")->click();
    w.waitForTheChange();
    // Compares the name before the repair, so it must come back complete, unsupported character
    // included.
    QCOMPARE(offered, name);
    QCOMPARE(w.entries("VD"), QStringList{"шаблон"});
    w.create("VD", "второй"); // and then no more: the next name box opens empty
    QCOMPARE(w.entries("VD"), (QStringList{"второй", "шаблон"}));
}

// A template file that cannot be read is reported by name when the window reads the lists, is
// listed under its file name and can be deleted.
void TestDiagnosisWindow::unreadableTemplateIsReportedAndCanBeDeleted()
{
    const DefaultLocale cLocale(QLocale::c()); // the file name first, as Latin sorts before Cyrillic there
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("pnTP002.ftm");
    QVERIFY(TextFile::writeLines(QDir(dir.path()).filePath("pnTP001.ftm"), {"первый", "cbTP0101"}));
    QVERIFY(TextFile::writeLines(path, {"второй", "cbTP0101"}));
    // Rights are taken away before the window is made, since the lists are read while it starts.
    // The answer to the report is prepared early for the same reason.
    NoReadRights noRights(dir.path(), path);
    auto report = answerNextBox(QMessageBox::Ok);
    Window w(dir.path());
    QVERIFY(report->seen);
    QVERIFY2(report->text.contains(QDir::toNativeSeparators(path)), qPrintable(report->text));
    // The name inside the file cannot be read, so the row shows the file name without its
    // extension.
    QCOMPARE(w.entries("TP"), (QStringList{"pnTP002", "первый"}));

    w.choose("TP", 0);
    auto yes = answerNextBox(QMessageBox::Yes);
    w.remove("TP");
    QVERIFY(yes->seen);
    noRights.release(); // Windows keeps a file deleted while another program holds it until it lets go
    QVERIFY(!QFile::exists(path));
#ifdef Q_OS_WIN
    if (w.entries("TP").size() == 2)
        QSKIP("Wine still lists a file deleted while another program held it (Windows 10 drops its name at once)");
#endif
    QCOMPARE(w.entries("TP"), QStringList{"первый"});
}

void TestDiagnosisWindow::templateDeletedInTheOtherCopy_data()
{
    QTest::addColumn<bool>("deleting"); // else applying
    QTest::newRow("applying") << false;
    QTest::newRow("deleting") << true;
}

// The other copy of the program deleted the template and saved a new one under its number: the
// old list neither applies nor deletes the new one, says so and is read again.
void TestDiagnosisWindow::templateDeletedInTheOtherCopy()
{
    QFETCH(bool, deleting);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("pnVD001.ftm");
    QVERIFY(TextFile::writeLines(path, {"старый", "cbVD0001"}));
    Window w(dir.path());
    QCOMPARE(w.entries("VD"), QStringList{"старый"});
    // The new template gets the same path, so the file's existence alone cannot reveal the change;
    // only its content differs from what the list shows.
    QVERIFY(QFile::remove(path));
    QVERIFY(TextFile::writeLines(path, {"новый", "cbVD1001"}));

    w.choose("VD", 0);
    // Filled at different moments in the two branches: at once when applying, but only inside the
    // confirmation's handler when deleting. The final wait therefore tests the pointer before
    // reading it.
    std::shared_ptr<ModalAnswer> warning;
    if (deleting) {
        onNextModal([&warning](QWidget *box) {
            // The answer for the warning is set up only once the confirmation is open, so that it
            // is not spent on the confirmation itself.
            warning = answerNextBox(QMessageBox::Ok);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
        });
        w.remove("VD");
    } else {
        warning = answerNextBox(QMessageBox::Ok);
        w.doubleClickList("VD");
    }
    QTRY_VERIFY(warning && warning->seen);
    QVERIFY2(warning->text.contains(QStringLiteral("\"старый\"")), qPrintable(warning->text));
    QCOMPARE(w.entries("VD"), QStringList{"новый"});
    QVERIFY(QFile::exists(path));
    // This box belongs to the new template only, so a tick here would mean the replacement had
    // been applied under the old name.
    QVERIFY(!w.get<QCheckBox>("cbVD1001")->isChecked());
}

// The other copy of the program deleted the chosen template: the confirmation names the template
// the user chose, and after the warning nothing is chosen, so that the next click on "Удалить"
// cannot delete the template that took its place in the list.
void TestDiagnosisWindow::afterAChangeElsewhereNothingIsChosen()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(TextFile::writeLines(folder.filePath("pnVD001.ftm"), {"а", "cbVD0001"}));
    QVERIFY(TextFile::writeLines(folder.filePath("pnVD002.ftm"), {"б", "cbVD0001"}));
    Window w(dir.path());
    QCOMPARE(w.entries("VD"), (QStringList{"а", "б"}));
    // A separate process deletes "а". Waiting for it to finish makes sure the file is gone before
    // the stale row is chosen.
    SecondCopy other(dir.path(), {"diagnosis-delete", "pnVD", "а"});
    QVERIFY(other.finish());
    QCOMPARE(other.result(), QStringLiteral("ok"));

    w.choose("VD", 0);
    QString confirmation;
    std::shared_ptr<ModalAnswer> warning;
    onNextModal([&](QWidget *box) {
        // The text is copied before Yes is clicked, as the click closes the box.
        confirmation = qobject_cast<QMessageBox *>(box)->text();
        warning = answerNextBox(QMessageBox::Ok);
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    w.remove("VD");
    QVERIFY2(confirmation.contains(QStringLiteral("\"а\"")), qPrintable(confirmation));
    QTRY_VERIFY(warning && warning->seen);
    QVERIFY2(warning->text.contains(QStringLiteral("\"а\"")), qPrintable(warning->text));
    QCOMPARE(w.entries("VD"), QStringList{"б"});
    // Unlike a normal deletion, which moves the choice to a neighbouring row as deleting() shows,
    // this one must leave no row chosen.
    QCOMPARE(w.chosen("VD"), -1);
    QVERIFY(!w.get<QPushButton>("deleteTemplateButton.VD")->isEnabled());
    QVERIFY(QFile::exists(folder.filePath("pnVD002.ftm")));
}

// While another copy holds the templates, saving shows that it waits, and can be stopped: the
// template is then reported as not saved and nothing is written.
void TestDiagnosisWindow::waitForTheOtherCopyCanBeStopped()
{
    QTemporaryDir dir;
    Window w(dir.path());
    SecondCopy other(dir.path(), {"hold-lock", "DiagnosisTemplates"});
    // Waits until the other process reports that it holds the lock; otherwise the save could
    // finish first and there would be no wait to stop.
    QVERIFY(!other.waitFor("locked").isEmpty());
    const auto stopped = stopNextWait();
    w.create("VD", "мой");
    // The second box appears only after the wait has been stopped, so its pointer is tested before
    // use.
    QTRY_VERIFY(stopped->next && stopped->next->seen);
    QCOMPARE(stopped->text, QStringLiteral("Сохранение… (файл занят другой копией программы)"));
    QVERIFY2(stopped->next->text.contains(QStringLiteral("\"мой\" не сохранён")), qPrintable(stopped->next->text));
    QVERIFY(w.entries("VD").isEmpty());
    // The lock is released only now. Checking the folder after the other process has ended also
    // shows that the stopped save was not carried out later, once the lock was free.
    other.go();
    QVERIFY(other.finish());
    QVERIFY(QDir(dir.path()).entryList({"pnVD*"}, QDir::Files).isEmpty());
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDiagnosisWindow)
#include "tst_diagnosiswindow.moc"
