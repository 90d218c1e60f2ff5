#include "updatenotice.h"

#include "versioncheckthread.h"
#include "newversionwindow.h"
#include "versioncheck.h"

#include <QDir>
#include <QTimer>

namespace {
constexpr int kCheckDelayMs = 5000;
}

UpdateNotice::UpdateNotice(const QString &folder, NewVersionWindow *form, QObject *parent,
                           const VersionDownload::Source &source)
    : QObject(parent), m_folder(folder), m_form(form), m_source(source), m_newVers(new QTimer(this))
{
    m_newVers->setObjectName(QStringLiteral("NewVers"));
    m_newVers->setSingleShot(true);
    m_newVers->setInterval(kCheckDelayMs);
    connect(m_newVers, &QTimer::timeout, this, &UpdateNotice::NewVersTimer);
    m_newVers->start();
}

UpdateNotice::~UpdateNotice()
{
    if (!m_thread)
        return;
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->requestInterruption();
    m_thread->wait();
    delete m_thread;
}

bool UpdateNotice::NewVersion() const
{
    return m_newVersion.load();
}

QTimer *UpdateNotice::NewVers() const
{
    return m_newVers;
}

void UpdateNotice::NewVersTimer()
{
    m_newVers->stop();
    if (m_started)
        return; // one check per run
    m_started = true;
    auto *thread = new VersionCheckThread(m_source, QDir(m_folder).filePath(VersionCheck::LocalFileName),
                                        &m_newVersion);
    m_thread = thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, &UpdateNotice::ThreadTerminate, Qt::QueuedConnection);
    thread->start(QThread::LowestPriority);
}

void UpdateNotice::ThreadTerminate()
{
    const VersionCheck::Result result = VersionCheck::checkLocalFile(m_folder);
    if (result.outcome == VersionCheck::Result::Checked) {
        if (result.differs)
            m_newVersion = true;
        if (m_form)
            m_form->fill(result.notice);
        ShowNewProgVersion();
    }
    emit checkEnded();
}

void UpdateNotice::ShowNewProgVersion()
{
    if (!m_newVersion || !m_form || m_form->isVisible())
        return;
    m_form->showModally();
}
