#include "versiondownload.h"

#include "versioncheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace VersionDownload {

namespace {

#ifdef Q_OS_WIN
const char kModuleFile[] = "ormeta-download.dll";
#else
const char kModuleFile[] = "libormeta-download.so";
#endif
// The entry point of the module: address (encoded URL), extra trusted certificates (PEM) and the
// target file (UTF-8, whatever the system's code page), each ending in a zero byte.
using Entry = bool (*)(const char *address, const char *trustedCertificates, const char *target);

} // namespace

QString Source::installedModule()
{
#ifdef Q_OS_WIN
    // only beside the program: a DLL of that name anywhere else is never loaded
    const QString folders[] = {QCoreApplication::applicationDirPath()};
#else
    const QString folders[] = {QCoreApplication::applicationDirPath(), QStringLiteral(ORMETA_MODULE_DIR)};
#endif
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = folder + QLatin1Char('/') + QLatin1String(kModuleFile);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

Source Source::standard()
{
    return {VersionCheck::standardAddress(), {}, installedModule()};
}

bool download(const Source &source, const QString &target)
{
    Entry entry = nullptr;
    if (!source.module.isEmpty()) {
        QLibrary module(source.module); // stays loaded once loaded
        entry = reinterpret_cast<Entry>(module.resolve("ormeta_download_version_file"));
    }
    if (!entry) {
        QFile::remove(target); // as after any other failed check
        return false;
    }
    return entry(source.address.toEncoded().constData(), source.trustedCertificates.constData(),
                 target.toUtf8().constData());
}

} // namespace VersionDownload
