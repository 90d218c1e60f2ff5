/*
 * Gives a dialog its name, title, font and title bar buttons, and centres it after QDialog has
 * handled the show event, at each showing.
 */
#include "centreddialog.h"

#include "fonts.h"
#include "scaling.h"

CentredDialog::CentredDialog(const QString &name, const QString &title, Qt::WindowFlags buttons, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | buttons)
{
    setObjectName(name);
    setWindowTitle(title);
    setFont(Fonts::tahoma(11));
}

void CentredDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
