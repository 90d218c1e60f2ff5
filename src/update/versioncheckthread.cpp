#include "versioncheckthread.h"

VersionCheckThread::VersionCheckThread(const VersionDownload::Source &source, const QString &target,
                                       std::atomic<bool> *hasNewVersion, QObject *parent)
    : QThread(parent), m_source(source), m_target(target), m_hasNewVersion(hasNewVersion)
{
}

void VersionCheckThread::run()
{
    if (m_hasNewVersion)
        m_hasNewVersion->store(false);
    VersionDownload::download(m_source, m_target);
}
