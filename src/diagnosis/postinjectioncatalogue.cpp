// The catalogue of the tab "Постинъекционные осложнения": inflammation and thrombosis of the veins
// of a leg after intravenous injections, infusions and catheters, and the complications of
// sclerotherapy.

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue::Parts {

namespace {
using namespace Qt::StringLiterals;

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
    Panel p = addingPanel(u"pnPI"_s, u"postInjectionTab"_s, u"Постинъекционные осложнения"_s);
    p.headings = {{u"вид:"_s, 32, 25},   {u"вены:"_s, 250, 25}, {u"нога:"_s, 430, 25},
                  {u"причина:"_s, 530, 25}, {u"дата:"_s, 760, 25},
                  {u"вены:"_s, 32, 145},  {u"нога:"_s, 250, 145}, {u"дата:"_s, 430, 145}};
    p.items = {
        // Group 01, the vein inflamed or thrombosed after an injection: thrombophlebitis (coded
        // I80.0) or phlebitis of the superficial veins as the superficial thrombophlebitis guideline
        // (2021, revised 2024) names it, or a catheter-related thrombosis of a deep vein (I80.1,
        // I80.2); the veins, the leg, the cause and the date.
        head(checkBox("cbPI0101", 8, 6, u"Поражение вены после инъекций"_s, QString(), {.hint = u"МКБ-10: поверхностные вены I80.0, бедренная вена I80.1"_s})),
        checkBox("cbPI0102", 32, 42, u"тромбофлебит"_s, u"Постинъекционный тромбофлебит"_s, {.exclusiveGroup = kKind, .enabled = false}),
        checkBox("cbPI0103", 32, 59, u"флебит"_s, u"Постинъекционный флебит"_s, {.exclusiveGroup = kKind, .enabled = false, .hint = u"Воспаление стенки вены без тромба в её просвете"_s}),
        checkBox("cbPI0104", 32, 76, u"катетер-ассоциированный тромбоз"_s, u"Катетер-ассоциированный тромбоз"_s, {.exclusiveGroup = kKind, .enabled = false}),
        checkBox("cbPI0105", 250, 42, u"вены тыла стопы"_s, u" вен тыла стопы"_s, {.exclusiveGroup = kVein, .enabled = false}),
        checkBox("cbPI0106", 250, 59, u"подкожные вены голени"_s, u" подкожных вен голени"_s, {.exclusiveGroup = kVein, .enabled = false}),
        checkBox("cbPI0107", 250, 76, u"подкожные вены бедра"_s, u" подкожных вен бедра"_s, {.exclusiveGroup = kVein, .enabled = false}),
        checkBox("cbPI0108", 250, 93, u"большая подкожная вена"_s, u" большой подкожной вены"_s, {.exclusiveGroup = kVein, .enabled = false}),
        checkBox("cbPI0109", 250, 110, u"бедренная вена"_s, u" бедренной вены"_s, {.exclusiveGroup = kVein, .enabled = false}),
        checkBox("cbPI0110", 430, 42, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbPI0111", 430, 59, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = kLeg, .enabled = false}),
        checkBox("cbPI0112", 530, 42, u"внутривенные инъекции"_s, u" после внутривенных инъекций"_s, {.exclusiveGroup = kCause, .enabled = false}),
        checkBox("cbPI0113", 530, 59, u"внутривенные инфузии"_s, u" после внутривенных инфузий"_s, {.exclusiveGroup = kCause, .enabled = false}),
        checkBox("cbPI0114", 530, 76, u"катетеризация вены"_s, u" после катетеризации вены"_s, {.exclusiveGroup = kCause, .enabled = false}),
        lineEdit("cbPI0115", 760, 40, 110, dateFieldText(), u"Дата поражения вены после инъекций"_s, {.enabled = false}),

        // Group 02, the sclerotherapy that went before: where and when.
        head(checkBox("cbPI0201", 8, 125, u"Склерооблитерация"_s, u"Состояние после склерооблитерации"_s)),
        checkBox("cbPI0202", 32, 162, u"вены голени"_s, u" вен голени"_s, {.exclusiveGroup = kTreatedVeins, .enabled = false}),
        checkBox("cbPI0203", 32, 179, u"вены бедра"_s, u" вен бедра"_s, {.exclusiveGroup = kTreatedVeins, .enabled = false}),
        checkBox("cbPI0204", 32, 196, u"вены бедра и голени"_s, u" вен бедра и голени"_s, {.exclusiveGroup = kTreatedVeins, .enabled = false}),
        spoken(checkBox("cbPI0205", 250, 162, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = kTreatedLeg, .enabled = false}),
               u"правая нога, склерооблитерация"_s),
        spoken(checkBox("cbPI0206", 250, 179, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = kTreatedLeg, .enabled = false}),
               u"левая нога, склерооблитерация"_s),
        lineEdit("cbPI0207", 430, 160, 110, dateFieldText(), u"Дата склерооблитерации"_s, {.enabled = false}),

        // Group 03, the complications of sclerotherapy that the European sclerotherapy guidelines and
        // the Russian guidelines on reticular veins and telangiectasias list: pigmentation,
        // telangiectatic matting, skin necrosis, thrombophlebitis of the treated vein and coagula
        // left in it.
        head(checkBox("cbPI0301", 8, 230, u"Осложнения склерооблитерации:"_s, u"Осложнения склерооблитерации:"_s)),
        checkBox("cbPI0302", 32, 249, u"гиперпигментация кожи"_s, u" гиперпигментация кожи по ходу вены"_s, {.listKey = kComplications, .enabled = false}),
        checkBox("cbPI0303", 32, 266, u"неоангиогенез (мэттинг)"_s, u" телеангиэктатический мэттинг"_s, {.listKey = kComplications, .enabled = false, .hint = u"Сеть новых тонких телеангиэктазий вокруг места инъекции"_s}),
        checkBox("cbPI0304", 32, 283, u"некроз кожи"_s, u" некроз кожи"_s, {.listKey = kComplications, .enabled = false}),
        checkBox("cbPI0305", 270, 249, u"тромбофлебит склерозированной вены"_s, u" тромбофлебит склерозированной вены"_s, {.listKey = kComplications, .enabled = false}),
        checkBox("cbPI0306", 270, 266, u"сгустки в просвете вены"_s, u" сгустки в просвете склерозированной вены"_s, {.listKey = kComplications, .enabled = false}),
    };
    return p;
}


} // namespace DiagnosisCatalogue::Parts
