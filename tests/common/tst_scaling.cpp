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
};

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

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
