#pragma once
// The background version check and the gate of the new-version window.
//
// Five seconds after it is made, the notice downloads the version file once, in the background of
// the user-interface thread (Qt's network requests do not block it); when the download has ended
// it reads the file and, when the maker has published a version other than the built-in one, shows
// the new-version window. From then on showIfNewVersion() shows the window again each time it is
// called.

#include "versiondownload.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class NewVersionWindow;

class UpdateNotice : public QObject {
    Q_OBJECT
public:
    // `folder` is the program's folder, where "vers.txt" is kept; `window` the new-version window.
    // `source` is where the version file comes from: the update server the program was built for.
    UpdateNotice(const QString &folder, NewVersionWindow *window, QObject *parent = nullptr,
                 const VersionDownload::Source &source = VersionDownload::Source::standard());
    // The same with a window that `window` builds the first time it is to be filled or shown:
    // only for a new version.
    UpdateNotice(const QString &folder, std::function<NewVersionWindow *()> window, QObject *parent = nullptr,
                 const VersionDownload::Source &source = VersionDownload::Source::standard());
    // A check still under way stops with the notice (and with the application's end).
    ~UpdateNotice() override;

    // A version other than this program's has been published.
    bool hasNewVersion() const;
    // The one-shot 5000 ms timer that starts the check; running from construction.
    QTimer *checkTimer() const;

public slots:
    // While held (a change of the templates files runs), the check neither starts nor shows its
    // outcome: what came meanwhile is done when the hold ends.
    void hold(bool held);
    // Starts the check; runs once, when the check timer fires.
    void startCheck();
    // Runs once the download has ended: reads the version file, fills the window and shows it for
    // a new version.
    void finishCheck();
    // Shows the new-version window modally while hasNewVersion() is true; returns at once otherwise.
    void showIfNewVersion();

signals:
    // finishCheck() has done its work (the window, when shown, has been closed).
    void checkEnded();

private:
    NewVersionWindow *window();

    const QString m_folder;
    QPointer<NewVersionWindow> m_window;
    std::function<NewVersionWindow *()> m_windowSource;
    const VersionDownload::Source m_source;
    QTimer *m_checkTimer;
    QPointer<VersionDownload::Download> m_download;
    bool m_started = false;
    bool m_held = false;
    bool m_startDue = false;
    bool m_finishDue = false;
    bool m_hasNewVersion = false;
};
