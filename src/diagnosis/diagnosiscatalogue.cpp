/*
 * Holds the catalogue as data: the tabs, the first three panels, the ICD-10 boxes with their
 * switch and headings, and the Item functions that read a keyword. The public lists are built on
 * first call and then shared as constants; the composer copies the items and changes only its
 * copies. Much of the behaviour lies in the strings: an item's name decides its sentence, its
 * place there and its head, and its keyword holds the phrase, then "~" and the name of the parent
 * box. Renaming an item therefore changes both the text and the rules.
 */
#include "diagnosiscatalogue.h"

#include "diagnosis/catalogueparts.h"

namespace DiagnosisCatalogue {

namespace {

using namespace Parts;

// Credit lines of the stage and degree tooltips.
const QString kStageCredit = QStringLiteral("~/классификация В.С. Савельева, 1972/");
// Both credits begin with "~", which shownHint() turns into a line break, so that the credit
// stands on a line of its own below the text it is added to.
const QString kDegreeCredit = QStringLiteral("~(по отечественной шкале степеней ХВН)");

// The stage texts are joined at start-up, and constants of one source file are initialised from
// top to bottom, so the credit has to stay defined above them.
const QString kStage1 = QStringLiteral(
    "Первая стадия или компенсация.~На голенях и бёдрах появляются небольшие сосудистые звёздочки, которые~"
    "дополняются отёками и чувством тяжести. Кровоток не нарушен.") + kStageCredit;
const QString kStage2 = QStringLiteral(
    "Вторая стадия или субкомпенсация.~Расширяются сосуды на разных участках ног — поражены не только "
    "поверхностные, но и соединительные вены.~Постоянные отёки, расширенные сосуды возвышаются над "
    "поверхностью кожи. Диагностика показывает ослабление венозных клапанов.") + kStageCredit;
const QString kStage3 = QStringLiteral(
    "Третья стадия или декомпенсация.~Проявляются все признаки застоя крови в венах:~тяжесть в ногах, "
    "отёки, утомляемость, боль, судороги, зуд кожи.") + kStageCredit;

using namespace Qt::StringLiterals;

// The exclusive groups of the chronic occlusion rows on "Тромбофлебит": groups of their own, so
// that ticking an occlusion's extent or location unticks nothing of the thrombophlebitis rows.
constexpr int kOcclusionExtent = 9;
// Group numbers are compared within one panel only, so these two have to be free just in makeTP():
// its other rows use 1 to 7, and the leg of the occlusion uses 11.
constexpr int kOcclusionLocation = 10;

// The right leg's patterns share group 4 and the left leg's group 5, so one pattern can be ticked
// for each leg. The stages have group 2 for the right leg, 7 for the left and 6 for both legs;
// ticking a stage in one of these columns leaves the other two alone. The four degrees are group
// 3.
Panel makeVD()
{
    Panel p;
    p.name = u"pnVD"_s;
    p.tabName = u"varicoseVeinsTab"_s;
    p.tabCaption = u"Варикоз вен НК"_s;
    p.x = 143; p.y = 2; p.width = 922; p.height = 349;
    p.creamBackground = true;
    p.templatesHeading = u"Шаблоны:"_s;
    // The headings stand at the x of the columns below them, 4 and 352, so a column and its
    // heading have to be moved together.
    p.headings = {{u"Правая нога"_s, 4, 187}, {u"Левая нога"_s, 352, 187}};
    // The list isn't in text order; the names are. Ticking cbVD0601 unticks cbVD0401 and cbVD0501
    // and enables cbVD0603 to cbVD0608. With cbVD0603 and cbVD0605 ticked, list key 1 puts a comma
    // between them and the sentence ends "с рефлюксом по БПВ, МПВ." The head's phrase stops at
    // "по" and each vein begins with a blank, so the pieces join without further spacing.
    p.items = {
        head(checkBox("cbVD0001", 4, 5, u"Варикозная болезнь,"_s, u"Варикозная болезнь"_s)),
        checkBox("cbVD0002", 136, 5, u"ухудшение течения,"_s, u", ухудшение течения"_s),
        checkBox("cbVD0003", 271, 5, u"прогрессирование заболевания."_s, u", прогрессирование заболевания"_s),
        onLeg(head(checkBox("cbVD0601", 4, 241, u"Распространенный варикоз с рефлюксом"_s,
                      u"Распространенный варикоз правой нижней конечности с рефлюксом по"_s, {.exclusiveGroup = 4})), RightLeg),
        onLeg(head(checkBox("cbVD0401", 4, 204, u"Внутрикожный и сегментарный варикоз без рефлюксов."_s,
                      u"Внутрикожный, сегментарный варикоз правой нижней конечности без патологического веновенозного сброса"_s, {.exclusiveGroup = 4, .hint = u"Ретикулярный и внутрикожный варикоз правой нижней конечности без патологического венозного рефлюкса"_s})), RightLeg),
        onLeg(checkBox("cbVD0603", 24, 258, u"с рефлюксом по БПВ"_s, u" БПВ"_s, {.listKey = 1, .enabled = false}), RightLeg),
        onLeg(checkBox("cbVD0605", 24, 279, u"с рефлюксом по МПВ"_s, u" МПВ"_s, {.listKey = 1, .enabled = false}), RightLeg),
        onLeg(checkBox("cbVD0606", 24, 295, u"с рефлюксом по БПВ и МПВ"_s, u" БПВ и МПВ"_s, {.listKey = 1, .enabled = false}), RightLeg),
        onLeg(head(checkBox("cbVD0901", 352, 241, u"Распространенный варикоз с рефлюксом"_s,
                      u"Распространенный варикоз левой нижней конечности с рефлюксом по"_s, {.exclusiveGroup = 5})), LeftLeg),
        onLeg(head(checkBox("cbVD0701", 352, 204, u"Ретикулярный и внутрикожный варикоз без рефлюксов."_s,
                      u"Ретикулярный и внутрикожный варикоз левой нижней конечности без патологического венозного рефлюкса"_s, {.exclusiveGroup = 5, .hint = u"Ретикулярный и внутрикожный варикоз левой нижней конечности без патологического венозного рефлюкса"_s})), LeftLeg),
        onLeg(checkBox("cbVD0607", 24, 313, u"с рефлюксом по несафенным венам"_s, u" несафенным венам"_s, {.listKey = 1, .enabled = false}), RightLeg),
        onLeg(checkBox("cbVD0906", 371, 313, u"с рефлюксом по несафенным венам"_s, u" несафенным венам"_s, {.listKey = 2, .enabled = false}), LeftLeg),
        onLeg(checkBox("cbVD0905", 371, 295, u"с рефлюксом по БПВ и МПВ"_s, u" БПВ и МПВ"_s, {.listKey = 2, .enabled = false}), LeftLeg),
        onLeg(checkBox("cbVD0904", 371, 277, u"с рефлюксом по МПВ"_s, u" МПВ"_s, {.listKey = 2, .enabled = false}), LeftLeg),
        onLeg(checkBox("cbVD0903", 371, 258, u"с рефлюксом по БПВ"_s, u" БПВ"_s, {.listKey = 2, .enabled = false}), LeftLeg),
        onLeg(checkBox("cbVD0608", 24, 331, u"с рефлюксом по перфорантным венам"_s, u" перфорантным венам"_s, {.listKey = 1, .enabled = false}), RightLeg),
        onLeg(checkBox("cbVD0907", 371, 331, u"с рефлюксом по перфорантным венам"_s, u" перфорантным венам"_s, {.listKey = 2, .enabled = false}), LeftLeg),
        onLeg(head(checkBox("cbVD0501", 4, 222, u"Сегментарный варикоз с рефлюксом."_s,
                      u"Сегментарный варикоз правой нижней конечности с рефлюксом по поверхностным и/или перфорантным венам"_s, {.exclusiveGroup = 4, .hint = u"Сегментарный варикоз с рефлюксом по поверхностным и/или перфорантным венам"_s})), RightLeg),
        onLeg(head(checkBox("cbVD0801", 352, 222, u"Сегментарный варикоз с рефлюксом."_s,
                      u"Сегментарный варикоз левой нижней конечности с рефлюксом по поверхностным и/или перфорантным венам"_s, {.exclusiveGroup = 5, .hint = u"Сегментарный варикоз с рефлюксом по поверхностным и/или перфорантным венам"_s})), LeftLeg),
        textEdit("cbVD0101", 4, 28, 910, 62, u"Свободный текст диагноза"_s),
        head(checkBox("cbVD1001", 578, 95, u"Хроническая венозная недостаточность"_s, u"Хроническая венозная недостаточность"_s, {.hint = u"Хроническая венозная недостаточность"_s + kDegreeCredit})),
        checkBox("cbVD1005", 816, 145, u"3 степени."_s, u" 3 степени"_s, {.exclusiveGroup = 3, .hint = degreeHint(3)}),
        checkBox("cbVD1004", 816, 129, u"2 степени."_s, u" 2 степени"_s, {.exclusiveGroup = 3, .hint = degreeHint(2)}),
        checkBox("cbVD1002", 816, 112, u"1 степени."_s, u" 1 степени"_s, {.exclusiveGroup = 3, .hint = degreeHint(1)}),
        checkBox("cbVD1006", 816, 95, u"0 степени."_s, u" 0 степени"_s, {.exclusiveGroup = 3, .hint = degreeHint(0)}),
        onLeg(checkBox("cbVD0211", 268, 116, u"нижних конечностей  I стадии."_s, u" нижних конечностей I стадии"_s, {.exclusiveGroup = 6, .listKey = 3, .hint = kStage1}), BothLegs),
        onLeg(checkBox("cbVD0212", 268, 133, u"нижних конечностей II стадии."_s, u" нижних конечностей II стадии"_s, {.exclusiveGroup = 6, .listKey = 3, .hint = kStage2}), BothLegs),
        onLeg(checkBox("cbVD0213", 268, 150, u"нижних конечностей  III стадии."_s, u" нижних конечностей III стадии"_s, {.exclusiveGroup = 6, .listKey = 3, .hint = kStage3}), BothLegs),
        onLeg(checkBox("cbVD0210", 154, 150, u"слева III стадии."_s, u" левой нижней конечности III стадии"_s, {.exclusiveGroup = 7, .listKey = 3, .hint = kStage3}), LeftLeg),
        onLeg(checkBox("cbVD0209", 154, 133, u"слева II стадии."_s, u" левой нижней конечности II стадии"_s, {.exclusiveGroup = 7, .listKey = 3, .hint = kStage2}), LeftLeg),
        onLeg(checkBox("cbVD0208", 154, 116, u"слева I стадии."_s, u" левой нижней конечности I стадии"_s, {.exclusiveGroup = 7, .listKey = 3, .hint = kStage1}), LeftLeg),
        onLeg(checkBox("cbVD0207", 33, 150, u"справа III стадии,"_s, u" правой нижней конечности III стадии"_s, {.exclusiveGroup = 2, .listKey = 3, .hint = kStage3}), RightLeg),
        onLeg(checkBox("cbVD0206", 33, 133, u"справа II стадии,"_s, u" правой нижней конечности II стадии"_s, {.exclusiveGroup = 2, .listKey = 3, .hint = kStage2}), RightLeg),
        onLeg(checkBox("cbVD0205", 33, 116, u"справа I стадии,"_s, u" правой нижней конечности I стадии"_s, {.exclusiveGroup = 2, .listKey = 3, .hint = kStage1}), RightLeg),
        head(checkBox("cbVD0201", 4, 95, u"Варикозное расширение вен "_s, u"Варикозное расширение вен"_s)),
    };
    return p;
}

// Two heads rule this tab: cbTP0101 enables the rest of sentence "01", and cbTP0801 that of
// sentence "08". The first has an empty phrase, because the phase boxes carry the noun themselves:
// cbTP0101, cbTP0104, cbTP0111 and cbTP0118 give "Острый тромбофлебит ствола БПВ правой нижней
// конечности." With the head alone ticked, its sentence stays empty and isn't written.
Panel makeTP()
{
    Panel p;
    p.name = u"pnTP"_s;
    p.tabName = u"thrombophlebitisTab"_s;
    p.tabCaption = u"Тромбофлебит"_s;
    p.x = 147; p.y = -2; p.width = 924; p.height = 345;
    p.templatesHeading = u"Шаблоны (добавляются):"_s;
    p.headings = {{u"фаза (стадия):"_s, 33, 25},        {u"притоки:"_s, 126, 25},
                  {u"ствол БПВ (МПВ):"_s, 277, 25},     {u"локализация:"_s, 414, 25},
                  {u"нога:"_s, 535, 25},                {u"дата:"_s, 625, 25},
                  {u"характер поражения БПВ:"_s, 33, 115}, {u"характер поражения МПВ:"_s, 414, 115},
                  {u"реканализация:"_s, 33, 191}};
    // Boxes about the tip of the thrombus hang on a trunk box through "~", as their own sentences
    // have no "01" head. The longest chain is cbTP0302 to cbTP0300 to cbTP0111: the length field
    // opens once the box is ticked, which needs the trunk ticked. Typing "на 3 см" there gives
    // "Тромб из БПВ переходит на бедренную вену на 3 см." Groups 5 and 6 reach across sentences,
    // so that each trunk has one position of the tip at most.
    p.items = {
        head(checkBox("cbTP0101", 9, 6, u"Тромбофлебит"_s, QString())),
        checkBox("cbTP0105", 33, 57, u"Стихающий "_s, u"Стихающий тромбофлебит"_s, {.exclusiveGroup = 1, .enabled = false, .hint = u"1-3 недели от момента начала заболевания.~Характеризуется регрессом проявлений воспаления мягких тканей около пораженных вен."_s}),
        checkBox("cbTP0106", 33, 74, u"Стихший"_s, u"Стихший тромбофлебит"_s, {.exclusiveGroup = 1, .enabled = false, .hint = u"Более 3 недель от момента начала заболевания.~Характеризуется отсутствием проявлений воспаления мягких тканей, ~"
                   "но с сохранением безболезненных или слабо болезненных уплотнений по ходу ~пораженных сосудов, а также "
                   "возможным наличием гиперпигментации кожи над ними."_s}),
        checkBox("cbTP0111", 277, 41, u"ствола БПВ "_s, u" ствола БПВ"_s, {.exclusiveGroup = 2, .listKey = 1, .enabled = false}),
        checkBox("cbTP0107", 126, 41, u"варикозные - БПВ"_s, u" варикозных притоков БПВ"_s, {.listKey = 1, .enabled = false}),
        checkBox("cbTP0108", 126, 57, u"НЕварикозные - БПВ"_s, u" неварикозных притоков БПВ"_s, {.listKey = 1, .enabled = false}),
        checkBox("cbTP0109", 126, 74, u"варикозные - МПВ"_s, u" варикозных притоков МПВ"_s, {.listKey = 1, .enabled = false}),
        checkBox("cbTP0110", 126, 90, u"НЕварикозные - МПВ"_s, u" неварикозных притоков МПВ"_s, {.listKey = 1, .enabled = false}),
        checkBox("cbTP0203", 33, 146, u"Верхушка тромба у СФС без перехода на БВ."_s,
                 u"Верхушка тромба в БПВ у СФС без перехода на бедренную вену~cbTP0111"_s, {.exclusiveGroup = 5, .enabled = false}),
        checkBox("cbTP0202", 33, 130, u"Верхушка тромба дистальнее 3 см от СФС."_s,
                 u"Верхушка тромба в БПВ дистальнее 3 см от СФС~cbTP0111"_s, {.exclusiveGroup = 5, .enabled = false}),
        checkBox("cbTP0113", 277, 74, u"без ствола БПВ и МПВ "_s, u" без перехода на магистральную вену"_s, {.exclusiveGroup = 2, .listKey = 1, .enabled = false}),
        checkBox("cbTP0112", 277, 57, u"ствола МПВ "_s, u" ствола МПВ"_s, {.exclusiveGroup = 2, .listKey = 1, .enabled = false}),
        head(checkBox("cbTP0801", 9, 250, u"Хроническая посттромботическая окклюзия"_s, u"Хроническая посттромботическая окклюзия"_s)),
        checkBox("cbTP0114", 414, 41, u"голень"_s, u" на голени"_s, {.exclusiveGroup = 3, .enabled = false}),
        checkBox("cbTP0115", 414, 57, u"бедро"_s, u" на бедре"_s, {.exclusiveGroup = 3, .enabled = false}),
        checkBox("cbTP0116", 414, 73, u"голень и бедро"_s, u" на голени и бедре"_s, {.exclusiveGroup = 3, .enabled = false}),
        lineEdit("cbTP0120", 625, 41, 100, dateFieldText(), u"Дата тромбофлебита"_s, {.enabled = false}),
        checkBox("cbTP0402", 414, 130, u"Верхушка тромба дистальнее 5 см от СПС."_s,
                 u"Верхушка тромба в МПВ дистальнее 5 см от СПС~cbTP0112"_s, {.exclusiveGroup = 6, .enabled = false}),
        checkBox("cbTP0403", 414, 146, u"Верхушка тромба у СПС без перехода на ПкВ."_s,
                 u"Верхушка тромба в МПВ у СПС без перехода на подколенную вену~cbTP0112"_s, {.exclusiveGroup = 6, .enabled = false}),
        checkBox("cbTP0300", 33, 162, u"Тромб переходит на БВ на протяжении "_s,
                 u"Тромб из БПВ переходит на бедренную вену~cbTP0111"_s, {.exclusiveGroup = 5, .enabled = false}),
        lineEdit("cbTP0302", 264, 164, 60, u"на  см~cbTP0300"_s,
                 u"Протяжённость тромба в бедренной вене, см"_s, {.enabled = false}),
        checkBox("cbTP0500", 414, 163, u"Тромб переходит на подколенную вену "_s,
                 u"Тромб из МПВ переходит на подколенную вену~cbTP0112"_s, {.exclusiveGroup = 6, .enabled = false}),
        checkBox("cbTP0709", 33, 206, u"Реканализация отсутствует."_s, u"Реканализация отсутствует"_s, {.exclusiveGroup = 7}),
        checkBox("cbTP0710", 33, 223, u"Реканализация неполная."_s, u"Реканализация неполная"_s, {.exclusiveGroup = 7}),
        checkBox("cbTP0118", 535, 41, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = 4, .enabled = false}),
        checkBox("cbTP0119", 535, 57, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = 4, .enabled = false}),
        lineEdit("cbTP0502", 647, 164, 60, u"на  см~cbTP0500"_s,
                 u"Протяжённость тромба в подколенной вене, см"_s, {.enabled = false}),
        checkBox("cbTP0117", 414, 90, u"коленный сустав"_s, u" в области коленного сустава"_s, {.exclusiveGroup = 3, .enabled = false}),
        checkBox("cbTP0104", 33, 41, u"Острый "_s, u"Острый тромбофлебит"_s, {.exclusiveGroup = 1, .enabled = false, .hint = u"0-7 дней от момента начала заболевания.~Обычно сопровождается выраженными проявлениями воспаления кожи и мягких тканей около пораженных вен."_s}),
        checkBox("cbTP0802", 33, 270, u"притоков БПВ"_s, u" притоков БПВ"_s, {.exclusiveGroup = kOcclusionExtent, .enabled = false}),
        checkBox("cbTP0803", 33, 286, u"притоков и ствола БПВ"_s, u" притоков и ствола БПВ"_s, {.exclusiveGroup = kOcclusionExtent, .enabled = false}),
        checkBox("cbTP0805", 33, 325, u"притоков и ствола МПВ"_s, u" притоков и ствола МПВ"_s, {.exclusiveGroup = kOcclusionExtent, .enabled = false}),
        checkBox("cbTP0804", 33, 309, u"притоков МПВ"_s, u" притоков МПВ"_s, {.exclusiveGroup = kOcclusionExtent, .enabled = false}),
        checkBox("cbTP0808", 217, 299, u"на голени и бедре"_s, u" на голени и бедре"_s, {.exclusiveGroup = kOcclusionLocation, .enabled = false}),
        checkBox("cbTP0807", 217, 283, u"на бедре"_s, u" на бедре"_s, {.exclusiveGroup = kOcclusionLocation, .enabled = false}),
        checkBox("cbTP0806", 217, 267, u"на голени"_s, u" на голени"_s, {.exclusiveGroup = kOcclusionLocation, .enabled = false}),
        lineEdit("cbTP0811", 218, 322, 170, u"(острый тромбофлебит )"_s,
                 u"Окклюзия после острого тромбофлебита, год"_s, {.enabled = false}),
        onLeg(checkBox("cbTP0810", 393, 286, u"левой нижней конечности"_s, u" левой нижней конечности"_s, {.exclusiveGroup = 11, .enabled = false}), LeftLeg),
        onLeg(checkBox("cbTP0809", 393, 270, u"правой нижней конечности"_s, u" правой нижней конечности"_s, {.exclusiveGroup = 11, .enabled = false}), RightLeg),
    };
    return p;
}

// All items belong to sentence "01", yet none is named cbPT0101, so the head rule finds nothing
// here and dependencies go by "~" alone. Sorted by name, the phrases read cause, character,
// location, the noun from cbPT0119, veins, leg and date: "Острый спровоцированный (травма)
// окклюзивный илеофеморальный флеботромбоз правой нижней конечности." A new item needs a number
// that puts it in the right place of this row.
Panel makePT()
{
    Panel p;
    p.name = u"pnPT"_s;
    p.tabName = u"phlebothrombosisTab"_s;
    p.tabCaption = u"Флеботромбоз"_s;
    p.x = 147; p.y = 0; p.width = 922; p.height = 337;
    p.templatesHeading = u"Шаблоны (добавляются):"_s;
    p.headings = {{u"причина:"_s, 8, 5},          {u"характер:"_s, 194, 5},
                  {u"локализация:"_s, 394, 5},    {u"уточнение локализации:"_s, 547, 5},
                  {u"нога:"_s, 761, 1},           {u"дата:"_s, 761, 70}};
    // cbPT0105 has an empty phrase and only opens the field cbPT0106, whose text brings its own
    // brackets: "(ожог)" is added as " (ожог)". The veins have brackets of their own too, so that
    // a single one reads correctly; list key 101 makes the composer merge the brackets when
    // several are ticked.
    p.items = {
        head(checkBox("cbPT0100", 8, 24, u"Спровоцированный "_s, u"Острый спровоцированный"_s, {.exclusiveGroup = 1})),
        head(checkBox("cbPT0110", 8, 137, u"Неспровоцированный"_s, u"Острый неспровоцированный"_s, {.exclusiveGroup = 1})),
        checkBox("cbPT0131", 761, 17, u"правая нога"_s, u" правой нижней конечности"_s, {.exclusiveGroup = 7}),
        checkBox("cbPT0132", 761, 33, u"левая нога"_s, u" левой нижней конечности"_s, {.exclusiveGroup = 7}),
        lineEdit("cbPT0133", 762, 89, 110, dateFieldText(), u"Дата флеботромбоза"_s),
        checkBox("cbPT0102", 32, 42, u"(травма)"_s, u" (травма)~cbPT0100"_s, {.exclusiveGroup = 2}),
        checkBox("cbPT0103", 32, 58, u"(иммобилизация)"_s, u" (иммобилизация)~cbPT0100"_s, {.exclusiveGroup = 2}),
        checkBox("cbPT0104", 32, 74, u"(операция)"_s, u" (операция)~cbPT0100"_s, {.exclusiveGroup = 2}),
        lineEdit("cbPT0106", 32, 110, 150, u"()~cbPT0105"_s, u"Иная причина флеботромбоза"_s, {.enabled = false}),
        checkBox("cbPT0105", 32, 91, u"(иное: )"_s, u"~cbPT0100"_s, {.exclusiveGroup = 2}),
        checkBox("cbPT0111", 194, 24, u"окклюзивный"_s, u" окклюзивный"_s, {.exclusiveGroup = 3}),
        checkBox("cbPT0112", 194, 41, u"неокклюзивный (пристеночный)"_s, u" неокклюзивный пристеночный"_s, {.exclusiveGroup = 3}),
        checkBox("cbPT0113", 194, 58, u"неокклюзивный (флотирующий)"_s, u" неокклюзивный флотирующий"_s, {.exclusiveGroup = 3}),
        checkBox("cbPT0126", 547, 100, u"глубокие вены голени)"_s, u" (глубокие вены голени)"_s, {.listKey = 101}),
        checkBox("cbPT0125", 547, 84, u"подколенная вена"_s, u" (подколенная вена)"_s, {.listKey = 101}),
        checkBox("cbPT0124", 547, 69, u"бедренная вена"_s, u" (бедренная вена)"_s, {.listKey = 101}),
        checkBox("cbPT0123", 547, 52, u"глубокая вена бедра"_s, u" (глубокая вена бедра)"_s, {.listKey = 101}),
        checkBox("cbPT0122", 547, 36, u"общая бедренная вена"_s, u" (общая бедренная вена)"_s, {.listKey = 101}),
        checkBox("cbPT0121", 547, 20, u"(наружная подвздошная вена"_s, u" (наружная подвздошная вена)"_s, {.listKey = 101}),
        checkBox("cbPT0117", 394, 24, u"илеофеморальный"_s, u" илеофеморальный"_s, {.exclusiveGroup = 5}),
        checkBox("cbPT0118", 394, 40, u"бедренно-подколенный"_s, u" бедренно-подколенный"_s, {.exclusiveGroup = 5}),
        ticked(head(checkBox("cbPT0119", 394, 79, u"флеботромбоз"_s, u" флеботромбоз"_s))),
        lineEdit("cbPT0115", 330, 76, 60, u" см)~cbPT0113"_s, u"Длина флотирующей части тромба, см"_s, {.enabled = false}),
        checkBox("cbPT0114", 218, 77, u"длина флотации"_s, u" (длина флотирующей части тромба~cbPT0113"_s),
    };
    return p;
}

// `line` is kept as the hint and serves twice, as tooltip and as the line that Composer::rebuild()
// writes. The keyword stays empty, because no sentences are built from the ICD-10 panel. The width
// follows from the column: a box at 5 gets 356 and ends at 361, before the column at 366; one at
// 366 gets 332 and ends at 698, before 701; the last column has no neighbour and keeps the width
// of its kind.
Item icdBox(const char *name, int x, int y, const QString &caption, const QString &line)
{
    Item i = checkBox(name, x, y, caption, QString(), {.hint = line});
    i.italic = false;
    // A caption may not run into the next column.
    i.width = x < 366 ? 356 : (x < 701 ? 332 : 0);
    return i;
}

} // namespace

// The order here is the order in which the composer first places the tabs, and so the order of
// their sentences. The third field has to equal the name of a panel in panels(), by which
// panelNameOfTab() leads from tab to panel; the first two repeat the tabName and tabCaption of
// that panel.
const QList<Tab> &tabs()
{
    static const QList<Tab> list = {
        {u"varicoseVeinsTab"_s, u"Варикоз вен НК"_s, u"pnVD"_s},
        {u"thrombophlebitisTab"_s, u"Тромбофлебит"_s, u"pnTP"_s},
        {u"phlebothrombosisTab"_s, u"Флеботромбоз"_s, u"pnPT"_s},
        {u"venousUlcerTab"_s, u"Венозная язва"_s, u"pnVU"_s},
        {u"postInjectionTab"_s, u"Постинъекционные осложнения"_s, u"pnPI"_s},
        {u"recurrenceTab"_s, u"Рецидив"_s, u"pnRC"_s},
        {u"postThromboticTab"_s, u"ПТБ/ ПТС"_s, u"pnPS"_s},
    };
    return list;
}

const QList<Panel> &panels()
{
    // Built once, on the first call, when the year in the date fields is fixed as well. The
    // composer copies the panels in this order, which is also what its panelNames() returns.
    static const QList<Panel> list = {makeVD(),           makeTP(),           makePT(),        venousUlcerPanel(),
                                      postInjectionPanel(), recurrencePanel(), postThromboticPanel()};
    return list;
}

// Ticked codes are written in list order, not by their place on the screen: I80.9 comes before
// I80.8, though it is drawn below it. Composer::rebuild() fetches a line by its index in this
// list, so the list has to stay the same for the whole run, as the static constant ensures.
const QList<Item> &icdBoxes()
{
    static const QList<Item> list = {
        icdBox("icd.I83.0", 5, 24, u"I83.0 — Варикозное расширение вен н/к с язвой"_s,
               u"I83.0 — Варикозное расширение вен нижних конечностей с язвой"_s),
        icdBox("icd.I83.1", 5, 41, u"I83.1 — Варикозное расширение вен н/к с воспалением"_s,
               u"I83.1 — Варикозное расширение вен нижних конечностей с воспалением"_s),
        // The "c" of "c язвой" is the Latin letter, as in the design.
        icdBox("icd.I83.2", 5, 57, u"I83.2 — Варикозное расширение вен н/к c язвой и воспалением"_s,
               u"I83.2 — Варикозное расширение вен нижних конечностей c язвой и воспалением"_s),
        icdBox("icd.I83.9", 5, 74, u"I83.9 — Варикозное расширение вен н/к без язвы или воспаления"_s,
               u"I83.9 — Варикозное расширение вен нижних конечностей без язвы или воспаления"_s),
        icdBox("icd.I80.0", 366, 24, u"I80.0 — Ф и Т поверхностных сосудов нижних конечностей"_s,
               u"I80.0 — Флебит и тромбофлебит поверхностных сосудов нижних конечностей"_s),
        icdBox("icd.I80.1", 366, 41, u"I80.1 — Ф и Т бедренной вены"_s,
               u"I80.1 — Флебит и тромбофлебит бедренной вены"_s),
        icdBox("icd.I80.2", 366, 57, u"I80.2 — Ф и Т других глубоких сосудов нижних конечностей"_s,
               u"I80.2 — Флебит и тромбофлебит других глубоких сосудов нижних конечностей"_s),
        icdBox("icd.I80.3", 366, 74, u"I80.3 — Ф и Т нижних конечностей неуточненный"_s,
               u"I80.3 — Флебит и тромбофлебит нижних конечностей неуточненный"_s),
        icdBox("icd.I80.9", 366, 109, u"I80.9 — Ф и Т неуточненной локализации"_s,
               u"I80.9 — Флебит и тромбофлебит неуточненной локализации"_s),
        icdBox("icd.I80.8", 366, 92, u"I80.8 — Ф и Т других локализаций"_s,
               u"I80.8 — Флебит и тромбофлебит других локализаций"_s),
        icdBox("icd.I87.0", 701, 24, u"I87.0 — Постфлебитический синдром"_s, u"I87.0 — Постфлебитический синдром"_s),
        icdBox("icd.I87.1", 701, 41, u"I87.1 — Сдавление вен"_s, u"I87.1 — Сдавление вен"_s),
        icdBox("icd.I87.2", 701, 57, u"I87.2 — Венозная недостаточность (хроническая) (периферическая)"_s,
               u"I87.2 — Венозная недостаточность (хроническая) (периферическая)"_s),
        icdBox("icd.I87.8", 701, 74, u"I87.8 — Другие уточненные поражения вен"_s,
               u"I87.8 — Другие уточненные поражения вен"_s),
        icdBox("icd.I87.9", 701, 93, u"I87.9 — Поражение вены неуточненное"_s, u"I87.9 — Поражение вены неуточненное"_s),
    };
    return list;
}

// The switch writes nothing itself: while it is unticked, Composer::rebuild() leaves out the
// ticked codes but they keep their ticks. It is made in a lambda so that the slant given by
// checkBox() can be undone before the item becomes constant.
const Item &icdSwitch()
{
    static const Item item = [] {
        Item i = checkBox("icdSwitch", 824, 112, u"Добавить МКБ-10 к клиническому диагнозу - "_s, QString());
        i.italic = false;
        return i;
    }();
    return item;
}

const QList<Heading> &icdHeadings()
{
    // The x values 5, 366 and 701 are those of the box columns, and icdBox() derives its widths
    // from the last two; all three places change together.
    static const QList<Heading> list = {
        {u"I83 — Варикозное расширение вен нижних конечностей "_s, 5, 8},
        {u"I80 — Флебит и тромбофлебит (Ф и Т)"_s, 366, 8},
        {u"I87 — Другие поражения вен"_s, 701, 8},
    };
    return list;
}

QString tabInDevelopmentText()
{
    return u"Данный диагноз в разработке! Ждите новых версий программы!"_s;
}

// Without "~" the whole keyword is the phrase. "на  см~cbTP0300" gives "на  см", and "~cbPT0100"
// gives an empty phrase, for a box that has a parent but adds no words.
QString Item::phrase() const
{
    const qsizetype tilde = keyword.indexOf(u'~');
    return tilde < 0 ? keyword : keyword.left(tilde);
}

// Takes everything after the first "~", so an item has one parent at most and a phrase can't
// contain that character itself. The name has to match exactly, since Panel::find() compares it
// with case.
QString Item::parentName() const
{
    const qsizetype tilde = keyword.indexOf(u'~');
    return tilde < 0 ? QString() : keyword.mid(tilde + 1);
}

bool Item::contributes() const
{
    // A disabled item keeps its tick and its text but stays out of the diagnosis, so both count
    // again as soon as its head or parent is ticked anew.
    if (!enabled)
        return false;
    switch (kind) {
    case Kind::CheckBox:
        return checked;
    case Kind::LineEdit:
        // A field still showing its initial text counts as not filled in: an untouched date "от
        // //2026" is left out, and so is an emptied field, while "от 05/03/2026" is written.
        return !text.isEmpty() && text != phrase();
    case Kind::TextEdit:
        return !text.isEmpty();
    }
    return false;
}

// Works on a copy, so the stored hint keeps its "~". The lines of the ICD-10 boxes reach the
// output without passing through here, so a "~" in one of them would be written as it stands.
QString shownHint(const QString &storedHint)
{
    QString s = storedHint;
    s.replace(u'~', u'\n');
    return s;
}


} // namespace DiagnosisCatalogue
