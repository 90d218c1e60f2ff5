#include "diagnosiscatalogue.h"

#include <QDate>

namespace DiagnosisCatalogue {

namespace {

// Credit lines of the stage and degree tooltips.
const QString kStageCredit = QStringLiteral("~/классификация В.С. Савельева, 1972/");
const QString kDegreeCredit = QStringLiteral("~(по отечественной шкале степеней ХВН)");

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

Item checkBox(const char *name, int x, int y, const QString &caption, const QString &keyword,
              int exclusiveGroup = 0, int listKey = 0, bool enabled = true, const QString &hint = QString())
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::CheckBox;
    i.x = x;
    i.y = y;
    i.caption = caption;
    i.keyword = keyword;
    i.exclusiveGroup = exclusiveGroup;
    i.listKey = listKey;
    i.enabled = enabled;
    i.hint = hint;
    return i;
}

// A head item or a heading-like box: upright caption.
Item head(Item i)
{
    i.italic = false;
    return i;
}

Item ticked(Item i)
{
    i.checked = true;
    return i;
}

Item lineEdit(const char *name, int x, int y, int width, const QString &keyword, bool enabled, const QString &spokenName)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::LineEdit;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = 21;
    i.keyword = keyword;
    const qsizetype tilde = keyword.indexOf(u'~');
    i.caption = tilde < 0 ? keyword : keyword.left(tilde);
    i.text = i.caption;
    i.enabled = enabled;
    i.italic = false;
    i.spokenName = spokenName;
    return i;
}

Item textEdit(const char *name, int x, int y, int width, int height, const QString &spokenName)
{
    Item i;
    i.name = QString::fromLatin1(name);
    i.kind = Kind::TextEdit;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    i.italic = false;
    i.spokenName = spokenName;
    return i;
}

using S = QString;
#define T QStringLiteral

// The exclusive groups of the chronic occlusion rows on "Тромбофлебит": groups of their own, so
// that ticking an occlusion's extent or location unticks nothing of the thrombophlebitis rows.
constexpr int kOcclusionExtent = 9;
constexpr int kOcclusionLocation = 10;

// The date fields start with the current year: "от //2026".
QString dateFieldText()
{
    return QStringLiteral("от //%1").arg(QDate::currentDate().year());
}

Panel makeVD()
{
    Panel p;
    p.name = T("pnVD");
    p.tabName = T("varicoseVeinsTab");
    p.tabCaption = T("Варикоз вен НК");
    p.x = 143; p.y = 2; p.width = 922; p.height = 349;
    p.creamBackground = true;
    p.templatesHeading = T("Шаблоны:");
    p.headings = {{T("Правая нога"), 4, 187}, {T("Левая нога"), 352, 187}};
    p.items = {
        head(checkBox("cbVD0001", 4, 5, T("Варикозная болезнь,"), T("Варикозная болезнь"))),
        checkBox("cbVD0002", 136, 5, T("ухудшение течения,"), T(", ухудшение течения")),
        checkBox("cbVD0003", 271, 5, T("прогрессирование заболевания."), T(", прогрессирование заболевания")),
        head(checkBox("cbVD0601", 4, 241, T("Распространенный варикоз с рефлюксом"),
                      T("Распространенный варикоз правой нижней конечности с рефлюксом по"), 4)),
        head(checkBox("cbVD0401", 4, 204, T("Внутрикожный и сегментарный варикоз без рефлюксов."),
                      T("Внутрикожный, сегментарный варикоз правой нижней конечности без патологического веновенозного сброса"), 4, 0, true,
                      T("Ретикулярный и внутрикожный варикоз правой нижней конечности без патологического венозного рефлюкса"))),
        checkBox("cbVD0603", 24, 258, T("с рефлюксом по БПВ"), T(" БПВ"), 0, 1, false),
        checkBox("cbVD0605", 24, 279, T("с рефлюксом по МПВ"), T(" МПВ"), 0, 1, false),
        checkBox("cbVD0606", 24, 295, T("с рефлюксом по БПВ и МПВ"), T(" БПВ и МПВ"), 0, 1, false),
        head(checkBox("cbVD0901", 352, 241, T("Распространенный варикоз с рефлюксом"),
                      T("Распространенный варикоз левой нижней конечности с рефлюксом по"), 5)),
        head(checkBox("cbVD0701", 352, 204, T("Ретикулярный и внутрикожный варикоз без рефлюксов."),
                      T("Ретикулярный и внутрикожный варикоз левой нижней конечности без патологического венозного рефлюкса"), 5, 0, true,
                      T("Ретикулярный и внутрикожный варикоз левой нижней конечности без патологического венозного рефлюкса"))),
        checkBox("cbVD0607", 24, 313, T("с рефлюксом по несафенным венам"), T(" несафенным венам"), 0, 1, false),
        checkBox("cbVD0906", 371, 313, T("с рефлюксом по несафенным венам"), T(" несафенным венам"), 0, 2, false),
        checkBox("cbVD0905", 371, 295, T("с рефлюксом по БПВ и МПВ"), T(" БПВ и МПВ"), 0, 2, false),
        checkBox("cbVD0904", 371, 277, T("с рефлюксом по МПВ"), T(" МПВ"), 0, 2, false),
        checkBox("cbVD0903", 371, 258, T("с рефлюксом по БПВ"), T(" БПВ"), 0, 2, false),
        checkBox("cbVD0608", 24, 331, T("с рефлюксом по перфорантным венам"), T(" перфорантным венам"), 0, 1, false),
        checkBox("cbVD0907", 371, 331, T("с рефлюксом по перфорантным венам"), T(" перфорантным венам"), 0, 2, false),
        head(checkBox("cbVD0501", 4, 222, T("Сегментарный варикоз с рефлюксом."),
                      T("Сегментарный варикоз правой нижней конечности с рефлюксом по поверхностным и/или перфорантным венам"), 4, 0, true,
                      T("Сегментарный варикоз с рефлюксом по поверхностным и/или перфорантным венам"))),
        head(checkBox("cbVD0801", 352, 222, T("Сегментарный варикоз с рефлюксом."),
                      T("Сегментарный варикоз левой нижней конечности с рефлюксом по поверхностным и/или перфорантным венам"), 5, 0, true,
                      T("Сегментарный варикоз с рефлюксом по поверхностным и/или перфорантным венам"))),
        textEdit("cbVD0101", 4, 28, 910, 62, T("Свободный текст диагноза")),
        head(checkBox("cbVD1001", 578, 95, T("Хроническая венозная недостаточность"), T("Хроническая венозная недостаточность"),
                      0, 0, true, T("Хроническая венозная недостаточность") + kDegreeCredit)),
        checkBox("cbVD1005", 816, 145, T("3 степени."), T(" 3 степени"), 3, 0, true,
                 T("Венозная трофическая язва (открытая или закрытая).")),
        checkBox("cbVD1004", 816, 129, T("2 степени."), T(" 2 степени"), 3, 0, true,
                 T("Стойкий отек, гипер- или гипопигментация, липодерматосклероз (фибредема), дерматит, экзема.")),
        checkBox("cbVD1002", 816, 112, T("1 степени."), T(" 1 степени"), 3, 0, true,
                 T("Синдром тяжелых ног, преходящий отек.")),
        checkBox("cbVD1006", 816, 95, T("0 степени."), T(" 0 степени"), 3, 0, true,
                 T("Симптомы хронической венозной недостаточности отсутствуют.")),
        checkBox("cbVD0211", 268, 116, T("нижних конечностей  I стадии."), T(" нижних конечностей I стадии"), 6, 3, true, kStage1),
        checkBox("cbVD0212", 268, 133, T("нижних конечностей II стадии."), T(" нижних конечностей II стадии"), 6, 3, true, kStage2),
        checkBox("cbVD0213", 268, 150, T("нижних конечностей  III стадии."), T(" нижних конечностей III стадии"), 6, 3, true, kStage3),
        checkBox("cbVD0210", 154, 150, T("слева III стадии."), T(" левой нижней конечности III стадии"), 7, 3, true, kStage3),
        checkBox("cbVD0209", 154, 133, T("слева II стадии."), T(" левой нижней конечности II стадии"), 7, 3, true, kStage2),
        checkBox("cbVD0208", 154, 116, T("слева I стадии."), T(" левой нижней конечности I стадии"), 7, 3, true, kStage1),
        checkBox("cbVD0207", 33, 150, T("справа III стадии,"), T(" правой нижней конечности III стадии"), 2, 3, true, kStage3),
        checkBox("cbVD0206", 33, 133, T("справа II стадии,"), T(" правой нижней конечности II стадии"), 2, 3, true, kStage2),
        checkBox("cbVD0205", 33, 116, T("справа I стадии,"), T(" правой нижней конечности I стадии"), 2, 3, true, kStage1),
        head(checkBox("cbVD0201", 4, 95, T("Варикозное расширение вен "), T("Варикозное расширение вен"))),
    };
    return p;
}

Panel makeTP()
{
    Panel p;
    p.name = T("pnTP");
    p.tabName = T("thrombophlebitisTab");
    p.tabCaption = T("Тромбофлебит");
    p.x = 147; p.y = -2; p.width = 924; p.height = 345;
    p.templatesHeading = T("Шаблоны (добавляются):");
    p.headings = {{T("фаза (стадия):"), 33, 25},        {T("притоки:"), 126, 25},
                  {T("ствол БПВ (МПВ):"), 277, 25},     {T("локализация:"), 414, 25},
                  {T("нога:"), 535, 25},                {T("дата:"), 625, 25},
                  {T("характер поражения БПВ:"), 33, 115}, {T("характер поражения МПВ:"), 414, 115},
                  {T("реканализация:"), 33, 191}};
    p.items = {
        head(checkBox("cbTP0101", 9, 6, T("Тромбофлебит"), S())),
        checkBox("cbTP0105", 33, 57, T("Стихающий "), T("Стихающий тромбофлебит"), 1, 0, false,
                 T("1-3 недели от момента начала заболевания.~Характеризуется регрессом проявлений воспаления мягких тканей около пораженных вен.")),
        checkBox("cbTP0106", 33, 74, T("Стихший"), T("Стихший тромбофлебит"), 1, 0, false,
                 T("Более 3 недель от момента начала заболевания.~Характеризуется отсутствием проявлений воспаления мягких тканей, ~"
                   "но с сохранением безболезненных или слабо болезненных уплотнений по ходу ~пораженных сосудов, а также "
                   "возможным наличием гиперпигментации кожи над ними.")),
        checkBox("cbTP0111", 277, 41, T("ствола БПВ "), T(" ствола БПВ"), 2, 1, false),
        checkBox("cbTP0107", 126, 41, T("варикозные - БПВ"), T(" варикозных притоков БПВ"), 0, 1, false),
        checkBox("cbTP0108", 126, 57, T("НЕварикозные - БПВ"), T(" неварикозных притоков БПВ"), 0, 1, false),
        checkBox("cbTP0109", 126, 74, T("варикозные - МПВ"), T(" варикозных притоков МПВ"), 0, 1, false),
        checkBox("cbTP0110", 126, 90, T("НЕварикозные - МПВ"), T(" неварикозных притоков МПВ"), 0, 1, false),
        checkBox("cbTP0203", 33, 146, T("Верхушка тромба у СФС без перехода на БВ."),
                 T("Верхушка тромба в БПВ у СФС без перехода на бедренную вену~cbTP0111"), 5, 0, false),
        checkBox("cbTP0202", 33, 130, T("Верхушка тромба дистальнее 3 см от СФС."),
                 T("Верхушка тромба в БПВ дистальнее 3 см от СФС~cbTP0111"), 5, 0, false),
        checkBox("cbTP0113", 277, 74, T("без ствола БПВ и МПВ "), T(" без перехода на магистральную вену"), 2, 1, false),
        checkBox("cbTP0112", 277, 57, T("ствола МПВ "), T(" ствола МПВ"), 2, 1, false),
        head(checkBox("cbTP0801", 9, 250, T("Хроническая посттромботическая окклюзия"), T("Хроническая посттромботическая окклюзия"))),
        checkBox("cbTP0114", 414, 41, T("голень"), T(" на голени"), 3, 0, false),
        checkBox("cbTP0115", 414, 57, T("бедро"), T(" на бедре"), 3, 0, false),
        checkBox("cbTP0116", 414, 73, T("голень и бедро"), T(" на голени и бедре"), 3, 0, false),
        lineEdit("cbTP0120", 625, 41, 100, dateFieldText(), false, T("Дата тромбофлебита")),
        checkBox("cbTP0402", 414, 130, T("Верхушка тромба дистальнее 5 см от СПС."),
                 T("Верхушка тромба в МПВ дистальнее 5 см от СПС~cbTP0112"), 6, 0, false),
        checkBox("cbTP0403", 414, 146, T("Верхушка тромба у СПС без перехода на ПкВ."),
                 T("Верхушка тромба в МПВ у СПС без перехода на подколенную вену~cbTP0112"), 6, 0, false),
        checkBox("cbTP0300", 33, 162, T("Тромб переходит на БВ на протяжении "),
                 T("Тромб из БПВ переходит на бедренную вену~cbTP0111"), 5, 0, false),
        lineEdit("cbTP0302", 264, 164, 60, T("на  см~cbTP0300"), false,
                 T("Протяжённость тромба в бедренной вене, см")),
        checkBox("cbTP0500", 414, 163, T("Тромб переходит на подколенную вену "),
                 T("Тромб из МПВ переходит на подколенную вену~cbTP0112"), 6, 0, false),
        checkBox("cbTP0709", 33, 206, T("Реканализация отсутствует."), T("Реканализация отсутствует"), 7),
        checkBox("cbTP0710", 33, 223, T("Реканализация неполная."), T("Реканализация неполная"), 7),
        checkBox("cbTP0118", 535, 41, T("правая нога"), T(" правой нижней конечности"), 4, 0, false),
        checkBox("cbTP0119", 535, 57, T("левая нога"), T(" левой нижней конечности"), 4, 0, false),
        lineEdit("cbTP0502", 647, 164, 60, T("на  см~cbTP0500"), false,
                 T("Протяжённость тромба в подколенной вене, см")),
        checkBox("cbTP0117", 414, 90, T("коленный сустав"), T(" в области коленного сустава"), 3, 0, false),
        checkBox("cbTP0104", 33, 41, T("Острый "), T("Острый тромбофлебит"), 1, 0, false,
                 T("0-7 дней от момента начала заболевания.~Обычно сопровождается выраженными проявлениями воспаления кожи и мягких тканей около пораженных вен.")),
        checkBox("cbTP0802", 33, 270, T("притоков БПВ"), T(" притоков БПВ"), kOcclusionExtent, 0, false),
        checkBox("cbTP0803", 33, 286, T("притоков и ствола БПВ"), T(" притоков и ствола БПВ"), kOcclusionExtent, 0, false),
        checkBox("cbTP0805", 33, 325, T("притоков и ствола МПВ"), T(" притоков и ствола МПВ"), kOcclusionExtent, 0, false),
        checkBox("cbTP0804", 33, 309, T("притоков МПВ"), T(" притоков МПВ"), kOcclusionExtent, 0, false),
        checkBox("cbTP0808", 217, 299, T("на голени и бедре"), T(" на голени и бедре"), kOcclusionLocation, 0, false),
        checkBox("cbTP0807", 217, 283, T("на бедре"), T(" на бедре"), kOcclusionLocation, 0, false),
        checkBox("cbTP0806", 217, 267, T("на голени"), T(" на голени"), kOcclusionLocation, 0, false),
        lineEdit("cbTP0811", 218, 322, 170, T("(острый тромбофлебит )"), false,
                 T("Окклюзия после острого тромбофлебита, год")),
        checkBox("cbTP0810", 393, 286, T("левой нижней конечности"), T(" левой нижней конечности"), 11, 0, false),
        checkBox("cbTP0809", 393, 270, T("правой нижней конечности"), T(" правой нижней конечности"), 11, 0, false),
    };
    return p;
}

Panel makePT()
{
    Panel p;
    p.name = T("pnPT");
    p.tabName = T("phlebothrombosisTab");
    p.tabCaption = T("Флеботромбоз");
    p.x = 147; p.y = 0; p.width = 922; p.height = 337;
    p.templatesHeading = T("Шаблоны (добавляются):");
    p.headings = {{T("причина:"), 8, 5},          {T("характер:"), 194, 5},
                  {T("локализация:"), 394, 5},    {T("уточнение локализации:"), 547, 5},
                  {T("нога:"), 761, 1},           {T("дата:"), 761, 70}};
    p.items = {
        head(checkBox("cbPT0100", 8, 24, T("Спровоцированный "), T("Острый спровоцированный"), 1)),
        head(checkBox("cbPT0110", 8, 137, T("Неспровоцированный"), T("Острый неспровоцированный"), 1)),
        checkBox("cbPT0131", 761, 17, T("правая нога"), T(" правой нижней конечности"), 7),
        checkBox("cbPT0132", 761, 33, T("левая нога"), T(" левой нижней конечности"), 7),
        lineEdit("cbPT0133", 762, 89, 110, dateFieldText(), true, T("Дата флеботромбоза")),
        checkBox("cbPT0102", 32, 42, T("(травма)"), T(" (травма)~cbPT0100"), 2),
        checkBox("cbPT0103", 32, 58, T("(иммобилизация)"), T(" (иммобилизация)~cbPT0100"), 2),
        checkBox("cbPT0104", 32, 74, T("(операция)"), T(" (операция)~cbPT0100"), 2),
        lineEdit("cbPT0106", 32, 110, 150, T("()~cbPT0105"), false, T("Иная причина флеботромбоза")),
        checkBox("cbPT0105", 32, 91, T("(иное: )"), T("~cbPT0100"), 2),
        checkBox("cbPT0111", 194, 24, T("окклюзивный"), T(" окклюзивный"), 3),
        checkBox("cbPT0112", 194, 41, T("неокклюзивный (пристеночный)"), T(" неокклюзивный пристеночный"), 3),
        checkBox("cbPT0113", 194, 58, T("неокклюзивный (флотирующий)"), T(" неокклюзивный флотирующий"), 3),
        checkBox("cbPT0126", 547, 100, T("глубокие вены голени)"), T(" (глубокие вены голени)"), 0, 101),
        checkBox("cbPT0125", 547, 84, T("подколенная вена"), T(" (подколенная вена)"), 0, 101),
        checkBox("cbPT0124", 547, 69, T("бедренная вена"), T(" (бедренная вена)"), 0, 101),
        checkBox("cbPT0123", 547, 52, T("глубокая вена бедра"), T(" (глубокая вена бедра)"), 0, 101),
        checkBox("cbPT0122", 547, 36, T("общая бедренная вена"), T(" (общая бедренная вена)"), 0, 101),
        checkBox("cbPT0121", 547, 20, T("(наружная подвздошная вена"), T(" (наружная подвздошная вена)"), 0, 101),
        checkBox("cbPT0117", 394, 24, T("илеофеморальный"), T(" илеофеморальный"), 5),
        checkBox("cbPT0118", 394, 40, T("бедренно-подколенный"), T(" бедренно-подколенный"), 5),
        ticked(head(checkBox("cbPT0119", 394, 79, T("флеботромбоз"), T(" флеботромбоз")))),
        lineEdit("cbPT0115", 330, 76, 60, T(" см)~cbPT0113"), false, T("Длина флотирующей части тромба, см")),
        checkBox("cbPT0114", 218, 77, T("длина флотации"), T(" (длина флотирующей части тромба~cbPT0113")),
    };
    return p;
}

Item icdBox(const char *name, int x, int y, const QString &caption, const QString &line)
{
    Item i = checkBox(name, x, y, caption, QString(), 0, 0, true, line);
    i.italic = false;
    // A caption may not run into the next column.
    i.width = x < 366 ? 356 : (x < 701 ? 332 : 0);
    return i;
}

} // namespace

const QList<Tab> &tabs()
{
    static const QList<Tab> list = {
        {T("varicoseVeinsTab"), T("Варикоз вен НК")}, {T("thrombophlebitisTab"), T("Тромбофлебит")},
        {T("phlebothrombosisTab"), T("Флеботромбоз")},   {T("venousUlcerTab"), T("Венозная язва")},
        {T("postInjectionTab"), T("Постинъекции")}, {T("recurrenceTab"), T("Рецидив")},
        {T("postThromboticTab"), T("ПТБ/ ПТС")},
    };
    return list;
}

const QList<Panel> &panels()
{
    static const QList<Panel> list = {makeVD(), makeTP(), makePT()};
    return list;
}

const QList<Item> &icdBoxes()
{
    static const QList<Item> list = {
        icdBox("icd.I83.0", 5, 24, T("I83.0 — Варикозное расширение вен н/к с язвой"),
               T("I83.0 — Варикозное расширение вен нижних конечностей с язвой")),
        icdBox("icd.I83.1", 5, 41, T("I83.1 — Варикозное расширение вен н/к с воспалением"),
               T("I83.1 — Варикозное расширение вен нижних конечностей с воспалением")),
        // The "c" of "c язвой" is the Latin letter, as in the design.
        icdBox("icd.I83.2", 5, 57, T("I83.2 — Варикозное расширение вен н/к c язвой и воспалением"),
               T("I83.2 — Варикозное расширение вен нижних конечностей c язвой и воспалением")),
        icdBox("icd.I83.9", 5, 74, T("I83.9 — Варикозное расширение вен н/к без язвы или воспаления"),
               T("I83.9 — Варикозное расширение вен нижних конечностей без язвы или воспаления")),
        icdBox("icd.I80.0", 366, 24, T("I80.0 — Ф и Т поверхностных сосудов нижних конечностей"),
               T("I80.0 — Флебит и тромбофлебит поверхностных сосудов нижних конечностей")),
        icdBox("icd.I80.1", 366, 41, T("I80.1 — Ф и Т бедренной вены"),
               T("I80.1 — Флебит и тромбофлебит бедренной вены")),
        icdBox("icd.I80.2", 366, 57, T("I80.2 — Ф и Т других глубоких сосудов нижних конечностей"),
               T("I80.2 — Флебит и тромбофлебит других глубоких сосудов нижних конечностей")),
        icdBox("icd.I80.3", 366, 74, T("I80.3 — Ф и Т нижних конечностей неуточненный"),
               T("I80.3 — Флебит и тромбофлебит нижних конечностей неуточненный")),
        icdBox("icd.I80.9", 366, 109, T("I80.9 — Ф и Т неуточненной локализации"),
               T("I80.9 — Флебит и тромбофлебит неуточненной локализации")),
        icdBox("icd.I80.8", 366, 92, T("I80.8 — Ф и Т других локализаций"),
               T("I80.8 — Флебит и тромбофлебит других локализаций")),
        icdBox("icd.I87.0", 701, 24, T("I87.0 — Постфлебитический синдром"), T("I87.0 — Постфлебитический синдром")),
        icdBox("icd.I87.1", 701, 41, T("I87.1 — Сдавление вен"), T("I87.1 — Сдавление вен")),
        icdBox("icd.I87.2", 701, 57, T("I87.2 — Венозная недостаточность (хроническая) (периферическая)"),
               T("I87.2 — Венозная недостаточность (хроническая) (периферическая)")),
        icdBox("icd.I87.8", 701, 74, T("I87.8 — Другие уточненные поражения вен"),
               T("I87.8 — Другие уточненные поражения вен")),
        icdBox("icd.I87.9", 701, 93, T("I87.9 — Поражение вены неуточненное"), T("I87.9 — Поражение вены неуточненное")),
    };
    return list;
}

const Item &icdSwitch()
{
    static const Item item = [] {
        Item i = checkBox("icdSwitch", 824, 112, T("Добавить МКБ-10 к клиническому диагнозу - "), QString());
        i.italic = false;
        return i;
    }();
    return item;
}

const QList<Heading> &icdHeadings()
{
    static const QList<Heading> list = {
        {T("I83 — Варикозное расширение вен нижних конечностей "), 5, 8},
        {T("I80 — Флебит и тромбофлебит (Ф и Т)"), 366, 8},
        {T("I87 — Другие поражения вен"), 701, 8},
    };
    return list;
}

QString tabInDevelopmentText()
{
    return T("Данный диагноз в разработке! Ждите новых версий программы!");
}

QString Item::phrase() const
{
    const qsizetype tilde = keyword.indexOf(u'~');
    return tilde < 0 ? keyword : keyword.left(tilde);
}

QString Item::parentName() const
{
    const qsizetype tilde = keyword.indexOf(u'~');
    return tilde < 0 ? QString() : keyword.mid(tilde + 1);
}

bool Item::contributes() const
{
    if (!enabled)
        return false;
    switch (kind) {
    case Kind::CheckBox:
        return checked;
    case Kind::LineEdit:
        return !text.isEmpty() && text != phrase();
    case Kind::TextEdit:
        return !text.isEmpty();
    }
    return false;
}

QString shownHint(const QString &storedHint)
{
    QString s = storedHint;
    s.replace(u'~', u'\n');
    return s;
}

#undef T

} // namespace DiagnosisCatalogue
