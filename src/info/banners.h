#pragma once
// The two banner blocks along the top of the main window, each a picture, a description and the
// call "ЖМИТЕ СЮДА!"; a click on any of them opens the block's web address.

#include <QObject>
#include <QString>

class QWidget;

class BannerBlocks : public QObject
{
    Q_OBJECT
public:
    explicit BannerBlocks(QWidget *mainWindow);

    // The address that the block `block` opens: 0 the left one, 1 the right one.
    QString address(int block) const { return m_addresses[block]; }

private:
    QString m_addresses[2];
};

// Creates both blocks as children of `mainWindow` at their design places (before the main window
// is scaled). The returned object, a child of the main window too, handles their clicks.
BannerBlocks *installBanners(QWidget *mainWindow);
