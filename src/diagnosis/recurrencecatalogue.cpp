// The catalogue of the tab "Рецидив": varicose veins that are present again after an intervention,
// the intervention, the source of the recurrence and its cause.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
using namespace Qt::StringLiterals;

// Exclusive groups.
constexpr int kLeg = 1;
constexpr int kKind = 2;
// List keys: the interventions, the veins treated, the sources and the causes are each joined by
// commas.
constexpr int kInterventions = 3;
constexpr int kTreatedVeins = 4;
constexpr int kSources = 5;
constexpr int kCauses = 6;
} // namespace

Panel recurrencePanel()
{
    Panel p = addingPanel(u"pnRC"_s, u"recurrenceTab"_s, u"Рецидив"_s);
    p.headings = {{u"нога:"_s, 32, 25}, {u"варикозные вены после вмешательства:"_s, 150, 25},
                  {u"вмешательство:"_s, 32, 125}, {u"на венах:"_s, 330, 125}, {u"дата:"_s, 440, 125}};
    p.items = {
        // Group 01, the recurrence (CEAP 2020: C2r) and its kind after PREVAIT, the presence of varices
        // after operative treatment: residual veins never removed, true recurrence in the treated
        // area, new varices beyond it as the disease progresses.
        head(checkBox("cbRC0101", 8, 6, u"Рецидив варикозной болезни"_s, u"Рецидив варикозной болезни"_s, {.hint = u"Варикозные вены после вмешательства (CEAP 2020: C2r).~МКБ-10: I83.9, "
                        "с язвой I83.0, с воспалением I83.1, с язвой и воспалением I83.2"_s})),
        checkBox("cbRC0102", 32, 42, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbRC0103", 32, 59, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbRC0104", 32, 76, u"обе ноги"_s, u" обеих нижних конечностей"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbRC0105", 150, 42, u"резидуальные: остались после вмешательства"_s, u": резидуальные варикозные вены"_s, {.exclusiveGroup = kKind, .enabled = false}),
        checkBox("cbRC0106", 150, 59, u"рецидивные: вновь появились в зоне вмешательства"_s,
                 u": истинный рецидив в зоне вмешательства"_s, {.exclusiveGroup = kKind, .enabled = false}),
        checkBox("cbRC0107", 150, 76, u"новые: появились вне зоны вмешательства"_s,
                 u": новые варикозные вены вне зоны вмешательства"_s, {.exclusiveGroup = kKind, .enabled = false}),

        // Group 02, the earlier intervention and its date: the methods of the varicose veins
        // guideline (2021, 2024: phlebectomy, endovenous laser and radiofrequency ablation, sclerotherapy,
        // cyanoacrylate closure) and the veins they treated.
        head(checkBox("cbRC0201", 8, 105, u"Перенесённое вмешательство"_s, u"Состояние после"_s)),
        checkBox("cbRC0202", 32, 142, u"флебэктомия"_s, u" флебэктомии"_s, {.listKey = kInterventions, .enabled = false}),
        checkBox("cbRC0203", 32, 159, u"эндовазальная лазерная облитерация"_s, u" эндовазальной лазерной облитерации"_s, {.listKey = kInterventions, .enabled = false}),
        checkBox("cbRC0204", 32, 176, u"радиочастотная облитерация"_s, u" радиочастотной облитерации"_s, {.listKey = kInterventions, .enabled = false}),
        checkBox("cbRC0205", 32, 193, u"склерооблитерация"_s, u" склерооблитерации"_s, {.listKey = kInterventions, .enabled = false}),
        checkBox("cbRC0206", 32, 210, u"клеевая (цианоакрилатная) облитерация"_s, u" цианоакрилатной облитерации"_s, {.listKey = kInterventions, .enabled = false}),
        checkBox("cbRC0207", 330, 142, u"БПВ"_s, u" БПВ"_s, {.listKey = kTreatedVeins, .enabled = false}),
        checkBox("cbRC0208", 330, 159, u"МПВ"_s, u" МПВ"_s, {.listKey = kTreatedVeins, .enabled = false}),
        checkBox("cbRC0209", 330, 176, u"притоки"_s, u" притоков"_s, {.listKey = kTreatedVeins, .enabled = false}),
        lineEdit("cbRC0210", 440, 140, 110, dateFieldText(), u"Дата вмешательства"_s, {.enabled = false}),

        // Group 03, the source of the recurrence as REVAS and PREVAIT map it on the duplex scan: the
        // saphenofemoral or saphenopopliteal junction, a residual or recanalised trunk, perforators
        // of the thigh or the leg, neovascularisation, the pelvic veins, or none found.
        head(checkBox("cbRC0301", 8, 238, u"Источник рецидива:"_s, u"Источник рецидива:"_s)),
        checkBox("cbRC0302", 32, 257, u"сафенофеморальное соустье"_s, u" сафенофеморальное соустье"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0303", 32, 274, u"сафенопоплитеальное соустье"_s, u" сафенопоплитеальное соустье"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0304", 32, 291, u"остаточный ствол подкожной вены"_s, u" остаточный ствол подкожной вены"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0305", 32, 308, u"реканализованный ствол"_s, u" реканализованный ствол подкожной вены"_s, {.listKey = kSources, .enabled = false, .hint = u"Восстановление просвета вены после эндовазальной облитерации или склерооблитерации"_s}),
        checkBox("cbRC0306", 270, 257, u"перфорантные вены бедра"_s, u" перфорантные вены бедра"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0307", 270, 274, u"перфорантные вены голени"_s, u" перфорантные вены голени"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0308", 270, 291, u"неоваскуляризация"_s, u" неоваскуляризация в зоне вмешательства"_s, {.listKey = kSources, .enabled = false, .hint = u"Новые извитые сосуды, соединяющие культю соустья с варикозными венами"_s}),
        checkBox("cbRC0309", 270, 308, u"вены малого таза"_s, u" вены малого таза"_s, {.listKey = kSources, .enabled = false}),
        checkBox("cbRC0310", 270, 325, u"не установлен"_s, u" не установлен"_s, {.listKey = kSources, .enabled = false}),

        // Group 04, the cause after PREVAIT: a tactical error (a refluxing vein left untreated), a
        // technical error (an incomplete procedure), the progression of the disease.
        head(checkBox("cbRC0401", 560, 238, u"Причина рецидива:"_s, u"Причина рецидива:"_s)),
        checkBox("cbRC0402", 584, 257, u"тактическая ошибка"_s, u" тактическая ошибка"_s, {.listKey = kCauses, .enabled = false, .hint = u"Неверно выбран объём вмешательства: источник рефлюкса не устранён"_s}),
        checkBox("cbRC0403", 584, 274, u"техническая ошибка"_s, u" техническая ошибка"_s, {.listKey = kCauses, .enabled = false, .hint = u"Вмешательство выполнено не полностью: например, оставлена длинная культя"_s}),
        checkBox("cbRC0404", 584, 291, u"прогрессирование заболевания"_s, u" прогрессирование заболевания"_s, {.listKey = kCauses, .enabled = false}),
        checkBox("cbRC0405", 584, 308, u"не установлена"_s, u" не установлена"_s, {.listKey = kCauses, .enabled = false}),
    };
    return p;
}


} // namespace DiagnosisCatalogue::Parts
