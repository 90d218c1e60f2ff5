/*
 * Fills a QtTest data table in which a row replays option clicks and holds the one line of text
 * they must produce. addScoreCases belongs in a test's _data function, the place where QtTest
 * takes columns and rows, and builds its largest row on allTopScores. The rows go from the
 * untouched state through half points, decimal separators, options that replace each other and
 * repeated clicks up to the highest totals.
 */
#pragma once
// Click sequences on the severity window and the score line they must give, shared by the tests
// of the scoring rules and of the real window. Column "clicks": option names clicked in order;
// "locale": the regional settings of the decimal separator; "line": the expected score line.

#include <QLocale>
#include <QStringList>
#include <QtTest>

// Ten radio buttons, numbered 4 to 40 in steps of 4, that together make the 30 points of "Тяжесть"
// in the row "maximum".
inline QStringList allTopScores()
{
    return {QStringLiteral("RadioButton4"),  QStringLiteral("RadioButton8"),  QStringLiteral("RadioButton12"),
            QStringLiteral("RadioButton16"), QStringLiteral("RadioButton20"), QStringLiteral("RadioButton24"),
            QStringLiteral("RadioButton28"), QStringLiteral("RadioButton32"), QStringLiteral("RadioButton36"),
            QStringLiteral("RadioButton40")};
}

inline void addScoreCases()
{
    // A test must fetch these columns by the same names and types, and a row must stream its
    // values in this order: QtTest checks the type of each value against its column.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");

    // Fixed locales keep the expected separator independent of the regional settings of the
    // machine that runs the tests.
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale c = QLocale::c();

    QTest::newRow("nothing ticked") << QStringList() << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("mixed, whole reflux without decimals")
        << QStringList{QStringLiteral("RadioButton3"), QStringLiteral("RadioButton8"), QStringLiteral("RadioButton10"),
                       QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"), QStringLiteral("CheckBox4"),
                       QStringLiteral("CheckBox14"), QStringLiteral("CheckBox16"), QStringLiteral("RadioButton42")}
        << ru << QStringLiteral("Тяжесть: 6, Рефлюкс: 2, Обструкция: 4, Нетрудоспособность: 1.");
    // CheckBox1 gives 0.5 and CheckBox9 gives 1. The next row repeats the clicks with the C
    // locale, so only the separator may differ.
    QTest::newRow("one and a half, Russian comma")
        << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox9")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1,5, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("one and a half, point separator")
        << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox9")} << c
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1.5, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("both halves make a whole")
        << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox4")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1, Обструкция: 0, Нетрудоспособность: 0.");
    // The separator is asked of QLocale, as it depends on Qt's locale data, while the digits 0 and
    // 5 are written out: a number formatted wholly by this locale could bring other digits and
    // fail.
    QTest::newRow("digits stay Latin under any locale")
        << QStringList{QStringLiteral("CheckBox4"), QStringLiteral("RadioButton44")} << QLocale(QLocale::Arabic, QLocale::Egypt)
        << (QStringLiteral("Тяжесть: 0, Рефлюкс: 0") + QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint()
            + QStringLiteral("5, Обструкция: 0, Нетрудоспособность: 3."));
    // The later click wins: CheckBox8 counts 2 and CheckBox9's 1 is dropped, so the sum is 2 and
    // not 3. The next row clicks in the reverse order and ends at 1.
    QTest::newRow("multiple calf veins replace the single")
        << QStringList{QStringLiteral("CheckBox9"), QStringLiteral("CheckBox8")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 2, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("single calf vein replaces the multiple")
        << QStringList{QStringLiteral("CheckBox8"), QStringLiteral("CheckBox9")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1, Обструкция: 0, Нетрудоспособность: 0.");
    // The second click on CheckBox8 takes its 2 points away again, so the 2 expected here comes
    // from CheckBox7 alone.
    QTest::newRow("calf vein unticked freely")
        << QStringList{QStringLiteral("CheckBox8"), QStringLiteral("CheckBox8"), QStringLiteral("CheckBox7")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 2, Обструкция: 0, Нетрудоспособность: 0.");
    // Unlike a check box, a radio button clicked twice stays on. RadioButton41 brings the last
    // number back to 0 after RadioButton43.
    QTest::newRow("last option of a group counts, a second click keeps it")
        << QStringList{QStringLiteral("RadioButton2"), QStringLiteral("RadioButton4"), QStringLiteral("RadioButton4"),
                       QStringLiteral("RadioButton43"), QStringLiteral("RadioButton41")} << ru
        << QStringLiteral("Тяжесть: 3, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");
    // CheckBox9 is clicked before CheckBox8 and replaced by it, so the reflux total of 10 holds
    // only one of the two.
    QTest::newRow("maximum")
        << (allTopScores()
            + QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"), QStringLiteral("CheckBox4"),
                          QStringLiteral("CheckBox3"), QStringLiteral("CheckBox5"), QStringLiteral("CheckBox6"),
                          QStringLiteral("CheckBox10"), QStringLiteral("CheckBox7"), QStringLiteral("CheckBox9"),
                          QStringLiteral("CheckBox8"), QStringLiteral("CheckBox11"), QStringLiteral("CheckBox14"),
                          QStringLiteral("CheckBox15"), QStringLiteral("CheckBox16"), QStringLiteral("CheckBox17"),
                          QStringLiteral("CheckBox18"), QStringLiteral("CheckBox13"), QStringLiteral("RadioButton44")})
        << ru << QStringLiteral("Тяжесть: 30, Рефлюкс: 10, Обструкция: 9, Нетрудоспособность: 3.");
}
