#include "newtemplatedialog.h"

#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "templates/ceaptemplates.h"
#include "templates/templatespanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

NewTemplateDialog::NewTemplateDialog(TemplatesPanel *panel, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Создание шаблона СЕАР"));
    setFont(Fonts::tahoma(11));
    resize(531, 157);

    Label1 = new QLabel(QStringLiteral("Введите название шаблона:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 10);
    Label1->adjustSize();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 32, 515, 21);

    Label2 = new QLabel(QStringLiteral("Введите комментарий к шаблону (по умолчанию указан СЕАР):"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(8, 66);
    Label2->adjustSize();

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(8, 90, 515, 21);

    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(8, 126, 345, 21);
    Edit3->hide();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(364, 124, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn1->setEnabled(false);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(448, 124, 75, 25);
    BitBtn2->setAutoDefault(false);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(Edit1, &QLineEdit::textChanged, this, &NewTemplateDialog::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &NewTemplateDialog::Edit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &NewTemplateDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    const int percent = Scaling::applyRule(this, Scaling::RuleA);
    for (QPushButton *button : {BitBtn1, BitBtn2})
        button->setIconSize(button->iconSize() * percent / 100);
    setFixedSize(size());
    Scaling::centreOnScreen(this);
}

void NewTemplateDialog::fill(const QString &comment, const QString &selection)
{
    Edit1->clear();
    Edit2->setText(comment);
    Edit3->setText(selection);
    Edit1Change();
    Edit1->setFocus();
}

void NewTemplateDialog::Edit1Change()
{
    BitBtn1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty());
}

void NewTemplateDialog::BitBtn1Click()
{
    if (!BitBtn1->isEnabled() || !m_panel)
        return;
    const QString problem = CeapTemplates::unsavableText(Edit1->text(), Edit2->text());
    if (!problem.isEmpty()) {
        Dialogs::showWarning(this, problem);
        return;
    }
    CeapTemplate row;
    row.name = Edit1->text();
    row.comment = Edit2->text();
    row.selection = Edit3->text();
    if (!m_panel->templates().appendTemplate(row)) {
        Dialogs::showWarning(this, CeapTemplates::fullListText());
        return;
    }
    m_panel->showMyTampls();
    m_panel->SaveMyTampls(this);
    accept();
}

void NewTemplateDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
