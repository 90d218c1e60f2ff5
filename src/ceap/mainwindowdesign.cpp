/*
 * Holds the window's layout as one constant list of Control records and answers lookups in it.
 * Small constexpr helpers fill the records that follow a pattern (items, vein rows, frames,
 * headings); the one-off controls are spelled out in place. The list is built once, on the first
 * call of table(), and controls() and control() hand out references into that same list. Each
 * record names its parent by role and the parent's record comes earlier, so a single pass in list
 * order meets a panel before what stands on it.
 */
#include "mainwindowdesign.h"

#include "ceap/ceapcatalogue.h"

namespace MainWindowDesign {

namespace {

// Besides the items and vein rows, the C4 heading and the P tab strip use this size. PSectionTabs
// enlarges its first tab by 15/13, so 13 pixels here give that tab 15.
constexpr Font kItemFont{13};
// For the three vein group headings inside a P tab's panel. The headings on the frames don't use
// it: heading() builds its own font because its weight is a parameter.
constexpr Font kHeadingFont{15, true};

// A coding item on its section's panel.
constexpr Control item(int index, Role section, QRect place, const char16_t *hint = nullptr)
{
    // Name and text stay null because an item takes both from the catalogue through `index`. The
    // place counts from the section panel's corner: cbC0 at (5, 1) on the C panel at (4, 86)
    // stands at (9, 87) in the window. The fit stays Exact, which is why Pn and the (?) item,
    // whose width or right end follows the text, are written out in the table instead.
    return {.role = Role::Item, .parent = section, .place = place, .font = kItemFont, .hint = hint, .item = index};
}

// The vein of `row` on each P tab.
constexpr Control vein(int row, QRect place)
{
    // Here `item` carries the row number, not an index in the catalogue, so a reader must look at
    // the role before using it. One record serves every P tab: 25 rows on three tabs make 75
    // items, which with the 28 Item records of the table come to 103, the size of MainWindow's
    // m_items.
    return {.role = Role::PRow, .parent = Role::PTabPanel, .place = place, .font = kItemFont, .item = row};
}

// A red frame around a section or a leg's switch.
constexpr Control outline(Role role, const char *name, QRect place, Role parent = Role::Window)
{
    // The section frames stand on the window itself. The two leg frames pass LegSwitch as parent,
    // so their places count from that panel: the right leg's (43, 11) is (452, 546) in the window.
    return {.role = role, .name = name, .parent = parent, .place = place};
}

// A section's heading across the top edge of its frame, from `x` on.
constexpr Control heading(Role role, const char *name, int x, int frameTop, const char16_t *text, bool bold = true)
{
    // Width and height are 0 because Fit::OnLine takes the size from the text, and y is the
    // frame's top, not the heading's. With the frame at 74, a text 18 pixels high would reach from
    // 65 to 83. Moving a frame means changing its heading's `frameTop` as well; `x` is the frame's
    // left edge plus 8 (3 gives 11, 408 gives 416).
    return {.role = role, .name = name, .place = {x, frameTop, 0, 0}, .fit = Fit::OnLine, .text = text,
            .font = {15, bold}};
}

// The order of the records is a rule to keep when adding one: a parent before its children, the
// control named in `after` before the one that follows it (A's heading before the automatic mode's
// label), and whatever should lie behind before what covers it. Texts, hints and names are bare
// pointers, so they must point to string literals or other data that lives as long as the list.
const QList<Control> &table()
{
    // Each section panel lies inside its frame so that the frame's line stays visible. The C frame
    // covers x 3 to 403 and y 74 to 294, its panel x 4 to 402 and y 86 to 293; the larger step at
    // the top leaves room for the heading. Item rows follow each other every 17 pixels: vein row
    // 25 is the sixteenth of the deep column, at 20 + 15 * 17 = 275. In each record the fields
    // must be named in the order Control declares them, or it doesn't compile.
    static const QList<Control> list = {
        // The top strip: the logo, then (after the sections) the commands; the banner blocks are
        // the partners' and stand from x 295 to 923.
        {.role = Role::Logo, .name = "logo", .place = {0, 0, 65, 65}, .picture = ":/ceap/logo.png"},
        {.role = Role::TemplatesToggle, .name = "templatesToggle", .place = {930, 6, 31, 671}, .font = {12, true}},

        // The frames first: they lie behind the panels and the headings.
        outline(Role::COutline, "cOutline", {3, 74, 401, 221}),
        outline(Role::SymptomsOutline, "symptomsOutline", {3, 305, 401, 50}),
        outline(Role::EOutline, "eOutline", {3, 365, 402, 114}),
        outline(Role::AOutline, "aOutline", {3, 492, 401, 99}),
        outline(Role::POutline, "pOutline", {408, 74, 520, 362}),
        outline(Role::LOutline, "lOutline", {408, 448, 520, 82}),

        // C
        {.role = Role::CItems, .place = {4, 86, 399, 208}},
        item(Ceap::cbC0, Role::CItems, {5, 1, 393, 17}),
        item(Ceap::cbC1, Role::CItems, {5, 18, 393, 17}),
        item(Ceap::cbC2, Role::CItems, {5, 35, 393, 17}),
        item(Ceap::cbC2r, Role::CItems, {5, 52, 393, 17}),
        item(Ceap::cbC3, Role::CItems, {5, 69, 393, 17}),
        {.role = Role::C4Heading, .name = "c4Heading", .parent = Role::CItems, .place = {26, 86, 370, 17},
         .text = u"C4 -  Изменения кожи и подкожных тканей в следствие ХЗВ", .font = kItemFont},
        item(Ceap::cbC4a, Role::CItems, {5, 103, 393, 17}),
        item(Ceap::cbC4b, Role::CItems, {5, 120, 393, 17}),
        item(Ceap::cbC4c, Role::CItems, {5, 137, 393, 17}),
        item(Ceap::cbC5, Role::CItems, {5, 154, 393, 17}),
        item(Ceap::cbC6, Role::CItems, {5, 171, 393, 17}),
        item(Ceap::cbC6r, Role::CItems, {5, 188, 393, 17}),

        // Subjective symptoms
        {.role = Role::SymptomsItems, .place = {4, 316, 399, 36}},
        item(Ceap::rbCA, Role::SymptomsItems, {8, 1, 388, 17}),
        item(Ceap::rbCS, Role::SymptomsItems, {8, 18, 388, 17}),

        // E: Esi and Ese indented under Es
        {.role = Role::EItems, .place = {4, 372, 399, 106}},
        item(Ceap::cbEn, Role::EItems, {8, 2, 388, 17},
             u"En~Это категория исключения, когда не обнаруживается никакой~другой причины венозной патологии "
             u"(Ep, Esi, Ese или Ec)."),
        item(Ceap::cbEp, Role::EItems, {8, 19, 388, 17},
             u"Ep~Патология вен не имеет врожденный характер и какую-либо~другую идентифицированную причину.~"
             u"Например:~первичная варикозная болезнь."),
        item(Ceap::cbEs, Role::EItems, {8, 36, 388, 17}, u"Es~Патология вен является следствием другого заболевания."),
        item(Ceap::cbEsi, Role::EItems, {24, 53, 372, 17},
             u"Esi~Патология вен является следствием интравенозных причин.~Например:~после тромбоза глубоких вен, "
             u"травматических артериовенозных свищей,~развития венозной саркомы, или других изменений просвета вен"),
        item(Ceap::cbEse, Role::EItems, {24, 70, 372, 17},
             u"Ese~Патология вен является следствием экстравенозных причин,~влияющих на венозную гемодинамику "
             u"локально или системно.~Например:~центральная венозная гипертензия (ожирение, сердечная "
             u"недостаточность, синдром щелкунчика,~тазовый и венозный застой), экстравенозная опухоль, фиброз "
             u"окружающих тканей или дисфункция~мышечного насоса из-за двигательных нарушений (параплегия, артрит, "
             u"сидячее состояние и т.п.)"),
        item(Ceap::cbEc, Role::EItems, {8, 87, 388, 17},
             u"Ec~Патология вен, имеющаяся при рождении, которая может проявиться сразу или в отдаленном периоде.~"
             u"Например:~венозная агенезия, венозная мальформация (синдром Клиппеля-Треноне), артериовенозная "
             u"мальформация"),

        // A: Ap above Ad, then the automatic mode's switch with its caption on the left
        {.role = Role::AItems, .place = {4, 499, 399, 91}},
        item(Ceap::cbAn, Role::AItems, {8, 2, 388, 17}),
        item(Ceap::cbAs, Role::AItems, {8, 19, 388, 17}),
        item(Ceap::cbAp, Role::AItems, {8, 36, 388, 17}),
        item(Ceap::cbAd, Role::AItems, {8, 53, 388, 17}),
        {.role = Role::AutoACheck, .name = "autoACheck", .parent = Role::AItems, .place = {8, 72, 0, 17},
         .fit = Fit::TextWidth, .text = u"Автоматическое заполнение раздела А, с учетом данных из раздела Р -",
         .font = {11}},

        // P: the tab strip, the tabs' panels in one place, Pn at the left and (?) at the right edge
        {.role = Role::PItems, .place = {409, 85, 518, 350}},
        {.role = Role::PTabs, .name = "pTabs", .parent = Role::PItems, .place = {3, 25, 512, 28}, .font = kItemFont},
        {.role = Role::PTabPanel, .parent = Role::PItems, .place = {3, 55, 499, 292}},
        {.role = Role::PSuperficialHeading, .name = "superficialHeading", .parent = Role::PTabPanel,
         .place = {6, 1, 0, 18}, .fit = Fit::TextWidth, .text = u"Поверхностные вены - s", .font = kHeadingFont},
        {.role = Role::PPerforatorHeading, .name = "perforatorHeading", .parent = Role::PTabPanel,
         .place = {6, 150, 0, 18}, .fit = Fit::TextWidth, .text = u"Перфорантные вены - p", .font = kHeadingFont},
        {.role = Role::PDeepHeading, .name = "deepHeading", .parent = Role::PTabPanel, .place = {239, 1, 0, 18},
         .fit = Fit::TextWidth, .text = u"Глубокие вены - d", .font = kHeadingFont},
        // superficial veins, then under the perforator heading the perforators, then the deep veins
        vein(1, {6, 20, 228, 17}),
        vein(2, {6, 37, 228, 17}),
        vein(3, {6, 54, 228, 17}),
        vein(4, {6, 71, 228, 17}),
        vein(5, {6, 88, 228, 17}),
        vein(6, {6, 105, 228, 17}),
        vein(7, {6, 122, 228, 17}),
        vein(8, {6, 169, 228, 17}),
        vein(9, {6, 186, 228, 17}),
        vein(10, {239, 20, 258, 17}),
        vein(11, {239, 37, 258, 17}),
        vein(12, {239, 54, 258, 17}),
        vein(13, {239, 71, 258, 17}),
        vein(14, {239, 88, 258, 17}),
        vein(15, {239, 105, 258, 17}),
        vein(16, {239, 122, 258, 17}),
        vein(17, {239, 139, 258, 17}),
        vein(18, {239, 156, 258, 17}),
        vein(19, {239, 173, 258, 17}),
        vein(20, {239, 190, 258, 17}),
        vein(21, {239, 207, 258, 17}),
        vein(22, {239, 224, 258, 17}),
        vein(23, {239, 241, 258, 17}),
        vein(24, {239, 258, 258, 17}),
        vein(25, {239, 275, 258, 17}),
        {.role = Role::Item, .parent = Role::PItems, .place = {6, 4, 0, 17}, .fit = Fit::TextWidth, .font = kItemFont,
         .item = Ceap::cbPn},
        {.role = Role::Item, .parent = Role::PItems, .place = {260, 4, 250, 17}, .fit = Fit::RightAligned,
         .font = kItemFont,
         .hint = u"Данный параметр можно использовать в случае невозможности~указать точные данные о "
                 u"патофизиологических изменениях.~Например:~пациент находится на первичном приёме и требуется "
                 u"сформулировать диагноз~до выполнения дуплексного (или соответствующего другого) исследования~"
                 u"вен нижних конечностей.~Автоматически:~станут активными позиции As и LI, разделы А и Р примут "
                 u"вид: Аs,(?) P(?).",
         .item = Ceap::cbPLd},

        // L: LIII's caption wraps to two lines
        {.role = Role::LItems, .place = {409, 458, 518, 71}},
        item(Ceap::rbLI, Role::LItems, {6, 2, 505, 17}),
        item(Ceap::rbLII, Role::LItems, {6, 19, 505, 17}),
        item(Ceap::rbLIII, Role::LItems, {6, 36, 505, 33}),

        // The headings over the frames' top edges; the blue mark of the automatic mode beside A's
        heading(Role::CHeading, "cHeading", 11, 74, u"  C - Клинические проявления  "),
        heading(Role::SymptomsHeading, "symptomsHeading", 11, 305, u"  Субъективные симптомы  ", false),
        heading(Role::EHeading, "eHeading", 11, 365, u"  E - Этиология  "),
        heading(Role::AHeading, "aHeading", 11, 492, u"  A - Анатомия поражения  "),
        heading(Role::PHeading, "pHeading", 416, 74, u"  Р - Патофизиология  "),
        heading(Role::LHeading, "lHeading", 416, 448, u"  L - Уровень диагностики  "),
        {.role = Role::AutoModeLabel, .name = "autoModeLabel", .place = {0, 492, 0, 0}, .fit = Fit::OnLineAfter,
         .after = Role::AHeading, .text = u"   (режим автозаполнения)  ", .font = {11}},

        // The leg switch
        {.role = Role::LegSwitch, .name = "legSwitch", .place = {409, 535, 518, 59}},
        {.role = Role::ClearRightLeg, .name = "clearRightLegButton", .parent = Role::LegSwitch, .place = {2, 9, 40, 40},
         .hint = u"Очистить данные о правой ноге", .picture = ":/ceap/clearleg.png"},
        outline(Role::RightLegOutline, "rightLegOutline", {43, 11, 189, 34}, Role::LegSwitch),
        outline(Role::LeftLegOutline, "leftLegOutline", {285, 11, 184, 34}, Role::LegSwitch),
        {.role = Role::RightLeg, .name = "rightLegButton", .parent = Role::LegSwitch, .place = {48, 18, 182, 25},
         .text = u"ПРАВАЯ НОГА", .font = {21, true}},
        {.role = Role::LeftLeg, .name = "leftLegButton", .parent = Role::LegSwitch, .place = {294, 18, 172, 25},
         .text = u"ЛЕВАЯ НОГА", .font = {21}},
        {.role = Role::CopyRightToLeft, .name = "copyRightToLeftButton", .parent = Role::LegSwitch,
         .place = {236, 4, 45, 25}, .text = u"=>", .font = {13, true}, .hint = u"Копировать данные ПРАВОЙ ноги В ЛЕВУЮ",
         .picture = ":/ceap/copyleg.png"},
        {.role = Role::CopyLeftToRight, .name = "copyLeftToRightButton", .parent = Role::LegSwitch,
         .place = {236, 30, 45, 25}, .text = u"<=", .font = {13, true}, .hint = u"Копировать данные ЛЕВОЙ ноги В ПРАВУЮ",
         .picture = ":/ceap/copyleg.png"},
        {.role = Role::ClearLeftLeg, .name = "clearLeftLegButton", .parent = Role::LegSwitch, .place = {475, 9, 40, 40},
         .hint = u"Очистить данные о левой ноге", .picture = ":/ceap/clearleg.png"},

        // The output strip
        {.role = Role::OutputStrip, .name = "outputStrip", .place = {4, 596, 923, 81}},
        {.role = Role::ClearAll, .name = "clearAllButton", .parent = Role::OutputStrip, .place = {1, 1, 78, 73}},
        {.role = Role::ClearAllPicture, .name = "clearAllPicture", .parent = Role::ClearAll, .place = {23, 6, 29, 31},
         .picture = ":/ceap/clear.png"},
        {.role = Role::ClearAllCaption, .name = "clearAllCaption", .parent = Role::ClearAll, .place = {5, 38, 63, 30},
         .text = u"ОЧИСТИТЬ ВСЁ", .font = {12}},
        {.role = Role::CodeView, .name = "codeView", .parent = Role::OutputStrip, .place = {82, 2, 653, 72},
         .font = {15, true, "Times New Roman"}},
        {.role = Role::Copy, .name = "copyButton", .parent = Role::OutputStrip, .place = {738, 1, 89, 73}},
        {.role = Role::CopyPicture, .name = "copyPicture", .parent = Role::Copy, .place = {26, 6, 30, 31},
         .picture = ":/ceap/copy.png"},
        {.role = Role::CopyCaption, .name = "copyCaption", .parent = Role::Copy, .place = {4, 37, 78, 30},
         .text = u"КОПИРОВАТЬ CEAP", .font = {12}},
        {.role = Role::Diagnosis, .name = "diagnosisButton", .parent = Role::OutputStrip, .place = {829, 2, 89, 73}},
        {.role = Role::DiagnosisPicture, .name = "diagnosisPicture", .parent = Role::Diagnosis,
         .place = {25, 4, 30, 32}, .picture = ":/ceap/diagnosis.png"},
        {.role = Role::DiagnosisCaption, .name = "diagnosisCaption", .parent = Role::Diagnosis,
         .place = {4, 37, 75, 30}, .text = u"Клинический ДИАГНОЗ", .font = {12}},

        // The commands at the top left
        {.role = Role::HelpCommand, .name = "helpButton", .place = {85, 8, 53, 23}, .text = u"Помощь"},
        {.role = Role::AboutCommand, .name = "aboutButton", .place = {139, 8, 71, 23}, .text = u"О программе"},
        {.role = Role::PartnersCommand, .name = "partnersButton", .place = {210, 8, 65, 23}, .text = u"Наш выбор"},
        {.role = Role::SeverityCommand, .name = "severityButton", .place = {135, 34, 71, 23}, .text = u"Tessaval"},
        {.role = Role::StatisticsCommand, .name = "statisticsButton", .place = {207, 34, 68, 23},
         .text = u"Статистика"},
    };
    return list;
}

} // namespace

// The records whose parent is PTabPanel describe the content of one tab and hold for each of the
// three, so a caller that creates controls from this list has to repeat them per tab rather than
// create them once.
const QList<Control> &controls()
{
    return table();
}

// Searches from the front and returns the first match. For a role that occurs more than once that
// is merely its first record: Role::Item gives cbC0 and Role::PRow gives row 1. Role::Window and
// Role::Count have no record and must not be asked for.
const Control &control(Role role)
{
    // The loop variable has to be a reference: the function returns it, and it must refer to the
    // record in the static list, not to a copy that ends with the loop.
    for (const Control &c : table())
        if (c.role == role)
            return c;
    // Tells the compiler that the search can't fail, so passing a role without a record is
    // undefined behaviour, not a null result. A value added to Role needs its record in the table
    // before anyone looks it up.
    Q_UNREACHABLE();
}

// `tab` must be 0, 1 or 2; it isn't checked. The table has one "superficialHeading" for three
// panels, and the key in front keeps their object names apart.
const char *pTabKey(int tab)
{
    // Indexed by tab number, so the order must match the order of the tabs. "pr" is also the
    // beginning of "pro": code that recognises a tab by the start of a name has to try "pro"
    // first.
    static const char *const keys[] = {"pr", "po", "pro"};
    return keys[tab];
}

} // namespace MainWindowDesign
