#include "statisticswindow.h"

#include "common/fonts.h"
#include "common/scaling.h"

#include <QBoxLayout>
#include <QLabel>

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(QStringLiteral("Статистика СЕАР"));
    setFont(Fonts::tahoma(11));

    auto *message = new QLabel(QStringLiteral("Этот раздел программы находится в разработке. Пришлите нам свои "
                                              "пожелания и мы их обязательно учтем!!!"),
                               this);
    message->setObjectName(QStringLiteral("message"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    // The message stays where the design puts it; the window is resizable up to its limit.
    Scaling::keepLengths(this, [this, layout](const Scaling::Lengths &px) {
        layout->setContentsMargins(px(236), px(166), 0, 0);
        setMaximumSize(px(QSize(1100, 710)));
        resize(px(QSize(1084, 503)));
    });

    if (Scaling::applyFontRule(this, Scaling::RuleA) != 100)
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
