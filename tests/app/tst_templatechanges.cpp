// Changes of the templates files as the program makes them: off the window's thread, so that the
// windows go on while a disk or another copy of the program is slow; one at a time, with nothing
// else acting in the middle of one; and every window following the folder the templates live in.

#include "app/startup.h"
#include "ceap/ceapmodel.h"
#include "ceap/mainwindow.h"
#include "common/desktopsetup.h"
#include "common/panelbutton.h"
#include "common/textfile.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/partnerstripdriver.h"
#include "templates/templatespanel.h"
#include "testutil/controls.h"
#include "testutil/modal.h"
#include "testutil/secondcopy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

class TestTemplateChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void slowSaveShowsItsBoxAndTheWindowsGoOn();
    void nothingActsInTheMiddleOfAChange();
    void composerFollowsTheTemplatesWhenTheyMove();
};

namespace {

QByteArray templatesFile(const QStringList &names)
{
    QStringList l;
    for (const QString &n : names)
        l << QString() << n << QStringLiteral("C ") + n << QStringLiteral("Panel8@cb") + n + u' ';
    return TextFile::encode(l);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The program on `folder`, its main window shown and its templates panel beside it.
struct Program {
    explicit Program(const QString &folder, const QString &readOnlyProgramFolder = QString())
        : w(createWindows(folder, {}, readOnlyProgramFolder))
    {
        w.mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.mainWindow));
        QTest::mouseClick(w.mainWindow->findChild<QAbstractButton *>(QStringLiteral("templatesToggle")), Qt::LeftButton);
        QVERIFY(panel()->isVisible());
    }
    ~Program() { destroyWindows(w); }
    TemplatesPanel *panel() { return w.templatesPanel; }
    // "Создать" in the panel, naming the template in the dialog; the save runs on.
    void startCreating(const QString &name)
    {
        onNextModal([name](QWidget *dialog) {
            child<QLineEdit>(dialog, "nameEdit")->insert(name);
            child<QPushButton>(dialog, "okButton")->click();
        });
        child<QPushButton>(panel(), "createButton")->click();
    }
    // The box that shows the change, once it is up.
    QProgressDialog *waitBox()
    {
        QProgressDialog *box = nullptr;
        [&] { QTRY_VERIFY((box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()))); }();
        return box;
    }
    AppWindows w;
};

} // namespace

void TestTemplateChanges::initTestCase()
{
    DesktopSetup::prepareApplication(); // as the program starts
}

// A save that its own disk makes slow (the new content waits before it replaces the file) shows
// "Сохранение…" and lets the windows go on: the window's thread keeps running its timers and
// painting while the save waits, and only the box takes input.
void TestTemplateChanges::slowSaveShowsItsBoxAndTheWindowsGoOn()
{
    QTemporaryDir dir;
    Program program(dir.path());
    QSemaphore disk; // released: the disk has done its part
    program.panel()->templates().setBeforeReplace([&disk] { disk.tryAcquire(1, 10000); });
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
    ticker.start();

    program.startCreating(QStringLiteral("Медленный"));
    const QPointer<QProgressDialog> box = program.waitBox();
    QVERIFY(box);
    QCOMPARE(box->labelText(), QStringLiteral("Сохранение…"));
    QVERIFY(box->isVisible());
    const int before = ticks;
    QTRY_VERIFY(ticks >= before + 5); // the window's thread goes on
    QCOMPARE(QApplication::activeModalWidget(), box.data());
    // A click on the main window reaches nothing while the change runs.
    auto *c2 = program.w.mainWindow->findChild<QAbstractButton *>(QStringLiteral("cbC2"));
    QVERIFY(c2);
    QTest::mouseClick(program.w.mainWindow->windowHandle(), Qt::LeftButton, {},
                      c2->mapTo(program.w.mainWindow, QPoint(6, c2->height() / 2)));
    QVERIFY(!c2->isChecked());

    disk.release();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!box || !box->isVisible());
    QVERIFY(readFile(QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm"))).contains("\r\n"));
    QVERIFY(TextFile::decodeLines(readFile(QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm"))))
                .contains(QStringLiteral("Медленный")));
    // the main window takes clicks again
    QTest::mouseClick(program.w.mainWindow->windowHandle(), Qt::LeftButton, {},
                      c2->mapTo(program.w.mainWindow, QPoint(6, c2->height() / 2)));
    QVERIFY(c2->isChecked());
}

// While a change waits for another copy of the program, nothing else happens in the middle of it:
// a double click on a template, whether through the window system or sent to the list, applies
// nothing; a second change asked for by a timer ("Удалить") is refused; the partner strip's timer
// waits, and its slide-out comes once the change has ended.
void TestTemplateChanges::nothingActsInTheMiddleOfAChange()
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(templatesFile({"A"}));
    f.close();
    Program program(dir.path());
    auto *driver = program.w.mainWindow->findChild<PartnerStripDriver *>();
    QVERIFY(driver);
    QTRY_VERIFY(!driver->timer(PartnerStripDriver::PrepareTimer)->isActive()); // the strip is ready
    auto *own = child<QAbstractItemView>(program.panel(), "ownList");
    auto *presets = child<QAbstractItemView>(program.panel(), "presetList");
    QTest::mouseClick(own->viewport(), Qt::LeftButton, {}, own->visualRect(own->model()->index(0, 0)).center());
    QVERIFY(child<QPushButton>(program.panel(), "deleteButton")->isEnabled());
    const QString ceapBefore = program.w.mainWindow->ceapText();

    SecondCopy other(dir.path(), {"hold-lock", "CEAPTmplts.ftm"});
    QVERIFY(!other.waitFor("locked").isEmpty());
    program.startCreating(QStringLiteral("Второй"));
    QProgressDialog *box = program.waitBox();
    QVERIFY(box);
    QCOMPARE(box->labelText(), QStringLiteral("Сохранение… (файл занят другой копией программы)"));

    // "Варикоз в БПВ с язвой", double-clicked through the window system and sent to the list
    const QPoint row = presets->visualRect(presets->model()->index(5, 0)).center();
    QTest::mouseDClick(program.panel()->windowHandle(), Qt::LeftButton, {}, presets->viewport()->mapTo(program.panel(), row));
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(presets->viewport(), Qt::LeftButton, {}, row);
    // another change, asked for by a timer; a box it would open is counted and answered No
    int boxesOpened = 0;
    QTimer refuse;
    refuse.setInterval(10);
    connect(&refuse, &QTimer::timeout, &refuse, [&boxesOpened] {
        if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxesOpened;
            b->reject();
        }
    });
    refuse.start();
    QTimer::singleShot(0, program.panel(), [&] { child<QPushButton>(program.panel(), "deleteButton")->click(); });
    // the partner strip's five minutes are up
    QTimer *slideOut = driver->timer(PartnerStripDriver::SlideOutTimer);
    slideOut->start(10);
    QTest::qWait(300);
    refuse.stop();
    QCOMPARE(boxesOpened, 0);
    QCOMPARE(QApplication::activeModalWidget(), box);
    QCOMPARE(program.w.mainWindow->ceapText(), ceapBefore);
    QVERIFY(!driver->isRunning());

    // Stopped, the change is reported; then the strip slides out.
    const auto stopped = stopNextWait();
    QTRY_VERIFY(stopped->next && stopped->next->seen);
    QVERIFY2(stopped->next->text.contains(QStringLiteral("\"Второй\" не сохранён")), qPrintable(stopped->next->text));
    QTRY_VERIFY(driver->isRunning());
    slideOut->start(300000);
    other.go();
    QVERIFY(other.finish());
    QCOMPARE(readFile(file), templatesFile({"A"}));
}

// A portable copy whose folder cannot be written: once a change of the CEAP templates has moved
// the templates into the user's folder, the composer works there too. Deleting one of its
// templates deletes the copy, and the program's folder keeps what it had.
void TestTemplateChanges::composerFollowsTheTemplatesWhenTheyMove()
{
    QTemporaryDir root;
    const QDir r(root.path());
    QVERIFY(r.mkpath(QStringLiteral("program")));
    const QString programFolder = r.filePath(QStringLiteral("program"));
    const QString data = r.filePath(QStringLiteral("data"));
    QVERIFY(TextFile::writeLines(QDir(programFolder).filePath(QStringLiteral("pnVD001.ftm")),
                                 {QStringLiteral("С флешки"), QStringLiteral("cbVD0001")}));
    QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
#ifdef Q_OS_WIN
    const QString readOnly = programFolder; // Wine does not take a folder's rights away
#else
    const QString readOnly = DataFolder::readOnlyProgramFolder(programFolder, QString());
    QCOMPARE(readOnly, programFolder);
#endif
    Program program(data, readOnly);
    // the composer, shown before the move
    auto *diagnosis = program.w.mainWindow->findChild<PanelButton *>(QStringLiteral("diagnosisButton"));
    QVERIFY(diagnosis);
    QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
    DiagnosisWindow *composer = program.w.diagnosisWindow;
    auto *list = child<QAbstractItemView>(composer, "templateList.VD");
    QCOMPARE(list->model()->rowCount(), 1);

    // a CEAP template moves the templates, and says so
    auto told = answerNextBox(QMessageBox::Ok);
    program.startCreating(QStringLiteral("Мой"));
    QTRY_VERIFY(told->seen);
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("pnVD001.ftm"))));

    list->setCurrentIndex(list->model()->index(0, 0));
    int boxes = 0;
    QTimer answers;
    answers.setInterval(10);
    connect(&answers, &QTimer::timeout, &answers, [&boxes] {
        if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            b->button(b->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        }
    });
    answers.start();
    child<QPushButton>(composer, "deleteTemplateButton.VD")->click();
    QTRY_COMPARE(list->model()->rowCount(), 0);
    QTest::qWait(100); // an error box, had there been one
    answers.stop();
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(boxes, 1); // the confirmation, and no error
    QVERIFY(!QFile::exists(QDir(data).filePath(QStringLiteral("pnVD001.ftm"))));
    QVERIFY(QFile::exists(QDir(programFolder).filePath(QStringLiteral("pnVD001.ftm"))));
    QCOMPARE(list->model()->rowCount(), 0);
}

QTEST_MAIN(TestTemplateChanges)
#include "tst_templatechanges.moc"
