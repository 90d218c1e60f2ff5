#include "common/scaling.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

class TestScaling : public QObject
{
    Q_OBJECT
private slots:
    void percentages_data();
    void percentages();
    void scalesGeometryAndFontsOnce();
    void laidOutWindowScalesByItsFonts_data();
    void laidOutWindowScalesByItsFonts();
    void rescaledFromTheDesign();
    void textsStayAtEightPixels();
    void windowShrinksJustEnoughToFit_data();
    void windowShrinksJustEnoughToFit();
    void laidOutWindowShrinksByItsFonts();
    void centredByItsFrame();
};

namespace {

QFont tahoma(int px)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(px);
    return f;
}

// Whether `window` with its frame stands on the primary screen's available area.
bool fitsTheScreen(const QWidget &window)
{
    const QSize room = Scaling::areaToShowOn(&window).size().shrunkBy(Scaling::frameMargins(&window));
    return window.width() <= room.width() && window.height() <= room.height();
}

} // namespace

void TestScaling::percentages_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("ruleA");
    QTest::addColumn<int>("ruleB");
    QTest::addColumn<int>("panel");
    QTest::newRow("768") << 768 << 100 << 100 << 82;
    QTest::newRow("800") << 800 << 100 << 100 << 85;
    QTest::newRow("900") << 900 << 100 << 94 << 95;
    QTest::newRow("1000") << 1000 << 100 << 106 << 105;
    QTest::newRow("1001") << 1001 << 105 << 106 << 105;
    QTest::newRow("1024") << 1024 << 107 << 109 << 107;
    QTest::newRow("1050") << 1050 << 110 << 112 << 110; // 12.5 goes to the even 12
    QTest::newRow("1080") << 1080 << 113 << 116 << 113;
    QTest::newRow("1200") << 1200 << 125 << 131 << 125;
    QTest::newRow("1440") << 1440 << 149 << 161 << 149;
    QTest::newRow("2160") << 2160 << 221 << 251 << 221;
}

void TestScaling::percentages()
{
    QFETCH(int, height);
    QFETCH(int, ruleA);
    QFETCH(int, ruleB);
    QFETCH(int, panel);
    QCOMPARE(Scaling::percent(height, Scaling::RuleA), ruleA);
    QCOMPARE(Scaling::percent(height, Scaling::RuleB), ruleB);
    QCOMPARE(Scaling::percent(height, Scaling::TemplatesPanelRule), panel);
}

void TestScaling::scalesGeometryAndFontsOnce()
{
    QWidget window;
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(10);
    window.setFont(f);
    window.setFixedSize(200, 100);
    auto *inherits = new QLabel(QStringLiteral("a"), &window);
    inherits->setGeometry(10, 20, 30, 40);
    auto *own = new QLabel(QStringLiteral("b"), &window);
    QFont bold = own->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    own->setFont(bold);
    own->setGeometry(100, 0, 50, 10);

    Scaling::scaleTree(&window, 150);
    QCOMPARE(window.size(), QSize(300, 150));
    QCOMPARE(window.minimumSize(), QSize(300, 150));
    QCOMPARE(inherits->geometry(), QRect(15, 30, 45, 60));
    QCOMPARE(inherits->font().pixelSize(), 15);
    QCOMPARE(own->font().pixelSize(), 30);
    QVERIFY(own->font().bold());
}

void TestScaling::laidOutWindowScalesByItsFonts_data()
{
    QTest::addColumn<QList<int>>("percents"); // scaled one after the other
    QTest::addColumn<int>("windowPx");
    QTest::addColumn<int>("ownPx");
    QTest::addColumn<int>("gap");
    QTest::newRow("grown") << QList<int>{150} << 15 << 30 << 12;
    QTest::newRow("shrunk, as on a small screen") << QList<int>{80} << 8 << 16 << 6;
    QTest::newRow("grown, then shrunk: from the design, not the grown sizes") << QList<int>{113, 80} << 8 << 16 << 6;
    QTest::newRow("grown, then back to the design") << QList<int>{161, 100} << 10 << 20 << 8;
}

// A window laid out by Qt's layouts is scaled by its fonts, from their design sizes each time,
// and the lengths it keeps follow; its layout then gives it its size.
void TestScaling::laidOutWindowScalesByItsFonts()
{
    QFETCH(QList<int>, percents);
    QFETCH(int, windowPx);
    QFETCH(int, ownPx);
    QFETCH(int, gap);
    QWidget window;
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(10);
    window.setFont(f);
    auto *inherits = new QLabel(QStringLiteral("a"), &window);
    auto *own = new QLabel(QStringLiteral("b"), &window);
    QFont bold = own->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    own->setFont(bold);
    auto *column = new QVBoxLayout(&window);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(inherits);
    Scaling::addGap(column, 8, &window);
    column->addWidget(own);
    Scaling::keepLengths(&window, [inherits](const Scaling::Lengths &px) { inherits->setFixedWidth(px(100)); });

    for (int percent : percents)
        Scaling::scaleFonts(&window, percent);
    Scaling::layOutNow(&window);
    QCOMPARE(Scaling::percentOf(&window), percents.last());
    QCOMPARE(inherits->font().pixelSize(), windowPx);
    QCOMPARE(own->font().pixelSize(), ownPx);
    QVERIFY(own->font().bold());
    QCOMPARE(inherits->width(), Scaling::scaled(100, percents.last()));
    QCOMPARE(own->y() - inherits->geometry().bottom() - 1, gap);
    QCOMPARE(window.height(), inherits->height() + gap + own->height());
}

void TestScaling::rescaledFromTheDesign()
{
    // Scaled again, a window drawn to a fixed design takes the new percentage of its design, not
    // of what it was scaled or changed to since.
    QWidget window;
    window.setFont(tahoma(10));
    window.setFixedSize(200, 100);
    auto *label = new QLabel(QStringLiteral("a"), &window);
    label->setGeometry(10, 20, 30, 40);
    Scaling::scaleTree(&window, 150);
    label->setGeometry(0, 0, 5, 5); // as a text fitting might
    Scaling::scaleTree(&window, 80);
    QCOMPARE(Scaling::percentOf(&window), 80);
    QCOMPARE(window.size(), QSize(160, 80));
    QCOMPARE(label->geometry(), QRect(8, 16, 24, 32));
    QCOMPARE(label->font().pixelSize(), 8);
    // a part made at its design size later, scaled with the window from then on
    auto *part = new QLabel(QStringLiteral("b"), &window);
    part->setGeometry(100, 50, 20, 10);
    Scaling::scalePart(part, 80);
    QCOMPARE(part->geometry(), QRect(80, 40, 16, 8));
    Scaling::scaleTree(&window, 100);
    QCOMPARE(part->geometry(), QRect(100, 50, 20, 10));
    QCOMPARE(window.size(), QSize(200, 100));
}

void TestScaling::textsStayAtEightPixels()
{
    // No rule makes a text smaller than 8 pixels; a text designed smaller keeps its size.
    QWidget window;
    window.setFont(tahoma(11));
    auto *small = new QLabel(QStringLiteral("a"), &window);
    small->setFont(tahoma(7));
    auto *large = new QLabel(QStringLiteral("b"), &window);
    large->setFont(tahoma(20));
    Scaling::scaleTree(&window, 59);
    QCOMPARE(window.font().pixelSize(), 8);
    QCOMPARE(small->font().pixelSize(), 7);
    QCOMPARE(large->font().pixelSize(), 12);
    QCOMPARE(Scaling::leastPercent(&window), 73); // 8 of 11 pixels

    QWidget laidOut;
    laidOut.setFont(tahoma(11));
    auto *larger = new QLabel(QStringLiteral("c"), &laidOut);
    larger->setFont(tahoma(20));
    Scaling::scaleFonts(&laidOut, 50);
    QCOMPARE(laidOut.font().pixelSize(), 8);
    QCOMPARE(larger->font().pixelSize(), 10);
}

void TestScaling::windowShrinksJustEnoughToFit_data()
{
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("fits: the rule's size") << QSize(500, 400) << false;
    QTest::newRow("too tall") << QSize(500, 900) << true;
    QTest::newRow("too wide") << QSize(1000, 300) << true;
    QTest::newRow("far too big: no text below 8 pixels") << QSize(2000, 2000) << true;
}

// A window drawn to a fixed design that would not stand on the screen (the offscreen platform's)
// with its frame takes the largest percentage at which it does, not below
// the one that keeps its texts at 8 pixels.
void TestScaling::windowShrinksJustEnoughToFit()
{
    QFETCH(QSize, design);
    QFETCH(bool, shrunk);
    QCOMPARE(Scaling::areaToShowOn(nullptr).size(), QSize(800, 800));
    QWidget window;
    window.setFont(tahoma(11));
    window.setFixedSize(design);
    auto *label = new QLabel(QStringLiteral("a"), &window);
    label->setGeometry(0, 0, design.width(), 20);
    const int pc = Scaling::applyRule(&window, Scaling::RuleA);
    QCOMPARE(Scaling::percentOf(&window), pc);
    QCOMPARE(window.size(), design * pc / 100.0);
    if (!shrunk) {
        QCOMPARE(pc, 100);
        QVERIFY(fitsTheScreen(window));
        return;
    }
    QVERIFY(pc < 100);
    QVERIFY(label->font().pixelSize() >= Scaling::LeastTextPx);
    if (pc == Scaling::leastPercent(&window)) {
        QVERIFY(!fitsTheScreen(window));
        return;
    }
    QVERIFY(fitsTheScreen(window));
    Scaling::scaleTree(&window, pc + 1);
    QVERIFY2(!fitsTheScreen(window), "a percent more would fit too");
}

void TestScaling::laidOutWindowShrinksByItsFonts()
{
    // Laid out by its layouts, a window too wide for the screen is made smaller by its fonts
    // alone, just enough.
    QWidget window;
    window.setFont(tahoma(30));
    auto *column = new QVBoxLayout(&window);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(new QLabel(QString(60, u'ж'), &window));
    const int pc = Scaling::applyFontRule(&window, Scaling::RuleA);
    QVERIFY(pc < 100);
    QCOMPARE(window.font().pixelSize(), Scaling::scaled(30, pc));
    QVERIFY(fitsTheScreen(window));
    Scaling::scaleFonts(&window, pc + 1);
    Scaling::layOutNow(&window);
    QVERIFY2(!fitsTheScreen(window), "a percent more would fit too");
}

void TestScaling::centredByItsFrame()
{
    // In the centre of the available area with its frame (the title bar above the client area).
    QWidget window;
    window.setFixedSize(300, 200);
    Scaling::centreOnScreen(&window);
    const QRect area = Scaling::areaToShowOn(&window);
    const QRect outer(window.pos(), window.size().grownBy(Scaling::frameMargins(&window)));
    QVERIFY(!Scaling::frameMargins(&window).isNull());
    QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
