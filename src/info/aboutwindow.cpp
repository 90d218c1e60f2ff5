#include "aboutwindow.h"

#include "common/clicklabel.h"
#include "content.h"
#include "common/fonts.h"
#include "common/links.h"
#include "common/scaling.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor Cream(255, 251, 240);
const QColor Navy(0, 0, 128);

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                 const QFont &font, bool wrap = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (place.size().isEmpty()) {
        label->adjustSize();
        label->move(place.topLeft());
    } else {
        label->setGeometry(place);
    }
    return label;
}

void setColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

constexpr int CardTops[3] = {134, 250, 366};
} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : AboutWindow(InfoContent::builtIn(), InfoContent::feedbackAddress(), parent)
{
}

AboutWindow::AboutWindow(const InfoContent::Content &content, const QString &feedbackAddress, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(Fonts::tahoma(11));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Cream);
    setPalette(pal);
    setAutoFillBackground(true);

    const QFont plain = Fonts::tahoma(11);
    const QFont bold = Fonts::tahoma(11, true);

    addLabel(this, QStringLiteral("purpose"),
             QStringLiteral("Программа Ormeta разработана группой практикующих хирургов-флебологов и "
                            "предназначена для упрощения кодирования диагноза патологии вен нижних конечностей "
                            "по классификации СЕАР, с учетом последних правок, внесенных в нее в 2020 году."),
             QRect(4, 8, 789, 31), plain, true);
    addLabel(this, QStringLiteral("terms"), content.terms, QRect(4, 42, 789, 44), plain, true);
    QLabel *mailCaption = addLabel(this, QStringLiteral("feedbackCaption"),
                                   QStringLiteral("Ваши пожелания отправляйте по адресу электронной почты: "),
                                   QRect(2, 92, 789, 29), Fonts::tahoma(12, true));
    auto *mail = new QLineEdit(feedbackAddress, this);
    mail->setObjectName(QStringLiteral("feedbackAddress"));
    mail->setReadOnly(true);
    mail->setFont(Fonts::tahoma(16));
    mail->setGeometry(400, 85, 179, 27);
    mail->setCursorPosition(0);
    mailCaption->setBuddy(mail); // a screen reader names the address by its caption
    // Without an address of its own the line would only invite mail that reaches no one.
    const bool hasMail = InfoContent::contactAddress(feedbackAddress).scheme() == QLatin1String("mailto");
    mailCaption->setVisible(hasMail);
    mail->setVisible(hasMail);

    for (int i = 0; i < 3; ++i) {
        const InfoContent::Card &card = content.cards.at(i);
        const QString name = QStringLiteral("card.%1.").arg(i + 1);
        const int top = CardTops[i];
        auto *photo = new ClickLabel(this);
        photo->setObjectName(name + QStringLiteral("photo"));
        photo->setGeometry(4, top, 105, 105);
        photo->setPictureFile(InfoContent::picturePath(card.photo));

        const int left = 120;
        setColour(addLabel(this, name + QStringLiteral("title"), card.title, QRect(left, top, 0, 0),
                           Fonts::tahoma(13, true)),
                  Navy);
        addLabel(this, name + QStringLiteral("description"), card.description,
                 QRect(left, top + 18, 674, 28), plain, true);
        addLabel(this, name + QStringLiteral("partCaption"), QStringLiteral("Участие в разработке программы:"),
                 QRect(left, top + 48, 0, 0), bold);
        addLabel(this, name + QStringLiteral("part"), card.part, QRect(left, top + 62, 674, 28), plain,
                 true);
        QLabel *contacts = addLabel(this, name + QStringLiteral("contactCaption"),
                                    QStringLiteral("Контакты:"), QRect(left, top + 91, 0, 0), bold);

        m_contactAddresses[i] = InfoContent::contactAddress(card.address);
        auto *link = new ClickLabel(this);
        link->setCursor(Qt::PointingHandCursor);
        link->setObjectName(name + QStringLiteral("contact"));
        link->setText(card.address);
        QFont underlined = plain;
        underlined.setUnderline(true);
        link->setFont(underlined);
        setColour(link, Qt::blue);
        link->adjustSize();
        link->move(contacts->geometry().right() + 6, top + 91);
        connect(link, &ClickLabel::clicked, this, [this, i] { openContact(i); });
        // A card without a contact of its own shows none rather than one that opens nothing.
        const bool hasContact = m_contactAddresses[i].isValid();
        contacts->setVisible(hasContact);
        link->setVisible(hasContact);
    }

    addLabel(this, QStringLiteral("thanks"),
             QStringLiteral("Коллектив создателей программы выражает искреннюю благодарность за помощь в "
                            "тестировании специалистов в области флебологии"),
             QRect(4, 488, 789, 28), bold, true);
    constexpr int AckTops[2] = {518, 567};
    for (int i = 0; i < 2; ++i) {
        const InfoContent::Acknowledgement &a = content.acknowledgements.at(i);
        setColour(addLabel(this, QStringLiteral("acknowledgement.%1.title").arg(i + 1), a.title, QRect(4, AckTops[i], 0, 0),
                           Fonts::tahoma(13, true)),
                  Navy);
        addLabel(this, QStringLiteral("acknowledgement.%1.description").arg(i + 1), a.description, QRect(4, AckTops[i] + 18, 789, 28),
                 plain, true);
    }

    setFixedSize(801, 640);
    if (Scaling::applyRule(this, Scaling::RuleA) != 100)
        Scaling::centreOnScreen(this);
}

void AboutWindow::openContact(int card)
{
    if (card >= 0 && card < 3 && m_contactAddresses[card].isValid())
        Links::openAddress(m_contactAddresses[card].toString());
}

void AboutWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
