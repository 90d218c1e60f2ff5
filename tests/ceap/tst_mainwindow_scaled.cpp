// The main window on a screen 1080 pixels high: everything scaled to 113 % and centred.

#include "ceap/mainwindow.h"
#include "ceap/ceapcatalogue.h"
#include "common/fonts.h"
#include "common/scaling.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

// Builds a real MainWindow in each layout test and compares its widgets with fixed pixel values,
// so the expected numbers hold for one screen height only. The setup step registers the fonts and
// checks that height before anything is measured. One test is driven by a table of places, one
// covers fonts, centring and the leg switch, and one walks the later tabs against the first. No
// window is shared, so a tab or leg chosen in one test does not affect another.
class TestMainWindowScaled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scaledPlaces_data();
    void scaledPlaces();
    void scaledFontsAndCentre();
    void laterTabsScaledLikeTheFirst();
};

void TestMainWindowScaled::initTestCase()
{
    Fonts::registerDesignFonts();
    // When this fails, Qt Test runs none of the test functions, so a wrong screen shows as one
    // clear failure instead of many wrong rectangles.
    QCOMPARE(Scaling::primaryScreenHeight(), 1080);
}

void TestMainWindowScaled::scaledPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    // Only the size of this row is compared; the 0, 0 is a filler, because the window's position
    // depends on centring. The other rows are relative to each widget's own parent.
    QTest::newRow("window") << "mainWindow" << QRect(0, 0, 1088, 767);
    QTest::newRow("templates toggle") << "templatesToggle" << QRect(1051, 7, 35, 758);
    QTest::newRow("P frame") << "pOutline" << QRect(461, 84, 588, 409);
    QTest::newRow("code lines") << "codeView" << QRect(93, 2, 738, 81);
    QTest::newRow("right leg frame") << "rightLegOutline" << QRect(49, 12, 214, 38);
}

void TestMainWindowScaled::scaledPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    MainWindow window;
    // findChild searches the descendants only, so the window itself has to be picked by hand.
    QWidget *w = control == QStringLiteral("mainWindow") ? &window : window.findChild<QWidget *>(control);
    QVERIFY(w);
    if (w == &window)
        QCOMPARE(window.size(), place.size());
    else
        QCOMPARE(w->geometry(), place);
}

void TestMainWindowScaled::scaledFontsAndCentre()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Equal limits mean that the user cannot resize the window, so the scaled places stay valid.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centred when created; the title bar and borders that the window system adds when the window
    // is shown may shift the outer centre by their own size at most.
    const QPoint off = window.frameGeometry().center() - screenCentre;
    // The allowance is what the frame adds, plus 1 for the rounding of integer centres: side
    // borders of 4 px each allow a shift of 9.
    QVERIFY(std::abs(off.x()) <= window.frameGeometry().width() - window.width() + 1);
    QVERIFY(std::abs(off.y()) <= window.frameGeometry().height() - window.height() + 1);

    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("codeView"))->font().pixelSize(), 17);
    auto *right = window.findChild<QRadioButton *>(QStringLiteral("rightLegButton"));
    auto *left = window.findChild<QRadioButton *>(QStringLiteral("leftLegButton"));
    QCOMPARE(right->font().pixelSize(), 24);
    // The click goes near the left edge because a radio button reacts only on its indicator and
    // caption, and the widget's middle may lie outside them.
    QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(6, left->height() / 2));
    QVERIFY(left->font().bold());
    QCOMPARE(left->font().pixelSize(), 24); // the bold switch keeps the scaled size
    QCOMPARE(right->font().pixelSize(), 24);

    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("pTabs"));
    // right() is the last pixel inside the tab, hence the strict comparison: in a bar 300 px wide
    // it may be 299 at most.
    QVERIFY(tabs->tabRect(2).right() < tabs->width()); // the three tabs still fit
}

// The Po and Pr,o panels, made when their tabs are first chosen, stand, read and fit as the Pr
// panel made with the window.
void TestMainWindowScaled::laterTabsScaledLikeTheFirst()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("pTabs"));
    const auto control = [&window](const QString &name) { return window.findChild<QWidget *>(name); };
    const QList<Ceap::Item> &items = Ceap::items();
    const QStringList panels{QStringLiteral("pnPrr"), QStringLiteral("pnPoo"), QStringLiteral("pnPro")};
    // Starts at 1 because panel 0 is the reference.
    for (int tab = 1; tab < 3; ++tab) {
        // Has to come before the lookups below, which find the panel and its controls only once
        // they exist.
        tabs->setCurrentIndex(tab);
        QWidget *panel = control(panels[tab]);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->geometry(), control(panels[0])->geometry());
        QCOMPARE(panel->font().pixelSize(), control(panels[0])->font().pixelSize());
        for (int row = 1; row <= 25; ++row) {
            const QWidget *first = control(items[Ceap::pItem(0, row)].name);
            // pItem turns a tab and a row from 1 to 25 into an index in items, whose name is also
            // the widget's object name.
            const QWidget *later = control(items[Ceap::pItem(tab, row)].name);
            QVERIFY(first && later && later->isVisible());
            // 13 × 1.13 is 14.69, rounded to 15. The fixed number catches a scaling error that
            // both panels share, which the next comparison alone would let through.
            QCOMPARE(later->font().pixelSize(), 15); // 13 px at 113 %
            QCOMPARE(later->font().pixelSize(), first->font().pixelSize());
            QCOMPARE(later->pos(), first->pos());
            QCOMPARE(later->height(), first->height());
        }
    }
}

QTEST_MAIN(TestMainWindowScaled)
#include "tst_mainwindow_scaled.moc"
