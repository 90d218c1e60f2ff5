// The catalogue of the tab "ПТБ/ ПТС": post-thrombotic disease of a leg, its severity and the
// degree of chronic venous insufficiency it causes.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
#define T QStringLiteral

// Exclusive groups.
constexpr int kLeg = 1;
constexpr int kForm = 2;
constexpr int kVillaltaGrade = 3;
constexpr int kDegree = 4;
// List key: the deep-vein segments share one bracket, as on "Флеботромбоз".
constexpr int kSegments = 101;

const QString kVillalta = QStringLiteral(
    "Шкала Villalta: пять симптомов (боль, судороги, тяжесть, парестезии, зуд) и шесть признаков~"
    "(претибиальный отёк, индурация кожи, гиперпигментация, покраснение, венозная эктазия,~"
    "боль при сжатии икры), каждый от 0 до 3 баллов. Менее 5 баллов: ПТБ нет.");
} // namespace

Panel postThromboticPanel()
{
    Panel p = addingPanel(T("pnPS"), T("postThromboticTab"), T("ПТБ/ ПТС"));
    p.headings = {{T("нога:"), 32, 25},          {T("перенесённый тромбоз:"), 130, 25},
                  {T("поражённые сегменты:"), 330, 25}, {T("форма:"), 560, 25},
                  {T("осложнения:"), 720, 25}};
    p.items = {
        // Group 01, the disease: the leg, the deep-vein thrombosis it follows (its date and the
        // segments, in the words of "Флеботромбоз"), the form by what the duplex scan shows in the
        // veins (recanalised with reflux, occluded, or both: CEAP 2020 Pr, Po, Pr,o) and an ulcer or
        // inflammation with it, which the coding by I87.0 covers; after the post-thrombotic disease
        // chapter of the chronic venous disease guidelines.
        head(checkBox("cbPS0101", 8, 6, T("Посттромботическая болезнь"), T("Посттромботическая болезнь"), 0, 0, true,
                      T("Посттромботическая болезнь (синдром): вторичная хроническая венозная недостаточность~"
                        "после тромбоза глубоких вен (CEAP: Es). МКБ-10: I87.0"))),
        checkBox("cbPS0102", 32, 42, T("правая нога"), T(" правой нижней конечности"), kLeg, 0, false),
        checkBox("cbPS0103", 32, 59, T("левая нога"), T(" левой нижней конечности"), kLeg, 0, false),
        checkBox("cbPS0104", 32, 76, T("обе ноги"), T(" обеих нижних конечностей"), kLeg, 0, false),
        lineEdit("cbPS0105", 130, 40, 185, withCurrentYear(T("после тромбоза от //%1")), false,
                 T("Дата тромбоза глубоких вен")),
        checkBox("cbPS0106", 330, 42, T("(наружная подвздошная вена"), T(" (наружная подвздошная вена)"), 0, kSegments, false),
        checkBox("cbPS0107", 330, 59, T("общая бедренная вена"), T(" (общая бедренная вена)"), 0, kSegments, false),
        checkBox("cbPS0108", 330, 76, T("глубокая вена бедра"), T(" (глубокая вена бедра)"), 0, kSegments, false),
        checkBox("cbPS0109", 330, 93, T("бедренная вена"), T(" (бедренная вена)"), 0, kSegments, false),
        checkBox("cbPS0110", 330, 110, T("подколенная вена"), T(" (подколенная вена)"), 0, kSegments, false),
        checkBox("cbPS0111", 330, 127, T("глубокие вены голени)"), T(" (глубокие вены голени)"), 0, kSegments, false),
        checkBox("cbPS0112", 560, 42, T("реканализованная"), T(", реканализованная форма"), kForm, 0, false,
                 T("Просвет вен восстановлен, клапаны разрушены: преобладает рефлюкс (CEAP: Pr)")),
        checkBox("cbPS0113", 560, 59, T("окклюзионная"), T(", окклюзионная форма"), kForm, 0, false,
                 T("Вены остаются непроходимыми: преобладает обструкция (CEAP: Po)")),
        checkBox("cbPS0114", 560, 76, T("смешанная"), T(", смешанная форма"), kForm, 0, false,
                 T("Окклюзия одних сегментов и рефлюкс по реканализованным другим (CEAP: Pr,o)")),
        checkBox("cbPS0115", 720, 42, T("трофическая язва"), T(", с венозной трофической язвой"), 0, 0, false),
        checkBox("cbPS0116", 720, 59, T("воспаление"), T(", с воспалением мягких тканей"), 0, 0, false),

        // Group 02, the severity by the Villalta scale, which the guidelines use to diagnose and grade
        // post-thrombotic disease: 5 to 9 points mild, 10 to 14 moderate, 15 or more or an ulcer
        // severe.
        head(checkBox("cbPS0201", 8, 160, T("Тяжесть по шкале Villalta"), T("Тяжесть по шкале Villalta"), 0, 0, true,
                      kVillalta)),
        lineEdit("cbPS0202", 32, 180, 90, T(" баллов"), false, T("Сумма баллов по шкале Villalta")),
        checkBox("cbPS0203", 140, 182, T("лёгкая (5–9 баллов)"), T(", лёгкая степень"), kVillaltaGrade, 0, false),
        checkBox("cbPS0204", 140, 199, T("средняя (10–14 баллов)"), T(", средняя степень"), kVillaltaGrade, 0, false),
        checkBox("cbPS0205", 140, 216, T("тяжёлая (15 баллов и более или язва)"), T(", тяжёлая степень"), kVillaltaGrade, 0,
                 false),

        // Group 03, the degree of chronic venous insufficiency on the domestic scale of 0 to 3, worded
        // as on "Варикоз вен НК".
        head(checkBox("cbPS0301", 8, 250, T("Хроническая венозная недостаточность"), T("Хроническая венозная недостаточность"))),
        checkBox("cbPS0302", 32, 270, T("0 степени"), T(" 0 степени"), kDegree, 0, false, degreeHint(0)),
        checkBox("cbPS0303", 122, 270, T("1 степени"), T(" 1 степени"), kDegree, 0, false, degreeHint(1)),
        checkBox("cbPS0304", 212, 270, T("2 степени"), T(" 2 степени"), kDegree, 0, false, degreeHint(2)),
        checkBox("cbPS0305", 302, 270, T("3 степени"), T(" 3 степени"), kDegree, 0, false, degreeHint(3)),
    };
    return p;
}

#undef T

} // namespace DiagnosisCatalogue::Parts
