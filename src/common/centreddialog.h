#pragma once
// A dialog of the program: named, titled, written in the design's Tahoma 11 px, with the title
// bar's buttons it is given, standing in the centre of the screen each time it is shown.

#include <QDialog>

class CentredDialog : public QDialog
{
    Q_OBJECT
public:
    // `buttons`: the title bar's buttons besides the close button (Qt::WindowMinimizeButtonHint).
    CentredDialog(const QString &name, const QString &title, Qt::WindowFlags buttons, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};
