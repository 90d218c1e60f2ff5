// The catalogue of the tab "Венозная язва": the venous trophic ulcer, the disease it stems from and
// what complicates it.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
#define T QStringLiteral

// Exclusive groups.
constexpr int kUnderlyingDisease = 1;
constexpr int kOpenOrHealed = 2;
constexpr int kFirstOrRecurrent = 3;
constexpr int kSite = 4;
constexpr int kLeg = 5;
// List keys: the ulcer's state words share one bracket; its complications are joined by commas.
constexpr int kStateBracket = 1;
constexpr int kComplications = 2;
} // namespace

Panel venousUlcerPanel()
{
    Panel p = addingPanel(T("pnVU"), T("venousUlcerTab"), T("Венозная язва"));
    p.headings = {{T("заболевание, вызвавшее язву:"), 8, 5},
                  {T("состояние:"), 32, 112},  {T("локализация:"), 212, 112}, {T("нога:"), 420, 112},
                  {T("размер:"), 530, 112},    {T("давность:"), 672, 112}};
    p.items = {
        // Group 01, the disease behind the ulcer, by the etiology of CEAP 2020 (Ep primary varicose
        // disease, Es post-thrombotic, Ec congenital angiodysplasia) as the varicose veins guideline
        // (2024, classification) and the chronic venous disease guidelines name them.
        checkBox("cbVU0102", 32, 22, T("варикозная болезнь"), T("Варикозная болезнь нижних конечностей"),
                 kUnderlyingDisease, 0, true, T("Первичная этиология (CEAP: Ep).~МКБ-10: I83.0, с воспалением I83.2")),
        checkBox("cbVU0103", 32, 39, T("посттромботическая болезнь"), T("Посттромботическая болезнь нижних конечностей"),
                 kUnderlyingDisease, 0, true, T("Вторичная этиология (CEAP: Es).~МКБ-10: I87.0")),
        checkBox("cbVU0104", 32, 56, T("венозная ангиодисплазия"), T("Венозная ангиодисплазия нижних конечностей"),
                 kUnderlyingDisease, 0, true, T("Врождённая этиология (CEAP: Ec).~МКБ-10: Q27.8")),

        // Group 02, the ulcer: open (C6), open again after healing (C6r) or healed (C5) by CEAP 2020;
        // its usual sites in the gaiter area, its size and how long it has existed, as the varicose
        // veins guideline (2024, section on venous trophic ulcers) asks them to be described.
        head(checkBox("cbVU0201", 8, 90, T("Венозная трофическая язва"), T("Венозная трофическая язва"), 0, 0, true,
                      T("Венозная трофическая язва: дефект кожи, не заживающий более 6 недель.~"
                        "МКБ-10: при варикозной болезни I83.0, с воспалением I83.2; при посттромботической I87.0"))),
        checkBox("cbVU0202", 32, 129, T("открытая (C6)"), T(" (открытая)"), kOpenOrHealed, kStateBracket, false),
        checkBox("cbVU0203", 32, 146, T("зажившая (C5)"), T(" (зажившая)"), kOpenOrHealed, kStateBracket, false),
        checkBox("cbVU0204", 32, 169, T("впервые возникшая"), T(" (впервые возникшая)"), kFirstOrRecurrent, kStateBracket,
                 false),
        checkBox("cbVU0205", 32, 186, T("рецидивная (C6r)"), T(" (рецидивная)"), kFirstOrRecurrent, kStateBracket, false,
                 T("Язва, открывшаяся вновь после заживления (CEAP 2020: C6r)")),
        checkBox("cbVU0206", 212, 129, T("медиальная лодыжка"), T(" в области медиальной лодыжки"), kSite, 0, false),
        checkBox("cbVU0207", 212, 146, T("латеральная лодыжка"), T(" в области латеральной лодыжки"), kSite, 0, false),
        checkBox("cbVU0208", 212, 163, T("нижняя треть голени"), T(" в нижней трети голени"), kSite, 0, false),
        checkBox("cbVU0209", 212, 180, T("средняя треть голени"), T(" в средней трети голени"), kSite, 0, false),
        checkBox("cbVU0210", 212, 197, T("по окружности голени"), T(" по всей окружности голени"), kSite, 0, false),
        checkBox("cbVU0211", 420, 129, T("правая нога"), T(" правой нижней конечности"), kLeg, 0, false),
        checkBox("cbVU0212", 420, 146, T("левая нога"), T(" левой нижней конечности"), kLeg, 0, false),
        lineEdit("cbVU0213", 530, 128, 120, T("размером  см"), false, T("Размер язвы, см")),
        lineEdit("cbVU0214", 672, 128, 170, withCurrentYear(T("(существует с //%1)")), false, T("Дата появления язвы")),

        // Group 03, what complicates the ulcer: the inflammation around it (cellulitis at its edges,
        // venous eczema, as the "inflammation" item of the VCSS reads them) and its infection, which
        // the guideline's section on ulcers treats apart. Inflammation makes the code I83.2.
        head(checkBox("cbVU0301", 8, 229, T("Осложнения язвы:"), T("Язва осложнена"))),
        checkBox("cbVU0302", 32, 248, T("перифокальный целлюлит"), T(" перифокальным целлюлитом"), 0, kComplications, false),
        checkBox("cbVU0303", 32, 265, T("венозная экзема вокруг язвы"), T(" венозной экземой"), 0, kComplications, false),
        checkBox("cbVU0304", 32, 282, T("инфицирование язвы"), T(" инфицированием"), 0, kComplications, false),
    };
    return p;
}

#undef T

} // namespace DiagnosisCatalogue::Parts
