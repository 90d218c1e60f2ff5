/*
 * Checks the scoring rules without a window: clicks go by name into a SeveritySheet, whose scores
 * are turned into the score line and compared with the shared cases. Other tests bypass the sheet
 * and hand captions and ticks straight to SeverityScores, or walk the catalogue of groups and
 * options to see that captions and points agree. The last one checks how the score line is joined
 * to the text that precedes it. Each test builds its own objects, so no state passes from one to
 * the next.
 */
#include "scorecases.h"
#include "severity/severityscores.h"
#include "severity/severitycatalogue.h"
#include "severity/severitysheet.h"

#include <QtTest>

using namespace Severity;

class TestSeverityScores : public QObject
{
    Q_OBJECT
private slots:
    // The same rows also drive the clicks on the real window, so the sheet and the window are held
    // to the same results.
    void scoreLine_data() { addScoreCases(); }
    void scoreLine();
    void clearAllResets();
    void segmentCaptionsCarryTheirWeights_data();
    void segmentCaptionsCarryTheirWeights();
    void radioCaptionsBeginWithTheirScore();
    void outputText_data();
    void outputText();
};

// Replays one row on a fresh sheet. click must return true for each name, otherwise the row stops
// there and the message gives the name.
void TestSeverityScores::scoreLine()
{
    QFETCH(QStringList, clicks);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    SeveritySheet sheet;
    for (const QString &name : clicks)
        QVERIFY2(sheet.click(name), qPrintable(name));
    QCOMPARE(sheet.scores().scoreLine(locale), line);
}

void TestSeverityScores::clearAllResets()
{
    SeveritySheet sheet;
    for (const QString &name : allTopScores() + QStringList{QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("obstruction.inferiorVenaCava"),
                                                           QStringLiteral("disability.3")})
        sheet.click(name);
    sheet.clearAll();
    QCOMPARE(sheet.scores().scoreLine(QLocale::c()),
             QStringLiteral("Тяжесть: 0, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0."));
    // A zero line does not prove that the ticks are right, so they are checked one by one: a radio
    // group returns to its first option, which scores 0, and a check box group has nothing ticked.
    for (const Group &g : groups())
        for (int i = 0; i < g.options.size(); ++i)
            QCOMPARE(sheet.isChecked(g.options.at(i).name), g.kind == Kind::Radio && i == 0);
}

// One row for an option of the two check box groups. The caption ends in the weight with a decimal
// comma, and the last column repeats it as a number.
void TestSeverityScores::segmentCaptionsCarryTheirWeights_data()
{
    // Plain literals may fill the QString columns, as QtTest converts them, but a weight must be
    // written 1.0: an int does not match a column of double.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("weight");
    const QString r = RefluxGroup, o = ObstructionGroup;
    QTest::newRow("reflux.smallSaphenousVein") << r << "reflux.smallSaphenousVein" << "Малая подкожная вена - 0,5" << 0.5;
    QTest::newRow("reflux.greatSaphenousVein") << r << "reflux.greatSaphenousVein" << "Большая подкожная вена - 1" << 1.0;
    QTest::newRow("reflux.thighPerforators") << r << "reflux.thighPerforators" << "Перфоранты бедра - 0,5" << 0.5;
    QTest::newRow("reflux.calfPerforators") << r << "reflux.calfPerforators" << "Перфоранты голени - 1" << 1.0;
    QTest::newRow("reflux.commonFemoralVein") << r << "reflux.commonFemoralVein" << "Общая бедренная вена - 1" << 1.0;
    QTest::newRow("reflux.femoralVein") << r << "reflux.femoralVein" << "Бедренная вена (поверхностная) - 1" << 1.0;
    QTest::newRow("reflux.deepFemoralVein") << r << "reflux.deepFemoralVein" << "Глубокая вена бедра - 1" << 1.0;
    QTest::newRow("reflux.poplitealVein") << r << "reflux.poplitealVein" << "Подколенная вена - 2" << 2.0;
    QTest::newRow("reflux.singleCalfMuscleVein") << r << "reflux.singleCalfMuscleVein" << "Одиночная мышечная вена голени - 1" << 1.0;
    QTest::newRow("reflux.calfMuscleVeins") << r << "reflux.calfMuscleVeins" << "Множественные мышечные вены голени - 2" << 2.0;
    QTest::newRow("obstruction.greatSaphenousVein") << o << "obstruction.greatSaphenousVein" << "Большая подкожная вена (только на бедре) - 1" << 1.0;
    QTest::newRow("obstruction.commonFemoralVein") << o << "obstruction.commonFemoralVein" << "Общая бедренная вена - 2" << 2.0;
    QTest::newRow("obstruction.femoralVein") << o << "obstruction.femoralVein" << "Бедренная вена (поверхностная) - 1" << 1.0;
    QTest::newRow("obstruction.poplitealVein") << o << "obstruction.poplitealVein" << "Подколенная вена - 2" << 2.0;
    QTest::newRow("obstruction.calfMuscleVeins") << o << "obstruction.calfMuscleVeins" << "Мышечные вены голени - 1" << 1.0;
    QTest::newRow("obstruction.iliacVein") << o << "obstruction.iliacVein" << "Подвздошная вена - 1" << 1.0;
    QTest::newRow("obstruction.inferiorVenaCava") << o << "obstruction.inferiorVenaCava" << "Нижняя полая вена - 1" << 1.0;
}

// Ticks a single option of its group and expects the group's score to equal that option's weight.
// For "Подколенная вена - 2" in reflux that is 2.
void TestSeverityScores::segmentCaptionsCarryTheirWeights()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, weight);
    // The group is looked up from the option name and then compared with the expected one, so an
    // option moved to another group fails here.
    const Group *g = groupOf(name);
    QVERIFY(g);
    QCOMPARE(g->name, group);
    QList<ScoreMark> ticked;
    for (const Option &o : g->options) {
        if (o.name == name)
            QCOMPARE(o.caption, caption);
        // All options of the group are passed on, with the tick set on one. A mark holds the
        // caption and the tick but not the name, so the points cannot depend on the option's name.
        ticked.append({o.caption, o.name == name});
    }
    // The second list is counted as reflux and the third as obstruction. The remaining lists stay
    // empty.
    const SeverityScores s = g->name == RefluxGroup ? SeverityScores::count({}, ticked, {}, {})
                                                    : SeverityScores::count({}, {}, ticked, {});
    // The obstruction score is converted so that both branches give a double to compare with the
    // weight.
    QCOMPARE(g->name == RefluxGroup ? s.refluxScore : double(s.obstructionScore), weight);
}

void TestSeverityScores::radioCaptionsBeginWithTheirScore()
{
    // Every severity and disability option scores its place in its group: 0 to 3, top to bottom.
    QStringList radioGroups = severityGroupNames();
    // Disability is added by hand to the severity groups, as its four options follow the same
    // rule.
    radioGroups << DisabilityGroup;
    for (const QString &name : radioGroups) {
        const Group *g = group(name);
        QVERIFY(g);
        // Comes before the loop because a failed QCOMPARE leaves the function, so at(i) is not
        // reached with fewer than four options.
        QCOMPARE(g->options.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(SeverityScores::leadingScore(g->options.at(i).caption), i);
    }
}

void TestSeverityScores::outputText_data()
{
    QTest::addColumn<QString>("ceap");
    QTest::addColumn<QString>("output");
    const QString line = QStringLiteral("Тяжесть: 0, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");
    // The text before the score line must come through untouched, double space and inner \r\n
    // included, with one more \r\n added before the score line.
    QTest::newRow("two code lines kept unchanged")
        << QStringLiteral("Dxt: C2,S Ep As Pr:GSVa LII-  15.12.2026\r\nSin: C E A P L-  15.12.2026")
        << QStringLiteral("Dxt: C2,S Ep As Pr:GSVa LII-  15.12.2026\r\nSin: C E A P L-  15.12.2026\r\n") + line;
    // With no text before it the score line must not start with a line break.
    QTest::newRow("no main text: the score line alone") << QString() << line;
}

// Default-constructed scores give the zero line, so only the joining is under test.
void TestSeverityScores::outputText()
{
    QFETCH(QString, ceap);
    QFETCH(QString, output);
    QCOMPARE(SeverityScores::outputText(ceap, SeverityScores().scoreLine(QLocale::c())), output);
}

// Runs the tests without creating an application object, which suffices as they use no widgets or
// event loop. The moc include follows because a class with Q_OBJECT is defined in this source
// file.
QTEST_APPLESS_MAIN(TestSeverityScores)
#include "tst_severityscores.moc"
