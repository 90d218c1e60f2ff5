#pragma once
// Windows: another program holds a file open while the object lives, as a virus scanner or a
// backup may, and lets others read it but neither change, replace nor delete it: a write of that
// file through a temporary copy fails at its last step, and the file stays as it was.

#include <QString>

#ifdef Q_OS_WIN
#include <qt_windows.h>

class FileHeldOpen
{
public:
    explicit FileHeldOpen(const QString &path)
        : m_handle(CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ, FILE_SHARE_READ,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~FileHeldOpen()
    {
        if (isHeld())
            CloseHandle(m_handle);
    }
    bool isHeld() const { return m_handle != INVALID_HANDLE_VALUE; }
    FileHeldOpen(const FileHeldOpen &) = delete;
    FileHeldOpen &operator=(const FileHeldOpen &) = delete;

private:
    HANDLE m_handle;
};
#endif
