#include "changelock.h"

#include <QDir>

namespace {
// Every change under the lock takes milliseconds; a lock held this long is not a change in progress.
constexpr int kWaitMs = 3000;
} // namespace

ChangeLock::ChangeLock(const QString &folder, const QString &name)
    : m_lock(QDir(folder).filePath(u'.' + name + QStringLiteral(".lock")))
{
    m_locked = m_lock.tryLock(kWaitMs);
}

ChangeLock::~ChangeLock()
{
    if (m_locked)
        m_lock.unlock();
}
