#pragma once
// Keeps the running copies of the program from changing the same files at the same moment.
//
// Held while a file of the program's folder is read, changed and written back, so that a change
// always starts from what the other copy wrote last. A copy that holds the lock longer than a
// moment (a save on a slow stick or a network share) is waited for as long as the caller's
// `keepWaiting` says, never gone around. Where locks cannot work (a network share without a lock
// service, a lock that can never be removed), the lock is Unavailable at once: the caller then
// relies on checking the file again immediately before replacing it. A lock left by a copy that
// ended without removing it is removed by QLockFile's rules. A lock file no copy of the program
// makes (a folder, a pipe, a device, a link or a big file in its place) is Foreign: the change is
// refused, and the file is never opened, so that it can neither hold the program up nor fill its
// memory.

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>

class ChangeLock
{
public:
    // Asked about every 50 ms while another copy holds the lock, after a first short wait: whether
    // to go on waiting. A caller with a window shows that it waits and lets the user stop it.
    using KeepWaiting = std::function<bool()>;
    // Asked by a change once its new content is on disk, before it replaces a file: whether the
    // user has stopped it meanwhile.
    using Stopped = std::function<bool()>;

    enum class State {
        Locked,      // held until this object ends
        Unavailable, // locks do not work here: a change relies on checking the file again
        Busy,        // another copy holds the lock, and waiting was stopped
        Foreign,     // something that is no lock of the program stands in the lock file's place
    };

    // Takes the lock ".<name>.lock" in `folder`. Waits quietly up to `quietWaitMs` for another
    // copy, then as long as `keepWaiting` says (without it, not at all).
    ChangeLock(const QString &folder, const QString &name, const KeepWaiting &keepWaiting = {},
               int quietWaitMs = DefaultQuietWaitMs);
    ~ChangeLock();

    ChangeLock(const ChangeLock &) = delete;
    ChangeLock &operator=(const ChangeLock &) = delete;

    // Changes take milliseconds: a lock still held after this is shown as a wait, a little before
    // the window shows a slow change of its own (Dialogs::ChangeWaitDelayMs).
    static constexpr int DefaultQuietWaitMs = 200;

    // The most a lock file of the program holds (its process id, program and computer names).
    static constexpr qint64 MaxLockFileSize = 4096;
    // Where locks do not work, a temporary file left for this long belongs to a save that ended.
    static constexpr int LeftoverAgeSeconds = 10 * 60;

    // Removes the temporary files that saves interrupted in `folder` left behind (those of
    // TextFile::interruptedSaves() for `wildcards`), when the lock `name` is free at once, that
    // is when no other copy is saving; where locks do not work, those older than
    // LeftoverAgeSeconds. Returns the names removed.
    static QStringList removeInterruptedSaves(const QString &folder, const QString &name, const QStringList &wildcards);

    // The message for a change refused for a Foreign lock file at `path`.
    static QString foreignLockText(const QString &path);

    State state() const { return m_state; }
    bool isLocked() const { return m_state == State::Locked; }
    // The lock file's path.
    QString path() const { return m_path; }

private:
    // Whether the lock file's place holds something other than a small regular file.
    bool isForeign() const;
    // Whether the lock file found in place of the lock can never be taken or removed: no lock file
    // at all (a folder of that name), or one whose holder has ended while locks do not work here.
    bool cannotBeRemoved() const;

    QString m_path;
    QLockFile m_lock;
    State m_state = State::Busy;
};
