#include "versiondownload.h"

#include "versioncheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>

namespace VersionDownload {

namespace {

#ifdef Q_OS_WIN
const char kModuleFile[] = "ormeta-download.dll";
#else
const char kModuleFile[] = "libormeta-download.so";
#endif

// The entry point of the module: starts a download of `address` (an encoded URL), trusting the
// extra certificates `trustedCertificates` (PEM), into `target` (UTF-8, whatever the system's code
// page), within `timeLimitMs`. Each text ends in a zero byte. Returns the download, a child of
// `parent` with the signal finished(bool), which comes once, from the event loop, when it has
// ended; deleting it stops it and keeps nothing.
using StartEntry = QObject *(*)(const char *address, const char *trustedCertificates, const char *target,
                                int timeLimitMs, QObject *parent);
const char kStartEntry[] = "ormeta_download_version_file";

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

Download::Download(const Source &source, const QString &target, QObject *parent)
    : QObject(parent), m_source(source), m_target(target)
{
    // The program's end stops a download still under way: nothing of it is kept.
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Download::abort);
}

Download::~Download()
{
    abort();
}

bool Download::isRunning() const
{
    return m_running;
}

void Download::start()
{
    if (m_started)
        return;
    m_started = true;
    m_running = true;

    StartEntry entry = nullptr;
    if (!m_source.module.isEmpty()) {
        QLibrary module(m_source.module); // stays loaded once loaded
        entry = reinterpret_cast<StartEntry>(module.resolve(kStartEntry));
    }
    if (entry) {
        m_transfer = entry(m_source.address.toEncoded().constData(), m_source.trustedCertificates.constData(),
                           m_target.toUtf8().constData(), m_source.timeLimitMs, this);
    }
    if (!m_transfer
        || !connect(m_transfer, SIGNAL(finished(bool)), this, SLOT(transferEnded(bool)), Qt::QueuedConnection)) {
        // Without its module the check fails as it does when the server cannot be reached.
        delete m_transfer;
        QFile::remove(m_target); // as after any other failed check
        QMetaObject::invokeMethod(this, "transferEnded", Qt::QueuedConnection, Q_ARG(bool, false));
    }
}

void Download::abort()
{
    if (!m_running)
        return;
    m_running = false;
    delete m_transfer; // stops the transfer and removes what it wrote
}

void Download::transferEnded(bool ok)
{
    if (!m_running)
        return; // stopped meanwhile
    m_running = false;
    if (m_transfer)
        m_transfer->deleteLater();
    emit finished(ok);
}

} // namespace VersionDownload
