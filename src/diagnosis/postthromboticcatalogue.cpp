// The catalogue of the tab "ПТБ/ ПТС": post-thrombotic disease of a leg, its severity and the
// degree of chronic venous insufficiency it causes.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
using namespace Qt::StringLiterals;

// Exclusive groups.
constexpr int kLeg = 1;
constexpr int kForm = 2;
constexpr int kVillaltaGrade = 3;
constexpr int kDegree = 4;
// List key: the deep-vein segments share one bracket, as on "Флеботромбоз".
constexpr int kSegments = 101;
// The Villalta score's field, and the ulcer box that makes the grade severe whatever the score.
const QString kScore = QStringLiteral("cbPS0202");
const QString kUlcer = QStringLiteral("cbPS0115");

const QString kVillalta = QStringLiteral(
    "Шкала Villalta: пять симптомов (боль, судороги, тяжесть, парестезии, зуд) и шесть признаков~"
    "(претибиальный отёк, индурация кожи, гиперпигментация, покраснение, венозная эктазия,~"
    "боль при сжатии икры), каждый от 0 до 3 баллов. Менее 5 баллов: ПТБ нет.");
} // namespace

Panel postThromboticPanel()
{
    Panel p = addingPanel(u"pnPS"_s, u"postThromboticTab"_s, u"ПТБ/ ПТС"_s);
    p.headings = {{u"нога:"_s, 32, 25},          {u"перенесённый тромбоз:"_s, 130, 25},
                  {u"поражённые сегменты:"_s, 330, 25}, {u"форма:"_s, 560, 25},
                  {u"осложнения:"_s, 720, 25}};
    p.items = {
        // Group 01, the disease: the leg, the deep-vein thrombosis it follows (its date and the
        // segments, in the words of "Флеботромбоз"), the form by what the duplex scan shows in the
        // veins (recanalised with reflux, occluded, or both: CEAP 2020 Pr, Po, Pr,o) and an ulcer or
        // inflammation with it, which the coding by I87.0 covers; after the post-thrombotic disease
        // chapter of the chronic venous disease guidelines.
        head(checkBox("cbPS0101", 8, 6, u"Посттромботическая болезнь"_s, u"Посттромботическая болезнь"_s, {.hint = u"Посттромботическая болезнь (синдром): вторичная хроническая венозная недостаточность~"
                        "после тромбоза глубоких вен (CEAP: Es). МКБ-10: I87.0"_s})),
        checkBox("cbPS0102", 32, 42, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbPS0103", 32, 59, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbPS0104", 32, 76, u"обе ноги"_s, u" обеих нижних конечностей"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        lineEdit("cbPS0105", 130, 40, 185, withCurrentYear(u"после тромбоза от //%1"_s),
                 u"Дата тромбоза глубоких вен"_s, {.enabled = false}),
        checkBox("cbPS0106", 330, 42, u"(наружная подвздошная вена"_s, u" (наружная подвздошная вена)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0107", 330, 59, u"общая бедренная вена"_s, u" (общая бедренная вена)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0108", 330, 76, u"глубокая вена бедра"_s, u" (глубокая вена бедра)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0109", 330, 93, u"бедренная вена"_s, u" (бедренная вена)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0110", 330, 110, u"подколенная вена"_s, u" (подколенная вена)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0111", 330, 127, u"глубокие вены голени)"_s, u" (глубокие вены голени)"_s, {.listKey = kSegments, .enabled = false}),
        checkBox("cbPS0112", 560, 42, u"реканализованная"_s, u", реканализованная форма"_s, {.exclusiveGroup = kForm, .enabled = false, .hint = u"Просвет вен восстановлен, клапаны разрушены: преобладает рефлюкс (CEAP: Pr)"_s}),
        checkBox("cbPS0113", 560, 59, u"окклюзионная"_s, u", окклюзионная форма"_s, {.exclusiveGroup = kForm, .enabled = false, .hint = u"Вены остаются непроходимыми: преобладает обструкция (CEAP: Po)"_s}),
        checkBox("cbPS0114", 560, 76, u"смешанная"_s, u", смешанная форма"_s, {.exclusiveGroup = kForm, .enabled = false, .hint = u"Окклюзия одних сегментов и рефлюкс по реканализованным другим (CEAP: Pr,o)"_s}),
        checkBox("cbPS0115", 720, 42, u"трофическая язва"_s, u", с венозной трофической язвой"_s, {.enabled = false}),
        checkBox("cbPS0116", 720, 59, u"воспаление"_s, u", с воспалением мягких тканей"_s, {.enabled = false}),

        // Group 02, the severity by the Villalta scale, which the guidelines use to diagnose and grade
        // post-thrombotic disease: 5 to 9 points mild, 10 to 14 moderate, 15 or more or an ulcer
        // severe (the scale has 33 points at most; below 5 there is no post-thrombotic disease). The
        // grade is the one the score gives: the rules tick it from the score and the ulcer box.
        head(checkBox("cbPS0201", 8, 160, u"Тяжесть по шкале Villalta"_s, u"Тяжесть по шкале Villalta"_s, {.hint = kVillalta})),
        lineEdit("cbPS0202", 32, 180, 90, u" баллов"_s, u"Сумма баллов по шкале Villalta"_s, {.enabled = false}),
        checkBox("cbPS0203", 140, 182, u"лёгкая (5–9 баллов)"_s, u", лёгкая степень"_s,
                 {.exclusiveGroup = kVillaltaGrade, .enabled = false, .band = {kScore, 5, 9, {}}}),
        checkBox("cbPS0204", 140, 199, u"средняя (10–14 баллов)"_s, u", средняя степень"_s,
                 {.exclusiveGroup = kVillaltaGrade, .enabled = false, .band = {kScore, 10, 14, {}}}),
        checkBox("cbPS0205", 140, 216, u"тяжёлая (15 баллов и более или язва)"_s, u", тяжёлая степень"_s,
                 {.exclusiveGroup = kVillaltaGrade, .enabled = false, .band = {kScore, 15, 33, kUlcer}}),

        // Group 03, the degree of chronic venous insufficiency on the domestic scale of 0 to 3, worded
        // as on "Варикоз вен НК".
        head(checkBox("cbPS0301", 8, 250, u"Хроническая венозная недостаточность"_s, u"Хроническая венозная недостаточность"_s)),
        checkBox("cbPS0302", 32, 270, u"0 степени"_s, u" 0 степени"_s, {.exclusiveGroup = kDegree, .enabled = false, .hint = degreeHint(0)}),
        checkBox("cbPS0303", 122, 270, u"1 степени"_s, u" 1 степени"_s, {.exclusiveGroup = kDegree, .enabled = false, .hint = degreeHint(1)}),
        checkBox("cbPS0304", 212, 270, u"2 степени"_s, u" 2 степени"_s, {.exclusiveGroup = kDegree, .enabled = false, .hint = degreeHint(2)}),
        checkBox("cbPS0305", 302, 270, u"3 степени"_s, u" 3 степени"_s, {.exclusiveGroup = kDegree, .enabled = false, .hint = degreeHint(3)}),
    };
    return p;
}


} // namespace DiagnosisCatalogue::Parts
