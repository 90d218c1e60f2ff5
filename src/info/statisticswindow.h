#pragma once
// The statistics window "Статистика СЕАР": for now it only announces that the section is being
// built.

#include <QWidget>

class StatisticsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget *parent = nullptr);

    // Shows the one window centred on the screen, or brings it to the front when it is open.
    void showStatistics();
};
