/*
 * Builds the form that collects the name and comment of a new template and passes them on, with a
 * selection string it keeps but does not show, by emitting templateNamed(). The templates panel
 * calls fill() before it runs the dialog, so one dialog object serves many creations. Each edit of
 * a field runs updateOkButton(), and nameTemplate() relies on the button state that this sets. OK
 * does not close the dialog: the receiver of the signal does that, while Cancel rejects it
 * directly.
 */
#include "newtemplatedialog.h"

#include "common/dialogs.h"
#include "common/scaling.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

NewTemplateDialog::NewTemplateDialog(QWidget *parent)
    : CentredDialog(QStringLiteral("newTemplateDialog"), QStringLiteral("Создание шаблона СЕАР"),
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint, parent)
{

    auto *nameLabel = new QLabel(QStringLiteral("Введите название шаблона:"), this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    auto *commentLabel = new QLabel(QStringLiteral("Введите комментарий к шаблону (по умолчанию указан СЕАР):"), this);
    commentLabel->setObjectName(QStringLiteral("commentLabel"));
    m_commentEdit = new QLineEdit(this);
    m_commentEdit->setObjectName(QStringLiteral("commentEdit"));
    // A screen reader names each field by the label above it.
    nameLabel->setBuddy(m_nameEdit);
    commentLabel->setBuddy(m_commentEdit);
    for (QLabel *label : {nameLabel, commentLabel})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // OK (Enter) and "Отмена" (Esc), in Qt's own words and with the style's pictures.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_okButton->setDefault(true);
    // Both fields start empty and textChanged has not fired yet, so the state is set by hand to
    // match updateOkButton().
    m_okButton->setEnabled(false);
    QPushButton *cancelButton = buttons->button(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancelButton->setAutoDefault(false); // Enter stays with OK

    // Each field below its label, the buttons at the bottom right.
    auto *column = new QVBoxLayout(this);
    // The window follows the layout's size hint and cannot be resized by the user, so changed
    // lengths below resize it too.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(0);
    column->addWidget(nameLabel);
    column->addWidget(m_nameEdit);
    Scaling::addGap(column, 13, this);
    column->addWidget(commentLabel);
    column->addWidget(m_commentEdit);
    Scaling::addGap(column, 13, this);
    column->addWidget(buttons);
    const int iconSize = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, m_okButton);
    // Captured by value: the label and button pointers are locals of this constructor, while the
    // widgets live as long as the dialog.
    Scaling::keepLengths(this, [=, this](const Scaling::Lengths &px) {
        column->setContentsMargins(px(QMargins(8, 10, 8, 8)));
        // labels from their top to their field's
        nameLabel->setMinimumHeight(px(22));
        commentLabel->setMinimumHeight(px(24));
        for (QLineEdit *edit : {m_nameEdit, m_commentEdit}) {
            edit->setMinimumWidth(px(515));
            edit->setFixedHeight(px(21));
        }
        buttons->layout()->setSpacing(px(9));
        for (QPushButton *button : {m_okButton, cancelButton}) {
            button->setFixedSize(px(QSize(75, 25)));
            button->setIconSize(px(QSize(iconSize, iconSize)));
        }
    });

    connect(m_nameEdit, &QLineEdit::textChanged, this, &NewTemplateDialog::updateOkButton);
    connect(m_commentEdit, &QLineEdit::textChanged, this, &NewTemplateDialog::updateOkButton);
    // Goes to nameTemplate() and not to accept(), so that refused text leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewTemplateDialog::nameTemplate);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    Scaling::applyFontRule(this, Scaling::RuleA);
    Scaling::centreOnScreen(this);
}

void NewTemplateDialog::fill(const QString &comment, const QString &selection)
{
    m_nameEdit->clear();
    m_commentEdit->setText(comment);
    m_selection = selection;
    // textChanged comes only when a text differs from the old one, so the state is also set here;
    // with the name just emptied, OK ends up disabled whatever the comment holds.
    updateOkButton();
    m_nameEdit->setFocus();
}

void NewTemplateDialog::updateOkButton()
{
    m_okButton->setEnabled(!m_nameEdit->text().isEmpty() && !m_commentEdit->text().isEmpty());
}

void NewTemplateDialog::nameTemplate()
{
    // Keeps the rule of updateOkButton() however this slot is reached; a row without a name would
    // not be written to the templates file.
    if (!m_okButton->isEnabled())
        return;
    const QString problem = CeapTemplates::unsavableText(m_nameEdit->text(), m_commentEdit->text());
    if (!problem.isEmpty()) {
        Dialogs::showWarning(this, problem);
        return;
    }
    // column0 stays empty, as in every template the program makes.
    CeapTemplate row;
    row.name = m_nameEdit->text();
    row.comment = m_commentEdit->text();
    row.selection = m_selection;
    // The panel's handler runs inside this emit and may already have closed the dialog when it
    // returns, so nothing follows it.
    emit templateNamed(row);
}
