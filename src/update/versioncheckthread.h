#pragma once
// The version check's worker thread: downloads the version file into the program's folder. It
// touches no window; the owner reads the file once the thread has finished.

#include "versiondownload.h"

#include <QString>
#include <QThread>

class VersionCheckThread : public QThread {
    Q_OBJECT
public:
    // Downloads `source` into `target`.
    VersionCheckThread(const VersionDownload::Source &source, const QString &target, QObject *parent = nullptr);

protected:
    // The thread's work. Every failure ends it quietly.
    void run() override;

private:
    const VersionDownload::Source m_source;
    const QString m_target;
};
