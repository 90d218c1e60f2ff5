// The catalogue of the tab "Постинъекционные осложнения": inflammation and thrombosis of the veins
// of a leg after intravenous injections, infusions and catheters, and the complications of
// sclerotherapy.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
#define T QStringLiteral

// Exclusive groups.
constexpr int kKind = 1;
constexpr int kVein = 2;
constexpr int kLeg = 3;
constexpr int kCause = 4;
constexpr int kTreatedVeins = 5;
constexpr int kTreatedLeg = 6;
// List key: the complications of sclerotherapy are joined by commas.
constexpr int kComplications = 1;
} // namespace

Panel postInjectionPanel()
{
    Panel p = addingPanel(T("pnPI"), T("postInjectionTab"), T("Постинъекционные осложнения"));
    p.headings = {{T("вид:"), 32, 25},   {T("вены:"), 250, 25}, {T("нога:"), 430, 25},
                  {T("причина:"), 530, 25}, {T("дата:"), 760, 25},
                  {T("вены:"), 32, 145},  {T("нога:"), 250, 145}, {T("дата:"), 430, 145}};
    p.items = {
        // Group 01, the vein inflamed or thrombosed after an injection: thrombophlebitis (coded
        // I80.0) or phlebitis of the superficial veins as the superficial thrombophlebitis guideline
        // (2021, revised 2024) names it, or a catheter-related thrombosis of a deep vein (I80.1,
        // I80.2); the veins, the leg, the cause and the date.
        head(checkBox("cbPI0101", 8, 6, T("Поражение вены после инъекций"), QString(), 0, 0, true,
                      T("МКБ-10: поверхностные вены I80.0, бедренная вена I80.1"))),
        checkBox("cbPI0102", 32, 42, T("тромбофлебит"), T("Постинъекционный тромбофлебит"), kKind, 0, false),
        checkBox("cbPI0103", 32, 59, T("флебит"), T("Постинъекционный флебит"), kKind, 0, false,
                 T("Воспаление стенки вены без тромба в её просвете")),
        checkBox("cbPI0104", 32, 76, T("катетер-ассоциированный тромбоз"), T("Катетер-ассоциированный тромбоз"), kKind, 0,
                 false),
        checkBox("cbPI0105", 250, 42, T("вены тыла стопы"), T(" вен тыла стопы"), kVein, 0, false),
        checkBox("cbPI0106", 250, 59, T("подкожные вены голени"), T(" подкожных вен голени"), kVein, 0, false),
        checkBox("cbPI0107", 250, 76, T("подкожные вены бедра"), T(" подкожных вен бедра"), kVein, 0, false),
        checkBox("cbPI0108", 250, 93, T("большая подкожная вена"), T(" большой подкожной вены"), kVein, 0, false),
        checkBox("cbPI0109", 250, 110, T("бедренная вена"), T(" бедренной вены"), kVein, 0, false),
        checkBox("cbPI0110", 430, 42, T("правая нога"), T(" правой нижней конечности"), kLeg, 0, false),
        checkBox("cbPI0111", 430, 59, T("левая нога"), T(" левой нижней конечности"), kLeg, 0, false),
        checkBox("cbPI0112", 530, 42, T("внутривенные инъекции"), T(" после внутривенных инъекций"), kCause, 0, false),
        checkBox("cbPI0113", 530, 59, T("внутривенные инфузии"), T(" после внутривенных инфузий"), kCause, 0, false),
        checkBox("cbPI0114", 530, 76, T("катетеризация вены"), T(" после катетеризации вены"), kCause, 0, false),
        lineEdit("cbPI0115", 760, 40, 110, dateFieldText(), false, T("Дата поражения вены после инъекций")),

        // Group 02, the sclerotherapy that went before: where and when.
        head(checkBox("cbPI0201", 8, 125, T("Склерооблитерация"), T("Состояние после склерооблитерации"))),
        checkBox("cbPI0202", 32, 162, T("вены голени"), T(" вен голени"), kTreatedVeins, 0, false),
        checkBox("cbPI0203", 32, 179, T("вены бедра"), T(" вен бедра"), kTreatedVeins, 0, false),
        checkBox("cbPI0204", 32, 196, T("вены бедра и голени"), T(" вен бедра и голени"), kTreatedVeins, 0, false),
        spoken(checkBox("cbPI0205", 250, 162, T("правая нога"), T(" правой нижней конечности"), kTreatedLeg, 0, false),
               T("правая нога, склерооблитерация")),
        spoken(checkBox("cbPI0206", 250, 179, T("левая нога"), T(" левой нижней конечности"), kTreatedLeg, 0, false),
               T("левая нога, склерооблитерация")),
        lineEdit("cbPI0207", 430, 160, 110, dateFieldText(), false, T("Дата склерооблитерации")),

        // Group 03, the complications of sclerotherapy that the European sclerotherapy guidelines and
        // the Russian guidelines on reticular veins and telangiectasias list: pigmentation,
        // telangiectatic matting, skin necrosis, thrombophlebitis of the treated vein and coagula
        // left in it.
        head(checkBox("cbPI0301", 8, 230, T("Осложнения склерооблитерации:"), T("Осложнения склерооблитерации:"))),
        checkBox("cbPI0302", 32, 249, T("гиперпигментация кожи"), T(" гиперпигментация кожи по ходу вены"), 0,
                 kComplications, false),
        checkBox("cbPI0303", 32, 266, T("неоангиогенез (мэттинг)"), T(" телеангиэктатический мэттинг"), 0, kComplications,
                 false, T("Сеть новых тонких телеангиэктазий вокруг места инъекции")),
        checkBox("cbPI0304", 32, 283, T("некроз кожи"), T(" некроз кожи"), 0, kComplications, false),
        checkBox("cbPI0305", 270, 249, T("тромбофлебит склерозированной вены"), T(" тромбофлебит склерозированной вены"), 0,
                 kComplications, false),
        checkBox("cbPI0306", 270, 266, T("сгустки в просвете вены"), T(" сгустки в просвете склерозированной вены"), 0,
                 kComplications, false),
    };
    return p;
}

#undef T

} // namespace DiagnosisCatalogue::Parts
