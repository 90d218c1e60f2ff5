#include "newversionwindow.h"

#include "common/accessibility.h"
#include "common/clicklabel.h"

#include "common/fonts.h"
#include "common/links.h"
#include "common/scaling.h"
#include "versioncheck.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                  const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

NewVersionWindow::NewVersionWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("newVersionWindow"));
    setWindowTitle(QStringLiteral("Вышла новая версия Ormeta!"));
    setFont(Fonts::tahoma(11));
    setFixedSize(474, 357);

    makeLabel(this, "intro", {8, 8, 458, 16}, Fonts::tahoma(13),
              QStringLiteral("Разработчиками выпущена новая версия данного программного продукта"));
    makeLabel(this, "versionCaption", {8, 30, 137, 16}, Fonts::tahoma(13, true),
              QStringLiteral("Версия программы: "));
    m_versionLine = makeLabel(this, "versionLine", {146, 30, 320, 16}, Fonts::tahoma(13), QStringLiteral("Label6"));
    m_linksTitle = makeLabel(this, "linksTitle", {8, 52, 173, 16}, Fonts::tahoma(13, true),
                         QStringLiteral("Ссылки для скачивания"));
    m_newsTitle = makeLabel(this, "newsTitle", {8, 95, 97, 16}, Fonts::tahoma(13, true),
                         QStringLiteral("Что нового"));

    m_news = new QPlainTextEdit(this);
    m_news->setObjectName(QStringLiteral("news"));
    m_news->setAccessibleName(m_newsTitle->text());
    m_news->setFont(Fonts::tahoma(11));
    m_news->setGeometry(8, 114, 458, 201);
    m_news->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_news->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_news->setReadOnly(true);
    m_news->setEnabled(false);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(394, 324, 75, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void NewVersionWindow::fill(const VersionCheck::Notice &notice)
{
    const VersionCheck::ShownNotice shown = VersionCheck::shownPart(notice);
    m_versionLine->setText(shown.versionLine);

    qDeleteAll(m_linkLabels);
    m_linkLabels.clear();
    m_linkTexts = notice.links.mid(0, shown.linkCaptions.size());
    const VersionCheck::Layout layout = VersionCheck::layoutFor(
        int(shown.linkCaptions.size()), m_linksTitle->x(), m_linksTitle->y(), DesignOuterHeight);
    for (qsizetype k = 0; k < shown.linkCaptions.size(); ++k) {
        auto *link = new ClickLabel(shown.linkCaptions.at(k), this);
        link->setObjectName(QStringLiteral("link.%1").arg(k + 1));
        link->setTextFormat(Qt::PlainText);
        link->setFont(Fonts::tahomaPt(10));
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        link->move(layout.linkLeft, layout.linkTops.at(k));
        link->adjustSize();
        connect(link, &ClickLabel::clicked, this, [this, link] { openLink(link); });
        link->show();
        m_linkLabels.append(link);
    }
    // Tab walks the links, then the news and the OK button.
    QList<QWidget *> order(m_linkLabels.begin(), m_linkLabels.end());
    order << m_news << m_okButton;
    Accessibility::setReadingOrder(order);

    m_linksTitle->setVisible(layout.linksTitleVisible);
    m_newsTitle->move(m_newsTitle->x(), layout.newsTitleTop);
    m_news->setGeometry(m_news->x(), layout.newsTop, m_news->width(), layout.newsHeight);
    m_news->setPlainText(shown.news);
}

void NewVersionWindow::showModally()
{
    Scaling::centreOnScreen(this);
    exec();
}

void NewVersionWindow::openLink(QLabel *link)
{
    const qsizetype k = m_linkLabels.indexOf(link);
    if (k < 0)
        return;
    const QUrl address = VersionCheck::openableAddress(m_linkTexts.at(k));
    if (address.isValid())
        Links::openAddress(address.toString());
}
