#include "partnerswindow.h"

#include "common/clicklabel.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "common/wrappingtext.h"
#include "content.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace {
// The partners (by their logo's number) in three columns and four rows, row by row.
constexpr int PartnerOrder[] = {1, 2, 5, 3, 11, 6, 8, 10, 7, 9, 4};
constexpr int Columns = 3;
// The design's distances from one row's top (one column's left edge) to the next, the last row's
// and column's size, and the room around them.
constexpr int RowPitches[] = {94, 96, 93, 84};
constexpr int ColumnPitches[] = {303, 302, 291};
const QMargins Margins(5, 7, 8, 10);
const QSize LogoSize(85, 84);
constexpr int LogoGap = 5;
const QSize DescriptionSize(201, 84);
} // namespace

PartnersWindow::PartnersWindow(QWidget *parent)
    : CentredDialog(QStringLiteral("partnersWindow"), QStringLiteral("Наш выбор"), Qt::WindowMinimizeButtonHint, parent)
{
    setModal(true);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(0);
    const auto &partners = InfoContent::builtIn().partners;
    int place = 0;
    for (const int number : PartnerOrder) {
        const InfoContent::Partner &partner = partners.at(number - 1);
        // the logo, which opens the partner's site, and the description beside it
        auto *logo = new ClickLabel(this);
        logo->setObjectName(QStringLiteral("logo.%1").arg(number));
        logo->setPictureFile(InfoContent::picturePath(partner.picture));
        logo->setAddress(partner.address);
        auto *description = new WrapLabel(partner.description, this);
        description->setObjectName(QStringLiteral("description.%1").arg(number));
        description->setFont(Fonts::tahoma(12));

        auto *entry = new QHBoxLayout;
        entry->setSpacing(0);
        entry->addWidget(logo, 0, Qt::AlignTop);
        Scaling::addGap(entry, LogoGap, this);
        entry->addWidget(description);
        grid->addLayout(entry, place / Columns, place % Columns, Qt::AlignLeft | Qt::AlignTop);
        Scaling::keepLengths(this, [logo, description](const Scaling::Lengths &px) {
            logo->setFixedSize(px(LogoSize));
            description->setFixedWidth(px(DescriptionSize.width()));
            description->setMinimumHeight(px(DescriptionSize.height()));
        });
        ++place;
    }
    Scaling::keepLengths(this, [grid](const Scaling::Lengths &px) {
        grid->setContentsMargins(px(Margins));
        for (int row = 0; row < int(std::size(RowPitches)); ++row)
            grid->setRowMinimumHeight(row, px(RowPitches[row]));
        for (int column = 0; column < Columns; ++column)
            grid->setColumnMinimumWidth(column, px(ColumnPitches[column]));
    });

    if (Scaling::applyFontRule(this, Scaling::RuleB) != 100)
        Scaling::centreOnScreen(this);
}
