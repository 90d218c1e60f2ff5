/*
 * Builds a fixed-size dialog that announces a release, and opens a download address when one of
 * its links is clicked. The constructor lays out the lasting widgets and leaves an empty grid;
 * fill() then sets the texts and puts one clickable label per link into that grid, and may run
 * again for another notice. Labels and full link texts are kept in two lists that share an index,
 * which is how openLink() gets from a clicked label to its address. Lengths are written in design
 * units and converted to pixels by the window's scale.
 */
#include "newversionwindow.h"

#include "common/accessibility.h"
#include "common/clicklabel.h"
#include "common/fonts.h"
#include "common/links.h"
#include "common/looks.h"
#include "common/scaling.h"
#include "versioncheck.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// A line of the window's texts, at the top of the room the design gives it.
QLabel *line(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    // Plain text keeps any markup in a string visible as typed instead of letting the label
    // interpret it.
    QLabel *label = Looks::label(parent, name, text, font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The room of a line of text, from its top to the next line's.
constexpr int LineStep = 20;

} // namespace

NewVersionWindow::NewVersionWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("newVersionWindow"));
    setWindowTitle(QStringLiteral("Вышла новая версия Ormeta!"));
    setFont(Fonts::tahoma(11));

    QLabel *intro = line(this, QStringLiteral("intro"),
                         QStringLiteral("Разработчиками выпущена новая версия данного программного продукта"),
                         Fonts::tahoma(13));
    QLabel *versionCaption =
        line(this, QStringLiteral("versionCaption"), QStringLiteral("Версия программы: "), Fonts::tahoma(13, true));
    // The text given here stands only until fill() sets the real version line.
    m_versionLine = line(this, QStringLiteral("versionLine"), QStringLiteral("Label6"), Fonts::tahoma(13));
    // a long version line is cut at the window's edge rather than widening the window
    m_versionLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_linksTitle = line(this, QStringLiteral("linksTitle"), QStringLiteral("Ссылки для скачивания"), Fonts::tahoma(13, true));
    m_newsTitle = line(this, QStringLiteral("newsTitle"), QStringLiteral("Что нового"), Fonts::tahoma(13, true));

    m_news = new QPlainTextEdit(this);
    m_news->setObjectName(QStringLiteral("news"));
    m_news->setAccessibleName(m_newsTitle->text());
    m_news->setFont(Fonts::tahoma(11));
    m_news->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_news->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_news->setReadOnly(true);
    m_news->setEnabled(false);
    // the news take the room the links leave, down to none
    m_news->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Top to bottom: the notice, the version, the links below their title, the news and OK.
    m_links = new QGridLayout;
    // With no spacing, the step from one link to the next comes from the row minimum heights
    // alone.
    m_links->setSpacing(0);
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    versionRow->addWidget(versionCaption);
    // The stretch hands this label what the caption leaves: 474 wide less two margins of 8 and the
    // caption's 138 is 320 design units.
    versionRow->addWidget(m_versionLine, 1);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addWidget(intro);
    column->addLayout(versionRow);
    column->addWidget(m_linksTitle);
    column->addLayout(m_links);
    column->addWidget(m_newsTitle);
    // The only stretch in the column, so the news absorb whatever height the links take or give
    // back within the fixed 357.
    column->addWidget(m_news, 1);
    Scaling::addGap(column, 9, this);
    column->addWidget(buttons);
    Scaling::keepLengths(this, [this, column, intro, versionCaption](const Scaling::Lengths &px) {
        setFixedSize(px(QSize(474, 357)));
        column->setContentsMargins(px(QMargins(8, 8, 8, 8)));
        intro->setMinimumHeight(px(22));
        versionCaption->setMinimumHeight(px(22));
        versionCaption->setFixedWidth(px(138));
        m_linksTitle->setMinimumHeight(px(LineStep));
        m_newsTitle->setMinimumHeight(px(LineStep));
        m_links->setContentsMargins(px(10), 0, 0, 0);
        // The same rule as in fill(), so that running this with links present keeps their rows
        // open.
        for (int row = 0; row < m_links->rowCount(); ++row)
            m_links->setRowMinimumHeight(row, row < m_linkLabels.size() ? px(LineStep) : 0);
        m_okButton->setFixedSize(px(QSize(75, 25)));
    });
    Scaling::layOutNow(this);
}

// Can be called repeatedly: labels of the previous notice are destroyed first, and destroying them
// also takes them out of the grid.
void NewVersionWindow::fill(const VersionCheck::Notice &notice)
{
    const VersionCheck::ShownNotice shown = VersionCheck::shownPart(notice);
    m_versionLine->setText(shown.versionLine);

    qDeleteAll(m_linkLabels);
    m_linkLabels.clear();
    // Cut to the number of captions shown, so index k means the same link in both lists.
    m_linkTexts = notice.links.mid(0, shown.linkCaptions.size());
    const Scaling::Lengths px{Scaling::percentOf(this)};
    for (qsizetype k = 0; k < shown.linkCaptions.size(); ++k) {
        auto *link = new ClickLabel(shown.linkCaptions.at(k), this);
        link->setObjectName(QStringLiteral("link.%1").arg(k + 1));
        link->setTextFormat(Qt::PlainText);
        link->setFont(Fonts::tahomaPt(10));
        Looks::setTextColour(link, QColor(0, 0, 255));
        link->setCursor(Qt::PointingHandCursor);
        // The label itself is captured, not its index; openLink() looks the position up when the
        // click comes.
        connect(link, &ClickLabel::clicked, this, [this, link] { openLink(link); });
        m_links->addWidget(link, int(k), 0, Qt::AlignLeft | Qt::AlignTop);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        link->show();
        m_linkLabels.append(link);
    }
    // A grid never gives up rows it once had, so unused ones are set to zero height. After three
    // links and then one, row 0 keeps 20 units while rows 1 and 2 collapse.
    for (int row = 0; row < m_links->rowCount(); ++row)
        m_links->setRowMinimumHeight(row, row < m_linkLabels.size() ? px(LineStep) : 0);
    // Tab walks the links, then the news and the OK button.
    QList<QWidget *> order(m_linkLabels.begin(), m_linkLabels.end());
    order << m_news << m_okButton;
    Accessibility::setReadingOrder(order);

    // "Ссылки для скачивания" only above actual links; without them the news take its place.
    m_linksTitle->setVisible(!m_linkLabels.isEmpty());
    m_news->setPlainText(shown.news);
    // The number of rows and the title's visibility may both have changed, so the layout is redone
    // at once.
    Scaling::layOutNow(this);
}

// Blocks in a nested event loop until the dialog closes, so timers and signals still reach the
// caller's objects meanwhile.
void NewVersionWindow::showModally()
{
    Scaling::centreOnScreen(this);
    exec();
}

void NewVersionWindow::openLink(QLabel *link)
{
    const qsizetype k = m_linkLabels.indexOf(link);
    // A label that is not in the current list, null included, is ignored.
    if (k < 0)
        return;
    const QUrl address = VersionCheck::openableAddress(m_linkTexts.at(k));
    if (address.isValid())
        Links::openAddress(address.toString());
}
