// The information windows on a screen 1080 pixels high: the about and statistics windows grow by
// 13 %, the partners and help windows by 16 %: their fonts, and with them their layouts (each
// length of the design rounded on its own, so a window may come out a pixel off the whole).

#include "common/fonts.h"
#include "common/looks.h"
#include "common/scaling.h"
#include "info/statisticswindow.h"
#include "info/partnerswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// How much higher the help window stands than its design at its scale: the topics of a group
// move below the frame's top line where the style draws it lower than the design's first heading
// (16 and 18 pixels down); nothing for the other windows. Of the first `groups` groups.
int belowTheFrames(const QWidget *w, int groups = 2)
{
    int lower = 0;
    for (int group = 1; group <= groups; ++group)
        if (auto *box = w->findChild<QGroupBox *>(u"group.%1"_s.arg(group)))
            lower += std::max(0, Looks::groupInsideTop(box) - Scaling::scaled(group == 1 ? 16 : 18, Scaling::percentOf(w)));
    return lower;
}
} // namespace

class TestInfoScaling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsScaleByTheirRule_data();
    void windowsScaleByTheirRule();
    void fontsScaleBackToTheDesign_data();
    void fontsScaleBackToTheDesign();
    void stripIsNotScaled();

private:
    QWidget m_opener;
};

void TestInfoScaling::initTestCase()
{
    Fonts::registerDesignFonts();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().height(), 1080);
    // The window the information windows are opened from, on the screen with its frame.
    m_opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_opener));
}

void TestInfoScaling::windowsScaleByTheirRule_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("labelPlace");
    QTest::addColumn<int>("labelPixels");
    // partners, rule B: 116 %
    QTest::newRow("partners") << u"PartnersWindow"_s << QSize(1054, 445) << u"description.2"_s << QRect(462, 8, 233, 97) << 14;
    // about, rule A: 113 %
    QTest::newRow("about") << u"AboutWindow"_s << QSize(906, 724) << u"purpose"_s << QRect(5, 9, 892, 35) << 12;
    // help, rule B: 116 %
    QTest::newRow("help") << u"HelpWindow"_s << QSize(1108, 782) << u"topic.1.text"_s << QRect(12, 40, 1090, 64) << 13;
    // statistics, rule A: 113 %
    QTest::newRow("statistics") << u"StatisticsWindow"_s << QSize(1225, 568) << u"message"_s << QRect() << 12;
}

void TestInfoScaling::windowsScaleByTheirRule()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QString, label);
    QFETCH(QRect, labelPlace);
    QFETCH(int, labelPixels);
    std::unique_ptr<QWidget> w;
    if (window == u"PartnersWindow")
        w = std::make_unique<PartnersWindow>();
    else if (window == u"AboutWindow")
        w = std::make_unique<AboutWindow>();
    else if (window == u"HelpWindow")
        w = std::make_unique<HelpWindow>();
    else
        w = std::make_unique<StatisticsWindow>();
    QCOMPARE(w->size(), size.grownBy(QMargins(0, 0, 0, belowTheFrames(w.get()))));
    auto *l = w->findChild<QLabel *>(label);
    QVERIFY(l);
    if (!labelPlace.isNull()) // the help topic's text with its group's topics
        QCOMPARE(l->geometry(), labelPlace.translated(0, belowTheFrames(w.get(), 1)));
    QCOMPARE(l->font().pixelSize(), labelPixels);
    if (window == u"StatisticsWindow")
        QCOMPARE(w->maximumSize(), QSize(1243, 802));
    // centred on the screen by its frame
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // (not shown yet: its position is that of its frame, which it will have as the opener has)
    const QRect frame(w->pos(), w->size().grownBy(m_opener.windowHandle()->frameMargins()));
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void TestInfoScaling::fontsScaleBackToTheDesign_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("partners") << u"PartnersWindow"_s << QSize(909, 384);
    QTest::newRow("about") << u"AboutWindow"_s << QSize(801, 640);
    QTest::newRow("help") << u"HelpWindow"_s << QSize(955, 675);
    QTest::newRow("statistics") << u"StatisticsWindow"_s << QSize(1084, 503);
}

// Scaled by its fonts, a window keeps every length of its design at its scale: at 100 % it is the
// design's again, whatever it was scaled to before (as a window shrunk to fit a small screen).
void TestInfoScaling::fontsScaleBackToTheDesign()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    std::unique_ptr<QWidget> w;
    if (window == u"PartnersWindow")
        w = std::make_unique<PartnersWindow>();
    else if (window == u"AboutWindow")
        w = std::make_unique<AboutWindow>();
    else if (window == u"HelpWindow")
        w = std::make_unique<HelpWindow>();
    else
        w = std::make_unique<StatisticsWindow>();
    QVERIFY(w->width() > size.width());
    Scaling::scaleFonts(w.get(), 90);
    Scaling::layOutNow(w.get());
    QVERIFY(w->width() < size.width());
    Scaling::scaleFonts(w.get(), 100);
    Scaling::layOutNow(w.get());
    QCOMPARE(w->size(), size.grownBy(QMargins(0, 0, 0, belowTheFrames(w.get()))));
}

void TestInfoScaling::stripIsNotScaled()
{
    PartnerStrip strip;
    QCOMPARE(strip.size(), QSize(180, 543));
}

int main(int argc, char *argv[])
{
    // in the working folder, named without a drive letter: the platform's arguments are split at ':'
    QTemporaryDir dir(u"screen-XXXXXX"_s);
    const QString config = QDir::current().relativeFilePath(dir.filePath(u"screen.json"_s));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true, "screens": [{"name": "tall", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestInfoScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_infoscaling.moc"
