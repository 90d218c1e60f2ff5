// What the program asks of the desktop in every window: Qt's own texts in Russian, tool tips that
// show at once and stay 25 seconds, and code lines that stay readable however long they grow.

#include "ceap/mainwindow.h"
#include "app/startup.h"
#include "common/desktopsetup.h"
#include "common/dialogs.h"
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

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Russian, or "OK", which Russian desktops write in Latin letters too.
bool isRussian(const QString &text)
{
    // One Cyrillic letter anywhere is enough; the pattern is static so that it is compiled once
    // for all the texts.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic) || text == QStringLiteral("OK");
}

// The texts of the buttons of the next modal dialog, which is then rejected.
std::shared_ptr<QStringList> rejectNextDialog()
{
    // The list is shared because this function returns before any dialog is open. The caller then
    // makes the call that blocks in the dialog, the timer fills the list from the dialog's own
    // event loop, and the caller reads it once its call has returned.
    auto texts = std::make_shared<QStringList>();
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, texts] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The texts are taken before reject(), which ends the blocking call and may let the dialog
        // be destroyed. Hidden buttons are left out, as the user does not see them.
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons)
            if (b->isVisible())
                texts->append(b->text().remove(u'&'));
        dialog->reject();
        // The timer has done its work after one dialog; it is deleted later because its own signal
        // is still being handled.
        timer->deleteLater();
    });
    timer->start();
    return texts;
}

// The composer's last "Создать" button.
QPushButton *createButton(QWidget *composer)
{
    // Stays null when the composer has no such button, which the callers check before they click.
    QPushButton *create = nullptr;
    const QList<QPushButton *> buttons = composer->findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        if (b->objectName().startsWith(QStringLiteral("createTemplateButton.")))
            create = b;
    return create;
}

// Takes ownership of `menu` and deletes it, as the caller of createStandardContextMenu() must.
// Separators are skipped, and the mnemonic mark and the shortcut after the tab are dropped:
// "&Copy\tCtrl+C" becomes "Copy".
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions)
        if (!a->isSeparator())
            texts << a->text().remove(u'&').section(u'\t', 0, 0);
    delete menu;
    return texts;
}

} // namespace

// Checks texts, tool tips, code lines and desktop entry on one set of windows. initTestCase()
// builds it, the tests share it and cleanupTestCase() destroys it, so a test that shows the main
// window hides it again at its end. Each "_data" slot supplies the rows its namesake fetches, one
// run a row.
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void toolkitTextsAreRussian_data();
    void toolkitTextsAreRussian();
    void nameDialogsLookAlike();
    void toolTipsShowAtOnceAndStay_data();
    void toolTipsShowAtOnceAndStay();
    void longCodeLinesStayReadable();
    void desktopFindsTheProgram();

private:
    QTemporaryDir m_folder;
    AppWindows m_windows;
};

void TestDesktop::initTestCase()
{
    // The application is prepared and Qt's translation loaded first, so the windows are built with
    // both in place.
    DesktopSetup::prepareApplication();
    QVERIFY(DesktopSetup::loadToolkitTranslation()); // a second call finds it loaded
    QVERIFY(m_folder.isValid());
    m_windows = createWindows(m_folder.path());
}

void TestDesktop::cleanupTestCase()
{
    // The windows go while their folder still exists: m_folder removes it only when the test
    // object is destroyed.
    destroyWindows(m_windows);
}

void TestDesktop::toolkitTextsAreRussian_data()
{
    // The string picks the branch in toolkitTextsAreRussian(); "name dialog" has no test of its
    // own there and takes the final else, as a mistyped row would.
    QTest::addColumn<QString>("what");
    QTest::newRow("confirmation box") << QStringLiteral("confirmation");
    QTest::newRow("error box") << QStringLiteral("error");
    QTest::newRow("code lines menu") << QStringLiteral("code lines menu");
    QTest::newRow("composer output menu") << QStringLiteral("composer menu");
    QTest::newRow("edit field menu") << QStringLiteral("edit menu");
    QTest::newRow("composer name dialog") << QStringLiteral("name dialog");
}

void TestDesktop::toolkitTextsAreRussian()
{
    QFETCH(QString, what);
    QStringList texts;
    if (what == QStringLiteral("confirmation")) {
        // The watcher must be started before the box opens, since the next call returns only when
        // the box has been closed.
        auto seen = rejectNextDialog();
        Dialogs::askConfirmation(m_windows.mainWindow, QStringLiteral("?"));
        texts = *seen;
    } else if (what == QStringLiteral("error")) {
        auto seen = rejectNextDialog();
        Dialogs::showFileError(m_windows.mainWindow, QStringLiteral("x.txt"), QStringLiteral("?"));
        texts = *seen;
    } else if (what == QStringLiteral("code lines menu")) {
        auto *view = m_windows.mainWindow->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
        QVERIFY(view);
        // The menu is built but never popped up; its action texts can be read without showing it.
        texts = menuTexts(view->createStandardContextMenu());
    } else if (what == QStringLiteral("composer menu")) {
        auto *view = m_windows.diagnosisWindow->findChild<QPlainTextEdit *>(QStringLiteral("diagnosisView"));
        QVERIFY(view);
        texts = menuTexts(view->createStandardContextMenu());
    } else if (what == QStringLiteral("edit menu")) {
        auto *edit = m_windows.newTemplateDialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        QVERIFY(edit);
        texts = menuTexts(edit->createStandardContextMenu());
    } else {
        QPushButton *create = createButton(m_windows.diagnosisWindow);
        QVERIFY(create);
        auto seen = rejectNextDialog();
        create->click();
        texts = *seen;
    }
    // Without this an empty list would pass, as the loop below would have nothing to check.
    QVERIFY(!texts.isEmpty());
    for (const QString &t : std::as_const(texts))
        QVERIFY2(isRussian(t), qPrintable(t));
}

void TestDesktop::nameDialogsLookAlike()
{
    QPushButton *create = createButton(m_windows.diagnosisWindow);
    QVERIFY(create);
    auto seen = rejectNextDialog();
    create->click();
    QStringList ceap;
    // The other dialog need not be opened: its two buttons are found by name in the window that
    // already exists.
    for (const char *name : {"okButton", "cancelButton"})
        ceap << m_windows.newTemplateDialog->findChild<QPushButton *>(QLatin1String(name))->text().remove(u'&');
    QStringList composer = *seen;
    // Both lists are sorted because the order of buttons in a dialog differs between desktops;
    // only the texts and their number must agree.
    composer.sort();
    ceap.sort();
    QCOMPARE(composer, ceap);
}

void TestDesktop::toolTipsShowAtOnceAndStay_data()
{
    // The number is an index into the array in toolTipsShowAtOnceAndStay(), so rows and array must
    // keep the same order.
    QTest::addColumn<int>("window");
    QTest::newRow("main") << 0;
    QTest::newRow("severity") << 1;
    QTest::newRow("composer") << 2;
    QTest::newRow("partners") << 3;
    QTest::newRow("partner strip") << 4;
}

void TestDesktop::toolTipsShowAtOnceAndStay()
{
    QFETCH(int, window);
    QWidget *windows[] = {m_windows.mainWindow, m_windows.severityWindow, m_windows.diagnosisWindow,
                          m_windows.partnersWindow, m_windows.partnerStrip};
    QWidget *w = windows[window];
    QList<QWidget *> tipped;
    const QList<QWidget *> all = w->findChildren<QWidget *>();
    for (QWidget *c : all)
        if (!c->toolTip().isEmpty())
            tipped << c;
    // A window without a single tool tip fails here instead of passing with nothing tested.
    QVERIFY(!tipped.isEmpty());
    for (QWidget *c : std::as_const(tipped)) {
        // The event is sent straight to the widget, with no mouse or waiting. The duration is read
        // only afterwards, so one set while the event is handled counts too.
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), c->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(c, &tip);
        QVERIFY2(c->toolTipDuration() == DesktopSetup::ToolTipDurationMs, qPrintable(c->objectName()));
        QCOMPARE(c->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, c), 0);
    }
    // Pins the constant itself; the comparison in the loop would hold for any value.
    QCOMPARE(DesktopSetup::ToolTipDurationMs, 25000);
}

void TestDesktop::longCodeLinesStayReadable()
{
    MainWindow *main = m_windows.mainWindow;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *view = main->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
    QVERIFY(view);
    // the longest code there is, and longer still: what a wider font or a longer date would make of it
    const QString code = QStringLiteral("C2,3,4a,4b,6,S Esi As,p,d Pr:GSVa,GSVb,SSV,CPV o:CIV,EIV ro:CFV,FV,POPV LIII-15.12.2026")
                             .repeated(3)
                             .replace(QStringLiteral("2026C"), QStringLiteral("2026 C"));
    // The code is the sample three times over, with a blank put in at the two joins, so "Dxt" and
    // "Sin" are each one paragraph with places to wrap.
    view->setPlainText(QStringLiteral("Dxt: ") + code + QStringLiteral("\nSin: ") + code);
    QCoreApplication::processEvents();
    // The document's margin lies on both sides of the text: a margin of 4 takes 8 pixels from the
    // viewport's width.
    const int room = view->viewport()->width() - 2 * qCeil(view->document()->documentMargin());
    QVERIFY2(view->fontMetrics().horizontalAdvance(QStringLiteral("Dxt: ") + code) > room, // each line wraps
             qPrintable(QString::number(view->fontMetrics().horizontalAdvance(QStringLiteral("Dxt: ") + code))));
    // More lines than the box holds: the box scrolls to the rest.
    QTextCursor end = view->textCursor();
    // `end` is a copy, so moving it leaves the view's own cursor, and with it the scroll position,
    // alone.
    end.movePosition(QTextCursor::End);
    view->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    // cursorRect() counts from the viewport's top edge, so a bottom at or beyond its height means
    // that the end of the text is out of sight.
    QVERIFY(view->cursorRect(end).bottom() >= view->viewport()->height());
    QVERIFY(view->verticalScrollBar()->isVisible());
    // Scrolled fully down, the same position must lie inside the viewport, or the last line could
    // not be read.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY2(view->cursorRect(end).bottom() < view->viewport()->height(),
             qPrintable(QStringLiteral("%1 >= %2").arg(view->cursorRect(end).bottom()).arg(view->viewport()->height())));
    main->hide();
}

void TestDesktop::desktopFindsTheProgram()
{
    // The desktop matches the windows to the program's entry by its desktop id (Wayland) or by
    // their class (X11), and shows the icon sharp at every size.
    QCOMPARE(QGuiApplication::desktopFileName(), DesktopSetup::desktopId());
#ifndef Q_OS_WIN // Windows has no desktop entries: the program's icon is in ormeta.exe
    // completeBaseName() drops only the last suffix, so an id with dots survives:
    // "org.example.app.desktop" gives "org.example.app".
    QCOMPARE(QFileInfo(QStringLiteral(ORMETA_DESKTOP_ENTRY)).completeBaseName(), DesktopSetup::desktopId());
    QFile entry(QStringLiteral(ORMETA_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    // The list is searched for the whole line, so a class that merely begins with the program's
    // name does not match.
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + QLatin1String(DesktopSetup::ProgramName)));
#endif
    // the icon comes once the main window has painted
    m_windows.mainWindow->show();
    // QTRY_VERIFY keeps the event loop running while it waits, which lets the window paint.
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    // Equal cache keys mean that both hold the same icon, not just one that looks alike.
    QCOMPARE(m_windows.mainWindow->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    m_windows.mainWindow->hide();
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    // The message names the size that is missing.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
