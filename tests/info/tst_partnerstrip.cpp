/*
 * Tests the partner strip in two halves: how the driver times, places and moves it, and what the
 * strip widget itself lays out and answers to clicks. The motion tests build a fixture, trigger a
 * slide-out and jump the animation to chosen milliseconds. They then compare the strip's geometry
 * with simple formulas in the step number k, one step being 10 ms. None of them runs the event
 * loop after the trigger, so time moves only when a test sets it. The widget tests need no driver
 * and find the children by object name.
 */
#include "common/fonts.h"
#include "common/sidewindowdocking.h"
#include "common/clicklabel.h"
#include "info/content.h"
#include "info/partnerstripdriver.h"
#include "info/partnerstriptiming.h"
#include "info/partnerstrip.h"
#include "linkcatcher.h"

#include <QEvent>
#include <QPauseAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

// A main window and a strip, with a driver whose random draws are scripted and whose slide-out is
// driven by hand, to the millisecond.
struct StripFixture {
    // The driver is declared last and so destroyed first, while the widgets, the docking and the
    // two values its draw function uses still exist.
    QWidget main;
    QWidget strip;
    SideWindowDocking docking;
    QList<int> bounds; // every bound the driver asked a draw for
    int draw = 0;      // what each draw returns
    std::unique_ptr<PartnerStripDriver> driver;

    explicit StripFixture(const QRect &mainGeometry = QRect(400, 100, 963, 679))
    {
        main.setGeometry(mainGeometry);
        strip.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
        strip.setGeometry(0, 0, 180, 543);
        // The lambda holds this fixture's address and reads draw at call time, so a test may
        // change draw between two triggers, but the fixture has to stay where it was built.
        driver = std::make_unique<PartnerStripDriver>(&main, &strip, &docking, nullptr, [this](int bound) {
            bounds.append(bound);
            return draw;
        });
        // Preparing at once spares the tests the wait for the prepare timer. It also takes the
        // strip to width 0, so every slide-out starts from there.
        driver->prepare();
    }
    PartnerStripTiming *timing() const { return driver->timing(); }
    // The slide-out's time, in milliseconds from its start.
    void at(int ms) { timing()->slideOut()->setCurrentTime(ms); }
};

constexpr int HoldEnds = PartnerStripTiming::GrowthMs + PartnerStripTiming::HoldMs; // 15.6 s

// Qt Test runs each slot whose name ends in _data before its namesake, then calls the namesake
// once per row.
class TestPartnerStrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerDesignFonts(); }

    void preparingBuildsTheStripOffTheScreen();
    void stripIsOnTheScreenOnlyWhileOut();
    void slideOutStartsBesideTheMainWindow_data();
    void slideOutStartsBesideTheMainWindow();
    void growthTakesSixtyStepsToFullWidth();
    void slidingAwayAcceleratesAndEndsAtWidthZero();
    void triggerDuringSlideOutIsIgnored_data();
    void triggerDuringSlideOutIsIgnored();
    void logosWidenWithTheStrip_data();
    void logosWidenWithTheStrip();
    void logoClickOpensItsAddress_data();
    void logoClickOpensItsAddress();
    void choiceButtonAsksForThePartnersWindow();
};

void TestPartnerStrip::preparingBuildsTheStripOffTheScreen()
{
    QWidget main;
    SideWindowDocking docking;
    int built = 0;
    QWidget *strip = nullptr;
    // The driver gets a builder here instead of a finished strip. The builder shows the strip on
    // purpose, so the checks below prove that preparing hides it again and takes its width to 0
    // while the height of 543 stays.
    PartnerStripDriver driver(&main, [&] {
        ++built;
        strip = new QWidget(&main, Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
        strip->setGeometry(30, 40, 180, 543);
        strip->show();
        return strip;
    }, &docking);
    QVERIFY(driver.timing()->prepareTimer()->isActive());
    driver.startSlideOut(); // before the preparation: nothing to slide
    QCOMPARE(built, 0);
    QVERIFY(!driver.timing()->isRunning());

    QSignalSpy due(driver.timing(), &PartnerStripTiming::prepareDue);
    QVERIFY(due.wait(2000)); // half a second after start
    QCOMPARE(built, 1);
    QVERIFY(driver.timing()->isPrepared());
    QVERIFY(!strip->isVisible());
    QCOMPARE(strip->size(), QSize(0, 543));
    QVERIFY(!docking.carriesSideWindows()); // only a slide-out lets the strip follow the main window
}

void TestPartnerStrip::stripIsOnTheScreenOnlyWhileOut()
{
    // Every time the strip is shown, with the width it has then.
    struct ShowWatcher : QObject {
        QList<int> widths;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                widths.append(static_cast<QWidget *>(watched)->width());
            return false;
        }
    } shows;
    // The fixture prepares the strip before the filter is installed, so only shows caused by
    // slide-outs are recorded.
    StripFixture f;
    QVERIFY(!f.strip.isVisible());
    QCOMPARE(f.strip.width(), 0);
    f.strip.installEventFilter(&shows);

    for (int round = 1; round <= 2; ++round) {
        f.driver->startSlideOut();
        QVERIFY(!f.strip.isVisible()); // still 0 wide
        f.at(10);
        QVERIFY(f.strip.isVisible());
        // A width of 3 at the moment of showing means the first step sets the geometry before it
        // shows the strip. The list holds one entry per round, so a second show within a round
        // would fail here or in the final check.
        QCOMPARE(shows.widths, QList<int>(round, 3));
        // Stops at k = 89, where the strip is still 2 pixels wide; step 90 brings it to 0 and
        // hides it.
        for (int k = 1; k < 90; ++k) {
            f.at(HoldEnds + 10 * k);
            QVERIFY2(f.strip.isVisible(), qPrintable(QString::number(k)));
        }
        f.at(HoldEnds + 900);
        QVERIFY(!f.strip.isVisible());
        QCOMPARE(f.strip.width(), 0);
        QVERIFY(!f.timing()->isRunning());
    }
    QCOMPARE(shows.widths, QList<int>({3, 3}));
}

void TestPartnerStrip::slideOutStartsBesideTheMainWindow_data()
{
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("draw");
    // A bound of -1 stands for no draw at all.
    QTest::addColumn<int>("expectedBound");
    QTest::addColumn<int>("expectedOffset");
    // bound = main outer height - strip outer height (543) - 25
    QTest::newRow("least offset") << 679 << 0 << 111 << 25;
    QTest::newRow("greatest offset") << 679 << 110 << 111 << 135;
    QTest::newRow("tall main window") << 1000 << 200 << 432 << 225;
    QTest::newRow("one pixel of room") << 569 << 0 << 1 << 25;
    // 568 - 543 - 25 leaves a bound of 0, an empty range. The draw of 77 would give an offset of
    // 102 if it were used, so an expected 25 shows that it is not.
    QTest::newRow("main window too low: no draw") << 568 << 77 << -1 << 25;
    QTest::newRow("main window far too low: no draw") << 300 << 77 << -1 << 25;
}

void TestPartnerStrip::slideOutStartsBesideTheMainWindow()
{
    QFETCH(int, mainHeight);
    QFETCH(int, draw);
    QFETCH(int, expectedBound);
    QFETCH(int, expectedOffset);
    StripFixture f(QRect(400, 100, 963, mainHeight));
    f.draw = draw;
    f.driver->startSlideOut();
    QCOMPARE(f.bounds, expectedBound < 0 ? QList<int>{} : QList<int>{expectedBound});
    QCOMPARE(f.docking.partnerStripOffset(), expectedOffset);
    QCOMPARE(f.strip.pos(), QPoint(400, 100 + expectedOffset));
    QVERIFY(f.docking.carriesSideWindows());
    QVERIFY(f.timing()->isRunning());
    QVERIFY(f.timing()->intervalTimer()->isActive()); // the five-minute rhythm goes on
    // With the greatest draw, 110 of 111, the bottom edge is at offset 135 + 543 = 678, one pixel
    // above the end of a main window 679 high.
    if (expectedBound > 0) // the strip's bottom edge stays above the main window's bottom edge
        QVERIFY(f.strip.y() + 543 < 100 + mainHeight);
}

void TestPartnerStrip::growthTakesSixtyStepsToFullWidth()
{
    StripFixture f;
    f.draw = 10;
    f.driver->startSlideOut();
    for (int k = 1; k <= 60; ++k) {
        f.at(10 * k);
        QCOMPARE(f.strip.width(), 3 * k);
        // The right edge stays at x = 400, the main window's left edge, while the strip grows
        // leftwards by 3 pixels a step: at k = 20 it is 60 wide and starts at 340.
        QCOMPARE(f.strip.x(), 400 - 3 * k);
        QCOMPARE(f.strip.y(), 100 + 35);
    }
    // fully out for the 15 seconds of the hold
    f.at(HoldEnds - 1);
    QCOMPARE(f.strip.geometry(), QRect(400 - 180, 135, 180, 543));
    QCOMPARE(f.timing()->slideOut()->currentAnimation(), f.timing()->holdPause());
}

void TestPartnerStrip::slidingAwayAcceleratesAndEndsAtWidthZero()
{
    StripFixture f;
    f.driver->startSlideOut();
    f.at(HoldEnds);
    const int L = f.strip.x();
    const int y = f.strip.y();
    for (int k = 1; k <= 90; ++k) {
        f.at(HoldEnds + 10 * k);
        QCOMPARE(f.strip.width(), 180 - 2 * k);
        // The right edge is x + width = L + 180 - k * k, so the distance covered grows with the
        // square of the step. At k = 1 the left edge even moves one pixel right, because the strip
        // narrows by 2 while its right edge moves by only 1. At k = 90 the left edge is at L -
        // 8100 + 180 = L - 7920.
        QCOMPARE(f.strip.x(), L - k * k + 2 * k);
        QCOMPARE(f.strip.y(), y);
    }
    QCOMPARE(f.strip.x(), L - 7920);
    QVERIFY(!f.timing()->isRunning());
    QVERIFY(!f.strip.isVisible());

    // The next slide-out starts afresh.
    f.draw = 50;
    f.driver->startSlideOut();
    QCOMPARE(f.docking.partnerStripOffset(), 75);
    f.at(10);
    // Position and width come from the main window again, not from where the last slide ended: 400
    // - 3 = 397 and 100 + 75 = 175.
    QCOMPARE(f.strip.geometry(), QRect(397, 175, 3, 543));
}

void TestPartnerStrip::triggerDuringSlideOutIsIgnored_data()
{
    QTest::addColumn<int>("time");
    QTest::newRow("just started") << 0;
    QTest::newRow("growing") << 200;
    // 600 ms is exactly where growth ends and the hold begins.
    QTest::newRow("holding") << 600;
    QTest::newRow("sliding away") << HoldEnds + 300;
    QTest::newRow("last slide step due") << HoldEnds + 890;
}

void TestPartnerStrip::triggerDuringSlideOutIsIgnored()
{
    QFETCH(int, time);
    StripFixture f;
    f.draw = 10;
    f.driver->startSlideOut();
    f.at(time);
    const QRect before = f.strip.geometry();

    // A second draw would show up as an offset of 125 instead of 35.
    f.draw = 100;
    f.driver->startSlideOut();
    QCOMPARE(f.bounds.size(), 1);
    QCOMPARE(f.docking.partnerStripOffset(), 35);
    QCOMPARE(f.strip.geometry(), before);
    QCOMPARE(f.timing()->slideOut()->currentTime(), time);
}

void TestPartnerStrip::logosWidenWithTheStrip_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("logoWidth");
    // The logo width is the strip width less 95, but never below 0: 120 gives 25, and 3 gives 0
    // rather than -92.
    QTest::newRow("full") << 180 << 85;
    QTest::newRow("narrower") << 120 << 25;
    QTest::newRow("wider") << 200 << 105;
    QTest::newRow("almost gone") << 3 << 0;
    QTest::newRow("gone") << 0 << 0;
}

void TestPartnerStrip::logosWidenWithTheStrip()
{
    QFETCH(int, stripWidth);
    QFETCH(int, logoWidth);
    PartnerStrip strip;
    QCOMPARE(strip.size(), QSize(180, 543));
    // Qt puts off the resize event of a hidden widget until it is shown, so a layout done in that
    // event would not follow the resize below without this call.
    strip.show(); // as in the program while it slides: shown, and changing its width
    strip.resize(stripWidth, strip.height());
    const QList<ClickLabel *> logos = strip.findChildren<ClickLabel *>();
    QCOMPARE(logos.size(), 11);
    for (ClickLabel *logo : logos) {
        QCOMPARE(logo->width(), logoWidth);
        QCOMPARE(logo->height(), 84);
    }
    // left edges stay where they are (one pixel of border)
    QCOMPARE(strip.findChild<ClickLabel *>(QStringLiteral("logo.10"))->x(), 90);
    QCOMPARE(strip.findChild<ClickLabel *>(QStringLiteral("logo.4"))->pos(), QPoint(2, 453));
    QCOMPARE(strip.findChild<QPushButton *>(QStringLiteral("partnersButton"))->geometry(), QRect(88, 453, 87, 85));
}

void TestPartnerStrip::logoClickOpensItsAddress_data()
{
    QTest::addColumn<int>("image");
    for (int i = 1; i <= InfoContent::PartnerCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("logo %1").arg(i))) << i;
}

void TestPartnerStrip::logoClickOpensItsAddress()
{
    QFETCH(int, image);
    LinkCatcher links;
    PartnerStrip strip;
    QCOMPARE(strip.windowTitle(), QStringLiteral("15 секунд"));
    auto *logo = strip.findChild<ClickLabel *>(QStringLiteral("logo.%1").arg(image));
    QVERIFY(logo);
    // Logo names count from 1, the partners list from 0.
    const QString address = InfoContent::builtIn().partners.at(image - 1).address;
    QCOMPARE(logo->toolTip(), address);
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(logo, Qt::LeftButton);
    // Comparing the whole list also proves that one click opens one address and no more.
    QCOMPARE(links.urls, QList<QUrl>{QUrl(address)});
}

void TestPartnerStrip::choiceButtonAsksForThePartnersWindow()
{
    PartnerStrip strip;
    QSignalSpy spy(&strip, &PartnerStrip::partnersRequested);
    auto *button = strip.findChild<QPushButton *>(QStringLiteral("partnersButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Наш выбор!"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestPartnerStrip)
#include "tst_partnerstrip.moc"
