#include "changelock.h"

#include "common/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
constexpr int kStepMs = 50;
} // namespace

ChangeLock::ChangeLock(const QString &folder, const QString &name, const KeepWaiting &keepWaiting, int quietWaitMs)
    : m_path(QDir(folder).filePath(u'.' + name + QStringLiteral(".lock")))
    , m_lock(m_path)
{
    if (m_lock.tryLock(0)) {
        m_state = State::Locked;
        return;
    }
    QElapsedTimer waited;
    waited.start();
    int deadSeen = 0;
    for (;;) {
        // A lock file that cannot be made here (a folder that cannot be written, a full disk):
        // the change goes on and its write reports what is wrong.
        if (m_lock.error() != QLockFile::LockFailedError) {
            m_state = State::Unavailable;
            return;
        }
        // Seen twice a step apart, so that a copy caught between making its lock file and
        // locking it is not taken for one that has ended.
        if (cannotBeRemoved()) {
            if (++deadSeen >= 2) {
                m_state = State::Unavailable;
                return;
            }
        } else {
            deadSeen = 0;
            if (waited.elapsed() >= quietWaitMs && (!keepWaiting || !keepWaiting())) {
                m_state = State::Busy;
                return;
            }
        }
        if (m_lock.tryLock(kStepMs)) {
            m_state = State::Locked;
            return;
        }
    }
}

ChangeLock::~ChangeLock()
{
    if (m_state == State::Locked)
        m_lock.unlock();
}

QStringList ChangeLock::removeInterruptedSaves(const QString &folder, const QString &name, const QString &namePattern)
{
    if (TextFile::interruptedSaves(folder, namePattern).isEmpty())
        return {}; // the usual case, which takes no lock
    const ChangeLock lock(folder, name, {}, 0);
    if (!lock.isLocked())
        return {};
    return TextFile::removeInterruptedSaves(folder, namePattern);
}

bool ChangeLock::cannotBeRemoved() const
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return false; // gone meanwhile: the next try takes it
    if (!info.isFile())
        return true;
#ifdef Q_OS_UNIX
    // A running holder keeps its lock file locked (QLockFile locks it with flock and fcntl). A
    // lock file nobody has locked belongs to a copy that has ended; QLockFile removes such a file
    // where it can, so one that stays cannot be removed. Where locking itself fails (ENOLCK on a
    // share without a lock service), no copy can tell a running holder from an ended one.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int locked = ::flock(fd, LOCK_SH | LOCK_NB);
    const int err = errno;
    if (locked == 0)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    if (locked == 0)
        return true;
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL;
#else
    // A holder's open lock file cannot be deleted; QLockFile deletes one older than its stale
    // time where it can, so one older than that stays for good.
    return info.lastModified().msecsTo(QDateTime::currentDateTime()) > m_lock.staleLockTime();
#endif
}
