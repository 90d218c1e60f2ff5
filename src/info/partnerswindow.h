#pragma once
// The partners window "Наш выбор": eleven partners, each a logo that opens the partner's web site
// and a description beside it.

#include <QDialog>

class PartnersWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PartnersWindow(QWidget *parent = nullptr);

public slots:
    // A click on any logo opens the address in the logo's tooltip.
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;
};
