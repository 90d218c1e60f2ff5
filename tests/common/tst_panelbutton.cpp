/*
 * Sends a button pointer events and checks its lowered edges, colour and clicks after each step.
 * Both tests start from the same button, built by makeButton inside a stack widget that deletes it
 * as its parent. The three look colours are told apart by state: the first at rest, the second
 * while pressed, the third once the pointer has left.
 */
#include "common/panelbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestPanelButton : public QObject
{
    Q_OBJECT
private slots:
    void looksFollowThePointer();
    void captionClicksWithoutChangingTheLook();
};

static PanelButton *makeButton(QWidget *parent)
{
    auto *b = new PanelButton(parent);
    b->setGeometry(0, 0, 78, 73);
    b->setLook({QColor(240, 128, 128), QColor(255, 0, 0), QColor(255, 128, 128)});
    b->setCaption(QStringLiteral("ОЧИСТИТЬ ВСЁ"), QRect(5, 38, 63, 28), QFont());
    return b;
}

void TestPanelButton::looksFollowThePointer()
{
    QWidget w;
    PanelButton *b = makeButton(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy clicks(b, &PanelButton::clicked);
    QCOMPARE(b->colour(), QColor(240, 128, 128));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(b, &enter);
    QVERIFY(b->outerLowered());

    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(b->innerLowered());
    QCOMPARE(b->colour(), QColor(255, 0, 0));
    // The count is read only after the release, so press and release together must give exactly
    // one click.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(b->innerLowered()); // no release handler: stays lowered until the pointer leaves

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b, &leave);
    QVERIFY(!b->innerLowered());
    QVERIFY(!b->outerLowered());
    // Leaving does not restore the resting colour 240, 128, 128; the third one stays.
    QCOMPARE(b->colour(), QColor(255, 128, 128));
}

void TestPanelButton::captionClicksWithoutChangingTheLook()
{
    QWidget w;
    PanelButton *b = makeButton(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy clicks(b, &PanelButton::clicked);
    // The click goes to the caption, a child widget, in its own coordinates.
    QTest::mouseClick(b->caption(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!b->innerLowered());
    QCOMPARE(b->colour(), QColor(240, 128, 128));
}

QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
