#pragma once
// The new-version window "Вышла новая версия Ormeta!": the published version and its date, one
// link label per download link and the news of the release, as much of them as the window can
// show (see VersionCheck::shownPart).

#include <QDialog>
#include <QList>
#include <QStringList>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace VersionCheck {
struct Notice;
}

class NewVersionWindow : public QDialog {
    Q_OBJECT
public:
    explicit NewVersionWindow(QWidget *parent = nullptr);

    // Puts the notice into the window: the version line, new link labels (replacing earlier ones),
    // the news, and moves the news below the links.
    void fill(const VersionCheck::Notice &notice);

    // Centres the window on the screen and shows it modally until the user closes it.
    void showModally();

    // The link labels made by fill(), in the file's order.
    const QList<QLabel *> &linkLabels() const { return m_linkLabels; }

    // Opens the link that a link label shows, its whole text from the file even where the label
    // shows it cut, when it is a web address.
    void openLink(QLabel *link);

private:
    QLabel *m_linksTitle;
    QLabel *m_versionLine;
    QLabel *m_newsTitle;
    QPlainTextEdit *m_news;
    QPushButton *m_okButton;
    QGridLayout *m_links; // a link a row, below the links title
    QList<QLabel *> m_linkLabels;
    QStringList m_linkTexts; // the whole link of each label
};
