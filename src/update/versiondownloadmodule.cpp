// The download module: the only code that needs Qt Network. The program loads it when the version
// check starts, so the network libraries are not loaded at start. The download runs on the thread
// that starts it, as QNetworkAccessManager's requests do: its transfer runs in Qt's own network
// thread, its answer arrives through the event loop.
#include "versiondownload.h"

#include <QCoreApplication>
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
#include <QTimer>

namespace VersionDownload {

namespace {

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

} // namespace

// One download of the version file into its local file. The answer goes to a temporary file beside
// the target, which becomes the target only once the whole answer has arrived; whatever else ends
// the download (an error, too much data, the time limit, deletion) removes the temporary file.
class VersionFileDownload : public QObject {
    Q_OBJECT
public:
    VersionFileDownload(const QUrl &url, const QList<QSslCertificate> &trusted, const QString &target, int timeLimitMs,
                        QObject *parent)
        : QObject(parent), m_file(target)
    {
        // Whatever ends the download without a whole answer, an earlier run's file must not be read
        // as this one's: only a complete, non-empty answer is kept.
        QFile::remove(target);
        // The version file is fetched over HTTPS only.
        if (!url.isValid() || url.scheme() != QLatin1String("https") || !m_file.open(QIODevice::WriteOnly)) {
            endLater(false);
            return;
        }

        m_manager.setProxyFactory(new SystemProxies); // the manager owns it
        m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setHeader(QNetworkRequest::UserAgentHeader, agentName());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!trusted.isEmpty())
            tls.addCaCertificates(trusted);
        request.setSslConfiguration(tls);

        m_reply = m_manager.get(request);
        m_reply->setReadBufferSize(16 * BlockSize);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &VersionFileDownload::checkHeader);
        connect(m_reply, &QNetworkReply::readyRead, this, &VersionFileDownload::take);
        connect(m_reply, &QNetworkReply::finished, this, &VersionFileDownload::replyFinished);

        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { end(false); });
        m_deadline.start(timeLimitMs);
    }

    // Stops a transfer under way; nothing of it is kept.
    ~VersionFileDownload() override { stopTransfer(); }

signals:
    // The download has ended; `ok` when the whole answer is now the target file.
    void finished(bool ok);

private:
    // An answer that is no version file ends the download before its body: an error status, or
    // a length above the limit.
    void checkHeader()
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if ((status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            || (length.isValid() && length.toLongLong() > MaxSize))
            end(false);
    }

    // Copies what has arrived into the file, a block at a time.
    void take()
    {
        checkHeader();
        if (!m_reply)
            return;
        char block[BlockSize];
        while (m_reply->bytesAvailable() > 0) {
            const qint64 n = m_reply->read(block, BlockSize);
            if (n <= 0)
                break;
            if (m_total + n > MaxSize || m_file.write(block, n) != n) {
                end(false);
                return;
            }
            m_total += n;
        }
    }

    void replyFinished()
    {
        take(); // what arrived with the end of the answer
        if (!m_reply)
            return;
        const bool whole = m_reply->error() == QNetworkReply::NoError && m_total > 0;
        end(whole && m_file.commit());
    }

    void end(bool ok)
    {
        if (m_ended)
            return;
        m_ended = true;
        stopTransfer();
        emit finished(ok);
    }

    void endLater(bool ok)
    {
        QMetaObject::invokeMethod(this, [this, ok] { end(ok); }, Qt::QueuedConnection);
    }

    void stopTransfer()
    {
        m_deadline.stop();
        if (QNetworkReply *reply = m_reply) {
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort(); // the connection is closed now, not when the reply is deleted
            reply->deleteLater();
        }
        m_file.cancelWriting(); // nothing half-read, foreign or empty is kept as a version file
        // A cancelled commit removes the temporary file now: where it has a name (Windows), it must
        // not stay until this object goes.
        if (m_file.isOpen())
            m_file.commit();
    }

    QNetworkAccessManager m_manager;
    QSaveFile m_file;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    qint64 m_total = 0;
    bool m_ended = false;
};

} // namespace VersionDownload

extern "C" Q_DECL_EXPORT QObject *ormeta_download_version_file(const char *address, const char *trustedCertificatesPem,
                                                               const char *target, int timeLimitMs, QObject *parent)
{
    return new VersionDownload::VersionFileDownload(
        QUrl::fromEncoded(QByteArray(address), QUrl::StrictMode),
        QSslCertificate::fromData(QByteArray(trustedCertificatesPem), QSsl::Pem), QString::fromUtf8(target),
        timeLimitMs, parent);
}

#include "versiondownloadmodule.moc"
