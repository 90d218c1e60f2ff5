#pragma once
// The about window "О программе": what the program is for, the terms of use, the address for the
// users' wishes, the three groups that made the program and the acknowledgements.

#include <QDialog>
#include <QString>

class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

public slots:
    // The contact links of the first, second and third card.
    void Label4Click();
    void Label12Click();
    void Label18Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_addresses[3];
};
