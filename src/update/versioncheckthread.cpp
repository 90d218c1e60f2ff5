/*
 * Passes the source and target kept at construction to one download on the worker thread.
 */
#include "versioncheckthread.h"

VersionCheckThread::VersionCheckThread(const VersionDownload::Source &source, const QString &target, QObject *parent)
    : QThread(parent), m_source(source), m_target(target)
{
}

void VersionCheckThread::run()
{
    VersionDownload::download(m_source, m_target);
}
