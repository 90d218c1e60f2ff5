#pragma once
// The partners window "Наш выбор": eleven partners, each a logo that opens the partner's web site
// and a description beside it.

#include "common/centreddialog.h"

class PartnersWindow : public CentredDialog
{
    Q_OBJECT
public:
    explicit PartnersWindow(QWidget *parent = nullptr);
};
