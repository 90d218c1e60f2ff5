/*
 * Puts two blocks of three link labels on the main window, with texts and addresses from the
 * built-in content. The places come from a fixed table read with the same index as the banners.
 * The labels are children of the window, which deletes them; a second call for the same window
 * would lay another set over the first.
 */
#include "banners.h"

#include "common/accessibility.h"
#include "common/clicklabel.h"
#include "common/fonts.h"
#include "common/looks.h"
#include "content.h"

#include <QWidget>

namespace {
// The call has a point and no size, because its label is sized to its text.
struct BlockPlace {
    QRect picturePlace;
    QRect textPlace;
    QPoint callPlace;
};
// Left block, then right: the left text ends at 362 + 254 = 616, just before the right picture at
// 617.
const BlockPlace Blocks[2] = {
    {QRect(295, 0, 65, 65), QRect(362, 7, 254, 39), QPoint(362, 48)},
    {QRect(617, 0, 65, 65), QRect(683, 6, 240, 39), QPoint(685, 48)},
};
} // namespace

void installBanners(QWidget *mainWindow)
{
    if (!mainWindow)
        return;
    const auto &banners = InfoContent::builtIn().banners;
    for (int i = 0; i < 2; ++i) {
        const InfoContent::Banner &banner = banners.at(i);
        const BlockPlace &place = Blocks[i];

        const QString name = QStringLiteral("banner.%1.").arg(i + 1);
        auto *picture = new ClickLabel(mainWindow);
        picture->setObjectName(name + QStringLiteral("picture"));
        picture->setGeometry(place.picturePlace);
        picture->setPictureFile(InfoContent::picturePath(banner.picture));
        picture->setAccessibleName(Accessibility::plainText(banner.text));

        auto *text = new ClickLabel(mainWindow);
        text->setObjectName(name + QStringLiteral("text"));
        text->setText(banner.text);
        text->setFont(Fonts::tahoma(11));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(place.textPlace);
        Looks::setTextColour(text, Qt::black);

        auto *call = new ClickLabel(mainWindow);
        call->setObjectName(name + QStringLiteral("call"));
        call->setText(QStringLiteral("ЖМИТЕ СЮДА!"));
        call->setFont(Fonts::tahoma(11, true));
        Looks::setTextColour(call, Qt::red);
        // Needs the text and the font set above, since the size is computed from both.
        call->adjustSize();
        call->move(place.callPlace);

        for (ClickLabel *w : {picture, text, call})
            w->setAddress(banner.address);
    }
}
