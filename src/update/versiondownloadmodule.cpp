// The download module: the only code that needs Qt Network. The program loads it when the version
// check starts, so the network libraries are not loaded at start.
#include "versiondownload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

namespace VersionDownload {

namespace {

constexpr int kTransferTimeoutMs = 60000; // a server that stops answering ends the check
constexpr int kInterruptPollMs = 100;

// The system's proxy settings, except for the local machine, which is always reached directly.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
            || (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QString agentName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.isEmpty() ? QStringLiteral("ormeta") : name;
}

bool downloadOverNetwork(const QUrl &url, const QList<QSslCertificate> &trustedCertificates, const QString &target)
{
    // Whatever ends the download without a whole answer, an earlier run's file must not be read
    // as this one's: only a complete, non-empty answer is kept.
    QFile::remove(target);

    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false; // the version file is fetched over HTTPS only

    // The answer goes to a temporary file beside the target, which becomes the target only once
    // the whole answer has arrived; otherwise it is removed.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxies); // the manager owns it
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, agentName());
    request.setTransferTimeout(kTransferTimeoutMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trustedCertificates.isEmpty())
        tls.addCaCertificates(trustedCertificates);
    request.setSslConfiguration(tls);

    QNetworkReply *reply = manager.get(request);
    reply->setReadBufferSize(16 * BlockSize);

    QEventLoop loop;
    bool failed = false;
    qint64 total = 0;
    const auto fail = [&] {
        failed = true; // deleting the reply below closes its connection
        loop.quit();
    };
    const auto take = [&] {
        if (failed)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            fail(); // an error page is no version file
            return;
        }
        char block[BlockSize];
        while (reply->bytesAvailable() > 0) {
            const qint64 n = reply->read(block, BlockSize);
            if (n <= 0)
                break;
            if (total + n > MaxSize || file.write(block, n) != n) {
                fail();
                return;
            }
            total += n;
        }
    };

    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer interruption;
    interruption.setInterval(kInterruptPollMs);
    QObject::connect(&interruption, &QTimer::timeout, &loop, [&] {
        if (QThread::currentThread()->isInterruptionRequested())
            fail();
    });
    interruption.start();
    if (!reply->isFinished())
        loop.exec();
    interruption.stop();

    if (!failed && (!reply->isFinished() || reply->error() != QNetworkReply::NoError))
        failed = true;
    take(); // what arrived with the end of the answer
    delete reply;

    if (failed || total == 0) {
        file.cancelWriting(); // nothing half-read, foreign or empty is kept as a version file
        return false;
    }
    return file.commit();
}

} // namespace

} // namespace VersionDownload

extern "C" Q_DECL_EXPORT bool ormeta_download_version_file(const char *address, const char *trustedCertificatesPem,
                                                           const char *target)
{
    return VersionDownload::downloadOverNetwork(
        QUrl::fromEncoded(QByteArray(address), QUrl::StrictMode),
        QSslCertificate::fromData(QByteArray(trustedCertificatesPem), QSsl::Pem), QString::fromUtf8(target));
}
