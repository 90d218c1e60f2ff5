#include "info/partnerstriptiming.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

using Timing = PartnerStripTiming;

// The slide-out of a prepared timing, started and driven by hand: the animation clock does not run
// while a test function does not wait.
struct Started {
    Timing timing;
    QSignalSpy grown{&timing, &Timing::grown};
    QSignalSpy slidAway{&timing, &Timing::slidAway};
    Started()
    {
        timing.prepare();
        timing.startSlideOut();
    }
    void at(int ms) { timing.slideOut()->setCurrentTime(ms); }
    int lastWidth(const QSignalSpy &spy) const { return spy.isEmpty() ? -1 : spy.last().at(0).toInt(); }
    // How far the inner edge has moved in all the slide away's signals.
    int outward() const
    {
        int sum = 0;
        for (const QList<QVariant> &args : slidAway)
            sum += args.at(1).toInt();
        return sum;
    }
};

class TestPartnerStripTiming : public QObject
{
    Q_OBJECT
private slots:
    void timersAndAnimationsAtStart();
    void stepsComeEveryTenMilliseconds();
    void stepsDeliveredTogetherLandWhereSingleStepsWould_data();
    void stepsDeliveredTogetherLandWhereSingleStepsWould();
    void triggersBeforePreparingOrDuringASlideOutAreIgnored();
    void theAnimationClockRunsTheGrowth();
    void heldItWaitsAndCatchesUpOnce();
};

void TestPartnerStripTiming::timersAndAnimationsAtStart()
{
    Timing timing;
    QCOMPARE(timing.prepareTimer()->interval(), 500);
    QVERIFY(timing.prepareTimer()->isSingleShot());
    QVERIFY(timing.prepareTimer()->isActive());
    QCOMPARE(timing.intervalTimer()->interval(), 300000);
    QVERIFY(!timing.intervalTimer()->isSingleShot());
    QVERIFY(timing.intervalTimer()->isActive());
    QVERIFY(!timing.isPrepared());
    QVERIFY(!timing.isRunning());

    // growth, hold, slide away: 600 ms, 15 s, 900 ms
    QSequentialAnimationGroup *slideOut = timing.slideOut();
    QCOMPARE(slideOut->animationCount(), 3);
    QCOMPARE(slideOut->animationAt(0), timing.growth());
    QCOMPARE(slideOut->animationAt(1), timing.holdPause());
    QCOMPARE(slideOut->animationAt(2), timing.slideAway());
    QCOMPARE(timing.growth()->duration(), 600);
    QCOMPARE(timing.holdPause()->duration(), 15000);
    QCOMPARE(timing.slideAway()->duration(), 900);
    QCOMPARE(slideOut->totalDuration(), 16500);

    timing.prepare();
    QVERIFY(!timing.prepareTimer()->isActive());
    QVERIFY(timing.intervalTimer()->isActive());
    QVERIFY(timing.canStartSlideOut());
}

void TestPartnerStripTiming::stepsComeEveryTenMilliseconds()
{
    Started s;
    QVERIFY(s.timing.isRunning());
    QVERIFY(s.grown.isEmpty());
    s.at(9);
    QVERIFY(s.grown.isEmpty());
    for (int k = 1; k <= 60; ++k) {
        s.at(10 * k);
        QCOMPARE(s.grown.size(), k);
        QCOMPARE(s.lastWidth(s.grown), 3 * k);
    }
    // the hold: nothing moves for 15 seconds
    s.at(600 + 15000);
    QCOMPARE(s.grown.size(), 60);
    QVERIFY(s.slidAway.isEmpty());
    // the slide away: 2 pixels narrower a step, the inner edge 1, 3, 5, ... pixels further away
    for (int k = 1; k <= 90; ++k) {
        s.at(15600 + 10 * k);
        QCOMPARE(s.slidAway.size(), k);
        QCOMPARE(s.lastWidth(s.slidAway), 180 - 2 * k);
        QCOMPARE(s.slidAway.last().at(1).toInt(), 2 * k - 1);
    }
    QCOMPARE(s.outward(), 8100);
    QVERIFY(!s.timing.isRunning());
    QVERIFY(s.timing.canStartSlideOut());
    QVERIFY(s.timing.intervalTimer()->isActive()); // the five-minute rhythm goes on
}

void TestPartnerStripTiming::stepsDeliveredTogetherLandWhereSingleStepsWould_data()
{
    // The animation clock ticks about every 16 ms: two steps may come at once, or, on a busy
    // machine, many.
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("grownWidth");
    QTest::addColumn<int>("slidWidth");
    QTest::addColumn<int>("outward");
    QTest::newRow("growth at the clock's pace") << QList<int>{16, 33, 50} << 15 << -1 << 0;
    QTest::newRow("growth in one jump") << QList<int>{600} << 180 << -1 << 0;
    QTest::newRow("slide away at the clock's pace") << QList<int>{600, 15616, 15633, 15650} << 180 << 170 << 25;
    QTest::newRow("from the growth into the slide away") << QList<int>{300, 15700} << 180 << 160 << 100;
    QTest::newRow("to the end in one jump") << QList<int>{16500} << 180 << 0 << 8100;
}

void TestPartnerStripTiming::stepsDeliveredTogetherLandWhereSingleStepsWould()
{
    QFETCH(QList<int>, times);
    QFETCH(int, grownWidth);
    QFETCH(int, slidWidth);
    QFETCH(int, outward);
    Started s;
    for (int ms : times)
        s.at(ms);
    QCOMPARE(s.lastWidth(s.grown), grownWidth);
    QCOMPARE(s.lastWidth(s.slidAway), slidWidth);
    QCOMPARE(s.outward(), outward);
}

void TestPartnerStripTiming::triggersBeforePreparingOrDuringASlideOutAreIgnored()
{
    Timing timing;
    timing.startSlideOut();
    QVERIFY(!timing.isRunning()); // not prepared yet

    Started s;
    for (int ms : {0, 300, 600, 8000, 16000, 16490}) {
        s.at(ms);
        s.timing.startSlideOut();
        QCOMPARE(s.timing.slideOut()->currentTime(), ms);
    }
    s.at(16500);
    QVERIFY(!s.timing.isRunning());
    // the next one starts afresh
    s.grown.clear();
    s.timing.startSlideOut();
    s.at(10);
    QCOMPARE(s.grown.size(), 1);
    QCOMPARE(s.lastWidth(s.grown), 3);
}

void TestPartnerStripTiming::theAnimationClockRunsTheGrowth()
{
    Started s;
    QTRY_COMPARE(s.timing.slideOut()->currentAnimation(), s.timing.holdPause());
    QCOMPARE(s.lastWidth(s.grown), 180);
    QVERIFY(s.grown.size() <= 60);
}

// While a change of the templates files runs, the strip waits: the timers' work comes once when the
// hold ends, and a slide-out under way stands still and goes on from where it was.
void TestPartnerStripTiming::heldItWaitsAndCatchesUpOnce()
{
    Timing timing;
    QStringList due;
    connect(&timing, &Timing::prepareDue, &timing, [&due] { due << QStringLiteral("prepare"); });
    connect(&timing, &Timing::slideOutDue, &timing, [&due] { due << QStringLiteral("slide out"); });
    timing.setHeld(true);
    QVERIFY(timing.isHeld());
    timing.intervalTimer()->start(5);
    timing.prepareTimer()->start(20);
    QTest::qWait(100);
    QVERIFY(due.isEmpty());
    timing.intervalTimer()->stop();
    timing.setHeld(false);
    QCOMPARE(due, QStringList({QStringLiteral("prepare"), QStringLiteral("slide out")}));

    timing.prepare();
    timing.startSlideOut();
    timing.slideOut()->setCurrentTime(100);
    timing.setHeld(true);
    QCOMPARE(timing.slideOut()->state(), QAbstractAnimation::Paused);
    QVERIFY(timing.isRunning());
    QVERIFY(!timing.canStartSlideOut());
    QTest::qWait(50);
    QCOMPARE(timing.slideOut()->currentTime(), 100);
    timing.setHeld(false);
    QCOMPARE(timing.slideOut()->state(), QAbstractAnimation::Running);
    QTRY_COMPARE(timing.slideOut()->currentAnimation(), timing.holdPause());
}

QTEST_GUILESS_MAIN(TestPartnerStripTiming)
#include "tst_partnerstriptiming.moc"
