#pragma once
// Keeps the running copies of the program from changing the same files at the same moment.
//
// Held while a file of the program's folder is read, changed and written back, so that a change
// always starts from what the other copy wrote last. A lock that cannot be had does not stop the
// change: in a folder without write access the write itself then fails and is reported, and a
// copy that holds the lock for seconds (it hangs, or a crashed copy left its lock behind) is not
// waited for longer.

#include <QLockFile>
#include <QString>

class ChangeLock
{
public:
    // Takes the lock ".<name>.lock" in `folder`, waiting a short while for another copy.
    ChangeLock(const QString &folder, const QString &name);
    ~ChangeLock();

    ChangeLock(const ChangeLock &) = delete;
    ChangeLock &operator=(const ChangeLock &) = delete;

    bool isLocked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};
