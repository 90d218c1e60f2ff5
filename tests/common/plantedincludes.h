// Includes that a logic library must not have, for the test that finds them (never compiled).
#include <QString>
#include <QtCore/QList>
#include "common/textfile.h"
#include <QtWidgets/QWidget>
#include <QtGui>
#include <QPainter>
#include "QtNetwork/QNetworkReply"
#  include <qlineedit.h>
