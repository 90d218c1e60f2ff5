#pragma once
// The two banner blocks along the top of the main window, each a picture, a description and the
// call "ЖМИТЕ СЮДА!"; each of the three is a link to the block's web address (a click opens it).

class QWidget;

// Creates both blocks as children of `mainWindow` at their design places (before the main window
// is scaled).
void installBanners(QWidget *mainWindow);
