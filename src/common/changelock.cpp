#include "changelock.h"

#include "common/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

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
    QElapsedTimer waited;
    waited.start();
    // What is seen only once may be a lock file another copy is removing at that instant (Windows
    // shows such a file as no regular file, and none can be made in its place): each state that
    // ends the wait is seen twice a step apart.
    int foreignSeen = 0;
    int failedSeen = 0;
    int deadSeen = 0;
    for (bool first = true;; first = false) {
        if (!first)
            QThread::msleep(kStepMs);
        // Checked before every try, as QLockFile opens and reads a lock file it finds.
        if (isForeign()) {
            if (++foreignSeen >= 2) {
                m_state = State::Foreign;
                return;
            }
            continue;
        }
        foreignSeen = 0;
        if (m_lock.tryLock(0)) {
            m_state = State::Locked;
            return;
        }
        // A lock file that cannot be made here (a folder that cannot be written, a full disk):
        // the change goes on and its write reports what is wrong.
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (++failedSeen >= 2) {
                m_state = State::Unavailable;
                return;
            }
            continue;
        }
        failedSeen = 0;
        // A copy caught between making its lock file and locking it is not taken for one that
        // has ended.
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
    }
}

ChangeLock::~ChangeLock()
{
    if (m_state == State::Locked)
        m_lock.unlock();
}

QStringList ChangeLock::removeInterruptedSaves(const QString &folder, const QString &name, const QStringList &wildcards)
{
    if (TextFile::interruptedSaves(folder, wildcards).isEmpty())
        return {}; // the usual case, which takes no lock
    const ChangeLock lock(folder, name, {}, 0);
    switch (lock.state()) {
    case State::Locked:
        return TextFile::removeInterruptedSaves(folder, wildcards);
    case State::Unavailable:
        return TextFile::removeInterruptedSaves(folder, wildcards, LeftoverAgeSeconds);
    case State::Busy:
    case State::Foreign:
        break;
    }
    return {};
}

QString ChangeLock::foreignLockText(const QString &path)
{
    return QStringLiteral("На месте файла блокировки \"%1\" находится папка, канал, ссылка или слишком большой файл, "
                          "а не файл программы. Пока он там, программа ничего не меняет в этой папке: "
                          "удалите его или попросите об этом администратора.")
        .arg(QDir::toNativeSeparators(path));
}

bool ChangeLock::isForeign() const
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return false;
    return info.isSymLink() || !info.isFile() || info.size() > MaxLockFileSize;
}

bool ChangeLock::cannotBeRemoved() const
{
    if (!QFileInfo::exists(m_path))
        return false; // gone meanwhile: the next try takes it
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
    return QFileInfo(m_path).lastModified().msecsTo(QDateTime::currentDateTime()) > m_lock.staleLockTime();
#endif
}
