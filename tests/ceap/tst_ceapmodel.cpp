/*
 * Drives CeapModel through user actions and checks the strings, code lines, ticks, enabled states,
 * captions and outlines that result. Most cases are table rows in a small text language: run()
 * plays the actions on a fresh model, then scenarios() compares each named check with the model.
 * The remaining tests cover the start state, the number and order of signals, and the clearing
 * done by templates. Two kinds of state must be kept apart: each leg's stored selection string,
 * from which the code lines are made, and the ticks shown for the current leg. They can differ
 * right after a template is applied.
 */
#include "ceap/ceapmodel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Ceap;

// Scenarios of the main window's logic: a run of user actions, then what must hold.
//
// Actions, separated by ";": an item name (a click on it), "autoA" (click on the automatic-A
// switch), "tab0".."tab2", "left", "right" (leg switch), "copyRL", "copyLR", "clearR", "clearL",
// "clearAll", "template=<string>" (a template applied to the current leg).
// Checks, separated by "|": "R=<string>", "L=<string>", "dxt=<line>", "sin=<line>" (code lines with
// the date "D"), "out=<line>" (the current leg's code line without its date), "ticked=a,b", "unticked=a,b", "off=a,b" (disabled),
// "on=a,b" (enabled), "cap:<name>=<caption>", "icons=<three digits>", "shown=<outlines>",
// "hidden=<outlines>", "autolabel=0|1", "headings=0|1", "c4=0|1".

class TestCeapModel : public QObject
{
    Q_OBJECT
private slots:
    void scenarios_data();
    void scenarios();
    void startState();
    void changedOncePerAction();
    void codeLinesAnnouncedWhenTheyChange();
    void templateAlwaysClearsTheLegFirst_data();
    void templateAlwaysClearsTheLegFirst();
};

// Translates the outline names used in the table into the model's enum values. The map is static,
// so it is built on the first call and reused by later rows.
static CeapModel::Outline outlineOf(const QString &name)
{
    static const QHash<QString, CeapModel::Outline> map{
        {"shC", CeapModel::COutline}, {"shS", CeapModel::SymptomsOutline}, {"shE", CeapModel::EOutline},
        {"shP", CeapModel::POutline}, {"shA", CeapModel::AOutline},        {"shLe", CeapModel::LOutline},
        {"shRightLeg", CeapModel::RightLegOutline}, {"shLeftLeg", CeapModel::LeftLegOutline}};
    Q_ASSERT(map.contains(name));
    return map.value(name);
}

static int item(const QString &name)
{
    const int i = indexOf(name);
    // A misspelt name ends the whole run here, before a negative index can reach the model.
    if (i < 0)
        qFatal("unknown item %s", qPrintable(name));
    return i;
}

// Plays the actions from left to right on one model, so each starts from the state its
// predecessors left. Fixed words are tried first, and whatever matches none of them is taken as an
// item to click. An empty list does nothing, which is how the row for empty legs gets an untouched
// model.
static void run(CeapModel &m, const QString &actions)
{
    // Parts are not trimmed, so the closing blank of a template string survives. A template must
    // not contain ";", since it would be cut there.
    for (const QString &a : actions.split(u';', Qt::SkipEmptyParts)) {
        if (a == QLatin1String("autoA"))
            m.toggleAutoA();
        else if (a.startsWith(QLatin1String("tab")))
            m.selectTab(a.mid(3).toInt());
        else if (a == QLatin1String("left"))
            m.switchLeg(CeapModel::Left);
        else if (a == QLatin1String("right"))
            m.switchLeg(CeapModel::Right);
        else if (a == QLatin1String("copyRL"))
            m.copyRightToLeft();
        else if (a == QLatin1String("copyLR"))
            m.copyLeftToRight();
        else if (a == QLatin1String("clearR"))
            m.clearRight();
        else if (a == QLatin1String("clearL"))
            m.clearLeft();
        else if (a == QLatin1String("clearAll"))
            m.clearAll();
        else if (a.startsWith(QLatin1String("template=")))
            m.applyTemplate(a.mid(9));
        else
            m.click(item(a));
    }
}

void TestCeapModel::scenarios_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("checks");

    // cbAs is never clicked: automatic mode derives it from the superficial item cbPrGSVa. That
    // item also disables its twins on the other two tabs, CheckBox3 and CheckBox53, and puts its
    // own tab's prefix before their captions.
    QTest::newRow("typical use")
        << "cbC2;rbCS;cbEp;cbPrGSVa;RadioButton4"
        << "R=pnPrr@cbPrGSVa SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 "
           "|dxt=C2,S Ep As Pr:GSVa LII-D|sin=C E A P L-D|out=C2,S Ep As Pr:GSVa LII"
           "|off=CheckBox3,CheckBox53|cap:CheckBox3=Pr: GSVa - БПВ выше колена|cap:CheckBox53=Pr: GSVa - БПВ выше колена"
           "|icons=100|hidden=shC,shS,shE,shP,shA,shLe,shRightLeg|shown=shLeftLeg";
    QTest::newRow("order follows the tokens, not the clicks")
        << "RadioButton4;cbPn;cbC2;rbCS"
        << "R=Panel12@cbPn Panel8@cbC2 Panel9@rbCS Panel11@cbAn Panel15@RadioButton4 |dxt=C2,S E An Pn LII-D";
    QTest::newRow("Es then Esi")
        << "cbEs;cbEsi" << "R=Panel10@cbEsi |unticked=cbEs|dxt=C Esi A P L-D";
    // Es excludes both Esi and Ese, so the second click drops Esi and the third drops Es. The next
    // row shows that Esi and Ese may stand together.
    QTest::newRow("Esi then Es then Ese")
        << "cbEsi;cbEs;cbEse" << "ticked=cbEse|unticked=cbEs,cbEsi|R=Panel10@cbEse ";
    QTest::newRow("Esi and Ese together") << "cbEsi;cbEse" << "dxt=C Esi,se A P L-D";
    // C0 leaves cbC2 ticked but disabled, and the code line shows C0 alone. Because the tick is
    // kept, unticking C0 in the next row brings C2 back without another click.
    QTest::newRow("C0 disables without unticking")
        << "cbC2;cbC0" << "ticked=cbC2,cbC0|off=cbC1,cbC2,cbC2r,cbC3,cbC4a,cbC4b,cbC4c,cbC5,cbC6,cbC6r|c4=0|dxt=C0 E A P L-D";
    QTest::newRow("C0 unticked brings C2 back") << "cbC2;cbC0;cbC0" << "on=cbC2,cbC6r|c4=1|dxt=C2 E A P L-D";
    QTest::newRow("En disables E") << "cbEp;cbEn" << "off=cbEp,cbEs,cbEsi,cbEse,cbEc|ticked=cbEp|dxt=C En A P L-D";
    QTest::newRow("An manual") << "autoA;cbAs;cbAn"
                               << "off=cbAs,cbAd,cbAp|on=cbAn|autolabel=0|dxt=C E An P L-D";
    // Each P item adds the A of its group: cbPrGSVa gives As and CheckBox17 gives Ad. The icon
    // digits stand for tabs 0, 1 and 2, so "110" means that the first two tabs hold a ticked item.
    QTest::newRow("auto A from P groups")
        << "cbPrGSVa;tab1;CheckBox17" << "ticked=cbAs,cbAd|off=cbAs,cbAd,cbAp,cbAn|dxt=C E As,d Pr:GSVa o:FV L-D|icons=110";
    // The second click on each item unticks it, and the derived A goes too, leaving an empty
    // string rather than a lone A token.
    QTest::newRow("auto A emptied again") << "cbPrGSVa;CheckBox17;cbPrGSVa;CheckBox17"
                                          << "unticked=cbAs,cbAd|R=|dxt=C E A P L-D|icons=000|shown=shP,shA,shRightLeg";
    QTest::newRow("perforator gives Ap") << "CheckBox59" << "dxt=C E Ap P ro:CPV L-D|icons=001";
    QTest::newRow("twin restored when unticked")
        << "cbPrGSVa;cbPrGSVa" << "on=CheckBox3,CheckBox53|cap:CheckBox3=GSVa - БПВ выше колена";
    QTest::newRow("prefix of the Po tab") << "CheckBox3" << "off=cbPrGSVa,CheckBox53|cap:cbPrGSVa=Po: GSVa - БПВ выше колена|icons=010";
    QTest::newRow("prefix of the Pr,o tab") << "CheckBox75" << "off=cbPrSOV,CheckBox25|cap:CheckBox25=Pro: SOV - Вены камбаловидной мышцы";
    // Pn disables the P items but keeps their ticks. A now follows Pn, so An replaces the As that
    // cbPrGSVa had given.
    QTest::newRow("Pn disables every P item")
        << "cbPrGSVa;cbPn" << "off=cbPrGSVa,CheckBox3,CheckBox53,cbPrTel,CheckBox75|headings=0|ticked=cbPrGSVa,cbAn|unticked=cbAs"
                              "|dxt=C E An Pn L-D";
    // With Pn gone, the kept tick of cbPrGSVa counts again: As returns and the twin CheckBox3
    // stays disabled.
    QTest::newRow("Pn unticked derives A again")
        << "cbPrGSVa;cbPn;cbPn" << "on=cbPrGSVa|off=CheckBox3|cap:CheckBox3=Pr: GSVa - БПВ выше колена|headings=1|dxt=C E As Pr:GSVa L-D";
    // cbPLd unticks Pn, moves L from RadioButton5 to RadioButton3 and, in automatic mode, gives
    // As.
    QTest::newRow("(?) after Pn")
        << "RadioButton5;cbPn;cbPLd" << "unticked=cbPn,RadioButton5|ticked=cbPLd,RadioButton3,cbAs|dxt=C E As,(?) P(?) LI-D"
                                        "|hidden=shP,shLe,shA|shown=shC,shS,shE";
    QTest::newRow("Pn after (?) keeps LI") << "cbPLd;cbPn" << "unticked=cbPLd|ticked=cbPn,RadioButton3|dxt=C E An Pn LI-D";
    // Ticking LI does not depend on automatic mode, but deriving As does. The line then reads
    // "A(?)", and the A outline stays visible because no A item is ticked.
    QTest::newRow("(?) without auto mode")
        << "autoA;cbPLd" << "ticked=RadioButton3|unticked=cbAs|shown=shA|hidden=shP,shLe|dxt=C E A(?) P(?) LI-D";
    QTest::newRow("auto off keeps ticks, enables all")
        << "cbPrGSVa;autoA" << "ticked=cbAs|on=cbAn,cbAs,cbAd,cbAp|autolabel=0|dxt=C E As Pr:GSVa L-D";
    // Switching the mode on discards manual choices: the clicked cbAd goes and cbAs is derived
    // from cbPrGSVa.
    QTest::newRow("auto on derives anew")
        << "autoA;cbPrGSVa;cbAd;autoA" << "ticked=cbAs|unticked=cbAd|off=cbAn,cbAs,cbAd,cbAp|autolabel=1|dxt=C E As Pr:GSVa L-D";
    // RadioButton4 first replaces the LI that cbPLd had ticked. Turning the mode off and on runs
    // the rule of cbPLd again, which puts LI back.
    QTest::newRow("(?) re-ticks LI when the mode comes back")
        << "cbPLd;RadioButton4;autoA;autoA" << "ticked=RadioButton3|unticked=RadioButton4|dxt=C E As,(?) P(?) LI-D";
    QTest::newRow("tab choice changes nothing") << "cbC2;tab2;tab1" << "R=Panel8@cbC2 |dxt=C2 E A P L-D";
    QTest::newRow("legs keep their strings")
        << "cbC2;left;cbC3;right" << "R=Panel8@cbC2 |L=Panel8@cbC3 |ticked=cbC2|unticked=cbC3|dxt=C2 E A P L-D|sin=C3 E A P L-D";
    QTest::newRow("switching twice changes nothing") << "cbC2;left;right;left;right" << "R=Panel8@cbC2 |L=";
    // Enabled states, captions, icons and the derived A belong to the leg being shown, so the
    // empty left leg must show nothing left over from the right one.
    QTest::newRow("states follow the leg")
        << "cbPrGSVa;cbC0;left" << "on=CheckBox3,cbC2|c4=1|cap:CheckBox3=GSVa - БПВ выше колена|icons=000|unticked=cbAs";
    // Copying onto the leg being shown has to reload its ticks as well as its string.
    QTest::newRow("copy right to left while left is current")
        << "cbC2;left;copyRL" << "L=Panel8@cbC2 |ticked=cbC2|sin=C2 E A P L-D";
    QTest::newRow("copy left to right while left is current")
        << "left;cbC3;copyLR" << "R=Panel8@cbC3 |dxt=C3 E A P L-D|ticked=cbC3";
    QTest::newRow("copy gives the same leg outline")
        << "cbC2;rbCS;cbEp;cbPrGSVa;RadioButton4;copyRL" << "hidden=shRightLeg,shLeftLeg";
    // Clearing the leg that is not shown empties its string and must leave the current leg's ticks
    // alone.
    QTest::newRow("clear the other leg")
        << "cbC2;left;cbC3;clearR" << "R=|L=Panel8@cbC3 |ticked=cbC3|dxt=C E A P L-D";
    QTest::newRow("clear the current leg") << "cbC2;cbPrGSVa;clearR" << "R=|unticked=cbC2,cbPrGSVa,cbAs|on=CheckBox3|dxt=C E A P L-D";
    QTest::newRow("clear all from the left leg")
        << "cbC2;left;cbC3;clearAll" << "R=|L=|unticked=cbC2,cbC3|dxt=C E A P L-D|sin=C E A P L-D";
    QTest::newRow("template into the current leg")
        << "left;template=pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 "
        << "sin=C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb LII-D|R=|ticked=cbPrGSVa,cbC6,RadioButton4,cbAs|off=CheckBox4";
    // Applying a template stores its string unchanged, while the ticks follow the rules. Here
    // CheckBox17 ticks cbAd, yet the code line still says As because it is made from the string.
    QTest::newRow("applied A disagreeing with P")
        << "template=pnPoo@CheckBox17 SectionP Panel12 Panel11@cbAs "
        << "ticked=cbAd|unticked=cbAs|dxt=C E As P o:FV L-D|R=pnPoo@CheckBox17 SectionP Panel12 Panel11@cbAs ";
    // The derived Ad is ticked but absent from the string, so the line shows a bare A and the A
    // outline stays visible: outlines follow the string here, not the ticks. The next row shows a
    // click writing the string anew from the ticks, which brings Ad in.
    QTest::newRow("derived A not yet in the string")
        << "template=pnPoo@CheckBox17 SectionP Panel12 " << "ticked=cbAd|dxt=C E A P o:FV L-D|shown=shA|hidden=shP";
    QTest::newRow("next click rewrites it")
        << "template=pnPoo@CheckBox17 SectionP Panel12 ;cbC2"
        << "dxt=C2 E Ad P o:FV L-D|hidden=shA|R=pnPoo@CheckBox17 SectionP Panel12 Panel8@cbC2 Panel11@cbAd ";
    QTest::newRow("applying runs the enabling rules")
        << "template=Panel8@cbC0 Panel8@cbC2 Panel10@cbEn Panel12@cbPn "
        << "off=cbC2,cbEp,cbPrTel|c4=0|headings=0|ticked=cbAn";
    QTest::newRow("unknown tokens are ignored") << "template=Panel8@cbC9 Foo@Bar Panel8@cbC3 " << "ticked=cbC3|dxt=C3 E A P L-D";
    QTest::newRow("only C0 fills C") << "cbC0" << "hidden=shC|shown=shS,shRightLeg";
    QTest::newRow("empty legs, all outlines") << "" << "shown=shC,shS,shE,shP,shA,shLe,shRightLeg,shLeftLeg";
    // The part outlines describe the current leg, whereas each leg outline describes its own leg.
    // The filled right leg therefore stays without one while the empty left leg is shown.
    QTest::newRow("filled right, empty left current")
        << "cbC2;rbCS;cbEp;cbPrGSVa;RadioButton4;left" << "shown=shC,shS,shE,shP,shA,shLe,shLeftLeg|hidden=shRightLeg";
}

void TestCeapModel::scenarios()
{
    QFETCH(QString, actions);
    QFETCH(QString, checks);
    CeapModel m;
    // A fixed date makes the lines end in "-D", so the expected texts hold on any day.
    m.setDateSource([] { return QStringLiteral("D"); });
    run(m, actions);

    const QStringList lines = m.ceapText().split(QStringLiteral("\r\n"));
    // The check comes before lines[0] and lines[1] are used; a failed comparison leaves the
    // function, so neither index can run past the list.
    QCOMPARE(lines.size(), 2);
    for (const QString &check : checks.split(u'|', Qt::SkipEmptyParts)) {
        // The cut is at the first "=", so "cap:CheckBox3=Pr: GSVa" gives the key "cap:CheckBox3".
        // A value may be empty: "R=" demands an empty right leg.
        const qsizetype eq = check.indexOf(u'=');
        const QString key = check.left(eq);
        const QString value = check.mid(eq + 1);
        const QStringList list = value.split(u',', Qt::SkipEmptyParts);
        if (key == QLatin1String("R"))
            QCOMPARE(m.rightSelection(), value);
        else if (key == QLatin1String("L"))
            QCOMPARE(m.leftSelection(), value);
        else if (key == QLatin1String("dxt"))
            QCOMPARE(lines[0], QStringLiteral("Dxt: ") + value);
        else if (key == QLatin1String("sin"))
            QCOMPARE(lines[1], QStringLiteral("Sin: ") + value);
        else if (key == QLatin1String("out"))
            QCOMPARE(m.currentCodeWithoutDate(), value);
        else if (key == QLatin1String("ticked") || key == QLatin1String("unticked")) {
            // One loop serves both words: the right side is true for "ticked" and false for
            // "unticked", and the tick must equal it. The item's name is the failure message,
            // since one check can list many.
            for (const QString &n : list)
                QVERIFY2(m.isTicked(item(n)) == (key == QLatin1String("ticked")), qPrintable(n));
        } else if (key == QLatin1String("on") || key == QLatin1String("off")) {
            for (const QString &n : list)
                QVERIFY2(m.isEnabled(item(n)) == (key == QLatin1String("on")), qPrintable(n));
        } else if (key.startsWith(QLatin1String("cap:")))
            QCOMPARE(m.caption(item(key.mid(4))), value);
        else if (key == QLatin1String("icons"))
            QCOMPARE(QStringLiteral("%1%2%3").arg(m.tabIcon(0)).arg(m.tabIcon(1)).arg(m.tabIcon(2)), value);
        else if (key == QLatin1String("shown") || key == QLatin1String("hidden")) {
            for (const QString &n : list)
                QVERIFY2(m.outlineVisible(outlineOf(n)) == (key == QLatin1String("shown")), qPrintable(n));
        } else if (key == QLatin1String("autolabel"))
            QCOMPARE(m.autoModeLabelVisible(), value == QLatin1String("1"));
        else if (key == QLatin1String("headings"))
            QCOMPARE(m.pHeadingsEnabled(), value == QLatin1String("1"));
        else if (key == QLatin1String("c4"))
            QCOMPARE(m.c4HeadingEnabled(), value == QLatin1String("1"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown check ") + key));
    }
}

void TestCeapModel::startState()
{
    CeapModel m;
    // No date source is set in this test, so the model has to fall back on the system's short
    // date.
    const QString today = Ceap::systemShortDate();
    QCOMPARE(m.ceapText(), QStringLiteral("Dxt: C E A P L-%1\r\nSin: C E A P L-%1").arg(today));
    QCOMPARE(m.currentCodeWithoutDate(), QStringLiteral("C E A P L"));
    QCOMPARE(m.currentSelection(), QString());
    QVERIFY(m.autoA());
    QVERIFY(m.autoModeLabelVisible());
    // Automatic mode is on from the start, and it keeps all four A items out of the user's reach.
    for (int a : {cbAn, cbAs, cbAd, cbAp})
        QVERIFY(!m.isEnabled(a));
    for (int i = 0; i < ItemCount; ++i)
        QVERIFY(!m.isTicked(i));
    QCOMPARE(m.currentLeg(), CeapModel::Right);
    QCOMPARE(m.currentTab(), 0);
}

void TestCeapModel::changedOncePerAction()
{
    CeapModel m;
    QSignalSpy spy(&m, &CeapModel::changed);
    // This click also ticks LI and As, so a signal for each changed item would make the count
    // larger than 1.
    m.click(cbPLd); // many nested rule changes
    QCOMPARE(spy.count(), 1);
    m.click(cbAs); // disabled in automatic mode: nothing happens
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m.isTicked(cbAn));
}

// The code lines are announced once an action, after changed(), and only when they changed: the
// text of the last announcement is always the model's.
void TestCeapModel::codeLinesAnnouncedWhenTheyChange()
{
    CeapModel m;
    m.setDateSource([] { return QStringLiteral("D"); });
    QStringList order;
    QStringList texts;
    connect(&m, &CeapModel::changed, this, [&order] { order << QStringLiteral("changed"); });
    // The comparison runs while the signal is being delivered, so it proves that the model already
    // holds the new text when listeners hear of it.
    connect(&m, &CeapModel::ceapTextChanged, this, [&order, &texts, &m](const QString &text) {
        order << QStringLiteral("text");
        texts << text;
        QCOMPARE(text, m.ceapText());
    });
    const QString empty = m.ceapText();
    m.click(cbPLd); // many nested rule changes, one new text
    QCOMPARE(order, (QStringList{"changed", "text"}));
    QCOMPARE(texts, QStringList{m.ceapText()});
    QVERIFY(m.ceapText() != empty);
    // Choosing a tab emits changed() without a new text, and the click on a disabled item emits
    // neither signal. Together they add a single "changed" to the order.
    m.selectTab(1); // the text stays as it was
    m.click(cbAs);  // disabled: nothing at all
    QCOMPARE(order, (QStringList{"changed", "text", "changed"}));
    m.switchLeg(CeapModel::Left);
    // Copying the empty left leg wipes the right one and gives the second text. The leg switch
    // before it must add none, because both strings stayed as they were.
    m.copyLeftToRight(); // both legs empty now
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.last(), empty);
}

// Every template application clears the current leg and applies the template, also when the same
// template comes twice and when the template is empty.
void TestCeapModel::templateAlwaysClearsTheLegFirst_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty template") << QString() << "C E A P L";
    QTest::newRow("C2 template") << "Panel8@cbC2 " << "C2 E A P L";
}

void TestCeapModel::templateAlwaysClearsTheLegFirst()
{
    QFETCH(QString, selection);
    QFETCH(QString, line);
    CeapModel m;
    const int gsva = pItem(0, 3); // Pr: GSVa, a superficial vein
    // The second round applies the same template again, so a model that skipped a repeated
    // template would keep cbC3 and fail.
    for (int round = 1; round <= 2; ++round) {
        m.click(cbC3);
        m.click(gsva);
        // A click toggles, so this also proves in round 2 that the first round had really cleared
        // cbC3; a leftover tick would have been switched off.
        QVERIFY(m.isTicked(cbC3));
        m.applyTemplate(selection);
        QCOMPARE(m.rightSelection(), selection);
        QCOMPARE(m.currentSelection(), selection);
        QCOMPARE(m.currentCodeWithoutDate(), line);
        QVERIFY(!m.isTicked(cbC3));
        QVERIFY(!m.isTicked(gsva));
        QVERIFY(!m.isTicked(cbAs)); // the derived A went with its P item
        // The template's own item must be ticked after the clearing, while the empty template
        // leaves cbC2 unticked.
        QCOMPARE(m.isTicked(cbC2), !selection.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestCeapModel)
#include "tst_ceapmodel.moc"
