#include "versioncheckthread.h"

VersionCheckThread::VersionCheckThread(const VersionDownload::Source &source, const QString &target,
                                   std::atomic<bool> *newVersion, QObject *parent)
    : QThread(parent), m_source(source), m_target(target), m_newVersion(newVersion)
{
}

void VersionCheckThread::run()
{
    Execute();
}

void VersionCheckThread::Execute()
{
    if (m_newVersion)
        m_newVersion->store(false);
    VersionDownload::GetInetFile(m_source, m_target);
}
