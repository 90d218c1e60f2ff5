#pragma once
// Takes the right to read one file away while the object lives.
//
// Linux: also from tests that run as root: root then acts as the user "nobody", in a folder that
// user may read and write. Windows: another program holds the file open and lets nobody else read
// it (a sharing violation, as Windows reports a file in use), but lets it be deleted.

#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <qt_windows.h>

class NoReadRights
{
public:
    NoReadRights(const QString &, const QString &file)
        : m_handle(CreateFileW(reinterpret_cast<const wchar_t *>(file.utf16()), GENERIC_READ, FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~NoReadRights() { release(); }
    // The other program lets go of the file: a file deleted meanwhile goes only now.
    void release()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }
    NoReadRights(const NoReadRights &) = delete;
    NoReadRights &operator=(const NoReadRights &) = delete;

private:
    HANDLE m_handle;
};
#else
#include <unistd.h>

class NoReadRights
{
public:
    NoReadRights(const QString &folder, const QString &file)
    {
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        QFile::setPermissions(file, QFileDevice::Permissions());
        if (geteuid() == 0)
            m_wasRoot = seteuid(65534) == 0;
    }
    ~NoReadRights() { release(); }
    // Acts as root again (the file stays unreadable for others).
    void release()
    {
        if (m_wasRoot && seteuid(0) != 0)
            qFatal("cannot act as root again");
        m_wasRoot = false;
    }
    NoReadRights(const NoReadRights &) = delete;
    NoReadRights &operator=(const NoReadRights &) = delete;

private:
    bool m_wasRoot = false;
};
#endif
