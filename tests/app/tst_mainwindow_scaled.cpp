// The main window on a screen 1080 pixels high: everything scaled to 113 % and centred.

#include "app/mainwindow.h"
#include "common/fonts.h"
#include "common/scaling.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

class TestMainWindowScaled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scaledPlaces_data();
    void scaledPlaces();
    void scaledFontsAndCentre();
};

void TestMainWindowScaled::initTestCase()
{
    Fonts::registerDesignFonts();
    QCOMPARE(Scaling::primaryScreenHeight(), 1080);
}

void TestMainWindowScaled::scaledPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::newRow("window") << "Form2" << QRect(0, 0, 1088, 767);
    QTest::newRow("templates toggle") << "BitBtn3" << QRect(1051, 7, 35, 758);
    QTest::newRow("P frame") << "shP" << QRect(461, 84, 588, 409);
    QTest::newRow("code lines") << "Memo1" << QRect(93, 2, 738, 81);
    QTest::newRow("right leg frame") << "shRightLeg" << QRect(49, 12, 214, 38);
}

void TestMainWindowScaled::scaledPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    MainWindow window;
    QWidget *w = control == QStringLiteral("Form2") ? &window : window.findChild<QWidget *>(control);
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
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centred when created; the title bar and borders that the window system adds when the window
    // is shown may shift the outer centre by their own size at most.
    const QPoint off = window.frameGeometry().center() - screenCentre;
    QVERIFY(std::abs(off.x()) <= window.frameGeometry().width() - window.width() + 1);
    QVERIFY(std::abs(off.y()) <= window.frameGeometry().height() - window.height() + 1);

    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->font().pixelSize(), 17);
    auto *right = window.findChild<QRadioButton *>(QStringLiteral("rbLegRight"));
    auto *left = window.findChild<QRadioButton *>(QStringLiteral("rbLegLeft"));
    QCOMPARE(right->font().pixelSize(), 24);
    QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(6, left->height() / 2));
    QVERIFY(left->font().bold());
    QCOMPARE(left->font().pixelSize(), 24); // the bold switch keeps the scaled size
    QCOMPARE(right->font().pixelSize(), 24);

    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("pcPSection"));
    QVERIFY(tabs->tabRect(2).right() < tabs->width()); // the three tabs still fit
}

QTEST_MAIN(TestMainWindowScaled)
#include "tst_mainwindow_scaled.moc"
