// The composer's rules and text assembly, driven through the same actions as the window's.
#include "diagnosis/composer.h"
#include "workedexamples.h"

#include <QDate>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Diagnosis::Composer;

namespace {

// The two code lines that close the output. They have no break at their end, so nothing may follow
// them.
const QString kCeap = QStringLiteral("Dxt: C2 Ep As Pr:GSVa LII-\r\nSin: C E A P L-");

// Runs a script of actions on the composer:
//   "cbVD0001"           a click on the item
//   "cbTP0120=text"      the user types the text into the field ("\n" starts a new line)
//   "clear:pnPT"         the "Очистить" button of that panel's tab
//   "order:tsTP,tsVD,…"  the tabs are dragged into this order
void run(Composer &c, const QStringList &script)
{
    // The prefixes are looked for before the equals sign, and whatever matches nothing is taken as
    // the name of an item to click. A misspelt command would therefore be passed on as a click.
    for (const QString &step : script) {
        if (step.startsWith(QStringLiteral("clear:"))) {
            c.clearPanel(step.mid(6));
        } else if (step.startsWith(QStringLiteral("order:"))) {
            QStringList order = step.mid(6).split(u',');
            // A script may name only the tabs it moves. The others are added behind them in their
            // present order, so setTabOrder receives a complete list: dragging two tabs first
            // keeps the rest in sequence.
            for (const QString &t : c.tabOrder())
                if (!order.contains(t))
                    order.append(t);
            c.setTabOrder(order);
        } else if (step.contains(u'=')) {
            // Only the first equals sign divides the step, so the typed text may contain more of
            // them. With nothing after the sign, the text is empty and the field is erased.
            const qsizetype eq = step.indexOf(u'=');
            QString text = step.mid(eq + 1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            c.type(step.left(eq), text);
        } else {
            c.click(step);
        }
    }
}

// The date fields' text until the user changes it.
QString dateDefault()
{
    // The year is taken from the clock, as the default text contains the current year. In 2024,
    // for instance, this gives "от //2024". Tests must build the text here and not spell it out.
    return QStringLiteral("от //%1").arg(QDate::currentDate().year());
}

// Each sentence ends with CR LF and the code lines follow directly. For an empty list the result
// is the code lines alone, without a blank line before them.
QString expectedOutput(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += l + QStringLiteral("\r\n");
    return s + kCeap;
}

} // namespace

// Most tests make a fresh Composer, run a script of clicks and typed texts on it, and compare the
// output, the item states or the tab marks. The catalogue tests read the fixed tables of panels
// and items that the composer works from.
class TestDiagnosisModel : public QObject
{
    Q_OBJECT
private slots:
    void output_data();
    void output();
    void workedExamples_data() { WorkedExamples::addRows(); }
    void workedExamples();
    void enabledStates_data();
    void enabledStates();
    void marks_data();
    void marks();
    void groupUntickRunsNoNestedRefresh();
    void alwaysTickedBox();
    void clearingUntouchedTabRaisesNothing();
    void clearingFilledTab();
    void outputFollowsTheCeapText();
    void stageTooltipsAreMultiLine();
    void catalogueTexts_data();
    void catalogueTexts();
    void catalogueNamesAndLinks();
    void newTabsStartAsTheirRulesLeaveThem();
};

// Each row is a script and the sentences it must give, without the closing code lines. The order
// of the clicks matters to the rules for heads, parents and exclusive groups; the order of the
// sentences follows the tabs and the catalogue.
void TestDiagnosisModel::output_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("lines");

    // Four groups give one sentence each: the cbVD00 items the first, cbVD02 the second, cbVD06
    // the third and cbVD10 the fourth. The whole-output rows reuse these lists, so a change here
    // moves their expectations too.
    const QStringList example1 = {"cbVD0001", "cbVD0002", "cbVD0201", "cbVD0206", "cbVD0209",
                                  "cbVD0601", "cbVD0603", "cbVD0605", "cbVD1001", "cbVD1004"};
    const QStringList lines1 = {
        "Варикозная болезнь, ухудшение течения.",
        "Варикозное расширение вен правой нижней конечности II стадии, левой нижней конечности II стадии.",
        "Распространенный варикоз правой нижней конечности с рефлюксом по БПВ, МПВ.",
        "Хроническая венозная недостаточность 2 степени."};
    // cbTP0111 is the trunk and also the parent of cbTP0300, so it must be ticked before the
    // sentence on the femoral vein is possible. The two typed fields come last, after the clicks
    // that enable them.
    const QStringList example2 = {"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0111", "cbTP0115", "cbTP0118",
                                  "cbTP0300", "cbTP0709", "cbTP0120=от 12.05.2021", "cbTP0302=на 4 см"};
    const QStringList lines2 = {
        "Острый тромбофлебит варикозных притоков БПВ, ствола БПВ на бедре правой нижней конечности от 12.05.2021.",
        "Тромб из БПВ переходит на бедренную вену на 4 см.",
        "Реканализация отсутствует."};
    const QStringList icdLines = {"I83.9 — Варикозное расширение вен нижних конечностей без язвы или воспаления",
                                  "I87.0 — Постфлебитический синдром"};

    QTest::newRow("varicose veins: four sentences") << example1 << lines1;
    QTest::newRow("thrombophlebitis: phase, trunk, date, length") << example2 << lines2;
    // The typed "3 см)" brings the closing bracket itself and the composer adds none. The two
    // veins share a single bracket with a comma between them, although each is an item of its own.
    QTest::newRow("phlebothrombosis: floating part, two veins in one bracket")
        << QStringList{"cbPT0100", "cbPT0102", "cbPT0113", "cbPT0114", "cbPT0117", "cbPT0122", "cbPT0124",
                       "cbPT0132", "cbPT0115=3 см)", "cbPT0133=от 01.06.2021"}
        << QStringList{"Острый спровоцированный (травма) неокклюзивный флотирующий (длина флотирующей части тромба "
                       "3 см) илеофеморальный флеботромбоз (общая бедренная вена, бедренная вена) левой нижней "
                       "конечности от 01.06.2021."};
    QTest::newRow("phlebothrombosis: other cause, three veins")
        << QStringList{"cbPT0100", "cbPT0105", "cbPT0111", "cbPT0118", "cbPT0121", "cbPT0122", "cbPT0124",
                       "cbPT0131", "cbPT0106=(перелом)"}
        << QStringList{"Острый спровоцированный (перелом) окклюзивный бедренно-подколенный флеботромбоз (наружная "
                       "подвздошная вена, общая бедренная вена, бедренная вена) правой нижней конечности."};
    QTest::newRow("chronic occlusion rows")
        << QStringList{"cbTP0801", "cbTP0803", "cbTP0808", "cbTP0809", "cbTP0811=(острый тромбофлебит 2019)"}
        << QStringList{"Хроническая посттромботическая окклюзия притоков и ствола БПВ на голени и бедре правой "
                       "нижней конечности (острый тромбофлебит 2019)."};
    QTest::newRow("whole output: ICD-10 lines, tabs in initial order")
        << (QStringList{"icdSwitch", "icd.I83.9", "icd.I87.0"} + example1 + example2) << (icdLines + lines1 + lines2);
    // The drag puts two tabs first, and their sentences change places. The two clicks on the
    // switch cancel out: it was on before the drag and is on again afterwards, so the ICD-10 lines
    // still lead the output.
    QTest::newRow("whole output: thrombophlebitis dragged before varicose veins")
        << (QStringList{"icdSwitch", "icd.I83.9", "icd.I87.0"} + example1 + example2
            + QStringList{"order:thrombophlebitisTab,varicoseVeinsTab", "icdSwitch", "icdSwitch"})
        << (icdLines + lines2 + lines1);
    QTest::newRow("free text before the stage sentence")
        << QStringList{"cbVD0101=текст", "cbVD0201", "cbVD0212"}
        << QStringList{"текст", "Варикозное расширение вен нижних конечностей II стадии."};

    // The rest of the window's behaviour, as seen in the output.
    QTest::newRow("nothing ticked: just the code lines") << QStringList{} << QStringList{};
    // Boxes can be ticked while the switch is off; their ticks are kept but add no lines until it
    // is on.
    QTest::newRow("ICD-10 boxes wait for the switch") << QStringList{"icd.I83.0", "icd.I80.9"} << QStringList{};
    // The lines come in an order of their own and not in the order clicked: I80.8, I80.9, I83.2
    // were clicked, and they come out as I83.2, I80.9, I80.8.
    QTest::newRow("switch adds the ticked boxes at once, I80.9 before I80.8")
        << QStringList{"icd.I80.8", "icd.I80.9", "icd.I83.2", "icdSwitch"}
        << QStringList{"I83.2 — Варикозное расширение вен нижних конечностей c язвой и воспалением",
                       "I80.9 — Флебит и тромбофлебит неуточненной локализации",
                       "I80.8 — Флебит и тромбофлебит других локализаций"};
    QTest::newRow("switch off again drops them")
        << QStringList{"icdSwitch", "icd.I83.0", "icdSwitch"} << QStringList{};
    QTest::newRow("only the always-ticked box: no sentence") << QStringList{"cbPT0119"} << QStringList{};
    // The leading blank stays in the output and no capital letter is made. Nothing that could open
    // the sentence is ticked here, and the text is not trimmed.
    QTest::newRow("one character item gives a sentence beginning with a blank")
        << QStringList{"cbPT0111"} << QStringList{" окклюзивный флеботромбоз."};
    QTest::newRow("a degree replaces the other degree")
        << QStringList{"cbVD1001", "cbVD1002", "cbVD1004"}
        << QStringList{"Хроническая венозная недостаточность 2 степени."};
    // The group is exclusive but may be empty, unlike radio buttons: the first click on cbVD1004
    // unticks cbVD1002, and the second unticks cbVD1004 itself. The head phrase then stands alone.
    QTest::newRow("clicking the ticked degree leaves none")
        << QStringList{"cbVD1001", "cbVD1002", "cbVD1004", "cbVD1004"}
        << QStringList{"Хроническая венозная недостаточность."};
    QTest::newRow("right-leg and both-legs stages are different groups")
        << QStringList{"cbVD0201", "cbVD0206", "cbVD0212"}
        << QStringList{"Варикозное расширение вен правой нижней конечности II стадии, нижних конечностей II стадии."};
    // A field still at its default counts as empty, although text is visible in it. The next row
    // shows that an erased field is treated the same way.
    QTest::newRow("date at its default text adds nothing")
        << QStringList{"cbTP0101", "cbTP0104"} << QStringList{"Острый тромбофлебит."};
    QTest::newRow("erased date adds nothing")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0120="} << QStringList{"Острый тромбофлебит."};
    QTest::newRow("empty head phrase: the sentence begins with the next phrase")
        << QStringList{"cbTP0101", "cbTP0106", "cbTP0108"}
        << QStringList{"Стихший тромбофлебит неварикозных притоков БПВ."};
    // cbTP0101 is clicked three times and so ends up ticked. The middle click silences the
    // sentences but loses nothing, so the trunk, the passage into the femoral vein and the typed
    // length all return with the last click.
    QTest::newRow("unticked head silences its group, ticking it again restores it")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0111", "cbTP0300", "cbTP0302=на 2 см", "cbTP0101", "cbTP0101"}
        << QStringList{"Острый тромбофлебит ствола БПВ.",
                       "Тромб из БПВ переходит на бедренную вену на 2 см."};
    QTest::newRow("unticked head: nothing of its group")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0111", "cbTP0300", "cbTP0302=на 2 см", "cbTP0101"}
        << QStringList{};
    // In the script the break is a backslash and an n, which run turns into a real line break. The
    // text then divides into "а", "б" and an empty third line, and that line is kept.
    QTest::newRow("memo text ending in a line break keeps an empty line")
        << QStringList{"cbVD0101=а\\nб\\n"} << QStringList{"а", "б", ""};
    // cbVD0002 is enabled at the start and can be ticked, but the refresh after that click finds
    // its head unticked and disables it. A disabled item gives no text.
    QTest::newRow("a box ticked before its head was ticked is dropped by the first refresh")
        << QStringList{"cbVD0002"} << QStringList{};
    QTest::newRow("cleared tab gives nothing, the other tab stays")
        << QStringList{"cbVD0001", "cbVD0101=текст", "cbTP0801", "cbTP0802", "clear:pnVD"}
        << QStringList{"Хроническая посттромботическая окклюзия притоков БПВ."};
    QTest::newRow("subsiding thrombophlebitis") << QStringList{"cbTP0101", "cbTP0105"}
                                                << QStringList{"Стихающий тромбофлебит."};
    QTest::newRow("left leg, widespread varicose veins")
        << QStringList{"cbVD0901", "cbVD0903"}
        << QStringList{"Распространенный варикоз левой нижней конечности с рефлюксом по БПВ."};
    QTest::newRow("the length of the thrombus left at its default adds nothing")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0111", "cbTP0300"}
        << QStringList{"Острый тромбофлебит ствола БПВ.", "Тромб из БПВ переходит на бедренную вену."};
    // The thrombophlebitis and occlusion rows have similar items for the vein and the extent, yet
    // they form separate exclusive groups. Ticking cbTP0803 must leave cbTP0111 ticked; the next
    // row tries the opposite order.
    QTest::newRow("occlusion rows untick nothing of the thrombophlebitis rows")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0111", "cbTP0115", "cbTP0300", "cbTP0302=на 4 см", "cbTP0801",
                       "cbTP0803", "cbTP0808", "cbTP0809"}
        << QStringList{"Острый тромбофлебит ствола БПВ на бедре.", "Тромб из БПВ переходит на бедренную вену на 4 см.",
                       "Хроническая посттромботическая окклюзия притоков и ствола БПВ на голени и бедре правой "
                       "нижней конечности."};
    QTest::newRow("thrombophlebitis rows untick nothing of the occlusion rows")
        << QStringList{"cbTP0801", "cbTP0802", "cbTP0808", "cbTP0101", "cbTP0111", "cbTP0203", "cbTP0116"}
        << QStringList{" ствола БПВ на голени и бедре.", "Верхушка тромба в БПВ у СФС без перехода на бедренную вену.",
                       "Хроническая посттромботическая окклюзия притоков БПВ на голени и бедре."};
    // Within the occlusion rows, cbTP0803 takes the place of cbTP0802, and cbTP0807 that of
    // cbTP0806. Only the later item of each pair reaches the sentence.
    QTest::newRow("occlusion rows still exclude each other")
        << QStringList{"cbTP0801", "cbTP0802", "cbTP0803", "cbTP0806", "cbTP0807"}
        << QStringList{"Хроническая посттромботическая окклюзия притоков и ствола БПВ на бедре."};
    QTest::newRow("ulcer: healed replaces open, one state in the bracket")
        << QStringList{"cbVU0201", "cbVU0202", "cbVU0203"} << QStringList{"Венозная трофическая язва (зажившая)."};
    // The second click on cbVU0201 unticks the head of the ulcer group, which drops cbVU0202 from
    // the text as well. cbVU0102 does not depend on that head and keeps its sentence.
    QTest::newRow("ulcer: unticked head silences the ulcer, the disease stays")
        << QStringList{"cbVU0102", "cbVU0201", "cbVU0202", "cbVU0201"}
        << QStringList{"Варикозная болезнь нижних конечностей."};
    QTest::newRow("ulcer: size and onset left at their defaults add nothing")
        << QStringList{"cbVU0201", "cbVU0202", "cbVU0211"}
        << QStringList{"Венозная трофическая язва (открытая) правой нижней конечности."};
    QTest::newRow("post-thrombotic: Villalta score left at its default adds nothing")
        << QStringList{"cbPS0201", "cbPS0203"} << QStringList{"Тяжесть по шкале Villalta, лёгкая степень."};
    QTest::newRow("post-thrombotic: a grade replaces the other grade")
        << QStringList{"cbPS0201", "cbPS0203", "cbPS0205"} << QStringList{"Тяжесть по шкале Villalta, тяжёлая степень."};
    // The grade is worked out from the number in the typed score, without a click on a grade.
    // Across these rows 3 gives no grade, 7 the mild, 12 the moderate and 16 the severe one; the
    // word after the number may be missing.
    QTest::newRow("post-thrombotic: the Villalta score gives its grade")
        << QStringList{"cbPS0201", "cbPS0202=12 баллов"}
        << QStringList{"Тяжесть по шкале Villalta 12 баллов, средняя степень."};
    QTest::newRow("post-thrombotic: a new score moves the grade")
        << QStringList{"cbPS0201", "cbPS0202=12 баллов", "cbPS0202=7 баллов"}
        << QStringList{"Тяжесть по шкале Villalta 7 баллов, лёгкая степень."};
    // The mild grade is clicked after 16 was typed, but the score wins and the severe grade
    // stands. A grade can be chosen freely only when the score decides nothing.
    QTest::newRow("post-thrombotic: a grade against the score gives way to the score")
        << QStringList{"cbPS0201", "cbPS0202=16", "cbPS0203"}
        << QStringList{"Тяжесть по шкале Villalta 16, тяжёлая степень."};
    QTest::newRow("post-thrombotic: a score under 5 grades nothing")
        << QStringList{"cbPS0201", "cbPS0202=12 баллов", "cbPS0202=3 балла"}
        << QStringList{"Тяжесть по шкале Villalta 3 балла."};
    // The ulcer item outranks the score: 7 points alone would be mild, but with cbPS0115 ticked
    // the grade is severe.
    QTest::newRow("post-thrombotic: an ulcer makes the grade severe whatever the score")
        << QStringList{"cbPS0101", "cbPS0115", "cbPS0201", "cbPS0202=7 баллов"}
        << QStringList{"Посттромботическая болезнь, с венозной трофической язвой.",
                       "Тяжесть по шкале Villalta 7 баллов, тяжёлая степень."};
    // cbPS0115 is ticked and unticked again. The grade must not stay severe afterwards but be
    // worked out anew from the 7 points still in the field, which gives mild.
    QTest::newRow("post-thrombotic: the grade follows the ulcer's tick and the score when it goes")
        << QStringList{"cbPS0101", "cbPS0201", "cbPS0202=7 баллов", "cbPS0115", "cbPS0115"}
        << QStringList{"Посттромботическая болезнь.", "Тяжесть по шкале Villalta 7 баллов, лёгкая степень."};
    // 40 lies beyond the scale, so the number sets no grade and the clicked cbPS0204 is left
    // alone. The typed text still goes into the sentence unchanged.
    QTest::newRow("post-thrombotic: a score beyond the scale's 33 points is left to the doctor")
        << QStringList{"cbPS0201", "cbPS0202=40 баллов", "cbPS0204"}
        << QStringList{"Тяжесть по шкале Villalta 40 баллов, средняя степень."};
    QTest::newRow("post-injection: the empty head phrase lets the kind begin the sentence")
        << QStringList{"cbPI0101", "cbPI0102"} << QStringList{"Постинъекционный тромбофлебит."};
    // Commas join only items of the same group. The interventions make one list and the veins
    // another, with just a blank between the two: "флебэктомии, склерооблитерации" and then "БПВ,
    // притоков".
    QTest::newRow("recurrence: the treated veins join each other, not the interventions")
        << QStringList{"cbRC0201", "cbRC0202", "cbRC0205", "cbRC0207", "cbRC0209"}
        << QStringList{"Состояние после флебэктомии, склерооблитерации БПВ, притоков."};
    QTest::newRow("a new tab dragged first gives its sentences first")
        << QStringList{"cbVD0001", "cbPS0101", "cbPS0103", "order:postThromboticTab,varicoseVeinsTab", "icdSwitch",
                       "icdSwitch"}
        << QStringList{"Посттромботическая болезнь левой нижней конечности.", "Варикозная болезнь."};
    // The order names seven tabs, with phlebothrombosis before varicose veins. The five unused
    // ones leave neither a sentence nor an empty line in the output.
    QTest::newRow("tabs with nothing ticked give nothing, wherever they stand")
        << QStringList{"order:venousUlcerTab,postThromboticTab,phlebothrombosisTab,postInjectionTab,recurrenceTab,thrombophlebitisTab,varicoseVeinsTab", "cbVD0001", "cbPT0111"}
        << QStringList{" окклюзивный флеботромбоз.", "Варикозная болезнь."};
}

void TestDiagnosisModel::output()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, lines);
    Composer c(kCeap);
    run(c, script);
    // Until the first rebuild the output is a placeholder for the code lines. A row with an empty
    // script changes nothing and so needs this call to get its real text.
    c.rebuild();
    QCOMPARE(c.output(), expectedOutput(lines));
}

// Each example as the window's output gives it, with the ICD-10 switch off and then on; the tab
// that gives the sentences is marked.
void TestDiagnosisModel::workedExamples()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, script);
    QFETCH(QStringList, icd);
    QFETCH(QStringList, icdLines);
    QFETCH(QStringList, lines);
    // No rebuild is called here, so the clicks and typed texts themselves must bring the output up
    // to date. The ICD-10 boxes are ticked with the switch off, and the first comparison therefore
    // expects no lines from them.
    Composer c(kCeap);
    run(c, script + icd);
    QCOMPARE(c.output(), expectedOutput(lines));
    // The test goes through all tabs, so it also fails when a tab other than that of the example
    // is marked.
    for (const QString &tab : c.tabOrder())
        QCOMPARE(c.isMarked(tab), Diagnosis::panelNameOfTab(tab) == panel);
    c.click(QStringLiteral("icdSwitch"));
    QCOMPARE(c.output(), expectedOutput(icdLines + lines));
    c.click(QStringLiteral("icdSwitch"));
    QCOMPARE(c.output(), expectedOutput(lines));
}

// The three lists name only the items a row cares about; the state of any other item is not
// checked. Ticked and enabled are separate properties, and an item may stand both in disabled and
// in ticked.
void TestDiagnosisModel::enabledStates_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("ticked");

    // At creation some items are enabled although the head they belong to is not ticked, such as
    // cbVD0002. The rules have not yet run over the panel; its first change makes them do so, and
    // the rows below follow that step.
    QTest::newRow("at creation: start states, until the first change on the panel")
        << QStringList{}
        << QStringList{"cbVD0002", "cbVD0003", "cbVD0205", "cbVD0213", "cbPT0102", "cbPT0105", "cbPT0114",
                       "cbPT0133", "cbTP0709", "cbTP0801"}
        << QStringList{"cbVD0603", "cbVD0903", "cbTP0104", "cbTP0120", "cbTP0302", "cbTP0802", "cbPT0106",
                       "cbPT0115"}
        << QStringList{"cbPT0119"};
    // The rules run panel by panel. Clicks on the thrombophlebitis tab and on an ICD-10 box leave
    // the other panels in their start state, with cbVD0002 and cbPT0102 still enabled.
    QTest::newRow("a change on another panel leaves a panel's start states")
        << QStringList{"cbTP0709", "icd.I83.0"}
        << QStringList{"cbVD0002", "cbVD0205", "cbPT0102", "cbPT0114"} << QStringList{"cbTP0104"}
        << QStringList{"cbTP0709", "icd.I83.0"};
    QTest::newRow("first change on the panel settles it")
        << QStringList{"cbVD1001"} << QStringList{"cbVD1002"} << QStringList{"cbVD0002", "cbVD0205", "cbVD0603"}
        << QStringList{"cbVD1001"};
    // Typing settles only the items that hang on a parent. cbPT0102 and its like close because
    // their parent is not ticked, while cbPT0110 stays open.
    QTest::newRow("an edit's change runs the parent pass only")
        << QStringList{"cbPT0133=от 01.01.2022"} << QStringList{"cbPT0110"}
        << QStringList{"cbPT0102", "cbPT0105", "cbPT0114", "cbPT0106"} << QStringList{};
    // The click is accepted because the item is enabled at that moment. The refresh it sets off
    // then disables the item, and the tick remains: disabling never unticks here.
    QTest::newRow("ticked while enabled at start, then disabled and kept ticked")
        << QStringList{"cbPT0102"} << QStringList{} << QStringList{"cbPT0102"} << QStringList{"cbPT0102"};
    QTest::newRow("head item enables its group, the date field included")
        << QStringList{"cbTP0101"} << QStringList{"cbTP0104", "cbTP0111", "cbTP0119", "cbTP0120"}
        << QStringList{"cbTP0202", "cbTP0300", "cbTP0302", "cbTP0802"} << QStringList{"cbTP0101"};
    // The chain runs from cbTP0101 over cbTP0111 and cbTP0300 to the field cbTP0302. Each link
    // opens the next, so the clicks must go from the root down.
    QTest::newRow("parent chain from the root")
        << QStringList{"cbTP0101", "cbTP0111", "cbTP0300"}
        << QStringList{"cbTP0202", "cbTP0203", "cbTP0300", "cbTP0302"} << QStringList{"cbTP0402", "cbTP0502"}
        << QStringList{"cbTP0111", "cbTP0300"};
    // cbTP0300 keeps its tick, yet cbTP0302 below it is disabled. A parent has to be both ticked
    // and enabled to open its children, so one untick closes the whole chain beneath it.
    QTest::newRow("unticked trunk disables its extents and the length")
        << QStringList{"cbTP0101", "cbTP0111", "cbTP0300", "cbTP0111"} << QStringList{"cbTP0111"}
        << QStringList{"cbTP0202", "cbTP0203", "cbTP0300", "cbTP0302"} << QStringList{"cbTP0300"};
    QTest::newRow("unticked head: trunk disabled, then its children through it")
        << QStringList{"cbTP0101", "cbTP0111", "cbTP0300", "cbTP0302=на 3 см", "cbTP0101"} << QStringList{}
        << QStringList{"cbTP0111", "cbTP0300", "cbTP0302"} << QStringList{"cbTP0111", "cbTP0300"};
    QTest::newRow("other cause opens its field two links down")
        << QStringList{"cbPT0100", "cbPT0105"} << QStringList{"cbPT0102", "cbPT0105", "cbPT0106"}
        << QStringList{"cbPT0115"} << QStringList{"cbPT0100", "cbPT0105"};
    // cbPT0110 closes the causes that cbPT0100 had opened. cbPT0105 is disabled with them, and so
    // the field cbPT0106, which hangs on it, closes as well.
    QTest::newRow("unprovoked closes the causes and the field")
        << QStringList{"cbPT0100", "cbPT0105", "cbPT0110"} << QStringList{}
        << QStringList{"cbPT0102", "cbPT0105", "cbPT0106"} << QStringList{"cbPT0110"};
    QTest::newRow("occlusion head item")
        << QStringList{"cbTP0801", "cbTP0803"} << QStringList{"cbTP0802", "cbTP0811", "cbTP0809"}
        << QStringList{"cbTP0104"} << QStringList{"cbTP0803"};
    QTest::newRow("new tabs at creation: head items and the ulcer's cause enabled, what they head not")
        << QStringList{}
        << QStringList{"cbVU0102", "cbVU0104", "cbVU0201", "cbVU0301", "cbPI0101", "cbPI0201", "cbPI0301", "cbRC0101",
                       "cbRC0201", "cbRC0301", "cbRC0401", "cbPS0101", "cbPS0201", "cbPS0301"}
        << QStringList{"cbVU0202", "cbVU0213", "cbVU0214", "cbVU0302", "cbPI0102", "cbPI0115", "cbPI0205", "cbPI0207",
                       "cbPI0306", "cbRC0102", "cbRC0210", "cbRC0310", "cbRC0405", "cbPS0102", "cbPS0105", "cbPS0202",
                       "cbPS0305"}
        << QStringList{};
    QTest::newRow("ulcer head enables its group, the fields included, and no other group")
        << QStringList{"cbVU0201"}
        << QStringList{"cbVU0202", "cbVU0205", "cbVU0210", "cbVU0212", "cbVU0213", "cbVU0214", "cbVU0102"}
        << QStringList{"cbVU0302", "cbVU0304"} << QStringList{"cbVU0201"};
    // The last click unticks the head. The grade and the field are disabled but keep what they
    // had, so that ticking the head again can bring them back.
    QTest::newRow("unticked head keeps its group's ticks and texts, disabled")
        << QStringList{"cbPS0201", "cbPS0202=12 баллов", "cbPS0204", "cbPS0201"} << QStringList{}
        << QStringList{"cbPS0202", "cbPS0204"} << QStringList{"cbPS0204"};
    // Clearing returns the panel to unticked boxes and then applies the rules, so cbPT0102 is
    // disabled here although it is enabled at creation. The date field hangs on no head and stays
    // open.
    QTest::newRow("clearing disables what hangs on a head or parent; the always-ticked box stays")
        << QStringList{"cbPT0100", "cbPT0105", "cbPT0106=(перелом)", "cbPT0113", "clear:pnPT"}
        << QStringList{"cbPT0133"} << QStringList{"cbPT0102", "cbPT0106", "cbPT0114", "cbPT0115"}
        << QStringList{"cbPT0119"};
}

void TestDiagnosisModel::enabledStates()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, ticked);
    Composer c(kCeap);
    run(c, script);
    for (const QString &n : enabled)
        QVERIFY2(c.item(n)->enabled, qPrintable(n));
    for (const QString &n : disabled)
        QVERIFY2(!c.item(n)->enabled, qPrintable(n));
    for (const QString &n : ticked)
        QVERIFY2(c.item(n)->checked, qPrintable(n));
}

// The marked list is complete: a tab that is not in it must be unmarked. Its order has no meaning.
void TestDiagnosisModel::marks_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("at start none") << QStringList{} << QStringList{};
    QTest::newRow("always-ticked box alone marks nothing") << QStringList{"cbPT0119"} << QStringList{};
    QTest::newRow("each used tab") << QStringList{"cbVD0001", "cbPT0111"} << QStringList{"varicoseVeinsTab", "phlebothrombosisTab"};
    // The second click on the head disables cbTP0104 with its tick still set. Marks count only
    // ticked items that are enabled, so the tab loses its mark.
    QTest::newRow("ticked but disabled under an unticked head")
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0101"} << QStringList{};
    // The field passes from a changed text to the default and then to nothing. Neither of the last
    // two counts as use of the tab.
    QTest::newRow("edit at default text, then erased")
        << QStringList{"cbPT0133=от 1", QStringLiteral("cbPT0133=") + dateDefault(), "cbPT0133="} << QStringList{};
    QTest::newRow("edit changed") << QStringList{"cbPT0133=от 1"} << QStringList{"phlebothrombosisTab"};
    QTest::newRow("ICD-10 boxes mark no tab") << QStringList{"icdSwitch", "icd.I83.0"} << QStringList{};
    QTest::newRow("tab reordering keeps the marks")
        << QStringList{"cbVD0001", "order:venousUlcerTab,phlebothrombosisTab,thrombophlebitisTab,varicoseVeinsTab", "cbTP0709"} << QStringList{"thrombophlebitisTab", "varicoseVeinsTab"};
    QTest::newRow("cleared") << QStringList{"cbVD0001", "cbVD0101=x", "clear:pnVD"} << QStringList{};
    QTest::newRow("each new tab")
        << QStringList{"cbVU0102", "cbPI0101", "cbPI0102", "cbRC0101", "cbPS0301"}
        << QStringList{"venousUlcerTab", "postInjectionTab", "recurrenceTab", "postThromboticTab"};
    // The mark follows the tick and not the text: this head has an empty phrase, but the tab is in
    // use all the same.
    QTest::newRow("a new tab's head alone with an empty phrase marks it")
        << QStringList{"cbPI0101"} << QStringList{"postInjectionTab"};
    QTest::newRow("a new tab's date field changed")
        << QStringList{"cbRC0201", "cbRC0210=от 2020"} << QStringList{"recurrenceTab"};
    QTest::newRow("a new tab cleared") << QStringList{"cbVU0201", "cbVU0202", "cbVU0213=размером 2 см", "clear:pnVU"}
                                       << QStringList{};
}

void TestDiagnosisModel::marks()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, marked);
    Composer c(kCeap);
    run(c, script);
    for (const QString &tab : c.tabOrder())
        QCOMPARE(c.isMarked(tab), marked.contains(tab));
}

// Within an exclusive group, ticking one item unticks another. A guard is set meanwhile, so that
// the untick does not start a refresh of its own and let the text be built from a half-changed
// group.
void TestDiagnosisModel::groupUntickRunsNoNestedRefresh()
{
    Composer c(kCeap);
    run(c, {"cbVD1001", "cbVD1002"});
    // The spies are attached after the two preparing clicks, so they count only what the click on
    // cbVD1004 sends out.
    QSignalSpy rebuilds(&c, &Composer::outputChanged);
    QSignalSpy changes(&c, &Composer::itemChanged);
    c.click(QStringLiteral("cbVD1004"));
    QCOMPARE(rebuilds.size(), 1); // the untick of cbVD1002 found the guard set
    QVERIFY(!c.isUntickingGroup());
    QVERIFY(!c.item(QStringLiteral("cbVD1002"))->checked);
    QVERIFY(c.item(QStringLiteral("cbVD1004"))->checked);
    // Two items changed, cbVD1002 losing its tick and cbVD1004 gaining one, although the output
    // was renewed only once.
    QCOMPARE(changes.size(), 2);
}

void TestDiagnosisModel::alwaysTickedBox()
{
    Composer c(kCeap);
    run(c, {"cbPT0111"});
    const QString before = c.output();
    c.click(QStringLiteral("cbPT0119"));
    QVERIFY(c.item(QStringLiteral("cbPT0119"))->checked);
    QCOMPARE(c.output(), before);
    // The box resists being unticked from code just as it resists a click, and the output stays
    // the same after both.
    c.setChecked(QStringLiteral("cbPT0119"), false);
    QVERIFY(c.item(QStringLiteral("cbPT0119"))->checked);
    QCOMPARE(c.output(), before);
}

void TestDiagnosisModel::clearingUntouchedTabRaisesNothing()
{
    // (On "Флеботромбоз" the always-ticked box is unticked and ticked again, which refreshes.)
    for (const QString &panel : {QStringLiteral("pnVD"), QStringLiteral("pnTP")}) {
        Composer c(kCeap);
        QSignalSpy rebuilds(&c, &Composer::outputChanged);
        QSignalSpy changes(&c, &Composer::itemChanged);
        // Only items that differ from their cleared state may be reported. On an untouched panel
        // there are none, so neither signal is sent and the output is not built again.
        c.clearPanel(panel);
        QCOMPARE(rebuilds.size(), 0);
        QCOMPARE(changes.size(), 0);
    }
}

void TestDiagnosisModel::clearingFilledTab()
{
    Composer c(kCeap);
    run(c, {"cbPT0100", "cbPT0102", "cbPT0133=от 01.06.2021", "cbPT0131"});
    QVERIFY(c.isMarked(QStringLiteral("phlebothrombosisTab")));
    c.clearPanel(QStringLiteral("pnPT"));
    // Clearing puts the default text back into the date field and does not leave it empty. The
    // expected text is built from the current year.
    QCOMPARE(c.item(QStringLiteral("cbPT0133"))->text, dateDefault());
    QVERIFY(c.item(QStringLiteral("cbPT0119"))->checked);
    for (const char *n : {"cbPT0100", "cbPT0102", "cbPT0131"})
        QVERIFY(!c.item(n)->checked);
    QVERIFY(!c.isMarked(QStringLiteral("phlebothrombosisTab")));
    // With nothing left on the tab, the output is again the code lines alone, without a leftover
    // line break.
    QCOMPARE(c.output(), kCeap);
}

void TestDiagnosisModel::outputFollowsTheCeapText()
{
    Composer c(QStringLiteral("Dxt: C1\r\nSin: C2"));
    QCOMPARE(c.output(), QStringLiteral("Dxt: C E A P.\r\nSin: C E A P.")); // until the first rebuild
    c.rebuild();
    QCOMPARE(c.output(), QStringLiteral("Dxt: C1\r\nSin: C2"));

    // The main window's lines change: the output ends with them at once, once a change.
    QSignalSpy outputs(&c, &Composer::outputChanged);
    c.setCeapText(QStringLiteral("Dxt: C3\r\nSin: C4"));
    QCOMPARE(c.output(), QStringLiteral("Dxt: C3\r\nSin: C4"));
    // Setting the same text again sends no signal, which is why the spy still counts one.
    c.setCeapText(QStringLiteral("Dxt: C3\r\nSin: C4"));
    QCOMPARE(outputs.size(), 1);

    // Amid changes made together, the text is built once at their end, with both.
    c.changeTogether([&c] {
        c.setCeapText(QStringLiteral("Dxt: C5\r\nSin: C6"));
        c.setChecked(QStringLiteral("cbVD0001"), true);
        QCOMPARE(c.output(), QStringLiteral("Dxt: C3\r\nSin: C4"));
    });
    QCOMPARE(outputs.size(), 2);
    QCOMPARE(c.output(), QStringLiteral("Варикозная болезнь.\r\nDxt: C5\r\nSin: C6"));
}

void TestDiagnosisModel::stageTooltipsAreMultiLine()
{
    for (const auto &p : DiagnosisCatalogue::panels()) {
        for (const auto &i : p.items) {
            if (i.name == QStringLiteral("cbTP0106")) {
                // The hint is compared in the form in which it is shown, split at its line breaks.
                // The second and third of the four lines must keep the blank at their end.
                const QStringList lines = DiagnosisCatalogue::shownHint(i.hint).split(u'\n');
                QCOMPARE(lines.size(), 4);
                QVERIFY(lines.at(1).endsWith(u' '));
                QVERIFY(lines.at(2).endsWith(u' '));
            }
        }
    }
}

// These rows guard exact wording, since a changed phrase would go straight into the record. A
// keyword may carry the name of the parent after a tilde, as cbTP0300 does with cbTP0111.
void TestDiagnosisModel::catalogueTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // "caption", "keyword" (the phrase and parent) or "hint"
    QTest::addColumn<QString>("text");
    QTest::newRow("right leg phrase") << "cbVD0601" << "keyword"
                                      << "Распространенный варикоз правой нижней конечности с рефлюксом по";
    QTest::newRow("left leg phrase") << "cbVD0901" << "keyword"
                                     << "Распространенный варикоз левой нижней конечности с рефлюксом по";
    QTest::newRow("subsiding phase phrase") << "cbTP0105" << "keyword" << "Стихающий тромбофлебит";
    QTest::newRow("thrombus passing into the femoral vein")
        << "cbTP0300" << "keyword" << "Тромб из БПВ переходит на бедренную вену~cbTP0111";
    QTest::newRow("segmental caption") << "cbVD0401" << "caption" << "Внутрикожный и сегментарный варикоз без рефлюксов.";
    QTest::newRow("perforator caption") << "cbVD0608" << "caption" << "с рефлюксом по перфорантным венам";
    QTest::newRow("degree 2 hint")
        << "cbVD1004" << "hint"
        << "Стойкий отек, гипер- или гипопигментация, липодерматосклероз (фибредема), дерматит, экзема.";
    QTest::newRow("thrombophlebitis date") << "cbTP0120" << "caption" << dateDefault();
    QTest::newRow("phlebothrombosis date") << "cbPT0133" << "caption" << dateDefault();
    QTest::newRow("ulcer onset") << "cbVU0214" << "caption"
                                 << QStringLiteral("(существует с //%1)").arg(QDate::currentDate().year());
    QTest::newRow("thrombosis before the post-thrombotic disease")
        << "cbPS0105" << "caption" << QStringLiteral("после тромбоза от //%1").arg(QDate::currentDate().year());
    QTest::newRow("intervention before the recurrence") << "cbRC0210" << "caption" << dateDefault();
    QTest::newRow("degree 2 hint, post-thrombotic tab as the varicose veins tab")
        << "cbPS0304" << "hint"
        << "Стойкий отек, гипер- или гипопигментация, липодерматосклероз (фибредема), дерматит, экзема.";
}

// The texts that go into the record or are shown beside the items, as the doctor should read them.
void TestDiagnosisModel::catalogueTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, text);
    // The item is looked up by name over all panels. The check after the loops must stay ahead of
    // the comparison, which reads through the pointer.
    const DiagnosisCatalogue::Item *found = nullptr;
    for (const auto &p : DiagnosisCatalogue::panels())
        for (const auto &i : p.items)
            if (i.name == name)
                found = &i;
    QVERIFY(found);
    QCOMPARE(field == "caption" ? found->caption : field == "keyword" ? found->keyword : found->hint, text);
    // For a line edit the caption is also the starting text, so a composer just made has to show
    // it. Such a row tests the catalogue and the composer together.
    if (found->kind == DiagnosisCatalogue::Kind::LineEdit) { // an edit starts with its caption
        Composer c(kCeap);
        QCOMPARE(c.item(name)->text, text);
    }
}

// Every panel's items are named for their tab, once each; parents are check boxes of the same
// panel; each panel is shown by a tab of its own, which the tabs' table names it for, and names
// template files no other panel's mask takes.
void TestDiagnosisModel::catalogueNamesAndLinks()
{
    // The tab names, their panels and the panel names are collected in catalogue order, so that
    // the lists can be compared as a whole at the end.
    QStringList panelNames, tabNames, tabPanels;
    for (const auto &t : DiagnosisCatalogue::tabs()) {
        tabNames << t.name;
        tabPanels << t.panel;
    }
    for (const auto &p : DiagnosisCatalogue::panels()) {
        QVERIFY2(QRegularExpression(QStringLiteral("^pn[A-Z]{2}$")).match(p.name).hasMatch(), qPrintable(p.name));
        QVERIFY2(!panelNames.contains(p.name), qPrintable(p.name));
        QVERIFY2(tabNames.contains(p.tabName), qPrintable(p.tabName));
        QCOMPARE(Diagnosis::panelNameOfTab(p.tabName), p.name);
        QCOMPARE(p.tabCaption, DiagnosisCatalogue::tabs().at(tabNames.indexOf(p.tabName)).caption);
        panelNames << p.name;
        // The two letters after "pn" become part of the item pattern: for pnVD it is ^cbVD\d{4}$,
        // so cbVD0001 passes and cbTP0101 does not.
        const QRegularExpression itemName(QStringLiteral("^cb%1\\d{4}$").arg(p.name.mid(2)));
        QStringList names;
        for (const auto &i : p.items) {
            QVERIFY2(itemName.match(i.name).hasMatch(), qPrintable(i.name));
            QVERIFY2(!names.contains(i.name), qPrintable(i.name));
            names << i.name;
        }
        for (const auto &i : p.items) {
            if (!i.hasParent())
                continue;
            // The search covers the whole panel, so a parent may stand after its child in the
            // list. A line edit cannot be a parent, as it has no tick to open its children with.
            const auto parent = std::find_if(p.items.begin(), p.items.end(),
                                             [&i](const DiagnosisCatalogue::Item &o) { return o.name == i.parentName(); });
            QVERIFY2(parent != p.items.end() && parent->kind == DiagnosisCatalogue::Kind::CheckBox, qPrintable(i.name));
        }
    }
    // the tabs' table names each tab's panel as the panel itself does, in the same order
    QCOMPARE(tabPanels, panelNames);
    // No panel name may begin with the name of another. The pairs are tried in both directions,
    // and a name is not held against itself.
    for (const QString &a : panelNames)
        for (const QString &b : panelNames)
            QVERIFY(a == b || !b.startsWith(a));
}

// The items of the new tabs start in the state the rules give them: ticking and unticking a head
// item (whose clicks run the rules over its panel) leaves every item as it was.
void TestDiagnosisModel::newTabsStartAsTheirRulesLeaveThem()
{
    for (const char *panelName : {"pnVU", "pnPI", "pnRC", "pnPS"}) {
        Composer c(kCeap);
        // The items are copied by value before any click, so the list keeps the start states while
        // the composer changes its own.
        const QList<Diagnosis::Item> start = c.panel(panelName)->items;
        // The first check box whose name ends in 01 serves as the head. A panel without one fails
        // at the check below, before the iterator is used.
        const auto head = std::find_if(start.begin(), start.end(), [](const Diagnosis::Item &i) {
            return i.kind == Diagnosis::Kind::CheckBox && i.name.endsWith(QStringLiteral("01"));
        });
        QVERIFY(head != start.end());
        c.click(head->name);
        c.click(head->name);
        for (const Diagnosis::Item &i : start) {
            // Only the enabled and checked flags are compared, item by item against the copy. An
            // item whose start state contradicts the rules shows up here by name.
            QVERIFY2(c.item(i.name)->enabled == i.enabled, qPrintable(i.name));
            QVERIFY2(c.item(i.name)->checked == i.checked, qPrintable(i.name));
        }
    }
}

// The model is tested without widgets, so a core application is enough for this main.
QTEST_GUILESS_MAIN(TestDiagnosisModel)
#include "tst_composer.moc"
