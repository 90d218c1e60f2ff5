/*
 * While an instance lives, QDesktopServices passes https, http and mailto addresses to its
 * openUrl(), which appends them to `urls` in order of arrival.
 */
#pragma once
// Catches the web addresses the program hands to the desktop, instead of a browser.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    LinkCatcher()
    {
        // The handler is invoked by its name, so openUrl must stay a slot or an invokable method.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
    }
    ~LinkCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};
