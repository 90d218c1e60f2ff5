/*
 * Builds a modal window from a content record and a feedback address. The constructor first makes
 * the texts, the mail field and the author cards, then stacks them in one column, then registers a
 * function that sets their lengths from design numbers, and last applies the font rule. Contact
 * strings are checked once, while the cards are built, and kept in m_contactAddresses; a click on
 * a card's link comes back through openContact() with the card's index and reads the address from
 * there.
 */
#include "aboutwindow.h"

#include "common/clicklabel.h"
#include "common/colours.h"
#include "common/fonts.h"
#include "common/links.h"
#include "common/looks.h"
#include "common/scaling.h"
#include "common/wrappingtext.h"
#include "content.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const QColor Cream(255, 251, 240);

// A text of the window's column, at the top of a box at least as high as the design's; a long one
// wraps.
QLabel *columnText(QWidget *parent, const QString &name, const QString &text, const QFont &font, bool wrap)
{
    // WrapLabel is given just the text and the parent, so name and font are set below for both
    // kinds of label.
    QLabel *label = wrap ? new WrapLabel(text, parent) : Looks::label(parent, name, text, font);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : AboutWindow(InfoContent::builtIn(), InfoContent::feedbackAddress(), parent)
{
}

// The content is read during construction and not kept, so it need not outlive the window. Its
// lists must hold CardCount cards and AcknowledgementCount acknowledgements, because at() needs an
// existing index; InfoContent::parse() pads its lists to these lengths.
AboutWindow::AboutWindow(const InfoContent::Content &content, const QString &feedbackAddress, QWidget *parent)
    : CentredDialog(QStringLiteral("aboutWindow"), QStringLiteral("О программе"), {}, parent)
{
    setModal(true);
    Looks::fillBackground(this, Cream);

    const QFont plain = Fonts::tahoma(11);
    const QFont bold = Fonts::tahoma(11, true);
    const QFont title = Fonts::tahoma(13, true);

    QLabel *purpose = columnText(this, QStringLiteral("purpose"),
        QStringLiteral("Программа Ormeta разработана группой практикующих хирургов-флебологов и "
                       "предназначена для упрощения кодирования диагноза патологии вен нижних конечностей "
                       "по классификации СЕАР, с учетом последних правок, внесенных в нее в 2020 году."),
        plain, true);
    QLabel *terms = columnText(this, QStringLiteral("terms"), content.terms, plain, true);

    // The address for the users' wishes, in a field that lets the user select and copy it.
    QLabel *mailCaption = columnText(this, QStringLiteral("feedbackCaption"),
                                     QStringLiteral("Ваши пожелания отправляйте по адресу электронной почты: "),
                                     Fonts::tahoma(12, true), false);
    auto *mail = new QLineEdit(feedbackAddress, this);
    mail->setObjectName(QStringLiteral("feedbackAddress"));
    // Read-only rather than disabled: a disabled field could not take the focus, and its text
    // could not be selected.
    mail->setReadOnly(true);
    mail->setFont(Fonts::tahoma(16));
    // Shows the address from its first character if it is longer than the field.
    mail->setCursorPosition(0);
    mailCaption->setBuddy(mail); // a screen reader names the address by its caption
    // Without an address of its own the line would only invite mail that reaches no one; its
    // place stays empty.
    const bool hasMail = InfoContent::contactAddress(feedbackAddress).scheme() == QLatin1String("mailto");
    // By default a layout gives hidden widgets no room. The retained size keeps the height of this
    // row, so the cards below stand in the same place with and without an address.
    for (QWidget *w : {static_cast<QWidget *>(mailCaption), static_cast<QWidget *>(mail)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->setVisible(hasMail);
    }
    auto *mailRow = new QHBoxLayout;
    mailRow->setSpacing(0);
    mailRow->addWidget(mailCaption, 0, Qt::AlignVCenter);
    mailRow->addWidget(mail);
    // The stretch takes the spare width, which keeps the caption and the field together at the
    // left.
    mailRow->addStretch(1);

    // The three author cards: a photo, and beside it the name, a description, the part in the work
    // and the contact.
    struct Card {
        // Holds what the length function at the end of the constructor needs of a card. The
        // pointers do not own anything: the widgets belong to the window and the layouts to the
        // column they are added to.
        QHBoxLayout *row;
        ClickLabel *photo;
        QVBoxLayout *texts;
        QLabel *description;
        QLabel *part;
        QHBoxLayout *contactRow;
    };
    QList<Card> cards;
    for (int i = 0; i < InfoContent::CardCount; ++i) {
        const InfoContent::Card &card = content.cards.at(i);
        // Object names count from 1 while indexes count from 0: the photo of card 0 is
        // "card.1.photo".
        const QString name = QStringLiteral("card.%1.").arg(i + 1);
        auto *photo = new ClickLabel(this);
        photo->setObjectName(name + QStringLiteral("photo"));
        photo->setPictureFile(InfoContent::picturePath(card.photo));

        QLabel *cardTitle = columnText(this, name + QStringLiteral("title"), card.title, title, false);
        Looks::setTextColour(cardTitle, Colours::Navy);
        QLabel *description = columnText(this, name + QStringLiteral("description"), card.description, plain, true);
        QLabel *partCaption = columnText(this, name + QStringLiteral("partCaption"),
                                         QStringLiteral("Участие в разработке программы:"), bold, false);
        QLabel *part = columnText(this, name + QStringLiteral("part"), card.part, plain, true);
        QLabel *contacts = columnText(this, name + QStringLiteral("contactCaption"), QStringLiteral("Контакты:"), bold, false);

        // Stored under the card's index, the same number that the link's click handler passes to
        // openContact().
        m_contactAddresses[i] = InfoContent::contactAddress(card.address);
        auto *link = new ClickLabel(card.address, this);
        link->setObjectName(name + QStringLiteral("contact"));
        link->setCursor(Qt::PointingHandCursor);
        QFont underlined = plain;
        underlined.setUnderline(true);
        link->setFont(underlined);
        Looks::setTextColour(link, Qt::blue);
        // The index is captured by value, so that each link keeps its own number; a reference
        // would point to a loop variable that is gone by the time of the click.
        connect(link, &ClickLabel::clicked, this, [this, i] { openContact(i); });
        // A card without a contact of its own shows none rather than one that opens nothing.
        const bool hasContact = m_contactAddresses[i].isValid();
        // No size is retained here, unlike in the feedback row, so a card without a contact closes
        // up by the height of this line.
        contacts->setVisible(hasContact);
        link->setVisible(hasContact);

        auto *contactRow = new QHBoxLayout;
        contactRow->setSpacing(0);
        contactRow->addWidget(contacts);
        contactRow->addWidget(link);
        contactRow->addStretch(1);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        // The order matters: the length function finds the title as item 0 and the part caption as
        // item 2 of this layout.
        for (QLabel *label : {cardTitle, description, partCaption, part})
            texts->addWidget(label);
        texts->addLayout(contactRow);
        // When the photo is taller than the texts, the stretch takes the difference and the texts
        // stay together at the top.
        texts->addStretch(1);
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(photo, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        // The values follow the order of the fields in Card.
        cards.append({row, photo, texts, description, part, contactRow});
    }

    QLabel *thanks = columnText(this, QStringLiteral("thanks"),
        QStringLiteral("Коллектив создателей программы выражает искреннюю благодарность за помощь в "
                       "тестировании специалистов в области флебологии"),
        bold, true);
    // Titles and descriptions alternate: acknowledgement n has its title at 2n and its description
    // at 2n + 1. Both loops below step by two and rely on this.
    QList<QLabel *> acknowledgements;
    for (int i = 0; i < InfoContent::AcknowledgementCount; ++i) {
        const InfoContent::Acknowledgement &a = content.acknowledgements.at(i);
        QLabel *ackTitle = columnText(this, QStringLiteral("acknowledgement.%1.title").arg(i + 1), a.title, title, false);
        Looks::setTextColour(ackTitle, Colours::Navy);
        acknowledgements << ackTitle
                         << columnText(this, QStringLiteral("acknowledgement.%1.description").arg(i + 1), a.description,
                                       plain, true);
    }

    // The column, top to bottom, each text at least as high as designed.
    auto *column = new QVBoxLayout(this);
    // The window takes the size the column asks for and cannot be resized by hand. It therefore
    // grows by itself when a long text wraps onto more lines or the lengths change.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(0);
    column->addWidget(purpose);
    Scaling::addGap(column, 3, this);
    column->addWidget(terms);
    Scaling::addGap(column, -1, this);
    column->addLayout(mailRow);
    Scaling::addGap(column, 22, this);
    for (int i = 0; i < cards.size(); ++i) {
        if (i > 0)
            Scaling::addGap(column, 11, this);
        column->addLayout(cards.at(i).row);
    }
    Scaling::addGap(column, 17, this);
    column->addWidget(thanks);
    Scaling::addGap(column, 2, this);
    for (int i = 0; i < acknowledgements.size(); i += 2) {
        if (i > 0)
            Scaling::addGap(column, 3, this);
        column->addWidget(acknowledgements.at(i));
        column->addWidget(acknowledgements.at(i + 1));
    }

    // The captures are copies, so the function does not depend on the constructor's local
    // variables, including the list of cards. Each step sets a length outright instead of adding
    // to the old one, so a further run with another scale leaves no trace of the one before.
    Scaling::keepLengths(this, [=](const Scaling::Lengths &px) {
        column->setContentsMargins(px(QMargins(4, 8, 7, 27)));
        // The width is fixed and the height is just a minimum: the wrapping follows from the
        // width, and a text longer than designed pushes the rest of the column down.
        for (QLabel *text : {purpose, terms, thanks})
            text->setFixedWidth(px(789));
        purpose->setMinimumHeight(px(31));
        terms->setMinimumHeight(px(44));
        thanks->setMinimumHeight(px(28));
        mailCaption->setMinimumWidth(px(396));
        mail->setFixedSize(px(QSize(179, 27)));
        for (const Card &card : cards) {
            card.photo->setFixedSize(px(QSize(105, 105)));
            card.row->setSpacing(px(11));
            // name 18, description 28 and a gap of 2, part caption 14, part 28 and a gap of 1
            const QList<QWidget *> texts = {card.texts->itemAt(0)->widget(), card.description,
                                            card.texts->itemAt(2)->widget(), card.part};
            // In the order of the four texts above. Together they make 18 + 30 + 14 + 29 = 91,
            // less than the photo's 105; the contact line comes on top of that.
            const int heights[] = {18, 30, 14, 29};
            for (int k = 0; k < 4; ++k)
                texts.at(k)->setMinimumHeight(px(heights[k]));
            // A card's row adds up to 105 + 11 + 674 = 790, so the cards, and not the texts of
            // 789, set the column's width unless an unwrapped line is longer.
            card.description->setFixedWidth(px(674));
            card.part->setFixedWidth(px(674));
            card.contactRow->setSpacing(px(6));
        }
        for (int i = 0; i < acknowledgements.size(); i += 2) {
            acknowledgements.at(i)->setMinimumHeight(px(18));
            acknowledgements.at(i + 1)->setFixedWidth(px(789));
            acknowledgements.at(i + 1)->setMinimumHeight(px(28));
        }
    });

    // Comes last, when the texts exist and their lengths are registered. At a result of 100 the
    // window is left where it is; at another value it is centred on the screen.
    if (Scaling::applyFontRule(this, Scaling::RuleA) != 100)
        Scaling::centreOnScreen(this);
}

void AboutWindow::openContact(int card)
{
    // The slot is public and takes any number, so the range is tested before the array is read: -1
    // or 3 does nothing. A card whose contact was refused holds an empty, invalid URL and does
    // nothing either.
    if (card >= 0 && card < 3 && m_contactAddresses[card].isValid())
        Links::openAddress(m_contactAddresses[card].toString());
}
