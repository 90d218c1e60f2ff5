#include "statisticswindow.h"

#include "common/fonts.h"
#include "common/scaling.h"

#include <QLabel>

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(QStringLiteral("Статистика СЕАР"));
    setFont(Fonts::tahoma(11));

    auto *label = new QLabel(QStringLiteral("Этот раздел программы находится в разработке. Пришлите нам свои "
                                            "пожелания и мы их обязательно учтем!!!"),
                             this);
    label->setObjectName(QStringLiteral("message"));
    label->adjustSize();
    label->move(236, 166);

    resize(1084, 503);
    setMaximumSize(1100, 710);
    if (Scaling::applyRule(this, Scaling::RuleA) != 100)
        Scaling::centreOnScreen(this);
}

void StatisticsWindow::showStatistics()
{
    if (!isVisible()) {
        show();
        Scaling::centreOnScreen(this);
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
