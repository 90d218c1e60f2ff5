#pragma once
// A small HTTPS server on 127.0.0.1 for the update tests (plain HTTP when asked): answers every
// request with one fixed answer and remembers what was asked. Its certificates are test-only,
// under certs/.

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

#include <memory>

namespace TestCerts {

inline QByteArray read(const QString &name)
{
    QFile file(QStringLiteral(ORMETA_TEST_CERTS "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The authority that issued the test servers' certificates.
inline QList<QSslCertificate> authority()
{
    return QSslCertificate::fromData(read(QStringLiteral("ca.pem")));
}

} // namespace TestCerts

class TestHttpsServer {
public:
    // Serves with the certificate `certName` ("server" for 127.0.0.1, "othername" for another
    // host), or plain HTTP when `certName` is empty.
    explicit TestHttpsServer(const QString &certName = QStringLiteral("server"))
    {
        if (certName.isEmpty()) {
            m_server = std::make_unique<QTcpServer>();
        } else {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(QSslCertificate(TestCerts::read(certName + QStringLiteral(".pem"))));
            tls.setPrivateKey(QSslKey(TestCerts::read(certName + QStringLiteral(".key")), QSsl::Ec));
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
            auto server = std::make_unique<QSslServer>();
            server->setSslConfiguration(tls);
            m_server = std::move(server);
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        m_server->listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return m_server->isListening(); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort()); }

    // How the body goes out: whole after a Content-Length line; whole without one, ended by
    // closing the connection; or its first half after a Content-Length line for all of it, and
    // then nothing more, the connection kept open.
    enum class Delivery { Whole, WithoutLength, HalfThenStall };

    // The answer to every request: the status line's code, the body and further header lines
    // (each ended by CR LF).
    void answer(int status, const QByteArray &body, const QByteArray &headers = {}, Delivery delivery = Delivery::Whole)
    {
        m_status = status;
        m_body = body;
        m_headers = headers;
        m_delivery = delivery;
    }

    // The head (request line and header fields) of every request received.
    QList<QByteArray> requests;

    // The connections the clients have not closed.
    int openConnections() const { return m_open; }

private:
    void serve(QTcpSocket *socket)
    {
        auto head = std::make_shared<QByteArray>();
        ++m_open;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            --m_open;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            requests.append(head->left(head->indexOf("\r\n\r\n")));
            head->clear();
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + (m_status == 200 ? " OK" : " Other")
                               + "\r\n" + m_headers + "Content-Type: text/plain\r\nConnection: close\r\n";
            if (m_delivery != Delivery::WithoutLength)
                reply += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
            reply += "\r\n";
            if (m_delivery == Delivery::HalfThenStall) {
                socket->write(reply + m_body.left(m_body.size() / 2));
                return;
            }
            socket->write(reply + m_body);
            socket->disconnectFromHost();
        });
    }

    std::unique_ptr<QTcpServer> m_server;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_headers;
    Delivery m_delivery = Delivery::Whole;
    int m_open = 0;
};
