// The program as started: every window made in the start order and wired to the main window.

#include "ceap/ceapmodel.h"
#include "app/startup.h"
#include "app/mainwindow.h"
#include "common/fonts.h"
#include "common/panelbutton.h"
#include "common/sidewindows.h"
#include "testutil/modal.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerDesignFonts(); }
    void init();
    void cleanup();
    void everyWindowIsMadeAndOnlyTheMainOneShown();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void severityAndComposerReadTheMainWindow();
    void presetTemplateFillsTheCurrentLeg();
    void lHeadingStartsTheStrip();

private:
    QAbstractButton *button(const char *name) { return m_w.form2->findChild<QAbstractButton *>(QLatin1String(name)); }
    QTemporaryDir m_dir;
    AppWindows m_w;
};

void TestStartup::init()
{
    m_w = createWindows(m_dir.path());
    m_w.form2->model()->setDateSource([] { return QStringLiteral("01.02.2026"); });
    m_w.form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.form2));
}

void TestStartup::cleanup()
{
    destroyWindows(m_w);
}

void TestStartup::everyWindowIsMadeAndOnlyTheMainOneShown()
{
    const QList<QWidget *> others{m_w.form1, m_w.form3, m_w.form4, m_w.form5, m_w.form6,
                                  m_w.form7, m_w.form9, m_w.form10, m_w.form12, m_w.form13};
    for (QWidget *w : others) {
        QVERIFY(w);
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
    }
    QCOMPARE(m_w.form2->windowTitle(), QStringLiteral("Ormeta, версия 2.2"));
    QCOMPARE(m_w.form2->memoText(), QStringLiteral("Dxt: C E A P L-01.02.2026\r\nSin: C E A P L-01.02.2026"));
}

void TestStartup::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modal");
    QTest::newRow("help") << "SpeedButton5" << "Справка по программе Ormeta" << true;
    QTest::newRow("about") << "SpeedButton2" << "О программе" << true;
    QTest::newRow("partners") << "SpeedButton1" << "Наш выбор" << true;
    QTest::newRow("severity") << "SpeedButton3" << "Tessaval" << false;
    QTest::newRow("statistics") << "SpeedButton4" << "Статистика СЕАР" << false;
}

void TestStartup::commandsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(bool, modal);
    auto *b = m_w.form2->findChild<QAbstractButton *>(button);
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

void TestStartup::severityAndComposerReadTheMainWindow()
{
    QTest::mouseClick(button("cbC2"), Qt::LeftButton, {}, QPoint(8, 8));
    const QString right = QStringLiteral("Dxt: C2 E A P L-01.02.2026");

    QTest::mouseClick(button("SpeedButton3"), Qt::LeftButton);
    auto *severityMemo = m_w.form1->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(severityMemo);
    QVERIFY2(severityMemo->toPlainText().startsWith(right), qPrintable(severityMemo->toPlainText()));

    auto *diagnosis = m_w.form2->findChild<PanelButton *>(QStringLiteral("Panel5"));
    QVERIFY(diagnosis);
    QTest::mouseClick(diagnosis, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_w.form6->isVisible());
    auto *composerMemo = m_w.form6->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(composerMemo);
    QCOMPARE(composerMemo->toPlainText(), right + QStringLiteral("\nSin: C E A P L-01.02.2026"));
}

void TestStartup::presetTemplateFillsTheCurrentLeg()
{
    QTest::mouseClick(button("rbLegLeft"), Qt::LeftButton);
    QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
    QVERIFY(m_w.form10->isVisible());
    QVERIFY(SideWindows::CanMoveForm);
    auto *grid = m_w.form10->findChild<QTableWidget *>(QStringLiteral("sgTampl"));
    QVERIFY(grid);
    // "Варикоз в БПВ с язвой"
    const QRect cell = grid->visualItemRect(grid->item(5, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_w.form2->memoText(), QStringLiteral("Dxt: C E A P L-01.02.2026\r\n"
                                                   "Sin: C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb LII-01.02.2026"));
}

void TestStartup::lHeadingStartsTheStrip()
{
    QWidget *label15 = m_w.form2->findChild<QWidget *>(QStringLiteral("Label15"));
    QVERIFY(label15);
    QTest::qWait(600); // the strip is prepared half a second after start
    QTest::mouseClick(label15, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(m_w.form9->width() > 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
