#pragma once
// The partners window "Наш выбор": eleven partners, each a logo that opens the partner's web site
// and a description beside it.

#include <QDialog>

class PartnersWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PartnersWindow(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
