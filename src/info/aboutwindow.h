#pragma once
// The about window "О программе": what the program is for, the terms of use, the address for the
// users' wishes, the three groups that made the program and the acknowledgements. Contacts that
// are unset or placeholders (see InfoContent::contactAddress()) are not shown.

#include "common/centreddialog.h"

#include <QString>
#include <QUrl>

namespace InfoContent {
struct Content;
}

class AboutWindow : public CentredDialog
{
    Q_OBJECT
public:
    // The window with the content and feedback address built into the program.
    explicit AboutWindow(QWidget *parent = nullptr);
    AboutWindow(const InfoContent::Content &content, const QString &feedbackAddress, QWidget *parent = nullptr);

public slots:
    // Opens the contact address of the card `card` (0 to 2, top to bottom).
    void openContact(int card);

private:
    QUrl m_contactAddresses[3]; // empty where the card has no contact
};
