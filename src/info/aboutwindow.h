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
    // Opens the contact address of the card `card` (0 to 2, top to bottom).
    void openContact(int card);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_contactAddresses[3];
};
