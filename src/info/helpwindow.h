#pragma once
// The help window "Справка по программе Ormeta": the topics of the CEAP coder and of the severity
// scoring, each a heading and its text.

#include <QDialog>

class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
