/*
 * Checks the conversions between a leg's selection string, its printed code line and its array of
 * ticks. A selection string is a run of tokens such as "Panel8@cbC2 ", with a blank after each
 * name. codeLine and codeLineBody turn it into text, ticksOf reads it into ticks and selectionOf
 * writes ticks back as a string. Qt Test fills each table from the slot ending in _data and then
 * calls the slot of the same name once a row. The tests share no state, so they can run in any
 * order.
 */
#include "ceap/ceapcatalogue.h"
#include "ceap/ceapcode.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Ceap;

class TestCeapCode : public QObject
{
    Q_OBJECT
private slots:
    void catalogue();
    void codeLines_data();
    void codeLines();
    void tokensFollowTheFixedOrder();
    void applyingReadsNamesWithTheirBlank_data();
    void applyingReadsNamesWithTheirBlank();
    void damagedStringsNeverCrash();
};

// Pins item names to their indexes. Selection strings carry these names, so a renamed or shifted
// item would change how an existing string is read.
void TestCeapCode::catalogue()
{
    const QList<Item> &all = items();
    QCOMPARE(all.size(), ItemCount);
    QSet<QString> names;
    for (const Item &it : all)
        names.insert(it.name);
    // The set drops duplicates, so a full count proves that no two items share a name and a token
    // points to one item.
    QCOMPARE(names.size(), ItemCount);
    // stored names of the numbered P items
    QCOMPARE(all[pItem(0, 10)].name, QStringLiteral("CheckBox115"));
    // Numbers 10 and 24 both lie 105 below their check box number; number 25 leaves that run and
    // has a name of its own.
    QCOMPARE(all[pItem(0, 24)].name, QStringLiteral("CheckBox129"));
    QCOMPARE(all[pItem(0, 25)].name, QStringLiteral("cbPrSOV"));
    // On tab 1 the number is the check box number itself, while tab 2 adds 50, so number 15 is
    // CheckBox65.
    QCOMPARE(all[pItem(1, 3)].name, QStringLiteral("CheckBox3"));
    QCOMPARE(all[pItem(2, 15)].name, QStringLiteral("CheckBox65"));
    QCOMPARE(all[pItem(1, 8)].group, PGroup::Perforator);
    QCOMPARE(all[pItem(2, 7)].group, PGroup::Superficial);
    QCOMPARE(all[pItem(0, 10)].group, PGroup::Deep);
    QCOMPARE(all[cbC0].caption, QStringLiteral("C0 -  Нет видимых и пальпируемых признаков патологии вен"));
    QCOMPARE(all[cbC2r].caption, QStringLiteral("C2r - Рецидив варикозных вен"));
}

void TestCeapCode::codeLines_data()
{
    QTest::addColumn<QString>("st");
    QTest::addColumn<QString>("line");
    // worked examples
    QTest::newRow("empty") << "" << "C E A P L-05.07.2021";
    // The first class keeps its C and the later ones drop it, then the symptom follows: cbC2, cbC3
    // and rbCS give "C2,3,S". P items of one tab share a single prefix, as in "Pr:GSVa,GSVb".
    QTest::newRow("ulcer") << "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 "
                           << "C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb LII-05.07.2021";
    QTest::newRow("three tabs") << "pnPrr@cbPrGSVa SectionP Panel12 pnPro@CheckBox65 SectionP Panel12 pnPro@CheckBox68 SectionP Panel12 pnPoo@CheckBox17 SectionP Panel12 Panel8@cbC2 Panel8@cbC4a Panel9@rbCS Panel10@cbEs Panel10@cbEc Panel11@cbAs Panel11@cbAd Panel15@RadioButton5 "
                                << "C2,4a,S Es,c As,d Pr:GSVa o:FV ro:CFV,POPV LIII-05.07.2021";
    QTest::newRow("po only") << "pnPoo@CheckBox17 SectionP Panel12 Panel9@rbCA Panel10@cbEp Panel11@cbAd Panel15@RadioButton4 "
                             << "CA Ep Ad P o:FV LII-05.07.2021";
    // One cbPLd token marks two places: it adds "(?)" to the A part after As and replaces the
    // whole P part.
    QTest::newRow("(?)") << "Panel12@cbPLd Panel8@cbC3 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton3 "
                         << "C3,S Ep As,(?) P(?) LI-05.07.2021";
    // C0 suppresses the other classes even when their tokens are present, but the symptom stays:
    // cbC2, cbC0 and rbCS give "C0,S".
    QTest::newRow("zero classes") << "Panel12@cbPn Panel8@cbC2 Panel8@cbC0 Panel9@rbCS Panel10@cbEn Panel11@cbAn Panel15@RadioButton3 "
                                  << "C0,S En An Pn LI-05.07.2021";
    QTest::newRow("recurrences") << "pnPrr@cbPrTPV SectionP Panel12 pnPro@CheckBox59 SectionP Panel12 Panel8@cbC2r Panel8@cbC6r Panel10@cbEsi Panel10@cbEse Panel11@cbAp Panel15@RadioButton4 "
                                 << "C2r,6r Esi,se Ap Pr:TPV ro:CPV LII-05.07.2021";
    QTest::newRow("all classes") << "Panel8@cbC1 Panel8@cbC2 Panel8@cbC2r Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC4c Panel8@cbC5 Panel8@cbC6 Panel8@cbC6r Panel9@rbCA "
                                 << "C1,2,2r,3,4a,4b,4c,5,6,6r,A E A P L-05.07.2021";
    // edge cases
    QTest::newRow("symptom alone") << "Panel9@rbCS " << "CS E A P L-05.07.2021";
    QTest::newRow("C0 with symptom A") << "Panel8@cbC0 Panel9@rbCA " << "C0,A E A P L-05.07.2021";
    QTest::newRow("En hides E") << "Panel10@cbEn Panel10@cbEp Panel10@cbEc " << "C En A P L-05.07.2021";
    QTest::newRow("An hides A") << "Panel11@cbAn Panel11@cbAs " << "C E An P L-05.07.2021";
    QTest::newRow("Pn hides P items") << "pnPrr@cbPrGSVa SectionP Panel12 Panel12@cbPn " << "C E A Pn L-05.07.2021";
    QTest::newRow("(?) wins over Pn") << "Panel12@cbPn Panel12@cbPLd " << "C E A(?) P(?) L-05.07.2021";
    QTest::newRow("Esi is not Es") << "Panel10@cbEsi " << "C Esi A P L-05.07.2021";
    QTest::newRow("pro only") << "pnPro@CheckBox65 SectionP Panel12 " << "C E A P ro:CFV L-05.07.2021";
    QTest::newRow("po and pro") << "pnPro@CheckBox65 SectionP Panel12 pnPro@CheckBox70 SectionP Panel12 pnPoo@CheckBox3 SectionP Panel12 "
                                << "C E A P o:GSVa ro:CFV,PRV L-05.07.2021";
    // The printed order of the groups is r, o, ro whatever the order in the string. It also
    // differs from the token order that selectionOf writes, which is r, ro, o.
    QTest::newRow("groups ordered r o ro") << "pnPoo@CheckBox17 SectionP Panel12 pnPro@CheckBox65 SectionP Panel12 pnPrr@CheckBox115 SectionP Panel12 "
                                           << "C E A Pr:IVC o:FV ro:CFV L-05.07.2021";
    QTest::newRow("unknown tokens skipped") << "Panel8@cbC9 Panel8@cbC2 pnPrr@cbPrXYZ SectionP Panel12 pnPoo@CheckBox5 SectionP Panel12 Foo@Bar "
                                            << "C2 E A P o:SSV L-05.07.2021";
    // The last token counts even when its closing blank is missing.
    QTest::newRow("token without blank") << "Panel8@cbC2" << "C E A P L-05.07.2021";
}

void TestCeapCode::codeLines()
{
    QFETCH(QString, st);
    QFETCH(QString, line);
    QCOMPARE(codeLine(st, QStringLiteral("05.07.2021")), line);
    // The date holds no hyphen, so the last one in the line is the separator. For "C E A P
    // L-05.07.2021" the body must be "C E A P L".
    QCOMPARE(codeLineBody(st), line.left(line.lastIndexOf(u'-')));
}

void TestCeapCode::tokensFollowTheFixedOrder()
{
    // The braces set every tick to false, so just the eight items below end up ticked.
    Ticks ticks{};
    for (int i : {rbLII, cbAn, rbCS, cbC2, cbPn, pItem(1, 3), pItem(2, 3), pItem(0, 1)})
        ticks[i] = true;
    const QString st = selectionOf(ticks);
    // The list above is deliberately mixed, yet the string comes out in one order: tabs 0, 2 and
    // 1, then Pn, C, symptom, A and L. Each P item also carries "SectionP Panel12" after its name.
    QCOMPARE(st, QStringLiteral("pnPrr@cbPrTel SectionP Panel12 pnPro@CheckBox53 SectionP Panel12 "
                                "pnPoo@CheckBox3 SectionP Panel12 Panel12@cbPn Panel8@cbC2 Panel9@rbCS "
                                "Panel11@cbAn Panel15@RadioButton4 "));
    // Reading the string back must give the same ticks, so no item is lost or added on the way.
    QCOMPARE(ticksOf(st), ticks);
}

void TestCeapCode::applyingReadsNamesWithTheirBlank_data()
{
    QTest::addColumn<QString>("st");
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("Esi only") << "Panel10@cbEsi " << QStringList{"cbEsi"};
    QTest::newRow("CheckBox11 is not CheckBox1") << "pnPoo@CheckBox11 SectionP Panel12 " << QStringList{"CheckBox11"};
    QTest::newRow("C2r is not C2") << "Panel8@cbC2r " << QStringList{"cbC2r"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("unknown") << "Panel8@cbC7 x@y " << QStringList{};
}

// Several names begin with another item's name, so a plain search for cbC2 would also hit cbC2r.
// Comparing the full list of ticked names catches such an extra tick.
void TestCeapCode::applyingReadsNamesWithTheirBlank()
{
    QFETCH(QString, st);
    QFETCH(QStringList, ticked);
    const Ticks t = ticksOf(st);
    QStringList names;
    // Names are collected in index order, so a row with several items has to list them in that
    // order.
    for (int i = 0; i < ItemCount; ++i)
        if (t[i])
            names << items()[i].name;
    QCOMPARE(names, ticked);
}

void TestCeapCode::damagedStringsNeverCrash()
{
    const QString alphabet = QStringLiteral("Panel8@cbC2 pnPrr@pnPoo@ SectionP Panel12 @@  cbPLdRadioButton3\r\n\0ЖЯ");
    // The fixed seed gives the same 2000 strings in each run, so a failure can be repeated.
    QRandomGenerator rng(12345);
    for (int n = 0; n < 2000; ++n) {
        QString st;
        // Lengths run from 0 to 79, so the empty string can occur too.
        const int len = rng.bounded(80);
        for (int k = 0; k < len; ++k)
            st += alphabet.at(rng.bounded(alphabet.size()));
        const QString line = codeLine(st, QStringLiteral("d"));
        QVERIFY(line.startsWith(u'C'));
        QVERIFY(line.endsWith(QStringLiteral("-d")));
        // The result is dropped because random input has no expected ticks; the call just has to
        // return.
        ticksOf(st);
    }
}

QTEST_GUILESS_MAIN(TestCeapCode)
#include "tst_ceapcode.moc"
