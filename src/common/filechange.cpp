/*
 * start() gives the work a thread, whose end comes back as finish() on this object's own thread.
 * From the worker, keepWaiting() and isStopped() touch only the atomic flags.
 */
#include "filechange.h"

#include <QThread>

FileChange::FileChange(QObject *parent) : QObject(parent)
{
}

FileChange::~FileChange()
{
    if (m_thread) {
        m_stopped = true;
        m_thread->wait();
    }
}

bool FileChange::start(std::function<void(FileChange &)> work, std::function<void()> done)
{
    if (m_running)
        return false;
    m_running = true;
    m_stopped = false;
    m_saidWaiting = false;
    m_done = std::move(done);
    emit runningChanged(true);
    m_thread.reset(QThread::create([this, work = std::move(work)] { work(*this); }));
    // QThread::finished comes from the worker's thread: finish() runs here, queued.
    connect(m_thread.get(), &QThread::finished, this, &FileChange::finish);
    m_thread->start();
    return true;
}

bool FileChange::keepWaiting()
{
    // exchange() returns the old value, so however often the work polls, waiting() goes out once
    // per change.
    if (!m_saidWaiting.exchange(true))
        emit waiting();
    return !m_stopped;
}

void FileChange::stop()
{
    m_stopped = true;
}

void FileChange::finish()
{
    m_thread->wait();
    m_thread.reset();
    emit workEnded();
    const std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done();
    // Still true while `done` ran, so a start() called from inside it is refused.
    m_running = false;
    emit runningChanged(false);
}
