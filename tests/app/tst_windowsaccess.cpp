// Every window besides the main one for a keyboard-only user and a screen reader: names, roles,
// the Tab order and the keys, on the real widgets.

#include "diagnosis/diagnosiscatalogue.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "info/partnerswindow.h"
#include "info/statisticswindow.h"
#include "severity/severitywindow.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatespanel.h"
#include "update/newversionwindow.h"
#include "update/versioncheck.h"

#include "common/accessibility.h"
#include "common/clicklabel.h"
#include "common/textfile.h"
#include "info/linkcatcher.h"
#include "testutil/accessibilitycheck.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<QWidget>(const QString &folder)>;

// Builds a panel from the templates read out of the folder, wired to a stand-alone link whose
// other two callbacks give fixed answers: an empty string and one CEAP line. It returns a plain
// QWidget so that it fits the Factory type; callers that need the panel's own methods cast back
// with static_cast, which holds because nothing but a TemplatesPanel is made here.
std::unique_ptr<QWidget> templatesPanel(const QString &folder, std::function<void(const QString &)> apply = {})
{
    // With the default argument the first callback is an empty std::function; a test that wants to
    // see what gets applied passes its own.
    CeapLink link{std::move(apply), [] { return QString(); }, [] { return QStringLiteral("C2 Ep As Pr"); }};
    return std::make_unique<TemplatesPanel>(TemplatesPanel::readOwnTemplates(folder), link);
}

// Makes the window with two different addresses, so that a test can tell which of the two links
// was opened.
std::unique_ptr<QWidget> newVersionWindow()
{
    auto window = std::make_unique<NewVersionWindow>();
    window->fill({QStringLiteral("2.3 от 01.03.2027"),
                  {QStringLiteral("https://example.org/one"), QStringLiteral("https://example.org/two")},
                  {QStringLiteral("Новое")}});
    return window;
}

} // namespace

// Lets a Factory travel as a column of the data-driven tests, through addColumn and QFETCH. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class TestWindowsAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Shares its rows with tabReachesEveryAction, so a window added to addWindowRows gets both
    // checks.
    void everyControlNamedAndDescribed_data() { addWindowRows(); }
    void everyControlNamedAndDescribed();
    void tabReachesEveryAction_data();
    void tabReachesEveryAction();
    void rolesTellWhatControlsDo_data();
    void rolesTellWhatControlsDo();
    void templateListsWorkFromTheKeyboard();
    void composerTemplateAppliedWithEnter();
    void severityOptionsChosenWithTheArrows();
    void composerFieldsHaveNamesOfTheirOwn();
    void composerOptionsSayTheirLeg();
    void windowsAnnouncedAsWindows_data();
    void composerFocusIsVisible();
    void windowsAnnouncedAsWindows();
    void versionLinksOpenFromTheKeyboardAndEnterStillAnswers();
    void copyShortcutsCopyAndAreInTheirHints_data();
    void copyShortcutsCopyAndAreInTheirHints();

private:
    // Kept out of the private slots section, because QtTest would run a slot of this shape as a
    // test of its own.
    void addWindowRows();

    // Fresh for each test run; replacing the pointer in init() deletes the earlier directory with
    // what was written into it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QWidget> m_owner; // the templates panel behind the create-template dialog
};

void TestWindowsAccess::composerFieldsHaveNamesOfTheirOwn()
{
    // A screen reader reads each text field by what it holds, not by a neighbour's caption.
    DiagnosisWindow window(QString(), m_folder->path());
    // Captions are reduced to trimmed plain text, the same form the accessible names are compared
    // in, so markup or stray spaces can't hide a match.
    QStringList captions;
    for (const QCheckBox *box : window.findChildren<QCheckBox *>())
        captions << Accessibility::plainText(box->text()).trimmed();
    QStringList names;
    QList<QWidget *> fields;
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        fields << edit;
    for (QPlainTextEdit *edit : window.findChildren<QPlainTextEdit *>())
        fields << edit;
    // A lower bound on the number of fields, so that the loop below can't pass by having nothing
    // to look at.
    QVERIFY(fields.size() >= 9);
    for (QWidget *field : std::as_const(fields)) {
        const QString name = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!captions.contains(name), qPrintable(field->objectName() + QStringLiteral(": ") + name));
        // Names holds the fields already visited, so the second of two fields with the same name
        // is the one reported.
        QVERIFY2(!names.contains(name), qPrintable(field->objectName() + QStringLiteral(": ") + name));
        names << name;
    }
}

void TestWindowsAccess::composerOptionsSayTheirLeg()
{
    // A screen reader tells every option of a diagnosis tab from the others on that tab, and an
    // option for one leg says which leg in its name or description.
    DiagnosisWindow window(QString(), m_folder->path());
    // Each pair is a wording in the catalogue phrase and the leg name that must then be heard. For
    // example, an option whose phrase contains "правой нижней конечности" fails unless "правая
    // нога" is in its name or description. A phrase with neither wording is checked for uniqueness
    // alone.
    const std::pair<QString, QString> legs[] = {{QStringLiteral("правой нижней конечности"), QStringLiteral("правая нога")},
                                                {QStringLiteral("левой нижней конечности"), QStringLiteral("левая нога")}};
    // Wrong options are gathered and reported together at the end, while a check box missing from
    // the window stops the test at once.
    QStringList faults;
    for (const auto &panel : DiagnosisCatalogue::panels()) {
        // Started anew for each panel: the same words may come back on another tab, but not twice
        // on one.
        QStringList heard;
        for (const auto &item : panel.items) {
            if (item.kind != DiagnosisCatalogue::Kind::CheckBox)
                continue;
            auto *box = window.findChild<QCheckBox *>(item.name);
            QVERIFY2(box, qPrintable(item.name));
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
            const QString name = reader->text(QAccessible::Name);
            // Name and description are compared as one text, so two options with the same name
            // still pass when their descriptions differ.
            const QString said = name + u'\n' + reader->text(QAccessible::Description);
            if (heard.contains(said))
                faults << QStringLiteral("%1 reads as another option: %2").arg(item.name, name);
            heard << said;
            for (const auto &[words, leg] : legs)
                if (item.phrase().contains(words) && !said.contains(leg))
                    faults << QStringLiteral("%1 does not say \"%2\": %3").arg(item.name, leg, name);
        }
    }
    A11Y_VERIFY_NONE(faults);
}

void TestWindowsAccess::windowsAnnouncedAsWindows_data()
{
    QTest::addColumn<Factory>("make");
    const QString ceap = QStringLiteral("Dxt: C2 Ep As Pr.\r\nSin: C0 En An Pn.");
    // The text is captured by value because the factory runs later, in the test function, when
    // this function's locals are gone.
    QTest::newRow("severity") << Factory([ceap](const QString &) { return std::make_unique<SeverityWindow>(ceap); });
    QTest::newRow("diagnosis") << Factory(
        [ceap](const QString &f) { return std::make_unique<DiagnosisWindow>(ceap, f); });
}

void TestWindowsAccess::windowsAnnouncedAsWindows()
{
    // A window is announced as a window, its panels as named groups or not at all, and one thing
    // is focused at a time: the focused control, or the current tab while the tab strip has the
    // keyboard (the composer's tab widget is no stop of its own).
    QFETCH(Factory, make);
    std::unique_ptr<QWidget> window = make(m_folder->path());
    QVERIFY(A11y::activate(window.get()));
    A11Y_VERIFY_NONE(A11y::misannounced(window.get()));
    // A window without a tab bar is done after the first check; the rest is about tabs.
    if (auto *bar = window->findChild<QTabBar *>()) {
        // The bar must not have the focus right after activation, so the two calls of misannounced
        // look at two different states: focus on a control, then focus on the tab strip.
        QVERIFY(!bar->hasFocus());
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        A11Y_VERIFY_NONE(A11y::misannounced(window.get()));
        QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(bar);
        QAccessibleInterface *current = tabs->child(bar->currentIndex());
        QVERIFY(current && current->state().focused && current->state().selected);
        QCOMPARE(current->text(QAccessible::Name), bar->tabText(bar->currentIndex()));
        QCOMPARE(tabs->focusChild(), current);
        // pressed, a tab becomes the current one
        QAccessibleInterface *next = tabs->child((bar->currentIndex() + 1) % bar->count());
        // The press goes through the accessibility interface, the way a screen reader does it, and
        // not through a mouse or key event.
        next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs->indexOfChild(next), bar->currentIndex());
    }
}

void TestWindowsAccess::composerFocusIsVisible()
{
    // A field or list of the composer that has the keyboard shows it around itself, not only by a
    // caret or a tint: the empty templates list, the free-text field and the diagnosis text.
    DiagnosisWindow window(QString(), m_folder->path());
    QVERIFY(A11y::activate(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
    QStringList unseen;
    for (const QString &name : {QStringLiteral("templateList.VD"), QStringLiteral("freeText.VD"), QStringLiteral("diagnosisView")}) {
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // Brings forward the page that holds the control, since a widget on a hidden page can
        // neither take the focus nor be seen in the picture. A control outside the pages leaves
        // the current tab as it is.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(control))
                tabs->setCurrentIndex(i);
        // The focus is sent to a check box first, because the comparison needs a picture taken
        // while the control itself is not focused.
        window.findChild<QCheckBox *>()->setFocus(Qt::TabFocusReason);
        // the control and a few pixels around it, in the window
        const QRect around = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3);
        const QImage before = window.grab(around).toImage();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        QImage after = window.grab(around).toImage();
        // the control's inside left out: a caret or a tint is not enough
        QPainter inside(&after);
        // Puts the unfocused inside over the focused one, so what can still differ is the
        // three-pixel band around the control. If that band is the same in both pictures, the
        // focus counts as unseen.
        inside.drawImage(QRect(QPoint(3, 3), control->size()), before, QRect(QPoint(3, 3), control->size()));
        // Painting must be finished before the image is compared.
        inside.end();
        if (after == before)
            unseen << name;
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u' ')));
}

// QtTest calls this before each test function and each data row, so templates written by one test
// are not there for the next.
void TestWindowsAccess::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Runs after the test function has returned and its local window is gone, so the dialog is
// destroyed before the panel it was built on. Resetting an empty pointer, as after the other rows,
// does nothing.
void TestWindowsAccess::cleanup()
{
    m_owner.reset();
}

// Adds the "make" column as well as the rows, so a data function that calls this must not add that
// column itself. The rows hold factories and not windows: each window is created inside the test,
// with the folder that init() made for that row.
void TestWindowsAccess::addWindowRows()
{
    QTest::addColumn<Factory>("make");
    const QString ceap = QStringLiteral("Dxt: C2 Ep As Pr.\r\nSin: C0 En An Pn.");
    QTest::newRow("templates panel") << Factory([](const QString &f) { return templatesPanel(f); });
    QTest::newRow("new template") << Factory([this](const QString &f) {
        // Runs when the test calls the factory, not when the row is added. The panel is kept in
        // the member because the dialog receives a bare pointer to it and the factory can return
        // just one widget.
        m_owner = templatesPanel(f);
        auto dialog = std::make_unique<NewTemplateDialog>(static_cast<TemplatesPanel *>(m_owner.get()));
        dialog->fill(QStringLiteral("C2"), QStringLiteral("Panel8@cbC2"));
        return dialog;
    });
    QTest::newRow("severity") << Factory([ceap](const QString &) { return std::make_unique<SeverityWindow>(ceap); });
    QTest::newRow("diagnosis") << Factory(
        [ceap](const QString &f) { return std::make_unique<DiagnosisWindow>(ceap, f); });
    QTest::newRow("new version") << Factory([](const QString &) { return newVersionWindow(); });
    QTest::newRow("partners") << Factory([](const QString &) { return std::make_unique<PartnersWindow>(); });
    QTest::newRow("about") << Factory([](const QString &) { return std::make_unique<AboutWindow>(); });
    QTest::newRow("help") << Factory([](const QString &) { return std::make_unique<HelpWindow>(); });
    QTest::newRow("statistics") << Factory([](const QString &) { return std::make_unique<StatisticsWindow>(); });
}

void TestWindowsAccess::everyControlNamedAndDescribed()
{
    QFETCH(Factory, make);
    std::unique_ptr<QWidget> window = make(m_folder->path());
    window->show();
    // The checks wait until the window is really on screen, since showing it is asynchronous on
    // some platforms.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    A11Y_VERIFY_NONE(A11y::unnamedControls(window.get()));
    A11Y_VERIFY_NONE(A11y::undescribedControls(window.get()));
}

void TestWindowsAccess::tabReachesEveryAction_data()
{
    addWindowRows();
}

// Walks the window with Tab, then the other way, and expects the same stops in opposite order. The
// forward walk alone decides whether something is unreachable.
void TestWindowsAccess::tabReachesEveryAction()
{
    QFETCH(Factory, make);
    std::unique_ptr<QWidget> window = make(m_folder->path());
    QVERIFY(A11y::activate(window.get()));
    const QList<QWidget *> forward = A11y::walk(window.get());
    A11Y_VERIFY_NONE(A11y::unreached(window.get(), forward));

    QList<QWidget *> backward = A11y::walk(window.get(), false);
    QCOMPARE(backward.size(), forward.size());
    // Both walks are expected to begin at the same stop, so the first entry stays and the rest is
    // turned round: forward A B C and backward A C B become equal once C B is reversed. The check
    // for an empty list is needed because begin() + 1 would otherwise point past the end.
    if (!backward.isEmpty())
        std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(A11y::names(backward), A11y::names(forward));
}

void TestWindowsAccess::rolesTellWhatControlsDo_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("control");
    // The role is stored as an int and compared as an int, so the enum needs no meta type of its
    // own.
    QTest::addColumn<int>("role");
    const Factory partners = [](const QString &) { return std::make_unique<PartnersWindow>(); };
    const Factory strip = [](const QString &) { return std::make_unique<PartnerStrip>(); };
    const Factory about = [](const QString &) { return std::make_unique<AboutWindow>(); };
    const Factory severity = [](const QString &) { return std::make_unique<SeverityWindow>(); };
    QTest::newRow("partner logo") << partners << "logo.1" << int(QAccessible::Link);
    QTest::newRow("strip logo") << strip << "logo.1" << int(QAccessible::Link);
    QTest::newRow("strip button") << strip << "partnersButton" << int(QAccessible::Button);
    // An empty control name stands for the first clickable label of the window, which is looked up
    // by type and not by object name.
    QTest::newRow("contact link") << about << "" << int(QAccessible::Link);
    QTest::newRow("severity panel button") << severity << "copyButton" << int(QAccessible::Button);
    QTest::newRow("new version link") << Factory([](const QString &) { return newVersionWindow(); })
                                      << "" << int(QAccessible::Link);
}

void TestWindowsAccess::rolesTellWhatControlsDo()
{
    QFETCH(Factory, make);
    QFETCH(QString, control);
    QFETCH(int, role);
    std::unique_ptr<QWidget> window = make(m_folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (control.isEmpty()) { // the window's first link label
        QList<ClickLabel *> links = window->findChildren<ClickLabel *>();
        // Labels that can't be clicked are dropped first; they share the class with the links but
        // are not what this row is about.
        links.removeIf([](const ClickLabel *l) { return !l->isClickable(); });
        QVERIFY(!links.isEmpty());
        QCOMPARE(int(QAccessible::queryAccessibleInterface(links.first())->role()), role);
        return;
    }
    QCOMPARE(int(A11y::roleOf(window.get(), control)), role);
}

void TestWindowsAccess::templateListsWorkFromTheKeyboard()
{
    // Declared before the window, whose callback holds a reference to it, so it is destroyed after
    // the window.
    QStringList applied;
    std::unique_ptr<QWidget> window =
        templatesPanel(m_folder->path(), [&applied](const QString &selection) { applied << selection; });
    auto *panel = static_cast<TemplatesPanel *>(window.get());
    QVERIFY(A11y::activate(window.get()));
    auto *grid = window->findChild<QListView *>(QStringLiteral("presetList"));
    QVERIFY(grid && grid->model()->rowCount() > 1);
    // Taken before a key is pressed, as the picture the outlined row is compared with later.
    const QImage untouched = grid->viewport()->grab().toImage();
    int presses = 0;
    // The body runs before the condition is looked at, so at least one Tab is sent even if the
    // list already has the focus. Ten presses are the limit; if the list has not been reached by
    // then, the comparison after the loop fails instead of the test hanging.
    do // round the panel's controls with Tab until the list has the focus again
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Tab);
    while (QApplication::focusWidget() != grid && ++presses < 10);
    QCOMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    const int row = grid->currentIndex().row();
    QVERIFY(row >= 0);
    QCOMPARE(panel->templates().chosenPreset(), 0); // the arrows move the current row alone
    QVERIFY(grid->viewport()->grab().toImage() != untouched); // the current row is outlined
    QTest::keyClick(grid, Qt::Key_Space);
    // Space is what turns the current row into the chosen one, and the list's selection must
    // follow to that same row.
    QCOMPARE(panel->templates().chosenPreset(), row);
    QCOMPARE(grid->selectionModel()->selectedRows(), QModelIndexList{grid->model()->index(row, 0)});
    QTest::keyClick(grid, Qt::Key_Return);
    // Compares the whole list, so Return must have applied the chosen preset exactly once, and the
    // earlier arrows and Space must have applied nothing.
    QCOMPARE(applied, QStringList{CeapTemplates::presets().at(row).selection});
}

// In the composer's template lists the arrows choose a template and Enter adds it to the tab, as
// a double click does.
void TestWindowsAccess::composerTemplateAppliedWithEnter()
{
    // The file has to exist before the window is built with this folder. Its second line is the
    // object name of the check box that Enter is expected to tick, and the single row checked
    // below shows that the file was picked up.
    QVERIFY(TextFile::writeLines(QDir(m_folder->path()).filePath(QStringLiteral("pnVD001.ftm")),
                                 {QStringLiteral("Варикоз"), QStringLiteral("cbVD0001")}));
    DiagnosisWindow window(QString(), m_folder->path());
    QVERIFY(A11y::activate(&window));
    auto *list = window.findChild<QListView *>(QStringLiteral("templateList.VD"));
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("cbVD0001"));
    QVERIFY(list && box && list->model()->rowCount() == 1);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 0);
    // Moving to the template must not tick the box yet; without this check the last one could not
    // tell Enter from the arrow.
    QVERIFY(!box->isChecked());
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(box->isChecked());
}

void TestWindowsAccess::severityOptionsChosenWithTheArrows()
{
    SeverityWindow window;
    QVERIFY(A11y::activate(&window));
    auto *first = window.findChild<QAbstractButton *>(QStringLiteral("pain.0"));
    auto *second = window.findChild<QAbstractButton *>(QStringLiteral("pain.1"));
    QVERIFY(first && second);
    // The score text is kept so that the end of the test can show the arrow changed the result,
    // and not just the mark on the button.
    const QString before = window.findChild<QPlainTextEdit *>(QStringLiteral("scoreView"))->toPlainText();
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    // One Down must do three things together: move the focus to the next option, check it, and
    // recalculate the score text.
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(second->isChecked());
    QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("scoreView"))->toPlainText() != before);
}

void TestWindowsAccess::versionLinksOpenFromTheKeyboardAndEnterStillAnswers()
{
    // Set up ahead of the key presses; its urls list is what shows which address was opened and
    // how often.
    LinkCatcher catcher;
    std::unique_ptr<QWidget> window = newVersionWindow();
    auto *dialog = static_cast<NewVersionWindow *>(window.get());
    QVERIFY(A11y::activate(window.get()));
    QList<QWidget *> stops = A11y::walk(window.get());
    // The length is checked before at(0) and at(1) are used. The links must be the first two
    // stops, with at least one more control after them.
    QVERIFY(stops.size() >= 3);
    QVERIFY(qobject_cast<ClickLabel *>(stops.at(0)) && qobject_cast<ClickLabel *>(stops.at(1)));
    stops.at(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stops.at(1), Qt::Key_Space);
    // The second link is used on purpose: opening the first address, or both, would fail here.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/two"))});
    // Enter on a link still answers the dialog with its default button.
    QTest::keyClick(stops.at(1), Qt::Key_Return);
    // Still one address, so Return did not open the link a second time.
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestWindowsAccess::copyShortcutsCopyAndAreInTheirHints_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("output");
    // The windows start from a CEAP text so that their output is not empty; the test demands text
    // to copy.
    const QString ceap = QStringLiteral("Dxt: C2 Ep As Pr.\r\nSin: C0 En An Pn.");
    QTest::newRow("diagnosis") << Factory([ceap](const QString &f) { return std::make_unique<DiagnosisWindow>(ceap, f); })
                               << "copyButton" << "diagnosisView";
    QTest::newRow("severity") << Factory([ceap](const QString &) { return std::make_unique<SeverityWindow>(ceap); })
                              << "copyButton" << "scoreView";
}

void TestWindowsAccess::copyShortcutsCopyAndAreInTheirHints()
{
    QFETCH(Factory, make);
    QFETCH(QString, button);
    QFETCH(QString, output);
    std::unique_ptr<QWidget> window = make(m_folder->path());
    QVERIFY(A11y::activate(window.get()));
    const QKeySequence keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    auto *copy = window->findChild<QWidget *>(button);
    QVERIFY(copy);
    // The hint must spell the shortcut the way the platform does, so the expected text is taken
    // from QKeySequence and not written out.
    QVERIFY2(copy->toolTip().contains(keys.toString(QKeySequence::NativeText)), qPrintable(copy->toolTip()));
    auto *view = window->findChild<QPlainTextEdit *>(output);
    QVERIFY(view && !view->toPlainText().isEmpty());
    // Emptied first, so that text left on the clipboard by an earlier row can't make the
    // comparison pass.
    QGuiApplication::clipboard()->clear();
    view->setFocus(); // typed in the text itself, where Ctrl+C alone would copy the selection
    QTest::keySequence(window.get(), keys);
    QString expected = view->toPlainText();
    // Line ends are brought to one form, as the clipboard may hold "\r\n" where toPlainText()
    // gives "\n": "a\r\nb" is compared as "a\nb".
    QCOMPARE(QGuiApplication::clipboard()->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), expected);
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestWindowsAccess)
#include "tst_windowsaccess.moc"
