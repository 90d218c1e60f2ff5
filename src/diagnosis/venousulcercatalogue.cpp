// The catalogue of the tab "Венозная язва": the venous trophic ulcer, the disease it stems from and
// what complicates it.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
using namespace Qt::StringLiterals;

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
    Panel p = addingPanel(u"pnVU"_s, u"venousUlcerTab"_s, u"Венозная язва"_s);
    p.headings = {{u"заболевание, вызвавшее язву:"_s, 8, 5},
                  {u"состояние:"_s, 32, 112},  {u"локализация:"_s, 212, 112}, {u"нога:"_s, 420, 112},
                  {u"размер:"_s, 530, 112},    {u"давность:"_s, 672, 112}};
    p.items = {
        // Group 01, the disease behind the ulcer, by the etiology of CEAP 2020 (Ep primary varicose
        // disease, Es post-thrombotic, Ec congenital angiodysplasia) as the varicose veins guideline
        // (2024, classification) and the chronic venous disease guidelines name them.
        checkBox("cbVU0102", 32, 22, u"варикозная болезнь"_s, u"Варикозная болезнь нижних конечностей"_s, {.exclusiveGroup = kUnderlyingDisease, .hint = u"Первичная этиология (CEAP: Ep).~МКБ-10: I83.0, с воспалением I83.2"_s}),
        checkBox("cbVU0103", 32, 39, u"посттромботическая болезнь"_s, u"Посттромботическая болезнь нижних конечностей"_s, {.exclusiveGroup = kUnderlyingDisease, .hint = u"Вторичная этиология (CEAP: Es).~МКБ-10: I87.0"_s}),
        checkBox("cbVU0104", 32, 56, u"венозная ангиодисплазия"_s, u"Венозная ангиодисплазия нижних конечностей"_s, {.exclusiveGroup = kUnderlyingDisease, .hint = u"Врождённая этиология (CEAP: Ec).~МКБ-10: Q27.8"_s}),

        // Group 02, the ulcer: open (C6), open again after healing (C6r) or healed (C5) by CEAP 2020;
        // its usual sites in the gaiter area, its size and how long it has existed, as the varicose
        // veins guideline (2024, section on venous trophic ulcers) asks them to be described.
        head(checkBox("cbVU0201", 8, 90, u"Венозная трофическая язва"_s, u"Венозная трофическая язва"_s, {.hint = u"Венозная трофическая язва: дефект кожи, не заживающий более 6 недель.~"
                        "МКБ-10: при варикозной болезни I83.0, с воспалением I83.2; при посттромботической I87.0"_s})),
        checkBox("cbVU0202", 32, 129, u"открытая (C6)"_s, u" (открытая)"_s, {.exclusiveGroup = kOpenOrHealed, .listKey = kStateBracket, .enabled = false}),
        checkBox("cbVU0203", 32, 146, u"зажившая (C5)"_s, u" (зажившая)"_s, {.exclusiveGroup = kOpenOrHealed, .listKey = kStateBracket, .enabled = false}),
        checkBox("cbVU0204", 32, 169, u"впервые возникшая"_s, u" (впервые возникшая)"_s, {.exclusiveGroup = kFirstOrRecurrent, .listKey = kStateBracket, .enabled = false}),
        checkBox("cbVU0205", 32, 186, u"рецидивная (C6r)"_s, u" (рецидивная)"_s, {.exclusiveGroup = kFirstOrRecurrent, .listKey = kStateBracket, .enabled = false, .hint = u"Язва, открывшаяся вновь после заживления (CEAP 2020: C6r)"_s}),
        checkBox("cbVU0206", 212, 129, u"медиальная лодыжка"_s, u" в области медиальной лодыжки"_s, {.exclusiveGroup = kSite, .enabled = false}),
        checkBox("cbVU0207", 212, 146, u"латеральная лодыжка"_s, u" в области латеральной лодыжки"_s, {.exclusiveGroup = kSite, .enabled = false}),
        checkBox("cbVU0208", 212, 163, u"нижняя треть голени"_s, u" в нижней трети голени"_s, {.exclusiveGroup = kSite, .enabled = false}),
        checkBox("cbVU0209", 212, 180, u"средняя треть голени"_s, u" в средней трети голени"_s, {.exclusiveGroup = kSite, .enabled = false}),
        checkBox("cbVU0210", 212, 197, u"по окружности голени"_s, u" по всей окружности голени"_s, {.exclusiveGroup = kSite, .enabled = false}),
        checkBox("cbVU0211", 420, 129, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbVU0212", 420, 146, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        lineEdit("cbVU0213", 530, 128, 120, u"размером  см"_s, u"Размер язвы, см"_s, {.enabled = false}),
        lineEdit("cbVU0214", 672, 128, 170, withCurrentYear(u"(существует с //%1)"_s), u"Дата появления язвы"_s, {.enabled = false}),

        // Group 03, what complicates the ulcer: the inflammation around it (cellulitis at its edges,
        // venous eczema, as the "inflammation" item of the VCSS reads them) and its infection, which
        // the guideline's section on ulcers treats apart. Inflammation makes the code I83.2.
        head(checkBox("cbVU0301", 8, 229, u"Осложнения язвы:"_s, u"Язва осложнена"_s)),
        checkBox("cbVU0302", 32, 248, u"перифокальный целлюлит"_s, u" перифокальным целлюлитом"_s, {.listKey = kComplications, .enabled = false}),
        checkBox("cbVU0303", 32, 265, u"венозная экзема вокруг язвы"_s, u" венозной экземой"_s, {.listKey = kComplications, .enabled = false}),
        checkBox("cbVU0304", 32, 282, u"инфицирование язвы"_s, u" инфицированием"_s, {.listKey = kComplications, .enabled = false}),
    };
    return p;
}


} // namespace DiagnosisCatalogue::Parts
