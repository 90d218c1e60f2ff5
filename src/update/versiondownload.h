#pragma once
// Download of the version file over HTTPS into a local file: no widgets here.
//
// The download itself lives in a module of its own (libormeta-download.so; on Windows
// ormeta-download.dll beside the program), the only part of the program that needs Qt Network;
// it is loaded when the first check starts, not at start. It runs on the thread that starts it,
// driven by that thread's event loop, as any QNetworkAccessManager request does.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace VersionDownload {

// The answer is read in blocks of at most this many bytes.
inline constexpr qint64 BlockSize = 1024;
// A longer answer is not a version file: the download stops and nothing is kept.
inline constexpr qint64 MaxSize = 1024 * 1024;
// A download that has not ended after this long, whatever the server does, stops and keeps nothing.
inline constexpr int TimeLimitMs = 60000;

// Where the version file comes from, and the module that fetches it.
struct Source {
    QUrl address;
    // Certificates (PEM) trusted in addition to the system's authorities; empty for the real server.
    QByteArray trustedCertificates;
    // The download module's file.
    QString module = installedModule();
    // The longest a download may take.
    int timeLimitMs = TimeLimitMs;

    // The update server this program was built for.
    static Source standard();
    // The download module beside the program (a build folder), else where the program's package
    // installs it; empty when there is none.
    static QString installedModule();
};

// One download of `source` into the file `target`, replacing it. start() begins it; finished()
// comes once it has ended, with true when the whole answer arrived and was not empty. The request
// goes over the network even when a cache could answer it, verifies the server's certificate and
// name, and follows no redirection to plain HTTP. When the server cannot be reached, answers with
// an error or with nothing, sends more than MaxSize bytes, takes longer than the source's time
// limit, the file cannot be written or the module cannot be loaded, there is no file `target`
// afterwards, not even an earlier one.
//
// A download still under way when it is deleted, when abort() is called or when the application
// is about to quit stops at once: nothing is kept (no file, no temporary file) and finished() does
// not come.
class Download : public QObject
{
    Q_OBJECT
public:
    Download(const Source &source, const QString &target, QObject *parent = nullptr);
    ~Download() override;

    // Starts the download; finished() comes later, never from within this call. Once only.
    void start();
    // Whether it has been started and has neither finished nor been stopped.
    bool isRunning() const;

public slots:
    // Stops a download under way; nothing is kept and finished() does not come.
    void abort();

signals:
    void finished(bool ok);

private slots:
    // The module's download has ended.
    void transferEnded(bool ok);

private:
    const Source m_source;
    const QString m_target;
    QPointer<QObject> m_transfer; // the module's download, a child of this object
    bool m_started = false;
    bool m_running = false;
};

} // namespace VersionDownload
