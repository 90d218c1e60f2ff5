/*
 * Gives the main window its object name, title and starting size.
 */
#include "tform2.h"

TForm2::TForm2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Ormeta, версия 2.2"));
    resize(963, 679);
}
