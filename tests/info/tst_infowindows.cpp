/*
 * Checks the built-in information content, the partners, about, help and statistics windows and
 * the advertising banners against their texts, sizes and places. Most tests take rows from a
 * `_data` function, build a fresh window, find a child by its object name and compare it. Texts
 * that belong to the content are mostly read from InfoContent::builtIn(), while fixed captions are
 * written out in the tests. Tests that click a link create a LinkCatcher first, so the address
 * lands in its list and no browser opens. The lengths are those of the design at 100 %, so the
 * screen must be one on which the windows are not scaled.
 */
#include "common/fonts.h"
#include "common/looks.h"
#include "info/banners.h"
#include "common/clicklabel.h"
#include "common/pictures.h"
#include "info/content.h"
#include "info/statisticswindow.h"
#include "info/partnerswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "linkcatcher.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the tests through the meta-object and runs the private slots in the order of their
// declaration. A slot ending in `_data` is not a test but fills the table for the slot of the same
// name without that ending, so both names must be changed together.
class TestInfoWindows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. The fonts have to be registered before a window is built,
    // because text sizes, and the places that depend on them, follow from the fonts found.
    void initTestCase() { Fonts::registerDesignFonts(); }

    void builtInContentIsComplete();
    void damagedContentLeavesEmptyPlaces_data();
    void damagedContentLeavesEmptyPlaces();

    void partnersWindow();
    void partnerLogoOpensItsAddress_data();
    void partnerLogoOpensItsAddress();

    void aboutWindowTexts_data();
    void aboutWindowTexts();
    void aboutWindowLayout();
    void aboutLinksOpenTheirAddresses_data();
    void aboutLinksOpenTheirAddresses();
    void aboutFeedbackAddressOnlyWhenSet_data();
    void aboutFeedbackAddressOnlyWhenSet();
    void builtInAboutWindowShowsNoPlaceholder();

    void helpWindowGroups_data();
    void helpWindowGroups();
    void helpTopics_data();
    void helpTopics();

    void statisticsWindow();

    void bannersInstallAtTheirPlaces_data();
    void bannersInstallAtTheirPlaces();
    void bannerClickOpensItsAddress_data();
    void bannerClickOpensItsAddress();
};

// Goes through the partners first and collects their addresses in a set. The set then serves three
// checks: that no address occurs twice, that each banner leads to a partner, and that no card
// borrows a partner's host.
void TestInfoWindows::builtInContentIsComplete()
{
    const InfoContent::Content &c = InfoContent::builtIn();
    QCOMPARE(c.partners.size(), InfoContent::PartnerCount);
    QSet<QString> addresses;
    for (const InfoContent::Partner &p : c.partners) {
        // The address is passed as the message because the entries are checked in a loop without
        // data rows: without it a failure would not tell which partner is meant.
        QVERIFY2(p.address.startsWith(u"https://"_s), qPrintable(p.address));
        QVERIFY2(QUrl(p.address).isValid(), qPrintable(p.address));
        QVERIFY2(!p.description.isEmpty(), qPrintable(p.address));
        // A null picture means that it could not be found or decoded, so this checks the file
        // behind the name and not just that a name is given.
        QVERIFY2(!Pictures::read(InfoContent::picturePath(p.picture)).isNull(), qPrintable(p.picture));
        addresses.insert(p.address);
    }
    // A set keeps equal addresses once: two partners sharing one address would leave the size one
    // short of PartnerCount.
    QCOMPARE(addresses.size(), InfoContent::PartnerCount);
    for (const InfoContent::Banner &b : c.banners) {
        QVERIFY2(addresses.contains(b.address), qPrintable(b.address)); // banners point to partners
        QVERIFY(!b.text.isEmpty());
        QVERIFY2(!Pictures::read(InfoContent::picturePath(b.picture)).isNull(), qPrintable(b.picture));
    }
    QVERIFY(!c.terms.isEmpty());
    for (const InfoContent::Card &card : c.cards) {
        QVERIFY(!card.title.isEmpty() && !card.description.isEmpty() && !card.part.isEmpty());
        // The cards are the program's own team: no outside organisation's address as their
        // contact, and no placeholder; a card without a contact of its own has none.
        QVERIFY2(card.address.isEmpty() || InfoContent::contactAddress(card.address).isValid(),
                 qPrintable(card.address));
        // Hosts are compared, not whole addresses, so another page on a partner's site counts as
        // that partner's address too. A card without a contact has an empty host and passes.
        const QString host = InfoContent::contactAddress(card.address).host();
        for (const QString &outside : addresses)
            QVERIFY2(host.isEmpty() || QUrl(outside).host() != host, qPrintable(card.address));
        QVERIFY2(!Pictures::read(InfoContent::picturePath(card.photo)).isNull(), qPrintable(card.photo));
    }
    for (const InfoContent::Acknowledgement &a : c.acknowledgements)
        QVERIFY(!a.title.isEmpty() && !a.description.isEmpty());
    // Only the rough form is required here. Whether the address is one the about window may show
    // is decided by contactAddress() and checked in builtInAboutWindowShowsNoPlaceholder().
    QVERIFY(InfoContent::feedbackAddress().contains(u'@'));
}

// Each row is a content file damaged in another way, with the address expected in the first
// partner's place. A null string stands for an empty place, as QString compares null and empty as
// equal.
void TestInfoWindows::damagedContentLeavesEmptyPlaces_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("firstAddress");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("not json") << QByteArray("\xff\xfe garbage {") << QString();
    // The first partner is complete in this text, yet its address is expected to be empty: a
    // document that breaks off is dropped as a whole, not read up to the break.
    QTest::newRow("cut short") << QByteArray(R"({"partners": [{"address": "https://a.example/"}, )") << QString();
    // This one is valid JSON, but the values have other types than expected: a number for the
    // partners, an object for the banners, an array for the about part. Each counts as absent.
    QTest::newRow("wrong types") << QByteArray(R"({"partners": 5, "banners": {}, "about": []})") << QString();
    // Here the document is sound and merely short, so the one partner it has is kept and the
    // places after it are filled with empty entries.
    QTest::newRow("too few partners") << QByteArray(R"({"partners": [{"address": "https://a.example/"}]})")
                                      << u"https://a.example/"_s;
}

// The rule under test is that parse() returns lists of full length whatever it is given, so that
// code can index partners, banners, cards and acknowledgements by place without checking the size
// first.
void TestInfoWindows::damagedContentLeavesEmptyPlaces()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, firstAddress);
    const InfoContent::Content c = InfoContent::parse(json);
    QCOMPARE(c.partners.size(), InfoContent::PartnerCount);
    QCOMPARE(c.banners.size(), InfoContent::BannerCount);
    QCOMPARE(c.cards.size(), InfoContent::CardCount);
    QCOMPARE(c.acknowledgements.size(), InfoContent::AcknowledgementCount);
    QCOMPARE(c.partners.first().address, firstAddress);
    // Taking the first and last entries relies on the size checks above: a failed QCOMPARE leaves
    // the function, so an empty list does not get this far.
    QVERIFY(c.partners.last().address.isEmpty());
    // An empty place has an empty picture name, and reading it has to end in a null picture.
    QVERIFY(Pictures::read(InfoContent::picturePath(c.partners.last().picture)).isNull());
    // A name that climbs out of its folder and points to something other than a picture gives a
    // null picture as well.
    QVERIFY(Pictures::read(InfoContent::picturePath(u"../content.json"_s)).isNull());
}

// The partners' logo numbers in the window's order; each logo has its description beside it.
static const QList<int> PartnerLogos = {1, 2, 5, 3, 11, 6, 8, 10, 7, 9, 4};

// Logo numbers start at 1 and list places at 0: "logo.5" and "description.5" belong to
// partners.at(4). The numbers say which partner is meant, not where it stands in the window.
void TestInfoWindows::partnersWindow()
{
    PartnersWindow w;
    QCOMPARE(w.windowTitle(), u"Наш выбор"_s);
    QCOMPARE(w.size(), QSize(909, 384));
    QVERIFY(w.isModal());
    // Counting the clickable labels shows that the window has none besides the partners' logos.
    // The loop below then finds each logo by its number.
    QCOMPARE(w.findChildren<ClickLabel *>().size(), InfoContent::PartnerCount);
    const auto &partners = InfoContent::builtIn().partners;
    for (int image : PartnerLogos) {
        auto *logo = w.findChild<ClickLabel *>(u"logo.%1"_s.arg(image));
        auto *text = w.findChild<QLabel *>(u"description.%1"_s.arg(image));
        QVERIFY(logo && text);
        QCOMPARE(logo->toolTip(), partners.at(image - 1).address);
        QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(text->text(), partners.at(image - 1).description);
        QCOMPARE(text->size(), QSize(201, 84));
        QVERIFY(text->wordWrap());
        QCOMPARE(text->font().pixelSize(), 12);
        // the description stands right of its logo, in the same row
        QVERIFY(text->x() > logo->x() && text->x() - logo->x() < 100);
        // One pixel of difference is allowed between the tops of a logo and its description.
        QVERIFY(qAbs(text->y() - logo->y()) <= 1);
    }
}

// Gives each logo a row of its own, so a wrong address at one logo does not keep the others from
// being tested. Qt Test copies the row's name, so the temporary string may go at the end of the
// statement.
void TestInfoWindows::partnerLogoOpensItsAddress_data()
{
    QTest::addColumn<int>("image");
    for (int image : PartnerLogos)
        QTest::newRow(qPrintable(u"logo %1"_s.arg(image))) << image;
}

// Compares the whole list of caught addresses, not just its last entry, so a click that opened the
// address twice, or another one beside it, would fail too.
void TestInfoWindows::partnerLogoOpensItsAddress()
{
    QFETCH(int, image);
    // Must exist before the click: its constructor installs the handlers, and its destructor takes
    // them away at the end of the row, so each row starts with an empty list.
    LinkCatcher links;
    PartnersWindow w;
    auto *logo = w.findChild<ClickLabel *>(u"logo.%1"_s.arg(image));
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(links.urls, QList<QUrl>{QUrl(InfoContent::builtIn().partners.at(image - 1).address)});
}

// The rows mix two sources. Terms, card titles, contacts and acknowledgements are taken from the
// content, so they follow a change in it; the purpose, the thanks and the captions are written out
// and must be changed here together with the window.
void TestInfoWindows::aboutWindowTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // null: not checked; an empty size: only the position
    const InfoContent::Content &c = InfoContent::builtIn();
    QTest::newRow("purpose")
        << u"purpose"_s
        << u"Программа Ormeta разработана группой практикующих хирургов-флебологов и предназначена для упрощения кодирования диагноза патологии вен нижних конечностей по классификации СЕАР, с учетом последних правок, внесенных в нее в 2020 году."_s
        << QRect(4, 8, 789, 31);
    QTest::newRow("terms") << u"terms"_s << c.terms << QRect(4, 42, 789, 44);
    QTest::newRow("feedback") << u"feedbackCaption"_s << u"Ваши пожелания отправляйте по адресу электронной почты: "_s
                              << QRect();
    QTest::newRow("thanks")
        << u"thanks"_s
        << u"Коллектив создателей программы выражает искреннюю благодарность за помощь в тестировании специалистов в области флебологии"_s
        << QRect(4, 488, 789, 28);
    const int tops[3] = {134, 250, 366};
    // Object names count the cards from 1, the content from 0: "card.1.title" shows cards.at(0).
    // The contact label carries the address itself as its text, which
    // builtInAboutWindowShowsNoPlaceholder() relies on when it reads the address back from the
    // label.
    for (int i = 0; i < 3; ++i) {
        QTest::newRow(qPrintable(u"card %1 title"_s.arg(i + 1)))
            << u"card.%1.title"_s.arg(i + 1) << c.cards.at(i).title << QRect(120, tops[i], 0, 0);
        QTest::newRow(qPrintable(u"card %1 part caption"_s.arg(i + 1)))
            << u"card.%1.partCaption"_s.arg(i + 1) << u"Участие в разработке программы:"_s << QRect();
        QTest::newRow(qPrintable(u"card %1 contacts"_s.arg(i + 1)))
            << u"card.%1.contactCaption"_s.arg(i + 1) << u"Контакты:"_s << QRect();
        QTest::newRow(qPrintable(u"card %1 link"_s.arg(i + 1)))
            << u"card.%1.contact"_s.arg(i + 1) << c.cards.at(i).address << QRect();
    }
    QTest::newRow("acknowledgement 1") << u"acknowledgement.1.title"_s << c.acknowledgements.at(0).title << QRect(4, 518, 0, 0);
    QTest::newRow("acknowledgement 2") << u"acknowledgement.2.title"_s << c.acknowledgements.at(1).title << QRect(4, 567, 0, 0);
}

// findChild() also finds hidden children, so the rows for contacts and captions hold whether or
// not the window shows them. Texts are compared exactly, including the space at the end of the
// feedback caption.
void TestInfoWindows::aboutWindowTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    AboutWindow w;
    auto *label = w.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    if (place.isNull())
        return;
    QCOMPARE(label->pos(), place.topLeft());
    if (!place.size().isEmpty())
        QCOMPARE(label->size(), place.size());
}

void TestInfoWindows::aboutWindowLayout()
{
    AboutWindow w;
    QCOMPARE(w.windowTitle(), u"О программе"_s);
    QCOMPARE(w.size(), QSize(801, 640));
    QVERIFY(w.isModal());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 251, 240));
    // Searched without a name, so this takes whichever line edit is found first. The comparisons
    // below show that it is the one with the feedback address.
    auto *mail = w.findChild<QLineEdit *>();
    QVERIFY(mail);
    QCOMPARE(mail->text(), InfoContent::feedbackAddress());
    QVERIFY(mail->isReadOnly());
    QCOMPARE(mail->geometry(), QRect(400, 85, 179, 27));
    QCOMPARE(mail->font().pixelSize(), 16);
    // its caption on the same line, before it
    const QRect caption = w.findChild<QLabel *>(u"feedbackCaption"_s)->geometry();
    // The field starts at x = 400 and right() is the last pixel inside the caption, so the caption
    // may reach 399 at most: it can touch the field but not run under it.
    QVERIFY(caption.left() <= 4 && caption.right() < mail->x());
    // Centres are compared, as caption and field may differ in height. The field covers rows 85 to
    // 111, so its centre is 98 and the caption's may be 97 to 99.
    QVERIFY(qAbs(caption.center().y() - mail->geometry().center().y()) <= 1);
    // The cards repeat every 116 pixels, which puts the photos at 134, 250 and 366. Each is 105
    // pixels high, leaving 11 pixels between one and the next.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(w.findChild<QLabel *>(u"card.%1.photo"_s.arg(i))->geometry(), QRect(4, 134 + 116 * (i - 1), 105, 105));
}

// A bare e-mail address is expected to open as a mailto address, while one that has the scheme
// already stays as it is. Names under .invalid and .test, and example.org, are reserved and cannot
// be anyone's real contact, so they count as no contact, like blanks, plain words and the schemes
// ftp and javascript.
void TestInfoWindows::aboutLinksOpenTheirAddresses_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("opened"); // empty: the card shows no contact
    const QString names[3] = {u"card.1.contact"_s, u"card.2.contact"_s, u"card.3.contact"_s};
    const struct {
        const char *what;
        QString address;
        QUrl opened;
    } contacts[] = {
        {"web address", u"https://ormeta-team.ru/"_s, QUrl(u"https://ormeta-team.ru/"_s)},
        {"e-mail address", u"team@ormeta-team.ru"_s, QUrl(u"mailto:team@ormeta-team.ru"_s)},
        {"mailto address", u"mailto:team@ormeta-team.ru"_s, QUrl(u"mailto:team@ormeta-team.ru"_s)},
        {"unset", QString(), QUrl()},
        {"blanks", u"  "_s, QUrl()},
        {"placeholder site", u"https://ormeta.invalid/"_s, QUrl()},
        {"placeholder e-mail", u"info@ormeta.invalid"_s, QUrl()},
        {"example site", u"https://www.example.org/"_s, QUrl()},
        {"test e-mail", u"mailto:team@ormeta.test"_s, QUrl()},
        {"no address", u"Наш сайт"_s, QUrl()},
        {"other scheme", u"ftp://ormeta-team.ru/"_s, QUrl()},
        {"script", u"javascript:alert(1)"_s, QUrl()},
    };
    // Each of the 12 contacts is tried on each of the 3 cards, which makes 36 rows. `card` counts
    // from 0 to index the content, while the label names in the row titles count from 1.
    for (int card = 0; card < 3; ++card)
        for (const auto &c : contacts)
            QTest::newRow(qPrintable(names[card] + u": "_s + QLatin1String(c.what))) << card << c.address << c.opened;
}

// A card shows "Контакты:" and its link only for a contact that opens something; a click opens it.
void TestInfoWindows::aboutLinksOpenTheirAddresses()
{
    // All cards first get a contact that works, and then the one under test gets the row's
    // address. A hidden link can therefore come only from that address, not from what the built-in
    // content holds. The content is a copy, so the built-in one stays unchanged for later tests.
    QFETCH(int, card);
    QFETCH(QString, address);
    QFETCH(QUrl, opened);
    InfoContent::Content content = InfoContent::builtIn();
    for (InfoContent::Card &c : content.cards)
        c.address = u"https://others.ormeta-team.ru/"_s;
    content.cards[card].address = address;
    LinkCatcher links;
    AboutWindow w(content, u"team@ormeta-team.ru"_s);
    auto *link = w.findChild<ClickLabel *>(u"card.%1.contact"_s.arg(card + 1));
    auto *caption = w.findChild<QLabel *>(u"card.%1.contactCaption"_s.arg(card + 1));
    QVERIFY(link && caption);
    // isHidden() is asked rather than isVisible(), because the window is not shown here and so
    // none of its children is visible. isHidden() tells whether the label would stay away once the
    // window opens.
    QCOMPARE(link->isHidden(), opened.isEmpty());
    QCOMPARE(caption->isHidden(), opened.isEmpty());
    // Only the card under test may lose its link. With an unset address on card 2, for example,
    // "card.2.contact" must be hidden while those of cards 1 and 3 are not.
    for (int other = 0; other < 3; ++other)
        QCOMPARE(w.findChild<ClickLabel *>(u"card.%1.contact"_s.arg(other + 1))->isHidden(), other == card && opened.isEmpty());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The click is sent even to a hidden link. In that case the list must stay empty: hiding the
    // label is not enough, an address that is no contact must not be opened either.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(links.urls, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{opened});
}

// Stricter than the rows for the cards: a web address is a good contact there, but nobody can
// write to it, so here it is not shown. "team@" has the sign but no host and is refused too.
void TestInfoWindows::aboutFeedbackAddressOnlyWhenSet_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("e-mail address") << u"team@ormeta-team.ru"_s << true;
    QTest::newRow("mailto address") << u"mailto:team@ormeta-team.ru"_s << true;
    QTest::newRow("unset") << QString() << false;
    QTest::newRow("placeholder") << u"info@ormeta.invalid"_s << false;
    QTest::newRow("example") << u"info@example.com"_s << false;
    QTest::newRow("web address") << u"https://ormeta-team.ru/"_s << false;
    QTest::newRow("no host") << u"team@"_s << false;
}

// The line for the users' wishes and its caption stand only where there is an address to write to.
void TestInfoWindows::aboutFeedbackAddressOnlyWhenSet()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    AboutWindow w(InfoContent::builtIn(), address);
    auto *mail = w.findChild<QLineEdit *>(u"feedbackAddress"_s);
    auto *caption = w.findChild<QLabel *>(u"feedbackCaption"_s);
    QVERIFY(mail && caption);
    // The field holds the address as given even when it is hidden; field and caption have to
    // appear or disappear together, so that no caption stands without its address.
    QCOMPARE(mail->text(), address);
    QCOMPARE(mail->isHidden(), !shown);
    QCOMPARE(caption->isHidden(), !shown);
}

// As built, the about window shows no contact that opens nothing.
void TestInfoWindows::builtInAboutWindowShowsNoPlaceholder()
{
    AboutWindow w;
    // Reads each address back from the label's text. A hidden link is passed over, as a card may
    // have no contact.
    for (const char *name : {"card.1.contact", "card.2.contact", "card.3.contact"}) {
        auto *link = w.findChild<ClickLabel *>(QLatin1String(name));
        QVERIFY(link);
        if (!link->isHidden())
            QVERIFY2(InfoContent::contactAddress(link->text()).isValid(), qPrintable(link->text()));
    }
    auto *mail = w.findChild<QLineEdit *>(u"feedbackAddress"_s);
    // Written as a comparison of two conditions, so it holds for whatever address the program is
    // built with: a mailto result requires the field to be shown, any other requires it to be
    // hidden.
    QCOMPARE(mail->isHidden(), InfoContent::contactAddress(InfoContent::feedbackAddress()).scheme() != u"mailto"_s);
}

// The frames start outside the window, at x = -2, and the first also at y = -1, so their outer
// lines are not seen there. The second starts at 531 and is 144 high, which ends it at 675, the
// height of the design.
void TestInfoWindows::helpWindowGroups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("coder") << 1 << u"СЕАР"_s << QRect(-2, -1, 955, 530);
    QTest::newRow("scoring") << 2 << u"Tessaval"_s << QRect(-2, 531, 955, 144);
}

namespace {
// How far the topics of a group of the help window stand lower than designed: where the style
// draws the frame's top line lower than the design's first heading (16 and 18 pixels down), they
// all move below it, and the group grows by as much.
int belowTheFrame(const HelpWindow &w, int group)
{
    // If the inside of the frame starts 20 pixels down, the first group's topics move by 20 - 16 =
    // 4 and the second's by 20 - 18 = 2. If it starts at 15, max() gives 0: the topics are not
    // moved up.
    auto *box = w.findChild<QGroupBox *>(u"group.%1"_s.arg(group));
    return std::max(0, Looks::groupInsideTop(box) - (group == 1 ? 16 : 18));
}
}

void TestInfoWindows::helpWindowGroups()
{
    QFETCH(int, group);
    QFETCH(QString, caption);
    QFETCH(QRect, frame);
    HelpWindow w;
    QCOMPARE(w.windowTitle(), u"Справка по программе Ormeta"_s);
    // Both shifts are needed in either row: the window grows by their sum, and the second group is
    // pushed down by the growth of the first.
    const int lower1 = belowTheFrame(w, 1);
    const int lower2 = belowTheFrame(w, 2);
    QCOMPARE(w.size(), QSize(955, 675 + lower1 + lower2));
    QVERIFY(w.isModal());
    auto *box = w.findChild<QGroupBox *>(u"group.%1"_s.arg(group));
    QVERIFY(box);
    QCOMPARE(box->title(), caption);
    // The first group keeps its place and grows; the second moves down by the first's growth and
    // then grows by its own. With shifts of 4 and 2, the first is 534 high, the second starts at
    // 535 with a height of 146, and both end at 681, the height of the window.
    QCOMPARE(box->geometry(), group == 1 ? frame.adjusted(0, 0, 0, lower1) : frame.translated(0, lower1).adjusted(0, 0, 0, lower2));
    // The caption exists twice, as the title of the box and as a label of its own, and both must
    // agree. Searching from the box also shows that the label belongs to this group.
    auto *label = box->findChild<QLabel *>(u"group.%1.caption"_s.arg(group));
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pixelSize(), 12);
}

// The tops are measured from the group's box, not from the window, and without the shift for the
// frame. The texts are compared character by character, so a change of wording in the window needs
// the same change here. The places leave little room: the first text ends at 34 + 55 = 89 and the
// next heading starts at 90.
void TestInfoWindows::helpTopics_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("headingTop");
    QTest::addColumn<int>("textTop");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::newRow("topic 1") << 1 << 1 << 16 << 34 << 55
        << u"Как получить диагноз по классификации СЕАР"_s
        << u"Код СЕАР формируется программой автоматически при каждом изменении данных, осуществляемом пользователем. Чтобы сформировался диагноз по классификации СЕАР следует отметить необходимые поля, соответствующие клинической картине отдельно для каждой ноги. Выбор нижней конечности (правая/левая) осуществляется путем нажатия на соответствующую надпись в правой нижней части программы. Сформированный кода СЕАР можно скопировать в буфер обмена, для чего необходимо нажать на кнопку \"КОПИРОВАТЬ СЕАР\"."_s;
    QTest::newRow("topic 2") << 1 << 2 << 90 << 108 << 41
        << u"Красные лини вокруг разделов СЕАР"_s
        << u"Красные лини вокруг разделов СЕАР появляются в том случае, когда в них нет ни одного отмеченного пункта, отражающего характер изменения венозной системы. Их наличие сигнализирует о том, что сформированный код СЕАР является неполноценным, т.е. не имеет минимально достаточного количества данных, чтобы можно было его считать корректным. Красные линии вокруг надписи \"правая/левая нога\" появляются в том случае, если есть хотя бы один раздел СЕАР, в котором не отмечен ни один пункт."_s;
    QTest::newRow("topic 3") << 1 << 3 << 154 << 172 << 71
        << u"Особенности заполнения раздела \"Р - патофизиология\" и автоматическая защита дублирования"_s
        << u"В разделе «Р – патофизиология» позиции, отражающие сегмент венозной системы, должны быть выбраны только в одной из вкладок: Рr, Po или Pro. Если пользователь выбрал необходимую позицию на какой-либо вкладке, то в двух других вкладках программа сделать этого не позволит, чтобы избежать дублирования ввода противоречащих данных. При этом выбранная позиция на других вкладках будет неактивна, а в начале ее названия добавится вид патофизиологических изменений, соответствующий той вкладке, в которой ранее сделан выбор позиции. Чтобы изменить вид патологических изменений для выбранной ранее позиции, необходимо сначала отменить ее выбор, где он был сделан до этого. Например, во вкладке Рr отмечаем позицию – «SSV – МПВ». Во вкладках Po и Pro, данная позиция будет неактивна, а ее название станет – «Pr: SSV – МПВ»."_s;
    QTest::newRow("topic 4") << 1 << 4 << 245 << 264 << 57
        << u"Автоматическое заполнение раздела \"А\""_s
        << u"По уполчанию, в программе установлен автоматический режим заполнения раздела \"А\". При этом программа отмечает значения в соответствие с выбором, сделанным пользователем в разделе \"Р\". Данный режим можно отключить. Для этого необходимо убрать \"галку\" с чекбокса \"Автоматическое заполнение раздела А, с учетом данных из раздела Р\", расположенную в правом нижнем углу раздела \"А\". В этом случае выбор значений полностью ложится на плечи пользователя, контроль соответствия разделов \"Р\" и \"А\" программой не проводится."_s;
    QTest::newRow("topic 5") << 1 << 5 << 323 << 342 << 57
        << u"Использование предустановленных шаблонов кода СЕАР"_s
        << u"В программе предусмотрена возможность автоматического заполнения полей разделов в соответствие с наиболее распространенными клиническими ситуациями. Для этого необходимо открыть панель шаблонов, нажав на кнопку \"Показать панель удобных шаблонов\", расположенную в правой части окна программы. После этого выберете наиболее подходящий шаблон и кликните по нему мышью. Шаблон применится к выбранной в данный момент правой или левой ноге. Если после этого необходимо отметить дополнительные значения, то сделать это можно самостоятельно. Обратите внимание! При применении шаблона - отмеченные до этого данные пропадут."_s;
    QTest::newRow("topic 6") << 1 << 6 << 400 << 419 << 44
        << u"Очистка"_s
        << u"Чтобы полностью очистить все поля программы для обеих ног, необходимо нажать на кнопку \"ОЧИСТИТЬ ВСЁ\". Обычно эта функция используется, когда необходимо внести данные по новому пациенту. Если необходимо очистить данные, касающиеся только одной ноги, то следует нажать на кнопку с изображением человека с метлой, расположенную рядом с ногой, данные о которой требуется удалить."_s;
    QTest::newRow("topic 7") << 1 << 7 << 465 << 484 << 44
        << u"Копирование данных одной ноги в данные другой ноги"_s
        << u"В тех случаях, когда заполнены все необходимы поля для одной ноги, а для другой – они идентичны, то можно скопировать их значения путем нажатия на соответствующую кнопку «=>» или «<=», расположенную между названиями ног «ПРАВАЯ НОГА» / «ЛЕВАЯ НОГА». После нажатия на необходимую кнопку программа попросит подтверждение. Следует учитывать, что если для другой ноги уже были внесены какие-либо данные, то эти данные пропадут."_s;
    // Topic numbers run on through both groups, so the second group starts with topic 8, while its
    // tops are counted afresh from its own box. Topic 9 ends at 112 + 32 = 144, exactly the height
    // of this group.
    QTest::newRow("topic 8") << 2 << 8 << 18 << 36 << 59
        << u"Как получить диагносз по классификации Tessaval"_s
        << u"Классификация \"Tessaval\" предусматривает отражение бальной оценки данных о клинической картине, рефлюксе, обструкции и степени нетрудоспособности. При формировании окончательного диагноза, данные о \"простой\" СЕАР берутся из разделов, заполненных на предыдущем этапе. Баллы по разделам классификации \"Tessaval\" получаются путем сложения значений, соответствующих сделанному в программе выбору. Окончательно сформированный код Tessaval-а можно скопировать в буфер обмена, нажав на кнопку \"КОПИРОВАТЬ\"."_s;
    QTest::newRow("topic 9") << 2 << 9 << 93 << 112 << 32
        << u"Очистка"_s
        << u"Чтобы полностью очистить все сделанные в подпрограмме Tessaval изменения, необходимо нажать на кнопку \"ОЧИСТИТЬ ВСЁ\". При этом значения примут исходное состояние. Действие данной кнопки распространяется только на подпрограмму \"Tessaval\". Данные из программы \"СЕАР\" не изменяются."_s;
}

// Looks for heading and text inside the group's box, so a topic placed in the other group is not
// found and fails.
void TestInfoWindows::helpTopics()
{
    QFETCH(int, group);
    QFETCH(int, topic);
    QFETCH(int, headingTop);
    QFETCH(int, textTop);
    QFETCH(int, textHeight);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    HelpWindow w;
    auto *box = w.findChild<QGroupBox *>(u"group.%1"_s.arg(group));
    auto *h = box->findChild<QLabel *>(u"topic.%1.heading"_s.arg(topic));
    auto *t = box->findChild<QLabel *>(u"topic.%1.text"_s.arg(topic));
    QVERIFY(h && t);
    QCOMPARE(h->text(), heading);
    QCOMPARE(t->text(), text);
    // Heading and text move by the same amount, which keeps the distance between them. Topic 3
    // with a shift of 4 has its heading at 158 and its text at 176.
    const int lower = belowTheFrame(w, group);
    // Checked apart from the exact place below, because this is what the shift is for: the heading
    // must not run into the frame's top line.
    QVERIFY(h->y() >= Looks::groupInsideTop(box));
    QCOMPARE(h->pos(), QPoint(10, headingTop + lower));
    QCOMPARE(t->geometry(), QRect(10, textTop + lower, group == 1 ? 940 : 937, textHeight));
    QVERIFY(t->wordWrap());
    QCOMPARE(h->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(h->font().bold());
    QCOMPARE(t->font().pixelSize(), 11);
}

void TestInfoWindows::statisticsWindow()
{
    StatisticsWindow w;
    QCOMPARE(w.windowTitle(), u"Статистика СЕАР"_s);
    QCOMPARE(w.size(), QSize(1084, 503));
    QCOMPARE(w.maximumSize(), QSize(1100, 710));
    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    // The count makes sure that first() below is the message: with a second label the order of the
    // children would decide which one is checked.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(),
             u"Этот раздел программы находится в разработке. Пришлите нам свои пожелания и мы их обязательно учтем!!!"_s);
    QCOMPARE(labels.first()->pos(), QPoint(236, 166));
    // The call returns with the window still open, so the next one meets a window that is already
    // visible. The size must outlast both.
    w.showStatistics();
    w.showStatistics(); // a second command finds the same window
    QVERIFY(w.isVisible());
    QCOMPARE(w.size(), QSize(1084, 503));
}

// `block` indexes the content from 0 while the names count from 1, so "banner.2.text" shows
// banners.at(1). The parts of a row stand close together: the left picture ends at 295 + 65 = 360,
// its text runs from 362 to 616, and the right picture starts at 617.
void TestInfoWindows::bannersInstallAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("block");
    QTest::addColumn<QRect>("place"); // an empty size: only the position is fixed
    QTest::newRow("left picture") << u"banner.1.picture"_s << 0 << QRect(295, 0, 65, 65);
    QTest::newRow("left text") << u"banner.1.text"_s << 0 << QRect(362, 7, 254, 39);
    QTest::newRow("left call") << u"banner.1.call"_s << 0 << QRect(362, 48, 0, 0);
    QTest::newRow("right picture") << u"banner.2.picture"_s << 1 << QRect(617, 0, 65, 65);
    QTest::newRow("right text") << u"banner.2.text"_s << 1 << QRect(683, 6, 240, 39);
    QTest::newRow("right call") << u"banner.2.call"_s << 1 << QRect(685, 48, 0, 0);
}

// Installs the banners on a plain widget, which shows that they need nothing else from the window
// they stand in. They become its direct children, so their places are measured from its corner and
// they are deleted with it.
void TestInfoWindows::bannersInstallAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(int, block);
    QFETCH(QRect, place);
    QWidget main;
    main.resize(963, 679);
    installBanners(&main);
    auto *w = main.findChild<ClickLabel *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), &main);
    const InfoContent::Banner &banner = InfoContent::builtIn().banners.at(block);
    QCOMPARE(w->toolTip(), banner.address);
    QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(w->pos(), place.topLeft());
    // The rows for the call have a size of 0 by 0: they fix the position and leave the size to the
    // text and its font.
    if (!place.size().isEmpty())
        QCOMPARE(w->size(), place.size());
    // The end of the object name decides which further checks apply. A picture has none beyond its
    // place, its tip and its cursor.
    if (name.endsWith(u"call"_s)) {
        QCOMPARE(w->text(), u"ЖМИТЕ СЮДА!"_s);
        QVERIFY(w->font().bold());
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::red));
    } else if (name.endsWith(u"text"_s)) {
        QCOMPARE(w->text(), banner.text);
        QVERIFY(w->wordWrap());
    }
}

void TestInfoWindows::bannerClickOpensItsAddress_data()
{
    // Uses the same six rows, so picture, text and call of each banner are clicked in turn and
    // must all open its address. The column `place` is simply not fetched by the click test.
    bannersInstallAtTheirPlaces_data();
}

void TestInfoWindows::bannerClickOpensItsAddress()
{
    QFETCH(QString, name);
    QFETCH(int, block);
    // Installed before the click, so the banner's address is caught. The list must then hold this
    // one address and no other.
    LinkCatcher links;
    QWidget main;
    main.resize(963, 679);
    installBanners(&main);
    QTest::mouseClick(main.findChild<ClickLabel *>(name), Qt::LeftButton);
    QCOMPARE(links.urls, QList<QUrl>{QUrl(InfoContent::builtIn().banners.at(block).address)});
}

// Supplies main() with the application object that widgets need, and runs the slots of the class.
// The include after it is needed because the class with Q_OBJECT is defined in a source file,
// whose generated code has to be compiled with it.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
