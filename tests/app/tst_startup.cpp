// The program as started: every window made in the start order and wired to the main window.

#include "ceap/ceapmodel.h"
#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/panelbutton.h"
#include "common/pictures.h"
#include "common/textfile.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "info/partnerswindow.h"
#include "info/statisticswindow.h"
#include "severity/severitywindow.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatespanel.h"
#include "testutil/modal.h"
#include "testutil/programwindows.h"
#include "update/newversionwindow.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLayout>
#include <QListView>
#include <QMessageBox>
#include <QResource>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <psapi.h>
#endif

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startLoadsNeitherNetworkNorImagePlugins(); // first: before any window but the main one
    void compiledPicturesAreTheirFilesReadInPlace();
    void everyWindowIsMadeAndOnlyTheMainOneShown();
    void fixedSizeWindowsHaveAFixedFrame_data();
    void fixedSizeWindowsHaveAFixedFrame();
    void windowsAreBuiltWhenFirstNeeded_data();
    void windowsAreBuiltWhenFirstNeeded();
    void composerKeepsItsStateAndShowsTheFolderAsItIs();
    void templatesFileIsReadAtStart();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void severityAndComposerFollowTheMainWindow();
    void presetTemplateFillsTheCurrentLeg();
    void ownTemplateAlwaysReplacesTheCurrentLeg();
    void lHeadingStartsTheStrip();

private:
    // The windows built when first needed, in the order of the design.
    QList<const LazyWindowBase *> lazyWindows() const
    {
        return {&m_w.severityWindow,   &m_w.partnersWindow, &m_w.aboutWindow,      &m_w.helpWindow,
                &m_w.diagnosisWindow,  &m_w.newVersionWindow, &m_w.statisticsWindow, &m_w.newTemplateDialog,
                &m_w.templatesPanel};
    }
    QAbstractButton *button(const char *name) { return m_w.mainWindow->findChild<QAbstractButton *>(QLatin1String(name)); }
    QTemporaryDir m_dir;
    AppWindows m_w;
};

void TestStartup::initTestCase()
{
    DesktopSetup::prepareApplication(); // as the program starts
    // One template of the composer's varicose veins tab.
    QVERIFY(TextFile::writeLines(m_dir.filePath(QStringLiteral("pnVD001.ftm")), {QStringLiteral("Начальный")}));
    // The program folder holds two own templates: one with an empty selection, one with C3.
    QVERIFY(TextFile::writeLines(m_dir.filePath(QStringLiteral("CEAPTmplts.ftm")),
                                 {QString(), QStringLiteral("Пустой"), QStringLiteral("C E A P L"), QString(),
                                  QString(), QStringLiteral("Отёк"), QStringLiteral("C3 E A P L"),
                                  QStringLiteral("Panel8@cbC3 ")}));
}

void TestStartup::init()
{
    m_w = createWindows(m_dir.path());
    m_w.mainWindow->model()->setDateSource([] { return QStringLiteral("01.02.2026"); });
    m_w.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.mainWindow));
}

void TestStartup::cleanup()
{
    destroyWindows(m_w);
}

// Qt Network comes with the version check's download module, image plugins with pictures in other
// formats: the start and its first paint need neither.
void TestStartup::startLoadsNeitherNetworkNorImagePlugins()
{
    QTest::qWait(50);
#ifdef Q_OS_WIN
    // the files of the modules the process has loaded
    QByteArray mapped;
    HMODULE modules[1024];
    DWORD bytes = 0;
    QVERIFY(EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes));
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < std::size(modules); ++i) {
        wchar_t path[MAX_PATH];
        const DWORD n = GetModuleFileNameW(modules[i], path, MAX_PATH);
        mapped += QDir::fromNativeSeparators(QString::fromWCharArray(path, int(n))).toUtf8() + '\n';
    }
    const QByteArray library = "/"; // Qt6Widgets.dll
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    const QByteArray library = "/lib"; // libQt6Widgets.so.6
#endif
    QVERIFY(mapped.contains(library + "Qt6Widgets"));
    QVERIFY(!mapped.contains(library + "Qt6Network"));
    QVERIFY(!mapped.contains("/imageformats/"));
}

// Every picture compiled into the program can be shown; where the build decoded it, it draws
// exactly as its PNG file does and is read where it lies, neither decoded nor copied. (A build for
// another system compiles the PNG files themselves.)
void TestStartup::compiledPicturesAreTheirFilesReadInPlace()
{
    const QHash<QString, QString> folders{{QStringLiteral("ceap"), QStringLiteral(ORMETA_RESOURCES "/ceap")},
                                          {QStringLiteral("severity"), QStringLiteral(ORMETA_RESOURCES "/severity")},
                                          {QStringLiteral("diagnosis"), QStringLiteral(ORMETA_RESOURCES "/diagnosis")},
                                          {QStringLiteral("desktop"), QStringLiteral(ORMETA_RESOURCES "/desktop")},
                                          {QStringLiteral("info"), QStringLiteral(ORMETA_INFO_CONTENT_DIR)}};
    int pictures = 0;
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        QDirIterator found(QStringLiteral(":/") + it.key(), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString compiled = found.next();
            const QImage shown = Pictures::read(compiled).toImage();
            QVERIFY2(!shown.isNull(), qPrintable(compiled));
            ++pictures;
            const QResource resource(compiled);
            if (!resource.data() || resource.uncompressedData().startsWith("\x89PNG"))
                continue;
            const QString file = it.value() + compiled.mid(it.key().size() + 2);
            QCOMPARE(shown, QPixmap::fromImage(Pictures::readImage(file)).toImage());
            const auto *at = Pictures::readImage(compiled).constBits();
            QVERIFY2(at > resource.data() && at < resource.data() + resource.size(), qPrintable(compiled));
        }
    }
    QVERIFY(pictures >= 30);
}

void TestStartup::everyWindowIsMadeAndOnlyTheMainOneShown()
{
    const QList<QWidget *> others{m_w.severityWindow, m_w.partnersWindow, m_w.aboutWindow, m_w.helpWindow, m_w.diagnosisWindow,
                                  m_w.newVersionWindow, m_w.partnerStrip, m_w.templatesPanel, m_w.statisticsWindow, m_w.newTemplateDialog};
    for (QWidget *w : others) {
        QVERIFY(w);
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
    }
    QCOMPARE(m_w.mainWindow->windowTitle(), QStringLiteral("Ormeta, версия 2.2"));
    QCOMPARE(m_w.mainWindow->ceapText(), QStringLiteral("Dxt: C E A P L-01.02.2026\r\nSin: C E A P L-01.02.2026"));
}

// At start no window but the main one is built; a command builds its own window only, and the
// next time shows the same one.
void TestStartup::fixedSizeWindowsHaveAFixedFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fixed");
    const std::pair<const char *, bool> windows[] = {
        {"main", true},   {"severity", true},    {"partners", true}, {"about", true},
        {"help", true},   {"new version", true}, {"create template", true},
        {"composer", false}, {"statistics", false}};
    for (const auto &[name, fixed] : windows)
        QTest::newRow(name) << QString::fromLatin1(name) << fixed;
}

// A window the user cannot resize has a frame without sizing edges on Windows (elsewhere the hint
// changes nothing); one that can be resized keeps its sizing frame.
void TestStartup::fixedSizeWindowsHaveAFixedFrame()
{
    QFETCH(QString, name);
    QFETCH(bool, fixed);
    QWidget *w = programWindow(m_w, name);
    QVERIFY(w);
    if (w->layout())
        w->layout()->activate(); // a layout fixes its window's size when it is first laid out
    QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
    QCOMPARE(w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), fixed);
}

void TestStartup::windowsAreBuiltWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("window"); // in lazyWindows()
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("toggle"); // the second click hides the window
    QTest::newRow("severity") << "severityButton" << 0 << false << false;
    QTest::newRow("partners") << "partnersButton" << 1 << true << false;
    QTest::newRow("about") << "aboutButton" << 2 << true << false;
    QTest::newRow("help") << "helpButton" << 3 << true << false;
    QTest::newRow("composer") << "diagnosisButton" << 4 << false << false;
    QTest::newRow("statistics") << "statisticsButton" << 6 << false << false;
    QTest::newRow("templates panel") << "templatesToggle" << 8 << false << true;
}

void TestStartup::windowsAreBuiltWhenFirstNeeded()
{
    QFETCH(QString, button);
    QFETCH(int, window);
    QFETCH(bool, modal);
    QFETCH(bool, toggle);
    const QList<const LazyWindowBase *> lazy = lazyWindows();
    for (const LazyWindowBase *w : lazy)
        QVERIFY(!w->ifBuilt());
    auto *b = m_w.mainWindow->findChild<QWidget *>(button);
    QVERIFY(b);
    QWidget *first = nullptr;
    for (int round = 0; round < 2; ++round) {
        bool closed = false;
        if (modal)
            onNextModal([&closed](QWidget *w) {
                w->close();
                closed = true;
            });
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        if (modal)
            QTRY_VERIFY(closed);
        QWidget *built = lazy.at(window)->ifBuilt();
        QVERIFY(built);
        QCOMPARE(built->isVisible(), !modal && !(toggle && round == 1));
        if (round == 0)
            first = built;
        QCOMPARE(built, first);
        if (!toggle)
            built->hide();
    }
    for (int i = 0; i < lazy.size(); ++i)
        QVERIFY2(i == window || !lazy.at(i)->ifBuilt(), qPrintable(QString::number(i)));
}

// The composer's template lists are read at start, and what is ticked stays between showings.
void TestStartup::composerKeepsItsStateAndShowsTheFolderAsItIs()
{
    // A template another copy of the program saved after the start is listed when the window shows.
    const QString late = m_dir.filePath(QStringLiteral("pnVD002.ftm"));
    QVERIFY(TextFile::writeLines(late, {QStringLiteral("Поздний")}));
    auto *diagnosis = m_w.mainWindow->findChild<PanelButton *>(QStringLiteral("diagnosisButton"));
    QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
    QFile::remove(late);
    auto *list = m_w.diagnosisWindow->findChild<QListView *>(QStringLiteral("templateList.VD"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Начальный"));
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Поздний"));

    auto *item = m_w.diagnosisWindow->findChild<QAbstractButton *>(QStringLiteral("cbVD0001"));
    QVERIFY(item);
    item->click();
    QVERIFY(item->isChecked());
    m_w.diagnosisWindow->close();
    QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_w.diagnosisWindow->isVisible());
    QVERIFY(item->isChecked());
    QCOMPARE(list->model()->rowCount(), 1); // deleted meanwhile
}

// The own templates are read at start, and a file that cannot be read is reported then, before
// the main window is shown; the panel shows the file as it is whenever it is shown.
void TestStartup::templatesFileIsReadAtStart()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("CEAPTmplts.ftm"))); // exists, but is no file
    QString reported;
    onNextModal([&reported](QWidget *box) {
        if (auto *message = qobject_cast<QMessageBox *>(box))
            reported = message->text();
        box->close();
    });
    AppWindows w = createWindows(dir.path());
    QVERIFY2(reported.contains(QStringLiteral("CEAPTmplts.ftm")), qPrintable(reported));
    QVERIFY(!w.templatesPanel.ifBuilt());
    destroyWindows(w);

    // A change that another running copy made to the file shows when the panel is shown: first
    // all templates deleted before the panel was first shown, then the templates back again.
    const QString path = m_dir.filePath(QStringLiteral("CEAPTmplts.ftm"));
    QStringList lines;
    QVERIFY(TextFile::readLines(path, lines));
    QVERIFY(TextFile::writeLines(path, {}));
    QTest::mouseClick(button("templatesToggle"), Qt::LeftButton);
    auto *list = m_w.templatesPanel->findChild<QListView *>(QStringLiteral("ownList"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 1);
    QVERIFY(list->model()->index(0, 0).data().toString().isEmpty());
    QVERIFY(TextFile::writeLines(path, lines));
    QTest::mouseClick(button("templatesToggle"), Qt::LeftButton); // hidden
    QTest::mouseClick(button("templatesToggle"), Qt::LeftButton); // shown again
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Отёк"));
}

void TestStartup::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modal");
    QTest::newRow("help") << "helpButton" << "Справка по программе Ormeta" << true;
    QTest::newRow("about") << "aboutButton" << "О программе" << true;
    QTest::newRow("partners") << "partnersButton" << "Наш выбор" << true;
    QTest::newRow("severity") << "severityButton" << "Tessaval" << false;
    QTest::newRow("statistics") << "statisticsButton" << "Статистика СЕАР" << false;
}

void TestStartup::commandsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(bool, modal);
    auto *b = m_w.mainWindow->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QString seen;
    if (modal)
        onNextModal([&seen](QWidget *w) {
            seen = w->windowTitle();
            w->close();
        });
    QTest::mouseClick(b, Qt::LeftButton);
    if (modal) {
        QTRY_COMPARE(seen, title);
    } else {
        QWidget *shown = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                shown = w;
        QVERIFY(shown);
        QVERIFY(!shown->isModal());
        shown->hide();
    }
}

void TestStartup::severityAndComposerFollowTheMainWindow()
{
    QTest::mouseClick(button("cbC2"), Qt::LeftButton, {}, QPoint(8, 8));
    const QString right = QStringLiteral("Dxt: C2 E A P L-01.02.2026");

    QTest::mouseClick(button("severityButton"), Qt::LeftButton);
    auto *severityText = m_w.severityWindow->findChild<QPlainTextEdit *>(QStringLiteral("scoreView"));
    QVERIFY(severityText);
    QVERIFY2(severityText->toPlainText().startsWith(right), qPrintable(severityText->toPlainText()));

    auto *diagnosis = m_w.mainWindow->findChild<PanelButton *>(QStringLiteral("diagnosisButton"));
    QVERIFY(diagnosis);
    QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_w.diagnosisWindow->isVisible());
    auto *composerText = m_w.diagnosisWindow->findChild<QPlainTextEdit *>(QStringLiteral("diagnosisView"));
    QVERIFY(composerText);
    QCOMPARE(composerText->toPlainText(), right + QStringLiteral("\nSin: C E A P L-01.02.2026"));

    // A change in the main window shows in both at once, neither of them activated again.
    QTest::mouseClick(button("cbC3"), Qt::LeftButton, {}, QPoint(8, 8));
    const QString changed = QStringLiteral("Dxt: C2,3 E A P L-01.02.2026");
    QVERIFY2(severityText->toPlainText().startsWith(changed), qPrintable(severityText->toPlainText()));
    QCOMPARE(composerText->toPlainText(), changed + QStringLiteral("\nSin: C E A P L-01.02.2026"));
}

void TestStartup::presetTemplateFillsTheCurrentLeg()
{
    QTest::mouseClick(button("leftLegButton"), Qt::LeftButton);
    QTest::mouseClick(button("templatesToggle"), Qt::LeftButton);
    QVERIFY(m_w.templatesPanel->isVisible());
    QVERIFY(m_w.mainWindow->docking()->carriesSideWindows());
    auto *list = m_w.templatesPanel->findChild<QListView *>(QStringLiteral("presetList"));
    QVERIFY(list);
    // "Варикоз в БПВ с язвой"
    const QRect cell = list->visualRect(list->model()->index(5, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_w.mainWindow->ceapText(), QStringLiteral("Dxt: C E A P L-01.02.2026\r\n"
                                                        "Sin: C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb LII-01.02.2026"));
}

// A double click on an own template clears the current leg and applies the template, every time:
// also an empty template, at start and twice in a row.
void TestStartup::ownTemplateAlwaysReplacesTheCurrentLeg()
{
    QTest::mouseClick(button("templatesToggle"), Qt::LeftButton);
    auto *list = m_w.templatesPanel->findChild<QListView *>(QStringLiteral("ownList"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);
    auto apply = [list](int row) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    };
    const QString left = QStringLiteral("\r\nSin: C E A P L-01.02.2026");
    auto *c2 = button("cbC2");

    // row 0: the empty template, row 1: C3; the C2 ticked before each one must go
    const struct {
        int row;
        const char *right;
    } steps[] = {{0, "C E A P L"}, {0, "C E A P L"}, {1, "C3 E A P L"}, {0, "C E A P L"}, {0, "C E A P L"}};
    for (const auto &step : steps) {
        QTest::mouseClick(c2, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(c2->isChecked());
        apply(step.row);
        QCOMPARE(m_w.mainWindow->ceapText(),
                 QStringLiteral("Dxt: ") + QString::fromLatin1(step.right) + QStringLiteral("-01.02.2026") + left);
        QVERIFY(!c2->isChecked());
    }
}

void TestStartup::lHeadingStartsTheStrip()
{
    QWidget *lHeading = m_w.mainWindow->findChild<QWidget *>(QStringLiteral("lHeading"));
    QVERIFY(lHeading);
    QTest::qWait(600); // the strip is prepared half a second after start
    // Until it slides out the strip is not on the screen, nor is any other window over the main one.
    QVERIFY(m_w.partnerStrip.ifBuilt());
    QVERIFY(!m_w.partnerStrip->isVisible());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == m_w.mainWindow || !w->isVisible() || !w->frameGeometry().intersects(m_w.mainWindow->frameGeometry()),
                 qPrintable(w->objectName()));
    QTest::mouseClick(lHeading, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(m_w.partnerStrip->width() > 0);

    // From now on the main window carries the strip along, at the offset the slide-out drew.
    QVERIFY(m_w.mainWindow->docking()->carriesSideWindows());
    const int offset = m_w.mainWindow->docking()->partnerStripOffset();
    QVERIFY(offset >= 25);
    m_w.mainWindow->move(400, 120);
    QTRY_COMPARE(m_w.mainWindow->frameGeometry().topLeft(), QPoint(400, 120));
    QTRY_COMPARE(m_w.partnerStrip->frameGeometry().topLeft(),
                 QPoint(400 - m_w.partnerStrip->frameGeometry().width(), 120 + offset));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
