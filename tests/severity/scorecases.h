/*
 * Supplies the rows that drive a score test: named options to click one after another, a locale,
 * and the text that must come out. The options carry names of the form group.option, and
 * addScoreCases must run inside a _data function, before the test fetches its row. Rows are
 * independent of each other, so a click sequence starts from the state in which nothing has been
 * clicked, and the order within it matters where one option pushes out another.
 */
#pragma once
// Click sequences on the severity window and the score line they must give, shared by the tests
// of the scoring rules and of the real window. Column "clicks": option names clicked in order;
// "locale": the regional settings of the decimal separator; "line": the expected score line.

#include <QLocale>
#include <QStringList>
#include <QtTest>

// The options ending in .3 from ten groups, each worth 3 points, which gives the severity of 30 in
// the row "maximum". Tests of clearing also use the list to move these groups off their first
// option.
inline QStringList allTopScores()
{
    return {QStringLiteral("pain.3"),  QStringLiteral("varicoseVeins.3"),  QStringLiteral("oedema.3"),
            QStringLiteral("pigmentation.3"), QStringLiteral("inflammation.3"), QStringLiteral("induration.3"),
            QStringLiteral("activeUlcers.3"), QStringLiteral("compression.3"), QStringLiteral("ulcerSize.3"),
            QStringLiteral("ulcerDuration.3")};
}

inline void addScoreCases()
{
    // The tests fetch the columns by these names and exact types. A new column needs a value in
    // each row below, in the same position.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");

    // Whole results print no separator, so the choice between these two locales shows only in rows
    // that end on a half.
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale c = QLocale::c();

    // An empty click list leaves the sheet as it was created, so this row pins the starting state:
    // four zeros, not blanks.
    QTest::newRow("nothing ticked") << QStringList() << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");
    // Severity is 2 + 3 + 1 = 6, reflux 0.5 + 1 + 0.5 = 2, obstruction 2 + 2 = 4 and disability 1.
    // The two halves add up to a whole, which must print as 2 and not as 2,0.
    QTest::newRow("mixed, whole reflux without decimals")
        << QStringList{QStringLiteral("pain.2"), QStringLiteral("varicoseVeins.3"), QStringLiteral("oedema.1"),
                       QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("reflux.greatSaphenousVein"), QStringLiteral("reflux.thighPerforators"),
                       QStringLiteral("obstruction.commonFemoralVein"), QStringLiteral("obstruction.poplitealVein"), QStringLiteral("disability.1")}
        << ru << QStringLiteral("Тяжесть: 6, Рефлюкс: 2, Обструкция: 4, Нетрудоспособность: 1.");
    // 0.5 + 1 = 1.5. The comma inside the number comes from the locale, the one after it belongs
    // to the line.
    QTest::newRow("one and a half, Russian comma")
        << QStringList{QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("reflux.singleCalfMuscleVein")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1,5, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("one and a half, point separator")
        << QStringList{QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("reflux.singleCalfMuscleVein")} << c
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1.5, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("both halves make a whole")
        << QStringList{QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("reflux.thighPerforators")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1, Обструкция: 0, Нетрудоспособность: 0.");
    // Only the separator is taken from the Arabic locale. The digits around it are literal, so the
    // row fails if the number is formatted with the locale's own digits.
    QTest::newRow("digits stay Latin under any locale")
        << QStringList{QStringLiteral("reflux.thighPerforators"), QStringLiteral("disability.3")} << QLocale(QLocale::Arabic, QLocale::Egypt)
        << (QStringLiteral("Тяжесть: 0, Рефлюкс: 0") + QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint()
            + QStringLiteral("5, Обструкция: 0, Нетрудоспособность: 3."));
    // The two calf muscle vein options exclude each other although they are check boxes: 2
    // replaces 1 instead of making 3. The row after this one checks the other direction, where 1
    // replaces 2.
    QTest::newRow("multiple calf veins replace the single")
        << QStringList{QStringLiteral("reflux.singleCalfMuscleVein"), QStringLiteral("reflux.calfMuscleVeins")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 2, Обструкция: 0, Нетрудоспособность: 0.");
    QTest::newRow("single calf vein replaces the multiple")
        << QStringList{QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("reflux.singleCalfMuscleVein")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 1, Обструкция: 0, Нетрудоспособность: 0.");
    // Excluding each other does not mean that one must stay on: the second click unticks the
    // option, and the 2 points left are those of reflux.poplitealVein.
    QTest::newRow("calf vein unticked freely")
        << QStringList{QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("reflux.poplitealVein")} << ru
        << QStringLiteral("Тяжесть: 0, Рефлюкс: 2, Обструкция: 0, Нетрудоспособность: 0.");
    // pain goes from 1 to 3 and stays at 3 on the repeated click, while disability goes from 2
    // back to 0.
    QTest::newRow("last option of a group counts, a second click keeps it")
        << QStringList{QStringLiteral("pain.1"), QStringLiteral("pain.3"), QStringLiteral("pain.3"),
                       QStringLiteral("disability.2"), QStringLiteral("disability.0")} << ru
        << QStringLiteral("Тяжесть: 3, Рефлюкс: 0, Обструкция: 0, Нетрудоспособность: 0.");
    // Reflux is 8 from the first eight options, then 1 for the single calf vein, which the
    // multiple ones replace with 2, giving 10. Obstruction is 1 + 2 + 1 + 2 + 1 + 1 + 1 = 9.
    QTest::newRow("maximum")
        << (allTopScores()
            + QStringList{QStringLiteral("reflux.smallSaphenousVein"), QStringLiteral("reflux.greatSaphenousVein"), QStringLiteral("reflux.thighPerforators"),
                          QStringLiteral("reflux.calfPerforators"), QStringLiteral("reflux.commonFemoralVein"), QStringLiteral("reflux.femoralVein"),
                          QStringLiteral("reflux.deepFemoralVein"), QStringLiteral("reflux.poplitealVein"), QStringLiteral("reflux.singleCalfMuscleVein"),
                          QStringLiteral("reflux.calfMuscleVeins"), QStringLiteral("obstruction.greatSaphenousVein"), QStringLiteral("obstruction.commonFemoralVein"),
                          QStringLiteral("obstruction.femoralVein"), QStringLiteral("obstruction.poplitealVein"), QStringLiteral("obstruction.calfMuscleVeins"),
                          QStringLiteral("obstruction.iliacVein"), QStringLiteral("obstruction.inferiorVenaCava"), QStringLiteral("disability.3")})
        << ru << QStringLiteral("Тяжесть: 30, Рефлюкс: 10, Обструкция: 9, Нетрудоспособность: 3.");
}
