/*
 * Keeps one service's origin together with its certificate authorities, and adds those authorities
 * to a TLS configuration when a request goes to that origin. The pair is replaced as a whole under
 * one lock, so a reader on another thread sees authorities that match the origin.
 */
#include "app/support/ServiceCertificates.h"

#include <mutex>

namespace keystrel {

namespace {

struct Trusted {
    QUrl origin;
    QList<QSslCertificate> authorities;
};

std::mutex trustedLock;
Trusted trusted;

int portOf(const QUrl& url) {
    // A missing port counts as the scheme's default, so https without a port equals https on port
    // 443.
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameOrigin(const QUrl& url, const QUrl& origin) {
    return !origin.isEmpty() && url.scheme().compare(origin.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(origin.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(origin);
}

} // namespace

bool ServiceCertificates::trust(const QUrl& service, const QString& file) {
    const auto authorities = QSslCertificate::fromPath(file);
    std::scoped_lock guard(trustedLock);
    if (authorities.isEmpty() || service.host().isEmpty()) {
        // A failed call also drops what an earlier one set; the empty origin then matches no
        // address.
        trusted = {};
        return false;
    }
    trusted = {service, authorities};
    return true;
}

QSslConfiguration ServiceCertificates::forRequest(const QUrl& url, QSslConfiguration tls) {
    std::scoped_lock guard(trustedLock);
    if (sameOrigin(url, trusted.origin)) {
        tls.addCaCertificates(trusted.authorities);
    }
    return tls;
}

bool ServiceCertificates::isTrustedFor(const QUrl& url) {
    std::scoped_lock guard(trustedLock);
    return sameOrigin(url, trusted.origin);
}

} // namespace keystrel
