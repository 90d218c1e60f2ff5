#pragma once
// Download of the version file over HTTPS into a local file: no widgets here.
//
// The download itself lives in a module of its own (libormeta-download.so; on Windows
// ormeta-download.dll beside the program), the only part of the program that needs Qt Network;
// it is loaded when the first check starts, not at start.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace VersionDownload {

// The answer is read in blocks of at most this many bytes.
inline constexpr qint64 BlockSize = 1024;
// A longer answer is not a version file: reading stops and nothing is kept.
inline constexpr qint64 MaxSize = 1024 * 1024;

// Where the version file comes from, and the module that fetches it.
struct Source {
    QUrl address;
    // Certificates (PEM) trusted in addition to the system's authorities; empty for the real server.
    QByteArray trustedCertificates;
    // The download module's file.
    QString module = installedModule();

    // The update server this program was built for.
    static Source standard();
    // The download module beside the program (a build folder), else where the program's package
    // installs it; empty when there is none.
    static QString installedModule();
};

// Downloads `source` into the file `target`, replacing it, and returns true when the whole answer
// arrived and was not empty. The request goes over the network even when a cache could answer it,
// verifies the server's certificate and name, and follows no redirection to plain HTTP. When the
// server cannot be reached, answers with an error or with nothing, sends more than MaxSize bytes,
// the transfer breaks off, the file cannot be written or the module cannot be loaded, there is no
// file `target` afterwards, not even an earlier one. Runs an event loop of its own on the calling
// thread; an interruption request to that thread ends it early.
bool download(const Source &source, const QString &target);

} // namespace VersionDownload
