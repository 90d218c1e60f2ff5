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
    setObjectName(QStringLiteral("newTemplateDialog"));
    setWindowTitle(QStringLiteral("Создание шаблона СЕАР"));
    setFont(Fonts::tahoma(11));
    resize(531, 157);

    m_nameLabel = new QLabel(QStringLiteral("Введите название шаблона:"), this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->move(8, 10);
    m_nameLabel->adjustSize();

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setGeometry(8, 32, 515, 21);

    m_commentLabel = new QLabel(QStringLiteral("Введите комментарий к шаблону (по умолчанию указан СЕАР):"), this);
    m_commentLabel->setObjectName(QStringLiteral("commentLabel"));
    m_commentLabel->move(8, 66);
    m_commentLabel->adjustSize();

    m_commentEdit = new QLineEdit(this);
    m_commentEdit->setObjectName(QStringLiteral("commentEdit"));
    m_commentEdit->setGeometry(8, 90, 515, 21);

    m_selectionEdit = new QLineEdit(this);
    m_selectionEdit->setObjectName(QStringLiteral("selectionEdit"));
    m_selectionEdit->setGeometry(8, 126, 345, 21);
    m_selectionEdit->hide();

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(364, 124, 75, 25);
    m_okButton->setDefault(true);
    m_okButton->setEnabled(false);

    m_cancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(448, 124, 75, 25);
    m_cancelButton->setAutoDefault(false);

    // A screen reader names each field by the label above it.
    m_nameLabel->setBuddy(m_nameEdit);
    m_commentLabel->setBuddy(m_commentEdit);

    setTabOrder(m_nameEdit, m_commentEdit);
    setTabOrder(m_commentEdit, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &NewTemplateDialog::updateOkButton);
    connect(m_commentEdit, &QLineEdit::textChanged, this, &NewTemplateDialog::updateOkButton);
    connect(m_okButton, &QPushButton::clicked, this, &NewTemplateDialog::addTemplate);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    const int percent = Scaling::applyRule(this, Scaling::RuleA);
    for (QPushButton *button : {m_okButton, m_cancelButton})
        button->setIconSize(button->iconSize() * percent / 100);
    setFixedSize(size());
    Scaling::centreOnScreen(this);
}

void NewTemplateDialog::fill(const QString &comment, const QString &selection)
{
    m_nameEdit->clear();
    m_commentEdit->setText(comment);
    m_selectionEdit->setText(selection);
    updateOkButton();
    m_nameEdit->setFocus();
}

void NewTemplateDialog::updateOkButton()
{
    m_okButton->setEnabled(!m_nameEdit->text().isEmpty() && !m_commentEdit->text().isEmpty());
}

void NewTemplateDialog::addTemplate()
{
    if (!m_okButton->isEnabled() || !m_panel)
        return;
    const QString problem = CeapTemplates::unsavableText(m_nameEdit->text(), m_commentEdit->text());
    if (!problem.isEmpty()) {
        Dialogs::showWarning(this, problem);
        return;
    }
    CeapTemplate row;
    row.name = m_nameEdit->text();
    row.comment = m_commentEdit->text();
    row.selection = m_selectionEdit->text();
    if (!m_panel->addTemplate(row, this))
        return; // the list is full: the dialog stays open with what was typed
    accept();
}

void NewTemplateDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
