/*
 * Fills the data table of a Qt Test function with complete cases, so that tests of different
 * layers can run the same ones. addRows() first declares five columns, then adds the rows, each
 * streamed in column order: panel, script, ICD-10 boxes, ICD-10 lines, sentences. It has to be
 * called from a `_data` function, where Qt Test accepts columns and rows. Item names and sentences
 * belong together: when an item is renumbered or its wording changes, the rows that use it must
 * follow. Being inline, the function can be included in several test sources without clashing
 * definitions.
 */
#pragma once
// Worked examples of the tabs "Венозная язва", "Постинъекционные осложнения", "Рецидив" and
// "ПТБ/ ПТС": what the doctor ticks and types, the ICD-10 boxes ticked, and the lines of the
// diagnosis that result, with the ICD-10 switch off (the sentences) and on (the ICD-10 lines first).
// The composer's model, its window and its template files are each checked against them.

#include <QStringList>
#include <QTest>

namespace WorkedExamples {

// Adds the columns "panel" (QString), "script" (QStringList: a name is a click on that item,
// "name=text" types the text into that field, in this order), "icd" (QStringList: the ICD-10 boxes
// ticked), "icdLines" and "lines" (QStringList), and a row for each example.
inline void addRows()
{
    // Values are bound to columns by position, while a test fetches them by column name. Four of
    // the five columns share one type, so two lists streamed in the wrong order pass the type
    // check and show up as wrong expected lines.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("icd");
    QTest::addColumn<QStringList>("icdLines");
    QTest::addColumn<QStringList>("lines");

    // Each ICD-10 line is written once because several rows can expect it: I87.0 serves one ulcer
    // row and the three post-thrombotic rows. These are exact texts, with the long dash and the
    // spaces around it.
    const QString i830 = QStringLiteral("I83.0 — Варикозное расширение вен нижних конечностей с язвой");
    // the "c" of "c язвой" is the Latin letter
    const QString i832 = QStringLiteral("I83.2 — Варикозное расширение вен нижних конечностей c язвой и воспалением");
    const QString i839 = QStringLiteral("I83.9 — Варикозное расширение вен нижних конечностей без язвы или воспаления");
    const QString i800 = QStringLiteral("I80.0 — Флебит и тромбофлебит поверхностных сосудов нижних конечностей");
    const QString i801 = QStringLiteral("I80.1 — Флебит и тромбофлебит бедренной вены");
    const QString i870 = QStringLiteral("I87.0 — Постфлебитический синдром");
    const QString i872 = QStringLiteral("I87.2 — Венозная недостаточность (хроническая) (периферическая)");

    // ---- "Венозная язва"
    QTest::newRow("ulcer: open and recurrent, varicose disease, size and onset")
        << "pnVU"
        << QStringList{"cbVU0102", "cbVU0201", "cbVU0202", "cbVU0205", "cbVU0206", "cbVU0211", "cbVU0213=размером 3 см",
                       "cbVU0214=(существует с 03.2024)"}
        << QStringList{"icd.I83.0"} << QStringList{i830}
        << QStringList{"Варикозная болезнь нижних конечностей.",
                       "Венозная трофическая язва (открытая, рецидивная) в области медиальной лодыжки правой нижней "
                       "конечности размером 3 см (существует с 03.2024)."};
    // Neighbouring literals without a comma between them are one expected line: the four literals
    // at the end of this row make three lines. A comma added or lost there changes the number of
    // lines. The two complications, 0302 and 0304, are joined by a comma in one sentence.
    QTest::newRow("ulcer: first, post-thrombotic, cellulitis and infection")
        << "pnVU"
        << QStringList{"cbVU0103", "cbVU0201", "cbVU0202", "cbVU0204", "cbVU0208", "cbVU0212", "cbVU0213=размером 6х4 см",
                       "cbVU0301", "cbVU0302", "cbVU0304"}
        << QStringList{"icd.I87.0"} << QStringList{i870}
        << QStringList{"Посттромботическая болезнь нижних конечностей.",
                       "Венозная трофическая язва (открытая, впервые возникшая) в нижней трети голени левой нижней "
                       "конечности размером 6х4 см.",
                       "Язва осложнена перифокальным целлюлитом, инфицированием."};
    // With an onset but no size, the bracket follows the leg directly, with a single space and no
    // gap left for the size. The state is "открытая" alone, since neither 0204 nor 0205 is ticked.
    QTest::newRow("ulcer: open with eczema around it, onset only")
        << "pnVU"
        << QStringList{"cbVU0102", "cbVU0201", "cbVU0202", "cbVU0207", "cbVU0211", "cbVU0214=(существует с 11.2025)",
                       "cbVU0301", "cbVU0303"}
        << QStringList{"icd.I83.2"} << QStringList{i832}
        << QStringList{"Варикозная болезнь нижних конечностей.",
                       "Венозная трофическая язва (открытая) в области латеральной лодыжки правой нижней конечности "
                       "(существует с 11.2025).",
                       "Язва осложнена венозной экземой."};
    // Nothing is typed and no item of the 03 block is ticked, so the ulcer sentence ends at the
    // leg and there is no third line about complications.
    QTest::newRow("ulcer: healed, angiodysplasia, round the leg")
        << "pnVU" << QStringList{"cbVU0104", "cbVU0201", "cbVU0203", "cbVU0210", "cbVU0212"}
        << QStringList{"icd.I87.2"} << QStringList{i872}
        << QStringList{"Венозная ангиодисплазия нижних конечностей.",
                       "Венозная трофическая язва (зажившая) по всей окружности голени левой нижней конечности."};

    // ---- "Постинъекционные осложнения"
    QTest::newRow("post-injection: thrombophlebitis of the leg's veins after injections")
        << "pnPI"
        << QStringList{"cbPI0101", "cbPI0102", "cbPI0106", "cbPI0110", "cbPI0112", "cbPI0115=от 05.03.2026"}
        << QStringList{"icd.I80.0"} << QStringList{i800}
        << QStringList{"Постинъекционный тромбофлебит подкожных вен голени правой нижней конечности после "
                       "внутривенных инъекций от 05.03.2026."};
    // Without a typed date (0115 in the row above) the sentence closes right after the cause, and
    // the full stop follows the last word without a space.
    QTest::newRow("post-injection: catheter-related thrombosis of the femoral vein")
        << "pnPI" << QStringList{"cbPI0101", "cbPI0104", "cbPI0109", "cbPI0111", "cbPI0114"}
        << QStringList{"icd.I80.1"} << QStringList{i801}
        << QStringList{"Катетер-ассоциированный тромбоз бедренной вены левой нижней конечности после катетеризации "
                       "вены."};
    // No item of the 01 block is ticked, so the diagnosis starts with the state after
    // sclerotherapy. The typed date ends that sentence, and the complications get a sentence of
    // their own.
    QTest::newRow("post-injection: complications of sclerotherapy")
        << "pnPI"
        << QStringList{"cbPI0201", "cbPI0202", "cbPI0205", "cbPI0207=от 10.01.2026", "cbPI0301", "cbPI0302",
                       "cbPI0305"}
        << QStringList{"icd.I80.0"} << QStringList{i800}
        << QStringList{"Состояние после склерооблитерации вен голени правой нижней конечности от 10.01.2026.",
                       "Осложнения склерооблитерации: гиперпигментация кожи по ходу вены, тромбофлебит склерозированной "
                       "вены."};
    // The complications sentence does not depend on the one about the state after sclerotherapy:
    // here the 02 block is empty, yet 0301, 0303 and 0304 still give their line after the
    // phlebitis.
    QTest::newRow("post-injection: phlebitis after infusions, and matting")
        << "pnPI"
        << QStringList{"cbPI0101", "cbPI0103", "cbPI0105", "cbPI0111", "cbPI0113", "cbPI0301", "cbPI0303", "cbPI0304"}
        << QStringList{"icd.I80.0"} << QStringList{i800}
        << QStringList{"Постинъекционный флебит вен тыла стопы левой нижней конечности после внутривенных инфузий.",
                       "Осложнения склерооблитерации: телеангиэктатический мэттинг, некроз кожи."};

    // ---- "Рецидив"
    QTest::newRow("recurrence: true recurrence after stripping, groin source")
        << "pnRC"
        << QStringList{"cbRC0101", "cbRC0102", "cbRC0106", "cbRC0201", "cbRC0202", "cbRC0207", "cbRC0210=от 2015",
                       "cbRC0301", "cbRC0302", "cbRC0308", "cbRC0401", "cbRC0403"}
        << QStringList{"icd.I83.9"} << QStringList{i839}
        << QStringList{"Рецидив варикозной болезни правой нижней конечности: истинный рецидив в зоне вмешательства.",
                       "Состояние после флебэктомии БПВ от 2015.",
                       "Источник рецидива: сафенофеморальное соустье, неоваскуляризация в зоне вмешательства.",
                       "Причина рецидива: техническая ошибка."};
    // On this tab the left leg (0105) comes before the right one (0106), the reverse of the two
    // tabs above, where the right leg has the lower number. Two trunks, 0207 and 0208, are listed
    // with a comma before the date. With the 04 block empty there is no line for the cause.
    QTest::newRow("recurrence: residual veins after laser ablation, recanalised trunk")
        << "pnRC"
        << QStringList{"cbRC0101", "cbRC0103", "cbRC0105", "cbRC0201", "cbRC0203", "cbRC0207", "cbRC0208",
                       "cbRC0210=от 03.2022", "cbRC0301", "cbRC0305", "cbRC0307"}
        << QStringList{"icd.I83.9"} << QStringList{i839}
        << QStringList{"Рецидив варикозной болезни левой нижней конечности: резидуальные варикозные вены.",
                       "Состояние после эндовазальной лазерной облитерации БПВ, МПВ от 03.2022.",
                       "Источник рецидива: реканализованный ствол подкожной вены, перфорантные вены голени."};
    // Two ICD-10 boxes give two lines, in the same order as the boxes. The two treatments 0204 and
    // 0205 are listed first, and what was treated, 0209, follows them once.
    QTest::newRow("recurrence: new varices on both legs, pelvic source")
        << "pnRC"
        << QStringList{"cbRC0101", "cbRC0104", "cbRC0107", "cbRC0201", "cbRC0204", "cbRC0205", "cbRC0209", "cbRC0301",
                       "cbRC0309", "cbRC0401", "cbRC0404"}
        << QStringList{"icd.I83.9", "icd.I87.2"} << QStringList{i839, i872}
        << QStringList{"Рецидив варикозной болезни обеих нижних конечностей: новые варикозные вены вне зоны "
                       "вмешательства.",
                       "Состояние после радиочастотной облитерации, склерооблитерации притоков.",
                       "Источник рецидива: вены малого таза.", "Причина рецидива: прогрессирование заболевания."};

    // ---- "ПТБ/ ПТС"
    QTest::newRow("post-thrombotic: recanalised, moderate by its Villalta score")
        << "pnPS"
        << QStringList{"cbPS0101", "cbPS0102", "cbPS0105=после тромбоза от 12.03.2023", "cbPS0107", "cbPS0109",
                       "cbPS0110", "cbPS0112", "cbPS0201", "cbPS0202=12 баллов", "cbPS0301", "cbPS0304"}
        << QStringList{"icd.I87.0"} << QStringList{i870}
        << QStringList{"Посттромботическая болезнь правой нижней конечности после тромбоза от 12.03.2023 (общая "
                       "бедренная вена, бедренная вена, подколенная вена), реканализованная форма.",
                       "Тяжесть по шкале Villalta 12 баллов, средняя степень.",
                       "Хроническая венозная недостаточность 2 степени."};
    // No item for the severity is ticked, only the score is typed, so "тяжёлая" has to come from
    // the number. On the Villalta scale 5 to 9 points are mild, 10 to 14 moderate and 15 or more
    // severe: 12 in the row above is moderate, 17 here severe. With no thrombosis date the bracket
    // with the veins follows the leg directly.
    QTest::newRow("post-thrombotic: occlusive, ulcer and inflammation, severe")
        << "pnPS"
        << QStringList{"cbPS0101", "cbPS0103", "cbPS0106", "cbPS0107", "cbPS0113", "cbPS0115", "cbPS0116", "cbPS0201",
                       "cbPS0202=17 баллов", "cbPS0301", "cbPS0305"}
        << QStringList{"icd.I87.0", "icd.I87.2"} << QStringList{i870, i872}
        << QStringList{"Посттромботическая болезнь левой нижней конечности (наружная подвздошная вена, общая бедренная "
                       "вена), окклюзионная форма, с венозной трофической язвой, с воспалением мягких тканей.",
                       "Тяжесть по шкале Villalta 17 баллов, тяжёлая степень.",
                       "Хроническая венозная недостаточность 3 степени."};
    // Seven points fall into the mild range of 5 to 9. The 03 block is empty, so the line about
    // chronic venous insufficiency is left out and the score line is the last.
    QTest::newRow("post-thrombotic: both legs, mixed, mild")
        << "pnPS"
        << QStringList{"cbPS0101", "cbPS0104", "cbPS0105=после тромбоза от 2019", "cbPS0110", "cbPS0111", "cbPS0114",
                       "cbPS0201", "cbPS0202=7 баллов"}
        << QStringList{"icd.I87.0"} << QStringList{i870}
        << QStringList{"Посттромботическая болезнь обеих нижних конечностей после тромбоза от 2019 (подколенная вена, "
                       "глубокие вены голени), смешанная форма.",
                       "Тяжесть по шкале Villalta 7 баллов, лёгкая степень."};
}

} // namespace WorkedExamples
