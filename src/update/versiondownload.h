#pragma once
// Download of the version file over HTTPS into a local file: no widgets here.

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

namespace VersionDownload {

// The answer is read in blocks of at most this many bytes.
inline constexpr qint64 BlockSize = 1024;
// A longer answer is not a version file: reading stops and nothing is kept.
inline constexpr qint64 MaxSize = 1024 * 1024;

// Where the version file comes from.
struct Source {
    QUrl address;
    // Certificates trusted in addition to the system's authorities; empty for the real server.
    QList<QSslCertificate> trustedCertificates;

    // The update server this program was built for.
    static Source standard();
};

// Downloads `source` into the file `target`, replacing it, and returns true when the whole answer
// arrived and was not empty. The request goes over the network even when a cache could answer it,
// verifies the server's certificate and name, and follows no redirection to plain HTTP. When the
// server cannot be reached, answers with an error or with nothing, sends more than MaxSize bytes,
// the transfer breaks off or the file cannot be written, there is no file `target` afterwards,
// not even an earlier one. Runs an event loop of its own on the calling thread; an interruption
// request to that thread ends it early.
bool download(const Source &source, const QString &target);

} // namespace VersionDownload
