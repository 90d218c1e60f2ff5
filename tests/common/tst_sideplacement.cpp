// Where the side windows stand beside the main window: wholly on the screen, at the main window's
// edge when there is room, else at its other edge, else with the pair moved, else inside the
// screen's edge.

#include "common/sideplacement.h"

#include <QtTest>

using SidePlacement::MainWindowMoves;
using SidePlacement::Side;

// The macro specialises a Qt template, so it stands in the global namespace; it lets the enums
// serve as test data columns.
Q_DECLARE_METATYPE(SidePlacement::Side)
Q_DECLARE_METATYPE(SidePlacement::MainWindowMoves)

namespace {
// The templates panel beside a main window 1032 x 750 (107 %) and the partner strip fully out.
const QSize kPanel(236, 746);
const QSize kStrip(180, 543);
} // namespace

// The tests are plain arithmetic on rectangles in screen coordinates: each row gives the input and
// the exact result expected, and no window is created.
class TestSidePlacement : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void growing_data();
    void growing();
    void centred_data();
    void centred();
};

void TestSidePlacement::place_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Side>("side");
    // How many pixels the side window lies over the main window's edge: 2 for the panel, 0 for the
    // strip.
    QTest::addColumn<int>("overlap");
    // Distance from the main window's top down to the side window's top, before it is kept on the
    // screen.
    QTest::addColumn<int>("top");
    // The other side window, which must not be covered; a null rectangle when there is none.
    QTest::addColumn<QRect>("other");
    QTest::addColumn<MainWindowMoves>("moves");
    QTest::addColumn<QRect>("mainAfter");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<Side>("sideAfter");

    const QRect hd(0, 0, 1920, 1080);
    const QRect sxga(0, 0, 1280, 1024);
    const QRect centredOnSxga(124, 137, 1032, 750);
    const QRect centredOnHd(444, 165, 1032, 750);

    // The main window ends at 444 + 1032 = 1476, so with the overlap of 2 the panel starts at
    // 1474.
    QTest::newRow("panel at the right edge")
        << hd << centredOnHd << kPanel << Side::Right << 2 << 1 << QRect() << MainWindowMoves::ToFit
        << centredOnHd << QRect(1474, 166, 236, 746) << Side::Right;
    // At the right the panel would end at 1154 + 236 = 1390, 110 past the screen, and at the left
    // it would start at -110. Both windows therefore move left by 110, from 124 to 14 and from
    // 1154 to 1044.
    QTest::newRow("panel: the pair moves left to fit")
        << sxga << centredOnSxga << kPanel << Side::Right << 2 << 1 << QRect() << MainWindowMoves::ToFit
        << QRect(14, 137, 1032, 750) << QRect(1044, 138, 236, 746) << Side::Right;
    QTest::newRow("panel at the left edge of a main window the user put at the right")
        << hd << QRect(880, 100, 1032, 750) << kPanel << Side::Right << 2 << 1 << QRect() << MainWindowMoves::ToFit
        << QRect(880, 100, 1032, 750) << QRect(646, 101, 236, 746) << Side::Left;
    // The same start as the row before last, but the main window may not move, so the panel is
    // pushed in to 1280 - 236 = 1044 and covers part of it.
    QTest::newRow("panel following the user's move: inside the screen's edge")
        << sxga << centredOnSxga << kPanel << Side::Right << 2 << 1 << QRect() << MainWindowMoves::Never
        << centredOnSxga << QRect(1044, 138, 236, 746) << Side::Right;
    // The height is cut from 716 to 700 and the top, -20 + 1 = -19, becomes 0.
    QTest::newRow("panel cut to a screen lower than itself")
        << QRect(0, 0, 1366, 700) << QRect(100, -20, 965, 720) << QSize(181, 716) << Side::Right << 2 << 1 << QRect()
        << MainWindowMoves::ToFit << QRect(100, -20, 965, 720) << QRect(1063, 0, 181, 700) << Side::Right;
    QTest::newRow("strip at the left edge")
        << hd << centredOnHd << kStrip << Side::Left << 0 << 100 << QRect() << MainWindowMoves::ToFit
        << centredOnHd << QRect(264, 265, 180, 543) << Side::Left;
    QTest::newRow("strip at the right edge when the left has no room")
        << hd << QRect(20, 165, 1032, 750) << kStrip << Side::Left << 0 << 100 << QRect() << MainWindowMoves::ToFit
        << QRect(20, 165, 1032, 750) << QRect(1052, 265, 180, 543) << Side::Right;
    // The left lacks 180 - 124 = 56 pixels, and the right edge would need 1156 + 180 = 1336 of
    // 1280. The pair moves right by 56.
    QTest::newRow("strip: the pair moves right to fit")
        << sxga << centredOnSxga << kStrip << Side::Left << 0 << 100 << QRect() << MainWindowMoves::ToFit
        << QRect(180, 137, 1032, 750) << QRect(0, 237, 180, 543) << Side::Left;
    // At the right the strip would fit the screen, from 1046 to 1226, but it would cover the
    // panel. The main window stays put although ToFit is given, and the strip covers its left
    // part.
    QTest::newRow("strip beside the shown panel: inside the screen's edge")
        << sxga << QRect(14, 137, 1032, 750) << kStrip << Side::Left << 0 << 100 << QRect(1044, 138, 236, 746)
        << MainWindowMoves::ToFit << QRect(14, 137, 1032, 750) << QRect(0, 237, 180, 543) << Side::Left;
    // Inside the left edge the strip would span 0 to 180 and cover the panel, which starts at 14.
    // It goes inside the right edge instead, at 1280 - 180 = 1100, and the side returned changes
    // with it.
    QTest::newRow("no room anywhere: over the main window, leaving the panel uncovered")
        << sxga << QRect(248, 137, 1032, 750) << kStrip << Side::Left << 0 << 100 << QRect(14, 138, 236, 746)
        << MainWindowMoves::Never << QRect(248, 137, 1032, 750) << QRect(1100, 237, 180, 543) << Side::Right;
    QTest::newRow("strip at the right edge when the panel takes the left")
        << hd << QRect(240, 165, 1032, 750) << kStrip << Side::Left << 0 << 100 << QRect(6, 166, 236, 746)
        << MainWindowMoves::Never << QRect(240, 165, 1032, 750) << QRect(1272, 265, 180, 543) << Side::Right;
    // Directly beside the main window the strip would lie on the panel, so it starts from the
    // panel's outer edge: 646 - 180 = 466.
    QTest::newRow("strip beyond the panel docked at the left")
        << hd << QRect(880, 165, 1032, 750) << kStrip << Side::Left << 0 << 100 << QRect(646, 166, 236, 746)
        << MainWindowMoves::Never << QRect(880, 165, 1032, 750) << QRect(466, 265, 180, 543) << Side::Left;
    // The wanted top, 500 + 400 = 900, would put the bottom at 1443; it is raised to 1080 - 543 =
    // 537.
    QTest::newRow("strip's top kept on the screen")
        << hd << QRect(444, 500, 1032, 750) << kStrip << Side::Left << 0 << 400 << QRect() << MainWindowMoves::Never
        << QRect(444, 500, 1032, 750) << QRect(264, 537, 180, 543) << Side::Left;
    // Guards against taking the screen's left edge as 0: the panel must end at 1920 + 1280 = 3200.
    QTest::newRow("second screen right of the first")
        << QRect(1920, 0, 1280, 1024) << centredOnSxga.translated(1920, 0) << kPanel << Side::Right << 2 << 1 << QRect()
        << MainWindowMoves::ToFit << QRect(1934, 137, 1032, 750) << QRect(2964, 138, 236, 746) << Side::Right;
    // Together the two need 1024 + 181 - 2 = 1203 pixels, so moving the main window could not
    // help.
    QTest::newRow("main window as wide as the screen: the panel inside, over it")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 700) << QSize(181, 696) << Side::Right << 2 << 1 << QRect()
        << MainWindowMoves::ToFit << QRect(0, 0, 1024, 700) << QRect(843, 1, 181, 696) << Side::Right;
}

void TestSidePlacement::place()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(Side, side);
    QFETCH(int, overlap);
    QFETCH(int, top);
    QFETCH(QRect, other);
    QFETCH(MainWindowMoves, moves);
    QFETCH(QRect, mainAfter);
    QFETCH(QRect, window);
    QFETCH(Side, sideAfter);

    const SidePlacement::Placement p = SidePlacement::place(screen, main, {size, side, overlap, top, other}, moves);
    QCOMPARE(p.main, mainAfter);
    QCOMPARE(p.window, window);
    QCOMPARE(p.side, sideAfter);
    // Holds for every row, even those where the main window itself reaches off the screen.
    QVERIFY(screen.contains(p.window));
}

void TestSidePlacement::growing_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("rect");
    const QRect full(264, 265, 180, 543);
    // At the left the edge touching the main window stays at 264 + 180 = 444 while the strip grows
    // outwards, so a width of 3 starts at 441. At the right the fixed edge is x = 264.
    QTest::newRow("left, first step") << Side::Left << 3 << QRect(441, 265, 3, 543);
    QTest::newRow("left, whole") << Side::Left << 180 << full;
    QTest::newRow("right, first step") << Side::Right << 3 << QRect(264, 265, 3, 543);
    QTest::newRow("hidden") << Side::Left << 0 << QRect(444, 265, 0, 543);
}

void TestSidePlacement::growing()
{
    QFETCH(Side, side);
    QFETCH(int, width);
    QFETCH(QRect, rect);
    QCOMPARE(SidePlacement::growing(QRect(264, 265, 180, 543), side, width), rect);
}

void TestSidePlacement::centred_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("in the centre") << QRect(0, 0, 1920, 1080) << QSize(1000, 700) << QRect(460, 190, 1000, 700);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(1000, 700) << QRect(2060, 162, 1000, 700);
    // Centring would give a top of (768 - 800) / 2 = -16; it is held at 0, and the bottom runs off
    // the screen instead.
    QTest::newRow("higher than the screen: the title bar on it")
        << QRect(0, 0, 1366, 768) << QSize(1100, 800) << QRect(133, 0, 1100, 800);
}

void TestSidePlacement::centred()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    QCOMPARE(SidePlacement::centred(screen, size), rect);
}

// No application object is created, which is enough for code that only handles rectangles and
// sizes.
QTEST_APPLESS_MAIN(TestSidePlacement)
#include "tst_sideplacement.moc"
