#include "banners.h"

#include "common/accessibility.h"

#include "common/clicklabel.h"
#include "content.h"
#include "common/fonts.h"
#include "common/links.h"

#include <QWidget>

namespace {
struct BlockPlace {
    const char *picture;
    const char *text;
    const char *call;
    QRect picturePlace;
    QRect textPlace;
    QPoint callPlace;
};
const BlockPlace Blocks[2] = {
    {"imBanner1", "lbBanner1", "Label12", QRect(295, 0, 65, 65), QRect(362, 7, 254, 39), QPoint(362, 48)},
    {"imBanner2", "lbBanner2", "Label27", QRect(617, 0, 65, 65), QRect(683, 6, 240, 39), QPoint(685, 48)},
};
} // namespace

BannerBlocks::BannerBlocks(QWidget *mainWindow)
    : QObject(mainWindow)
{
    setObjectName(QStringLiteral("BannerBlocks"));
    const auto &banners = InfoContent::builtIn().banners;
    for (int i = 0; i < 2; ++i) {
        const InfoContent::Banner &banner = banners.at(i);
        const BlockPlace &place = Blocks[i];
        m_addresses[i] = banner.address;

        auto *picture = new ClickLabel(mainWindow);
        picture->setCursor(Qt::PointingHandCursor);
        picture->setObjectName(QLatin1String(place.picture));
        picture->setGeometry(place.picturePlace);
        picture->setPictureFile(InfoContent::picturePath(banner.picture));
        picture->setAccessibleName(Accessibility::plainText(banner.text));

        auto *text = new ClickLabel(mainWindow);
        text->setCursor(Qt::PointingHandCursor);
        text->setObjectName(QLatin1String(place.text));
        text->setText(banner.text);
        text->setFont(Fonts::tahoma(11));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(place.textPlace);

        auto *call = new ClickLabel(mainWindow);
        call->setCursor(Qt::PointingHandCursor);
        call->setObjectName(QLatin1String(place.call));
        call->setText(QStringLiteral("ЖМИТЕ СЮДА!"));
        call->setFont(Fonts::tahoma(11, true));
        QPalette red = call->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        call->setPalette(red);
        call->adjustSize();
        call->move(place.callPlace);

        QPalette black = text->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        text->setPalette(black);

        for (ClickLabel *w : {picture, text, call}) {
            w->setToolTip(banner.address);
            connect(w, &ClickLabel::clicked, this, [this, i] { openBlock(i); });
        }
    }
}

void BannerBlocks::openBlock(int block)
{
    if (block >= 0 && block < 2)
        Links::openAddress(m_addresses[block]);
}

BannerBlocks *installBanners(QWidget *mainWindow)
{
    return mainWindow ? new BannerBlocks(mainWindow) : nullptr;
}
