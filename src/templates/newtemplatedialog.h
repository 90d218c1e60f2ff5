#pragma once
// "Создание шаблона СЕАР": the modal dialog that names a new own CEAP template. The panel fills
// it with the current leg's code line and selection string; OK adds the template to the panel's
// own list and saves the templates file.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TemplatesPanel;

class NewTemplateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewTemplateDialog(TemplatesPanel *panel, QWidget *parent = nullptr);

    // Empties the name, sets the comment and the hidden selection string; OK starts disabled.
    void fill(const QString &comment, const QString &selection);

    // OK is enabled only while both the name and the comment hold text (blanks count).
    void updateOkButton();
    // Adds the template behind every row of the own list, saves the file and closes. Text the
    // templates file cannot hold, or a full list, is refused with a message and the dialog stays
    // open with what was typed.
    void addTemplate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TemplatesPanel *m_panel;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_commentLabel = nullptr;
    QLineEdit *m_commentEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLineEdit *m_selectionEdit = nullptr;
};
