// The catalogue of the tab "Рецидив": varicose veins that are present again after an intervention,
// the intervention, the source of the recurrence and its cause.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
#define T QStringLiteral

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
    Panel p = addingPanel(T("pnRC"), T("recurrenceTab"), T("Рецидив"));
    p.headings = {{T("нога:"), 32, 25}, {T("варикозные вены после вмешательства:"), 150, 25},
                  {T("вмешательство:"), 32, 125}, {T("на венах:"), 330, 125}, {T("дата:"), 440, 125}};
    p.items = {
        // Group 01, the recurrence (CEAP 2020: C2r) and its kind after PREVAIT, the presence of varices
        // after operative treatment: residual veins never removed, true recurrence in the treated
        // area, new varices beyond it as the disease progresses.
        head(checkBox("cbRC0101", 8, 6, T("Рецидив варикозной болезни"), T("Рецидив варикозной болезни"), 0, 0, true,
                      T("Варикозные вены после вмешательства (CEAP 2020: C2r).~МКБ-10: I83.9, "
                        "с язвой I83.0, с воспалением I83.1, с язвой и воспалением I83.2"))),
        checkBox("cbRC0102", 32, 42, T("правая нога"), T(" правой нижней конечности"), kLeg, 0, false),
        checkBox("cbRC0103", 32, 59, T("левая нога"), T(" левой нижней конечности"), kLeg, 0, false),
        checkBox("cbRC0104", 32, 76, T("обе ноги"), T(" обеих нижних конечностей"), kLeg, 0, false),
        checkBox("cbRC0105", 150, 42, T("резидуальные: остались после вмешательства"), T(": резидуальные варикозные вены"),
                 kKind, 0, false),
        checkBox("cbRC0106", 150, 59, T("рецидивные: вновь появились в зоне вмешательства"),
                 T(": истинный рецидив в зоне вмешательства"), kKind, 0, false),
        checkBox("cbRC0107", 150, 76, T("новые: появились вне зоны вмешательства"),
                 T(": новые варикозные вены вне зоны вмешательства"), kKind, 0, false),

        // Group 02, the earlier intervention and its date: the methods of the varicose veins
        // guideline (2021, 2024: phlebectomy, endovenous laser and radiofrequency ablation, sclerotherapy,
        // cyanoacrylate closure) and the veins they treated.
        head(checkBox("cbRC0201", 8, 105, T("Перенесённое вмешательство"), T("Состояние после"))),
        checkBox("cbRC0202", 32, 142, T("флебэктомия"), T(" флебэктомии"), 0, kInterventions, false),
        checkBox("cbRC0203", 32, 159, T("эндовазальная лазерная облитерация"), T(" эндовазальной лазерной облитерации"), 0,
                 kInterventions, false),
        checkBox("cbRC0204", 32, 176, T("радиочастотная облитерация"), T(" радиочастотной облитерации"), 0, kInterventions,
                 false),
        checkBox("cbRC0205", 32, 193, T("склерооблитерация"), T(" склерооблитерации"), 0, kInterventions, false),
        checkBox("cbRC0206", 32, 210, T("клеевая (цианоакрилатная) облитерация"), T(" цианоакрилатной облитерации"), 0,
                 kInterventions, false),
        checkBox("cbRC0207", 330, 142, T("БПВ"), T(" БПВ"), 0, kTreatedVeins, false),
        checkBox("cbRC0208", 330, 159, T("МПВ"), T(" МПВ"), 0, kTreatedVeins, false),
        checkBox("cbRC0209", 330, 176, T("притоки"), T(" притоков"), 0, kTreatedVeins, false),
        lineEdit("cbRC0210", 440, 140, 110, dateFieldText(), false, T("Дата вмешательства")),

        // Group 03, the source of the recurrence as REVAS and PREVAIT map it on the duplex scan: the
        // saphenofemoral or saphenopopliteal junction, a residual or recanalised trunk, perforators
        // of the thigh or the leg, neovascularisation, the pelvic veins, or none found.
        head(checkBox("cbRC0301", 8, 238, T("Источник рецидива:"), T("Источник рецидива:"))),
        checkBox("cbRC0302", 32, 257, T("сафенофеморальное соустье"), T(" сафенофеморальное соустье"), 0, kSources, false),
        checkBox("cbRC0303", 32, 274, T("сафенопоплитеальное соустье"), T(" сафенопоплитеальное соустье"), 0, kSources,
                 false),
        checkBox("cbRC0304", 32, 291, T("остаточный ствол подкожной вены"), T(" остаточный ствол подкожной вены"), 0,
                 kSources, false),
        checkBox("cbRC0305", 32, 308, T("реканализованный ствол"), T(" реканализованный ствол подкожной вены"), 0, kSources,
                 false, T("Восстановление просвета вены после эндовазальной облитерации или склерооблитерации")),
        checkBox("cbRC0306", 270, 257, T("перфорантные вены бедра"), T(" перфорантные вены бедра"), 0, kSources, false),
        checkBox("cbRC0307", 270, 274, T("перфорантные вены голени"), T(" перфорантные вены голени"), 0, kSources, false),
        checkBox("cbRC0308", 270, 291, T("неоваскуляризация"), T(" неоваскуляризация в зоне вмешательства"), 0, kSources,
                 false, T("Новые извитые сосуды, соединяющие культю соустья с варикозными венами")),
        checkBox("cbRC0309", 270, 308, T("вены малого таза"), T(" вены малого таза"), 0, kSources, false),
        checkBox("cbRC0310", 270, 325, T("не установлен"), T(" не установлен"), 0, kSources, false),

        // Group 04, the cause after PREVAIT: a tactical error (a refluxing vein left untreated), a
        // technical error (an incomplete procedure), the progression of the disease.
        head(checkBox("cbRC0401", 560, 238, T("Причина рецидива:"), T("Причина рецидива:"))),
        checkBox("cbRC0402", 584, 257, T("тактическая ошибка"), T(" тактическая ошибка"), 0, kCauses, false,
                 T("Неверно выбран объём вмешательства: источник рефлюкса не устранён")),
        checkBox("cbRC0403", 584, 274, T("техническая ошибка"), T(" техническая ошибка"), 0, kCauses, false,
                 T("Вмешательство выполнено не полностью: например, оставлена длинная культя")),
        checkBox("cbRC0404", 584, 291, T("прогрессирование заболевания"), T(" прогрессирование заболевания"), 0, kCauses,
                 false),
        checkBox("cbRC0405", 584, 308, T("не установлена"), T(" не установлена"), 0, kCauses, false),
    };
    return p;
}

#undef T

} // namespace DiagnosisCatalogue::Parts
