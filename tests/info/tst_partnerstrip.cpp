#include "common/fonts.h"
#include "common/sidewindowdocking.h"
#include "common/clicklabel.h"
#include "info/content.h"
#include "info/partnerstripdriver.h"
#include "info/partnerstrip.h"
#include "linkcatcher.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using enum PartnerStripDriver::Timer;

// A main window and a strip, with a driver whose random draws are scripted.
struct StripFixture {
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
        driver = std::make_unique<PartnerStripDriver>(&main, &strip, &docking, nullptr, [this](int bound) {
            bounds.append(bound);
            return draw;
        });
        driver->prepare();
    }
    void grow()
    {
        for (int i = 0; i < 60; ++i)
            driver->growStep();
    }
    void runToSlideAway()
    {
        driver->startSlideOut();
        grow();
        driver->endHold();
    }
};

class TestPartnerStrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerDesignFonts(); }

    void timersAtStart_data();
    void timersAtStart();
    void stripIsOnTheScreenOnlyWhileOut();
    void slideOutStartsBesideTheMainWindow_data();
    void slideOutStartsBesideTheMainWindow();
    void growthTakesSixtyStepsToFullWidth();
    void holdEndsInSlidingAway();
    void slidingAwayAcceleratesAndEndsAtWidthZero();
    void triggerDuringSlideOutIsIgnored_data();
    void triggerDuringSlideOutIsIgnored();
    void logosWidenWithTheStrip_data();
    void logosWidenWithTheStrip();
    void logoClickOpensItsAddress_data();
    void logoClickOpensItsAddress();
    void choiceButtonAsksForThePartnersWindow();
};

void TestPartnerStrip::timersAtStart_data()
{
    QTest::addColumn<int>("timer");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("singleShot");
    QTest::addColumn<bool>("running");
    QTest::newRow("preparation once") << int(PrepareTimer) << "prepareTimer" << 500 << true << true;
    QTest::newRow("slide-out every five minutes") << int(SlideOutTimer) << "slideOutTimer" << 300000 << false << true;
    QTest::newRow("growth") << int(GrowthTimer) << "growthTimer" << 10 << false << false;
    QTest::newRow("hold") << int(HoldTimer) << "holdTimer" << 15000 << true << false;
    QTest::newRow("slide away") << int(SlideAwayTimer) << "slideAwayTimer" << 10 << false << false;
}

void TestPartnerStrip::timersAtStart()
{
    QFETCH(int, timer);
    QFETCH(QString, objectName);
    QFETCH(int, interval);
    QFETCH(bool, singleShot);
    QFETCH(bool, running);
    QWidget main, strip;
    SideWindowDocking docking;
    PartnerStripDriver driver(&main, &strip, &docking);
    QTimer *t = driver.timer(PartnerStripDriver::Timer(timer));
    QVERIFY(t);
    QCOMPARE(t->objectName(), objectName);
    QCOMPARE(t->interval(), interval);
    QCOMPARE(t->isSingleShot(), singleShot);
    QCOMPARE(t->isActive(), running);
    QCOMPARE(t->timerType(), Qt::PreciseTimer); // a coarse timer may end the hold 5 % early
    QCOMPARE(driver.grownWidth(), 0);
    QCOMPARE(driver.slideSpeed(), 0);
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
    StripFixture f;
    QVERIFY(!f.driver->timer(PrepareTimer)->isActive());
    QVERIFY(!f.strip.isVisible());
    QCOMPARE(f.strip.width(), 0);
    QCOMPARE(f.strip.height(), 543);
    QVERIFY(!f.docking.carriesSideWindows()); // only a slide-out lets the strip follow the main window
    f.strip.installEventFilter(&shows);

    for (int round = 1; round <= 2; ++round) {
        f.driver->startSlideOut();
        QVERIFY(!f.strip.isVisible()); // still 0 wide
        f.driver->growStep();
        QVERIFY(f.strip.isVisible());
        QCOMPARE(shows.widths, QList<int>(round, 3));
        for (int i = 1; i < 60; ++i)
            f.driver->growStep();
        f.driver->endHold();
        for (int k = 1; k < 90; ++k) {
            f.driver->slideAwayStep();
            QVERIFY2(f.strip.isVisible(), qPrintable(QString::number(k)));
        }
        f.driver->slideAwayStep();
        QVERIFY(!f.strip.isVisible());
        QCOMPARE(f.strip.width(), 0);
        QVERIFY(!f.driver->isRunning());
    }
    QCOMPARE(shows.widths, QList<int>({3, 3}));
}

void TestPartnerStrip::slideOutStartsBesideTheMainWindow_data()
{
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("expectedBound");
    QTest::addColumn<int>("expectedOffset");
    // bound = main outer height - strip outer height (543) - 25
    QTest::newRow("least offset") << 679 << 0 << 111 << 25;
    QTest::newRow("greatest offset") << 679 << 110 << 111 << 135;
    QTest::newRow("tall main window") << 1000 << 200 << 432 << 225;
    QTest::newRow("one pixel of room") << 569 << 0 << 1 << 25;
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
    QVERIFY(f.driver->timer(GrowthTimer)->isActive());
    QVERIFY(f.driver->timer(SlideOutTimer)->isActive()); // the five-minute rhythm goes on
    if (expectedBound > 0) // the strip's bottom edge stays above the main window's bottom edge
        QVERIFY(f.strip.y() + 543 < 100 + mainHeight);
}

void TestPartnerStrip::growthTakesSixtyStepsToFullWidth()
{
    StripFixture f;
    f.draw = 10;
    f.driver->startSlideOut();
    for (int k = 1; k <= 60; ++k) {
        QVERIFY2(f.driver->timer(GrowthTimer)->isActive(), qPrintable(QString::number(k)));
        f.driver->growStep();
        QCOMPARE(f.strip.width(), 3 * k);
        QCOMPARE(f.strip.x(), 400 - 3 * k);
        QCOMPARE(f.strip.y(), 100 + 35);
    }
    QVERIFY(!f.driver->timer(GrowthTimer)->isActive());
    QVERIFY(f.driver->timer(HoldTimer)->isActive());
    QCOMPARE(f.driver->grownWidth(), 0);
}

void TestPartnerStrip::holdEndsInSlidingAway()
{
    StripFixture f;
    f.driver->startSlideOut();
    f.grow();
    f.driver->endHold();
    QVERIFY(!f.driver->timer(HoldTimer)->isActive());
    QVERIFY(f.driver->timer(SlideAwayTimer)->isActive());
    QCOMPARE(f.strip.geometry(), QRect(400 - 180, 125, 180, 543));
}

void TestPartnerStrip::slidingAwayAcceleratesAndEndsAtWidthZero()
{
    StripFixture f;
    f.runToSlideAway();
    const int L = f.strip.x();
    const int y = f.strip.y();
    for (int k = 1; k <= 90; ++k) {
        QVERIFY2(f.driver->timer(SlideAwayTimer)->isActive(), qPrintable(QString::number(k)));
        f.driver->slideAwayStep();
        QCOMPARE(f.strip.width(), 180 - 2 * k);
        QCOMPARE(f.strip.x(), L - k * k + 2 * k);
        QCOMPARE(f.strip.y(), y);
    }
    QCOMPARE(f.strip.x(), L - 7920);
    QVERIFY(!f.driver->timer(SlideAwayTimer)->isActive());
    QCOMPARE(f.driver->slideSpeed(), 0);
    QVERIFY(!f.driver->isRunning());
    QVERIFY(!f.strip.isVisible());

    // The next slide-out starts afresh.
    f.draw = 50;
    f.driver->startSlideOut();
    QCOMPARE(f.docking.partnerStripOffset(), 75);
    f.driver->growStep();
    QCOMPARE(f.strip.geometry(), QRect(397, 175, 3, 543));
}

void TestPartnerStrip::triggerDuringSlideOutIsIgnored_data()
{
    QTest::addColumn<int>("growthSteps");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<int>("slideSteps");
    QTest::newRow("just started") << 0 << false << 0;
    QTest::newRow("growing") << 20 << false << 0;
    QTest::newRow("holding") << 60 << false << 0;
    QTest::newRow("sliding away") << 60 << true << 30;
    QTest::newRow("last slide step due") << 60 << true << 89;
}

void TestPartnerStrip::triggerDuringSlideOutIsIgnored()
{
    QFETCH(int, growthSteps);
    QFETCH(bool, hold);
    QFETCH(int, slideSteps);
    StripFixture f;
    f.draw = 10;
    f.driver->startSlideOut();
    for (int i = 0; i < growthSteps; ++i)
        f.driver->growStep();
    if (hold)
        f.driver->endHold();
    for (int i = 0; i < slideSteps; ++i)
        f.driver->slideAwayStep();
    const QRect before = f.strip.geometry();
    const bool timers[3] = {f.driver->timer(GrowthTimer)->isActive(), f.driver->timer(HoldTimer)->isActive(),
                            f.driver->timer(SlideAwayTimer)->isActive()};

    f.draw = 100;
    f.driver->startSlideOut();
    QCOMPARE(f.bounds.size(), 1);
    QCOMPARE(f.docking.partnerStripOffset(), 35);
    QCOMPARE(f.strip.geometry(), before);
    QCOMPARE(f.driver->timer(GrowthTimer)->isActive(), timers[0]);
    QCOMPARE(f.driver->timer(HoldTimer)->isActive(), timers[1]);
    QCOMPARE(f.driver->timer(SlideAwayTimer)->isActive(), timers[2]);
}

void TestPartnerStrip::logosWidenWithTheStrip_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("logoWidth");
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
    const QString address = InfoContent::builtIn().partners.at(image - 1).address;
    QCOMPARE(logo->toolTip(), address);
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(logo, Qt::LeftButton);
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

QTEST_MAIN(TestPartnerStrip)
#include "tst_partnerstrip.moc"
