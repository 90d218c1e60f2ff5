#pragma once
// Takes the right to read one file away, also from tests that run as root: root then acts as the
// user "nobody" while the object lives, in a folder that user may read and write.

#include <QFile>
#include <QString>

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
    ~NoReadRights()
    {
        if (m_wasRoot && seteuid(0) != 0)
            qFatal("cannot act as root again");
    }
    NoReadRights(const NoReadRights &) = delete;
    NoReadRights &operator=(const NoReadRights &) = delete;

private:
    bool m_wasRoot = false;
};
