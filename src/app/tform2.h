#pragma once
#include <QWidget>

// The main window: the CEAP coding window.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
};
