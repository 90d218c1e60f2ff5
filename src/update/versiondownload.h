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
// arrived. The request goes over the network even when a cache could answer it, verifies the
// server's certificate and name, and follows no redirection to plain HTTP. When the server cannot
// be reached, answers with an error, sends more than MaxSize bytes or the transfer breaks off, the
// file is left empty; when the file cannot be created there is none. Runs an event loop of its
// own on the calling thread; an interruption request to that thread ends it early.
bool download(const Source &source, const QString &target);

} // namespace VersionDownload
