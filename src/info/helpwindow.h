#pragma once
// The help window "Справка по программе Ormeta": the topics of the CEAP coder and of the severity
// scoring, each a heading and its text.

#include "common/centreddialog.h"

class HelpWindow : public CentredDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
};
