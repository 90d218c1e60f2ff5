#pragma once
// "Создание шаблона СЕАР": the modal dialog that names a new own CEAP template. Its owner fills it
// with the current leg's code line and selection string, saves the template that OK names and
// then closes it.

#include "templates/ceaptemplates.h"

#include "common/centreddialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class NewTemplateDialog : public CentredDialog
{
    Q_OBJECT
public:
    explicit NewTemplateDialog(QWidget *parent = nullptr);

    // Empties the name, sets the comment and the selection string the template keeps; OK starts
    // disabled.
    void fill(const QString &comment, const QString &selection);

signals:
    // OK was pressed on a name and a comment that the templates file can hold (text it cannot hold
    // is refused with a message, and the dialog stays open with what was typed). The dialog stays
    // open until its owner has saved the template and closes it (accept()).
    void templateNamed(const CeapTemplate &row);

private:
    // OK is enabled only while both the name and the comment hold text (blanks count).
    void updateOkButton();
    void nameTemplate();

    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_commentEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QString m_selection;
};
