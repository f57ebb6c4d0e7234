#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

namespace keystrel {

// The certificate authorities of a service on this machine (`KEYSTREL_SERVICE_CA`), trusted beside the
// system's for Qt's requests to that service's own scheme, host and port, and for no other address: a
// bundle made for a test service vouches for nothing else. Set once at start, read from any thread after.
class ServiceCertificates {
public:
    // Trusts the PEM bundle `file` for `service`; false when it holds no certificate.
    static bool trust(const QUrl& service, const QString& file);
    // `tls` with the service's authorities added when `url` is the service's.
    [[nodiscard]] static QSslConfiguration forRequest(const QUrl& url, QSslConfiguration tls);
    // Whether a request to `url` gets the service's authorities.
    [[nodiscard]] static bool isTrustedFor(const QUrl& url);
};

} // namespace keystrel
