#include "partnerswindow.h"

#include "common/clicklabel.h"
#include "content.h"
#include "common/fonts.h"
#include "common/scaling.h"

#include <QLabel>

namespace {
// Partner (logo number) and the places of its logo and description: three columns, four rows.
struct Entry {
    int image;
    int imageLeft;
    int labelLeft;
    int top;
    int labelTop;
    int imageWidth;
};
constexpr Entry Entries[] = {
    {1, 6, 95, 7, 7, 85},      {2, 308, 398, 7, 7, 85},    {5, 612, 701, 7, 8, 85},
    {3, 5, 94, 101, 101, 85},  {11, 307, 398, 101, 101, 85}, {6, 610, 700, 101, 101, 85},
    {8, 5, 95, 197, 197, 85},  {10, 308, 398, 197, 197, 85}, {7, 609, 700, 197, 197, 85},
    {9, 4, 95, 290, 290, 85}, {4, 308, 398, 290, 290, 85},
};
} // namespace

PartnersWindow::PartnersWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("partnersWindow"));
    setWindowTitle(QStringLiteral("Наш выбор"));
    setFont(Fonts::tahoma(11));
    setModal(true);

    const auto &partners = InfoContent::builtIn().partners;
    for (const Entry &e : Entries) {
        const InfoContent::Partner &partner = partners.at(e.image - 1);
        auto *image = new ClickLabel(this);
        image->setObjectName(QStringLiteral("logo.%1").arg(e.image));
        image->setGeometry(e.imageLeft, e.top, e.imageWidth, 84);
        image->setPictureFile(InfoContent::picturePath(partner.picture));
        image->setAddress(partner.address);

        auto *label = new QLabel(partner.description, this);
        label->setObjectName(QStringLiteral("description.%1").arg(e.image));
        label->setFont(Fonts::tahoma(12));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(e.labelLeft, e.labelTop, 201, 84);
    }

    setFixedSize(909, 384);
    if (Scaling::applyRule(this, Scaling::RuleB) != 100)
        Scaling::centreOnScreen(this);
}

void PartnersWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
