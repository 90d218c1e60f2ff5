/*
 * Runs one delayed version check and shows the new-version window if the check finds a difference.
 * A timer leads to startCheck(), whose download ends in finishCheck(), which reads the local file
 * and fills and shows the window. While held, either step only marks itself as due, and
 * hold(false) carries it out later.
 */
#include "updatenotice.h"

#include "newversionwindow.h"
#include "versioncheck.h"

#include <QDir>
#include <QTimer>

#include <utility>

namespace {
constexpr int kCheckDelayMs = 5000;
}

UpdateNotice::UpdateNotice(const QString &folder, NewVersionWindow *window, QObject *parent,
                           const VersionDownload::Source &source)
    : QObject(parent), m_folder(folder), m_window(window), m_source(source), m_checkTimer(new QTimer(this))
{
    m_checkTimer->setObjectName(QStringLiteral("versionCheckTimer"));
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setTimerType(Qt::PreciseTimer);
    m_checkTimer->setInterval(kCheckDelayMs);
    connect(m_checkTimer, &QTimer::timeout, this, &UpdateNotice::startCheck);
    m_checkTimer->start();
}

UpdateNotice::UpdateNotice(const QString &folder, std::function<NewVersionWindow *()> window, QObject *parent,
                           const VersionDownload::Source &source)
    : UpdateNotice(folder, static_cast<NewVersionWindow *>(nullptr), parent, source)
{
    // The delegated constructor got a null window, which is what makes window() turn to this
    // source on first need.
    m_windowSource = std::move(window);
}

NewVersionWindow *UpdateNotice::window()
{
    if (!m_window && m_windowSource) {
        m_window = m_windowSource();
        m_windowSource = nullptr;
    }
    return m_window;
}

UpdateNotice::~UpdateNotice()
{
    delete m_download; // stops it: nothing is kept, and the check does not end
}

bool UpdateNotice::hasNewVersion() const
{
    return m_hasNewVersion;
}

QTimer *UpdateNotice::checkTimer() const
{
    return m_checkTimer;
}

void UpdateNotice::hold(bool held)
{
    m_held = held;
    if (held)
        return;
    // The flag is cleared before the call, because finishCheck() below can sit in a modal window
    // while hold() is called again; the step then does not run twice.
    if (std::exchange(m_startDue, false))
        startCheck();
    if (std::exchange(m_finishDue, false))
        finishCheck();
}

void UpdateNotice::startCheck()
{
    // A direct call before the timeout also cancels the pending one.
    m_checkTimer->stop();
    if (m_held) {
        m_startDue = true;
        return;
    }
    if (m_started)
        return; // one check per run
    m_started = true;
    m_download = new VersionDownload::Download(m_source, QDir(m_folder).filePath(VersionCheck::LocalFileName), this);
    connect(m_download, &VersionDownload::Download::finished, m_download, &QObject::deleteLater);
    connect(m_download, &VersionDownload::Download::finished, this, &UpdateNotice::finishCheck);
    m_download->start();
}

void UpdateNotice::finishCheck()
{
    // The end signal waits too; the result is read from the folder later, so the finished download
    // object is not needed.
    if (m_held) {
        m_finishDue = true;
        return;
    }
    const VersionCheck::Result result = VersionCheck::checkLocalFile(m_folder);
    if (result.outcome == VersionCheck::Result::Checked) {
        if (result.differs)
            m_hasNewVersion = true;
        // The window is only ever shown for a new version; without one it need not exist.
        if (NewVersionWindow *w = m_hasNewVersion ? window() : m_window.data())
            w->fill(result.notice);
        showIfNewVersion();
    }
    // Emitted even when the file could not be checked, and after a modal window has closed.
    emit checkEnded();
}

void UpdateNotice::showIfNewVersion()
{
    if (!m_hasNewVersion)
        return;
    NewVersionWindow *w = window();
    // Avoids a second nested exec() on a window already open.
    if (!w || w->isVisible())
        return;
    w->showModally();
}
