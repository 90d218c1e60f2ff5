/*
 * Drives the templates panel and its create dialog through their real widgets and compares what
 * they show with the bytes of CEAPTmplts.ftm. A Fixture holds a temporary folder and a link that
 * records applied selections and supplies a fixed comment and selection. The panel is built from
 * templates read beforehand, so a test normally writes the file first. Answers to modal windows
 * must be armed before the click that opens them, because the click does not return while the
 * window is open. Saving and deleting may go on after the click, so waitForTheChange() comes
 * before any comparison.
 */
#include "common/datafolder.h"
#include "common/textfile.h"
#include <QAbstractButton>

#include "common/desktopsetup.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "templates/templatespanel.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatelistmodel.h"
#include "testutil/controls.h"
#include "testutil/modal.h"
#include "testutil/secondcopy.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

class TestTemplateWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panelAtFirstStart();
    void panelFollowsItsHeight();
    void doubleClickAppliesTemplate_data();
    void doubleClickAppliesTemplate();
    void createThroughDialog();
    void cancelAddsNothing_data();
    void cancelAddsNothing();
    void okButtonRule_data();
    void okButtonRule();
    void dialogTabOrder();
    void textOutsideTheCodePageIsRefused();
    void deleteAsksFirst();
    void unwritableFileIsReported();
    void waitForTheOtherCopyCanBeStopped();
    void templatesOfAReadOnlyProgramFolder();
    void fullListRefusesCreate();
    void deletingKeepsTheHighlightInPlace_data();
    void deletingKeepsTheHighlightInPlace();
    void overFullListTellsHowManyToDelete();
    void longTextsAreShownShort();
    void twoPanelsOnOneFolder();
};

namespace {

// What the link reports as the current comment, with the selection in kCode. A template created in
// a test is therefore stored as four lines: an empty one, the name, kOut and kCode.
const QString kOut = QStringLiteral("C2,S Ep As Pr:GSVa");
// The blank at the end belongs to the text, since the tests compare the file's content byte for
// byte.
const QString kCode = QStringLiteral("pnPrr@cbPrGSVa SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp Panel11@cbAs ");

QByteArray lines(const QStringList &l)
{
    return TextFile::encode(l);
}

// Makes one four-line record per name, with texts derived from the name so that records can be
// told apart: "B" gives an empty line, "B", "C B" and "Panel8@cbB ".
QByteArray templatesFile(const QStringList &names)
{
    QStringList l;
    for (const QString &n : names)
        l << QString() << n << QStringLiteral("C ") + n << QStringLiteral("Panel8@cb") + n + u' ';
    return lines(l);
}

// A program folder and the main window's side of the link, recording every selection applied.
struct Fixture {
    QTemporaryDir dir;
    QStringList applied;

    QString filePath() const { return QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm")); }
    // Replaces the whole file. A failed open marks the test as failed but returns only from here,
    // so the caller goes on running.
    void write(const QByteArray &bytes) const
    {
        QFile f(filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker text tells a file that cannot be opened from one that is there but empty.
    QByteArray content() const
    {
        QFile f(filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The own templates as the program reads them for a new panel.
    CeapTemplates panelTemplates() const { return TemplatesPanel::readOwnTemplates(dir.path()); }
    // The first callback keeps a pointer to this Fixture, so the Fixture must be declared before
    // the panel that gets the link: locals are destroyed in reverse order.
    CeapLink link()
    {
        return CeapLink{[this](const QString &s) { applied << s; }, [] { return kCode; }, [] { return kOut; }};
    }
};

int rowCount(QListView *list)
{
    return list->model()->rowCount();
}

// The height that the view's layout gives the row. The own list's empty row comes out one pixel
// high, which is why the helpers below take only rows higher than 1 as visible.
int rowHeight(QListView *list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).height();
}

QString nameOf(QListView *list, int row)
{
    return list->model()->index(row, 0).data(TemplateListModel::NameRole).toString();
}

// Samples a point near the row's top left corner, to get the colour of its background. The grab
// covers just the viewport, so a row scrolled out of it gives no usable colour.
QColor pixelOfRow(QListView *list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    return list->viewport()->grab().toImage().pixelColor(r.left() + 2, r.top() + 1);
}

// With twice set, a plain click comes before the double click, as it does with a real mouse. The
// tests expect one applied selection per call, so the plain click must choose the row without
// applying it.
void clickRow(QListView *list, int row, bool twice = false)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Waits for the end of a change of the templates file, its reports answered.
void waitForTheChange(TemplatesPanel &panel)
{
    // Polls while the event loop runs, so the change can finish and its boxes can be answered.
    // After 20 seconds the test is marked as failed, but only this helper returns.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isChanging(), 20000);
}

// Names a new template in the create dialog and presses OK; waits for the save.
void createNamed(TemplatesPanel &panel, const QString &name)
{
    // The panel needs a dialog from setCreateDialog() and room for one more template. The handler
    // is set up before the click, since the dialog is opened and closed within it.
    onNextModal([name](QWidget *w) {
        child<QLineEdit>(w, "nameEdit")->insert(name);
        child<QPushButton>(w, "okButton")->click();
    });
    child<QPushButton>(&panel, "createButton")->click();
    waitForTheChange(panel);
}

// The same, answering the box that the creation shows with OK; returns what the box said.
std::shared_ptr<ModalAnswer> createNamedAndAnswer(TemplatesPanel &panel, const QString &name)
{
    std::shared_ptr<ModalAnswer> answer;
    // The box's answer is armed inside the handler, when the create dialog is already up; armed
    // earlier, it would be waiting for a message box while the dialog is the next modal window.
    // The result stays null if the dialog never came, so callers test the pointer before they read
    // it.
    onNextModal([name, &answer](QWidget *w) {
        child<QLineEdit>(w, "nameEdit")->insert(name);
        answer = answerNextBox(QMessageBox::Ok);
        child<QPushButton>(w, "okButton")->click();
    });
    child<QPushButton>(&panel, "createButton")->click();
    waitForTheChange(panel);
    return answer;
}

// "Удалить", waiting for the deletion.
void deleteChosen(TemplatesPanel &panel)
{
    // The caller arms the answer to the question first, because the question opens during this
    // click.
    child<QPushButton>(&panel, "deleteButton")->click();
    waitForTheChange(panel);
}

// The rows painted highlighted.
QList<int> highlightedRows(QListView *list)
{
    QList<int> rows;
    // Hidden rows are skipped because pixelOfRow() looks one pixel below the row's top: for a row
    // one pixel high, that point is already outside it.
    for (int r = 0; r < rowCount(list); ++r)
        if (rowHeight(list, r) > 1 && pixelOfRow(list, r) == QColor(214, 237, 254))
            rows << r;
    return rows;
}

// Names in model order without the hidden row. A list with no templates gives no names here
// although rowCount() is 1.
QStringList visibleNames(QListView *list)
{
    QStringList n;
    for (int r = 0; r < rowCount(list); ++r)
        if (rowHeight(list, r) > 1)
            n << nameOf(list, r);
    return n;
}

} // namespace

void TestTemplateWindows::initTestCase()
{
    // Row heights and sampled pixels depend on the fonts, so they are registered before the first
    // panel is built. The translation is needed by the check of the cancel button's text.
    Fonts::registerDesignFonts();
    DesktopSetup::loadToolkitTranslation(); // "Отмена" in Qt's own words
}

void TestTemplateWindows::panelAtFirstStart()
{
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(child<QLabel>(&panel, "presetTitle")->text(), QStringLiteral(" Предустановленные шаблоны: "));
    QCOMPARE(child<QLabel>(&panel, "ownTitle")->text(), QStringLiteral(" Мои шаблоны: "));
    QCOMPARE(child<QPushButton>(&panel, "createButton")->text(), QStringLiteral("Создать"));
    auto *del = child<QPushButton>(&panel, "deleteButton");
    QCOMPARE(del->text(), QStringLiteral("Удалить"));
    QVERIFY(!del->isEnabled());

    auto *presets = child<QListView>(&panel, "presetList");
    auto *own = child<QListView>(&panel, "ownList");
    QCOMPARE(rowCount(presets), 7);
    // Without a file the model still has one row, an empty placeholder. Templates created later
    // stand behind it, which shifts their row numbers by one against a list read from a file.
    QCOMPARE(rowCount(own), 1);
    QCOMPARE(rowHeight(own, 0), 1); // the empty row is hidden
    // Both lists are measured against the width of the preset list, so their columns must be
    // equally wide.
    for (QListView *list : {presets, own})
        QCOMPARE(static_cast<TemplateListView *>(list)->columnWidth(), presets->width() - 4);
    QCOMPARE(nameOf(presets, 0), QStringLiteral("Норма"));
    QCOMPARE(presets->model()->index(0, 0).data(TemplateListModel::CommentRole).toString(),
             QStringLiteral("C0,A En An Pn"));
    for (int r = 0; r < 7; ++r)
        QVERIFY(rowHeight(presets, r) > 1);
    // "Норма" is highlighted from the start; the others are not.
    QCOMPARE(pixelOfRow(presets, 0), QColor(214, 237, 254));
    // Row 3 stands for the presets that are not chosen.
    QCOMPARE(pixelOfRow(presets, 3), QColor(255, 255, 225));
    // Every preset fits into the list without scrolling.
    QVERIFY(presets->visualRect(presets->model()->index(6, 0)).bottom() < presets->viewport()->height());
    // Reading the templates and showing the panel must not create the file; only a change may.
    QVERIFY(!QFile::exists(fx.filePath()));
}

void TestTemplateWindows::panelFollowsItsHeight()
{
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *presets = child<QListView>(&panel, "presetList");
    auto *own = child<QListView>(&panel, "ownList");
    auto *create = child<QPushButton>(&panel, "createButton");
    auto *del = child<QPushButton>(&panel, "deleteButton");
    const QRect presetsBefore = presets->geometry();
    const int ownHeight = own->height();
    const int createTop = create->y();
    const int delTop = del->y();
    panel.resize(panel.width(), panel.height() + 40);
    QCOMPARE(presets->geometry(), presetsBefore);
    // All 40 added pixels go to the own list. The presets keep their place and size, and both
    // buttons move down by the same 40.
    QCOMPARE(own->height(), ownHeight + 40);
    QCOMPARE(create->y(), createTop + 40);
    QCOMPARE(del->y(), delTop + 40);
    QCOMPARE(panel.height() - (create->y() + create->height()), panel.height() - (del->y() + del->height()));
}

void TestTemplateWindows::doubleClickAppliesTemplate_data()
{
    QTest::addColumn<bool>("ownList");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selection");
    QTest::newRow("Варикоз в БПВ с язвой")
        << false << 5
        << "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 Panel8@cbC3 "
           "Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ";
    // The row is the model row. The test's file has templates, so there is no placeholder: "A" is
    // row 0, "B" is row 1, and the one with the empty selection is row 2.
    QTest::newRow("own template") << true << 1 << "Panel8@cbB ";
    // An empty selection must still reach the link: the test expects a list with one empty string,
    // not an empty list.
    QTest::newRow("own template with empty selection") << true << 2 << "";
}

// A double click hands the template's selection to the main window, every time.
void TestTemplateWindows::doubleClickAppliesTemplate()
{
    QFETCH(bool, ownList);
    QFETCH(int, row);
    QFETCH(QString, selection);
    Fixture fx;
    // Encoded blocks can be joined as they are, since each consists of whole four-line records.
    fx.write(templatesFile({"A", "B"}) + lines({"", "Пустой", "C E A P L", ""}));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *grid = child<QListView>(&panel, ownList ? "ownList" : "presetList");
    clickRow(grid, row, true);
    QCOMPARE(fx.applied, QStringList{selection});
    QCOMPARE(pixelOfRow(grid, row), QColor(214, 237, 254));
    clickRow(grid, row, true); // the same template again applies it again
    QCOMPARE(fx.applied, (QStringList{selection, selection}));
}

void TestTemplateWindows::createThroughDialog()
{
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    // Built with the panel and declared after it, so the dialog is destroyed before the panel is.
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Создание шаблона СЕАР"));
    // A failed check inside the handler returns only from the handler. The flag, set on its last
    // line, shows that it ran to the end.
    bool checked = false;
    onNextModal([&](QWidget *w) {
        QCOMPARE(w, &dialog);
        auto *name = child<QLineEdit>(w, "nameEdit");
        QVERIFY(name->text().isEmpty());
        QCOMPARE(child<QLineEdit>(w, "commentEdit")->text(), kOut);
        auto *ok = child<QPushButton>(w, "okButton");
        QVERIFY(!ok->isEnabled());
        QVERIFY(ok->isDefault());
        // The comment is filled in already, so a name is all that is needed to enable OK.
        name->insert(QStringLiteral("Мой"));
        QVERIFY(ok->isEnabled());
        QTest::keyClick(name, Qt::Key_Return); // the default button
        checked = true;
    });
    child<QPushButton>(&panel, "createButton")->click();
    waitForTheChange(panel);
    QVERIFY(checked);
    QVERIFY(!dialog.isVisible());
    // The selection is not typed anywhere in the dialog; it comes from the link and is stored
    // behind the visible comment.
    QCOMPARE(fx.content(), lines({"", "Мой", kOut, kCode}));
    auto *own = child<QListView>(&panel, "ownList");
    QCOMPARE(rowCount(own), 2); // behind the hidden empty row
    QCOMPARE(visibleNames(own), QStringList{"Мой"});
    QVERIFY(!child<QPushButton>(&panel, "deleteButton")->isEnabled()); // nothing chosen yet

    // A second template of the same name is accepted too.
    onNextModal([&](QWidget *w) {
        child<QLineEdit>(w, "nameEdit")->insert(QStringLiteral("Мой"));
        child<QPushButton>(w, "okButton")->click();
    });
    child<QPushButton>(&panel, "createButton")->click();
    waitForTheChange(panel);
    QCOMPARE(visibleNames(own), (QStringList{"Мой", "Мой"}));
    // A name is no key: the second record is appended with the same four lines, and the first one
    // stays.
    QCOMPARE(fx.content(), lines({"", "Мой", kOut, kCode, "", "Мой", kOut, kCode}));
}

void TestTemplateWindows::cancelAddsNothing_data()
{
    QTest::addColumn<int>("how"); // 0: "Отмена", 1: Esc, 2: closing the window
    QTest::newRow("Отмена") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close") << 2;
}

void TestTemplateWindows::cancelAddsNothing()
{
    QFETCH(int, how);
    Fixture fx;
    fx.write(templatesFile({"A"}));
    // Taken before the panel exists, so the comparison at the end would also notice a rewrite by
    // the panel itself.
    const QByteArray before = fx.content();
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    onNextModal([&](QWidget *w) {
        auto *name = child<QLineEdit>(w, "nameEdit");
        name->insert(QStringLiteral("Не нужен"));
        if (how == 0) {
            QCOMPARE(child<QPushButton>(w, "cancelButton")->text(), QStringLiteral("Отмена"));
            child<QPushButton>(w, "cancelButton")->click();
        } else if (how == 1) {
            QTest::keyClick(name, Qt::Key_Escape);
        } else {
            w->close();
        }
    });
    // There is no waitForTheChange() after this click: leaving the dialog by any of the three ways
    // starts no save, and the dialog is closed when click() returns.
    child<QPushButton>(&panel, "createButton")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fx.content(), before);
    QCOMPARE(visibleNames(child<QListView>(&panel, "ownList")), QStringList{"A"});
}

// The rows describe one rule: OK is enabled exactly while both name and comment hold at least one
// character. A blank counts as a character, so neither text is trimmed for this check.
void TestTemplateWindows::okButtonRule_data()
{
    QTest::addColumn<QString>("prefilled"); // the comment as the panel fills it
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<int>("nameBackspaces");
    QTest::addColumn<int>("commentBackspaces");
    QTest::addColumn<QString>("typedComment");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("as opened") << kOut << "" << 0 << 0 << "" << false;
    QTest::newRow("one letter") << kOut << "a" << 0 << 0 << "" << true;
    // One letter and one backspace leave the name empty, so the button has to be disabled again,
    // not just enabled once.
    QTest::newRow("one letter, then deleted") << kOut << "a" << 1 << 0 << "" << false;
    QTest::newRow("a blank as name") << kOut << " " << 0 << 0 << "" << true;
    // kOut has 18 characters, so 99 backspaces empty the field for certain; those left over do
    // nothing.
    QTest::newRow("comment emptied") << kOut << "a" << 0 << 99 << "" << false;
    QTest::newRow("comment of one blank") << kOut << "a" << 0 << 99 << " " << true;
    QTest::newRow("nothing ticked: empty comment") << "" << "a" << 0 << 0 << "" << false;
}

void TestTemplateWindows::okButtonRule()
{
    QFETCH(QString, prefilled);
    QFETCH(QString, typedName);
    QFETCH(int, nameBackspaces);
    QFETCH(int, commentBackspaces);
    QFETCH(QString, typedComment);
    QFETCH(bool, enabled);
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    // Fills and edits the dialog once before the real fill. If the second fill() kept the old
    // name, the "as opened" row would find OK enabled.
    dialog.fill(QStringLiteral("старый"), QString());
    child<QLineEdit>(&dialog, "nameEdit")->setText(QStringLiteral("от прошлого раза"));
    dialog.fill(prefilled, kCode); // nothing of a previous use survives
    dialog.show();
    auto *name = child<QLineEdit>(&dialog, "nameEdit");
    auto *comment = child<QLineEdit>(&dialog, "commentEdit");
    QTest::keyClicks(name, typedName);
    for (int i = 0; i < nameBackspaces; ++i)
        QTest::keyClick(name, Qt::Key_Backspace);
    // Puts the cursor behind the text without selecting it, so that the backspaces remove the
    // comment from its end.
    comment->end(false);
    for (int i = 0; i < commentBackspaces; ++i)
        QTest::keyClick(comment, Qt::Key_Backspace);
    QTest::keyClicks(comment, typedComment);
    QCOMPARE(child<QPushButton>(&dialog, "okButton")->isEnabled(), enabled);
}

void TestTemplateWindows::dialogTabOrder()
{
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    dialog.fill(kOut, kCode);
    QStringList chain;
    QWidget *w = child<QLineEdit>(&dialog, "nameEdit");
    // Follows the focus chain from the name field and keeps what the Tab key can reach. The dialog
    // is never shown here, so isVisible() would be false for each widget; isHidden() tells just
    // the ones hidden on purpose. The limit of 8 steps ends the walk if the ring holds fewer than
    // four such widgets.
    for (int i = 0; i < 8 && chain.size() < 4; ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden())
            chain << w->objectName();
    QCOMPARE(chain, (QStringList{"nameEdit", "commentEdit", "okButton", "cancelButton"}));
    // The design size is 531 by 157 at 100 percent; at 200 percent, for example, 1062 by 314 is
    // expected.
    QCOMPARE(dialog.size(), QSize(531, 157) * Scaling::percent(Scaling::primaryScreenHeight(), Scaling::RuleA) / 100);
}

void TestTemplateWindows::textOutsideTheCodePageIsRefused()
{
    Fixture fx;
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    std::shared_ptr<ModalAnswer> warning;
    bool stayedOpen = false;
    onNextModal([&](QWidget *w) {
        child<QLineEdit>(w, "nameEdit")->setText(QStringLiteral("Варикоз ✓"));
        warning = answerNextBox(QMessageBox::Ok);
        child<QPushButton>(w, "okButton")->click();
        // The warning has been answered by the time click() returns, so this tells whether the
        // refusal left the dialog open for a correction.
        stayedOpen = w->isVisible();
        // The dialog has to be closed by the handler, or the click on "Создать" below would not
        // return.
        child<QPushButton>(w, "cancelButton")->click();
    });
    child<QPushButton>(&panel, "createButton")->click();
    QVERIFY(warning && warning->seen);
    QVERIFY2(warning->text.contains(QStringLiteral("«✓»")), qPrintable(warning->text));
    QVERIFY(warning->text.contains(QStringLiteral("названии")));
    QVERIFY(stayedOpen);
    QVERIFY(!QFile::exists(fx.filePath()));
    // Just the placeholder row is left: the refused template was not added.
    QCOMPARE(rowCount(child<QListView>(&panel, "ownList")), 1);
}

void TestTemplateWindows::deleteAsksFirst()
{
    Fixture fx;
    fx.write(templatesFile({"A", "B", "C"}));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *own = child<QListView>(&panel, "ownList");
    auto *del = child<QPushButton>(&panel, "deleteButton");
    QVERIFY(!del->isEnabled());
    clickRow(own, 1);
    QVERIFY(del->isEnabled());
    QCOMPARE(pixelOfRow(own, 1), QColor(214, 237, 254));

    // The refusal comes first, on the same chosen row, so the deletion below also shows that "No"
    // keeps the choice.
    auto no = answerNextBox(QMessageBox::No);
    del->click();
    QVERIFY(no->seen);
    QCOMPARE(no->title, QStringLiteral("Предупреждение!"));
    QCOMPARE(no->icon, QMessageBox::Warning);
    QCOMPARE(no->text, QStringLiteral("Сейчас программа УДАЛИТ, выбранный Вами Ваш шаблон.\n\"B\"\n"
                                      "Вы уверены, что хотите это сделать?"));
    QCOMPARE(visibleNames(own), (QStringList{"A", "B", "C"}));

    auto yes = answerNextBox(QMessageBox::Yes);
    deleteChosen(panel);
    QVERIFY(yes->seen);
    QCOMPARE(visibleNames(own), (QStringList{"A", "C"}));
    QCOMPARE(fx.content(), templatesFile({"A", "C"}));
    QCOMPARE(pixelOfRow(own, 1), QColor(214, 237, 254)); // the same row, now "C"
    QCOMPARE(nameOf(own, 1), QStringLiteral("C"));
    QVERIFY(del->isEnabled());

    // No row is clicked in between. The choice stayed on row 1 after the first deletion, so the
    // question must now name "C".
    yes = answerNextBox(QMessageBox::Yes);
    deleteChosen(panel);
    QVERIFY(yes->text.contains(QStringLiteral("\"C\"")));
    QCOMPARE(visibleNames(own), QStringList{"A"});
    QVERIFY(!del->isEnabled()); // the highlighted row is gone: nothing left to delete there
}

// A change that cannot be saved is reported as not saved, and the list goes on showing the file.
void TestTemplateWindows::unwritableFileIsReported()
{
    Fixture fx;
    // A folder with the file's name can be neither read nor written as a file, whatever rights the
    // user running the test has.
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("CEAPTmplts.ftm")));
    // Armed before the panel is built, because reading the templates reports the failure with a
    // box of its own.
    auto unreadable = answerNextBox(QMessageBox::Ok);
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    QVERIFY(unreadable->seen);
    QVERIFY(unreadable->text.contains(QStringLiteral("CEAPTmplts.ftm")));

    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    std::shared_ptr<ModalAnswer> error = createNamedAndAnswer(panel, QStringLiteral("Мой"));
    QVERIFY(error && error->seen);
    QVERIFY2(error->text.contains(QDir::toNativeSeparators(fx.filePath())), qPrintable(error->text));
    QVERIFY2(error->text.contains(QStringLiteral("\"Мой\" не сохранён")), qPrintable(error->text));
    QVERIFY(!dialog.isVisible()); // the dialog still closes
    auto *own = child<QListView>(&panel, "ownList");
    QCOMPARE(visibleNames(own), QStringList{}); // and the template is not listed as if it were saved

    // A read-only file: deleting is reported as not done, and the template stays listed.
    QVERIFY(QDir(fx.dir.path()).rmdir(QStringLiteral("CEAPTmplts.ftm")));
    fx.write(templatesFile({"A", "B"}));
    QVERIFY(QFile::setPermissions(fx.filePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The same panel is used on: showing it reads the file again, so "A" and "B" appear although
    // it was built while the file could not be read.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(visibleNames(own), (QStringList{"A", "B"}));
    clickRow(own, 0);
    // Two boxes follow each other here, the question and then the error. The answer to the second
    // is armed before "Yes" is pressed in the first.
    onNextModal([&](QWidget *w) {
        error = answerNextBox(QMessageBox::Ok);
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    deleteChosen(panel);
    QVERIFY(error->seen);
    QVERIFY2(error->text.contains(QStringLiteral("\"A\" не удалён")), qPrintable(error->text));
    QCOMPARE(visibleNames(own), (QStringList{"A", "B"}));
    QCOMPARE(fx.content(), templatesFile({"A", "B"}));
    // Some systems refuse to delete a read-only file, so write access is given back for the
    // removal of the temporary folder.
    QFile::setPermissions(fx.filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// While another copy of the program holds the file, saving shows that it waits, with a way to stop:
// stopped, the template is reported as not saved, and the list shows the file as it is.
void TestTemplateWindows::waitForTheOtherCopyCanBeStopped()
{
    Fixture fx;
    fx.write(templatesFile({"A"}));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    // Written after the panel has read its templates, so the panel does not know "B" yet.
    fx.write(templatesFile({"A", "B"})); // the other copy saved B meanwhile
    SecondCopy other(fx.dir.path(), {"hold-lock", "CEAPTmplts.ftm"});
    // Goes on only when the other process reports the lock; otherwise the save below could get the
    // file first and there would be no wait to stop.
    QVERIFY(!other.waitFor("locked").isEmpty());

    // The object returned covers both windows: the wait itself with its text, and in next the box
    // that comes after it was stopped.
    const auto stopped = stopNextWait();
    createNamed(panel, QStringLiteral("Мой"));
    QVERIFY(stopped->next && stopped->next->seen);
    QCOMPARE(stopped->text, QStringLiteral("Сохранение… (файл занят другой копией программы)"));
    QVERIFY2(stopped->next->text.contains(QStringLiteral("\"Мой\" не сохранён")), qPrintable(stopped->next->text));
    QCOMPARE(visibleNames(child<QListView>(&panel, "ownList")), (QStringList{"A", "B"}));
    other.go();
    QVERIFY(other.finish());
    // Compared after the other copy has let go and ended, so a stopped save that was still carried
    // out on the freed file would show.
    QCOMPARE(fx.content(), templatesFile({"A", "B"}));
}

// A program whose folder cannot be written shows the templates beside it; the first change copies
// them into the data folder and says where they now live, once.
void TestTemplateWindows::templatesOfAReadOnlyProgramFolder()
{
    Fixture fx;
    const QDir root(fx.dir.path());
    QVERIFY(root.mkpath(QStringLiteral("program")));
    const QString program = root.filePath(QStringLiteral("program"));
    // The test does not create this folder; it has to come into being through the code under test.
    const QString data = root.filePath(QStringLiteral("data"));
    QFile f(QDir(program).filePath(QStringLiteral("CEAPTmplts.ftm")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(templatesFile({"A"}));
    f.close();
    // Without write access to the folder no new file can be made in it, though the templates in it
    // stay readable.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
#ifdef Q_OS_WIN
    // Wine, where these tests run as root, does not take a folder's access rights away
    const QString readOnly = program;
#else
    // Also checks the detection: a folder that cannot be written is returned as the path to read
    // from.
    const QString readOnly = DataFolder::readOnlyProgramFolder(program, QString());
    QCOMPARE(readOnly, program);
#endif
    auto folder = std::make_shared<DataFolder::TemplatesFolder>(data, readOnly, QStringList{"CEAPTmplts.ftm"},
                                                                QStringLiteral("CEAPTmplts.ftm"));
    TemplatesPanel panel(TemplatesPanel::readOwnTemplates(folder), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    auto *own = child<QListView>(&panel, "ownList");
    QCOMPARE(visibleNames(own), QStringList{"A"});

    const std::shared_ptr<ModalAnswer> told = createNamedAndAnswer(panel, QStringLiteral("B"));
    QVERIFY(told && told->seen);
    QVERIFY2(told->text.contains(QDir::toNativeSeparators(data)), qPrintable(told->text));
    QCOMPARE(visibleNames(own), (QStringList{"A", "B"}));

    // No box is expected, so answerNextBox() does not fit. The timer also fires while a modal
    // window is open: it counts and closes each message box, so an unexpected one fails the count
    // instead of blocking the test. The create dialog is no QMessageBox and is passed over.
    int boxes = 0; // said once: no box the second time
    QTimer anyBox;
    anyBox.setInterval(10);
    connect(&anyBox, &QTimer::timeout, &anyBox, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    anyBox.start();
    createNamed(panel, QStringLiteral("C"));
    anyBox.stop();
    QCOMPARE(boxes, 0);
    // Write access is given back so that the temporary folder can be removed.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile saved(QDir(data).filePath(QStringLiteral("CEAPTmplts.ftm")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // "A" was copied by the first change, and "B" and "C" follow it in the order they were
    // created.
    QCOMPARE(saved.readAll(), templatesFile({"A"}) + lines({"", "B", kOut, kCode, "", "C", kOut, kCode}));
    // The folder above the two is not used for templates, so nothing may appear there.
    QCOMPARE(fx.content(), QByteArray("<missing>"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), templatesFile({"A"})); // beside the program, as it was
}

void TestTemplateWindows::fullListRefusesCreate()
{
    Fixture fx;
    QStringList names;
    for (int i = 0; i < CeapTemplates::MaxOwnTemplates; ++i)
        names << QStringLiteral("T%1").arg(i);
    fx.write(templatesFile(names));
    const QByteArray before = fx.content();
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    // The first modal window after the click has to be this message; the create dialog must not
    // open at all.
    auto full = answerNextBox(QMessageBox::Ok);
    child<QPushButton>(&panel, "createButton")->click();
    QVERIFY(full->seen);
    QCOMPARE(full->text, CeapTemplates::fullListText(CeapTemplates::MaxOwnTemplates));
    QVERIFY(full->text.contains(QStringLiteral("256")));
    QCOMPARE(fx.content(), before);
    // As many rows as templates: a list read from a file with templates has no placeholder row.
    QCOMPARE(rowCount(child<QListView>(&panel, "ownList")), CeapTemplates::MaxOwnTemplates);
}

void TestTemplateWindows::deletingKeepsTheHighlightInPlace_data()
{
    QTest::addColumn<bool>("createdHere"); // else read from the file at start
    QTest::newRow("templates from the file") << false;
    QTest::newRow("templates created in this session") << true;
}

// After a deletion the template that took the deleted one's place is highlighted and can be deleted.
void TestTemplateWindows::deletingKeepsTheHighlightInPlace()
{
    QFETCH(bool, createdHere);
    Fixture fx;
    if (!createdHere)
        fx.write(templatesFile({"A", "B", "C"}));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (createdHere) {
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            createNamed(panel, name);
    }
    auto *own = child<QListView>(&panel, "ownList");
    auto *del = child<QPushButton>(&panel, "deleteButton");
    QCOMPARE(visibleNames(own), (QStringList{"A", "B", "C"}));
    // "B" is looked up by name because its row differs between the two cases: 1 when read from the
    // file, 2 when created here behind the placeholder.
    for (int r = 0; r < rowCount(own); ++r)
        if (nameOf(own, r) == QStringLiteral("B"))
            clickRow(own, r);
    auto yes = answerNextBox(QMessageBox::Yes);
    deleteChosen(panel);
    QVERIFY(yes->seen);
    QCOMPARE(visibleNames(own), (QStringList{"A", "C"}));
    // Exactly one highlighted row is expected, which also rules out that the old highlight stays
    // beside the new one.
    const QList<int> lit = highlightedRows(own);
    QCOMPARE(lit.size(), 1);
    QCOMPARE(nameOf(own, lit.first()), QStringLiteral("C"));
    QVERIFY(del->isEnabled());
}

// An over-full list says how many templates it holds and how many must go; after that many
// deletions "Создать" opens the dialog again.
void TestTemplateWindows::overFullListTellsHowManyToDelete()
{
    Fixture fx;
    QStringList names;
    // Two above the limit of 256 makes 258. Three must go, not two, because 255 have to be left
    // for a new one to fit.
    for (int i = 0; i < CeapTemplates::MaxOwnTemplates + 2; ++i)
        names << QStringLiteral("T%1").arg(i);
    fx.write(templatesFile(names));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    NewTemplateDialog dialog(&panel);
    panel.setCreateDialog(&dialog);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto full = answerNextBox(QMessageBox::Ok);
    child<QPushButton>(&panel, "createButton")->click();
    QVERIFY(full->seen);
    QVERIFY2(full->text.contains(QStringLiteral("258 шаблонов")), qPrintable(full->text));
    QVERIFY2(full->text.contains(QStringLiteral("не меньше 3 ")), qPrintable(full->text));
    auto *own = child<QListView>(&panel, "ownList");
    for (int i = 0; i < 3; ++i) {
        clickRow(own, 0);
        auto yes = answerNextBox(QMessageBox::Yes);
        deleteChosen(panel);
        QVERIFY(yes->seen);
    }
    createNamed(panel, QStringLiteral("Новый"));
    QVERIFY(!dialog.isVisible());
    // 258 less 3 plus 1 is 256, so the list is exactly full again, with the new template at its
    // end.
    QCOMPARE(visibleNames(own).size(), CeapTemplates::MaxOwnTemplates);
    QCOMPARE(visibleNames(own).last(), QStringLiteral("Новый"));
}

// Names and comments far longer than a row can show take a few lines; the file keeps them whole.
void TestTemplateWindows::longTextsAreShownShort()
{
    Fixture fx;
    // The name has 100000 characters and the comment below 500000, far beyond what a row can lay
    // out in full.
    const QString hugeName = QString(100000, u'Ж');
    const QString hugeComment = QStringLiteral("C2,3 ").repeated(100000);
    const QString longText = QStringLiteral("Очень длинное название шаблона ").repeated(10);
    const QStringList kept{"", hugeName, hugeComment, "Panel8@cbC2 ", "", longText, longText, "Panel8@cbC3 "};
    fx.write(lines(kept + QStringList{"", "Короткий", "C2", "S "}));
    TemplatesPanel panel(fx.panelTemplates(), fx.link());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *own = child<QListView>(&panel, "ownList");
    // The second record is far shorter than the first, yet both rows are equally high: the height
    // is bounded, not proportional to the text.
    QCOMPARE(rowHeight(own, 0), rowHeight(own, 1)); // both at the bound
    QVERIFY(rowHeight(own, 0) < own->viewport()->height());
    QVERIFY(rowHeight(own, 2) < rowHeight(own, 1));

    clickRow(own, 0);
    auto no = answerNextBox(QMessageBox::No);
    child<QPushButton>(&panel, "deleteButton")->click();
    QVERIFY(no->seen);
    // The question has to shorten the name as well, or the box would carry all 100000 characters.
    QVERIFY(no->text.size() < 1000);
    QVERIFY(no->text.contains(QStringLiteral("ЖЖЖ…")));

    clickRow(own, 2);
    auto yes = answerNextBox(QMessageBox::Yes);
    deleteChosen(panel);
    QVERIFY(yes->seen);
    // Deleting the short template rewrites the file. The long texts must come through whole, so
    // shortening may touch the display only.
    QCOMPARE(fx.content(), lines(kept));
}

// Two copies of the program on one folder: a panel shown again lists what the other copy saved,
// and deleting a template the other copy deleted already says so.
void TestTemplateWindows::twoPanelsOnOneFolder()
{
    Fixture fx;
    fx.write(templatesFile({"A", "B"}));
    TemplatesPanel first(fx.panelTemplates(), fx.link());
    // Both panels have read "A" and "B" by now; what one of them saves later is unknown to the
    // other until it reads the file again.
    TemplatesPanel second(fx.panelTemplates(), fx.link());
    NewTemplateDialog secondDialog(&second);
    second.setCreateDialog(&secondDialog);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    auto *firstOwn = child<QListView>(&first, "ownList");
    auto *secondOwn = child<QListView>(&second, "ownList");

    createNamed(second, QStringLiteral("C"));
    // What the file must hold once the second panel has deleted "A": "B" as it was, then "C" as
    // the link supplied it.
    const QByteArray left = templatesFile({"B"}) + lines({"", "C", kOut, kCode});
    // Showing the panel is what makes it read the file again, so it is hidden first.
    first.hide();
    first.show();
    QCOMPARE(visibleNames(firstOwn), (QStringList{"A", "B", "C"}));

    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    clickRow(secondOwn, 0);
    auto yes = answerNextBox(QMessageBox::Yes);
    deleteChosen(second);
    QVERIFY(yes->seen);
    QCOMPARE(fx.content(), left);

    clickRow(firstOwn, 0); // "A", which the second panel deleted
    std::shared_ptr<ModalAnswer> gone;
    // The question still comes, since the first panel lists "A". Only after "Yes" does the second
    // box report that the template is gone.
    onNextModal([&gone](QWidget *w) {
        gone = answerNextBox(QMessageBox::Ok);
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    deleteChosen(first);
    QVERIFY(gone && gone->seen);
    QVERIFY2(gone->text.contains(QStringLiteral("\"A\"")), qPrintable(gone->text));
    QVERIFY(gone->text.contains(QStringLiteral("уже нет")));
    QCOMPARE(visibleNames(firstOwn), (QStringList{"B", "C"}));
    // Unlike after a deletion of its own, the highlight does not pass to the template now in that
    // row: "B" was never chosen here, so the delete button is disabled too.
    QVERIFY(highlightedRows(firstOwn).isEmpty());
    QVERIFY(!child<QPushButton>(&first, "deleteButton")->isEnabled());
    // The vain deletion must leave the file as the second panel saved it.
    QCOMPARE(fx.content(), left);
}

QTEST_MAIN(TestTemplateWindows)
#include "tst_templatewindows.moc"
