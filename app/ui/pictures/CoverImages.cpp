/*
 * Loads pictures from bundled resources, owned folders or the network, decodes them on worker
 * threads and keeps the results in a cache measured in bytes. A request passes through entry,
 * which answers from the cache, joins a running load of the same key or starts a new one; a load
 * then runs fetch, decode and store before the waiting callers are told. Covers are sized by
 * bucket and enlarged when too small, while requests by pixels are only ever reduced. The cache
 * and the tables of running loads and largest pictures are used on the object's own thread, and
 * workers see only copies of their input.
 */
#include "app/ui/pictures/CoverImages.h"

#include "app/support/ServiceCertificates.h"
#include "app/ui/rules/PixelBucket.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace keystrel {
namespace {

// Up to this bucket a cover comes from the URL as given; above it the name without "_sm" is tried
// first.
constexpr qint64 largestCoverBucketFromSmall = 256;

// A one-dimensional Gaussian blur of each row (or column) of an ARGB image, used for the unsharp mask.
QImage blurred(const QImage& source, double radius) {
    // Two radii to each side hold nearly all of the curve's weight: a radius of 2.4 gives a reach
    // of 5 and so 11 weights.
    const int reach = std::max(1, static_cast<int>(std::ceil(radius * 2)));
    std::vector<double> weights(static_cast<std::size_t>(2 * reach + 1));
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double weight = std::exp(-(i * i) / (2 * radius * radius));
        weights[static_cast<std::size_t>(i + reach)] = weight;
        total += weight;
    }
    // Makes the weights add up to 1, so an evenly coloured area keeps its brightness.
    for (double& weight : weights) {
        weight /= total;
    }
    const auto pass = [&](const QImage& in, bool horizontal) {
        QImage out(in.size(), in.format());
        const int width = in.width();
        const int height = in.height();
        for (int y = 0; y < height; ++y) {
            auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) {
                double channels[4] = {0, 0, 0, 0};
                for (int i = -reach; i <= reach; ++i) {
                    // Past the border the outermost pixel is repeated, so edges do not darken.
                    const int sx = horizontal ? std::clamp(x + i, 0, width - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + i, 0, height - 1);
                    // Reads four bytes per pixel, so the source must be in a 32-bit format, as the
                    // one upscale passes is.
                    const QRgb pixel = reinterpret_cast<const QRgb*>(in.constScanLine(sy))[sx];
                    const double weight = weights[static_cast<std::size_t>(i + reach)];
                    channels[0] += qRed(pixel) * weight;
                    channels[1] += qGreen(pixel) * weight;
                    channels[2] += qBlue(pixel) * weight;
                    channels[3] += qAlpha(pixel) * weight;
                }
                target[x] =
                    qRgba(qRound(channels[0]), qRound(channels[1]), qRound(channels[2]), qRound(channels[3]));
            }
        }
        return out;
    };
    // A Gaussian splits into a row pass and a column pass. With a reach of 5 that takes 22 samples
    // per pixel instead of 121.
    return pass(pass(source, true), false);
}

// Enlarges a thumbnail that is smaller than its drawn size, then sharpens it so that it does not look
// washed out; gives a null image when the result cannot be made.
QImage upscale(const QImage& image, int target) {
    // The longer side ends at the target: 128 × 96 with a target of 256 has a scale of 2 and
    // becomes 256 × 192.
    const double scale = static_cast<double>(target) / std::max(image.width(), image.height());
    const int width = static_cast<int>(std::lround(image.width() * scale));
    const int height = static_cast<int>(std::lround(image.height() * scale));
    if (width <= 0 || height <= 0) {
        return {};
    }
    // With premultiplied colour, transparent pixels carry no hue that could bleed into their
    // neighbours during scaling and blurring.
    const QImage enlarged = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The blur widens with the enlargement, as the softness it has to counter does.
    const QImage blur = blurred(enlarged, 1.2 * scale);
    constexpr double intensity = 0.4;
    QImage sharpened(enlarged.size(), enlarged.format());
    for (int y = 0; y < height; ++y) {
        const auto* original = reinterpret_cast<const QRgb*>(enlarged.constScanLine(y));
        const auto* soft = reinterpret_cast<const QRgb*>(blur.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sharpened.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(original[x]);
            const auto sharpen = [&](int value, int soft) {
                // Adds 40% of the difference from the blurred value: 100 against 80 becomes 108. A
                // premultiplied channel may not exceed its alpha, so 240 against 200 at alpha 255
                // gives 256 and is cut to 255.
                return std::clamp(qRound(value + intensity * (value - soft)), 0, alpha);
            };
            out[x] = qRgba(sharpen(qRed(original[x]), qRed(soft[x])),
                           sharpen(qGreen(original[x]), qGreen(soft[x])),
                           sharpen(qBlue(original[x]), qBlue(soft[x])), alpha);
        }
    }
    return sharpened;
}

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Parses literal addresses only and looks up no names, so any host name except "localhost"
    // gives a null address and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

// Asks the reader for the size only, so the limits can be checked before any pixels are decoded.
// Unreadable data gives an invalid size.
QSize declaredPictureSize(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// Runs on a worker thread, so it works from its arguments alone. A null image means unreadable
// data, a picture over the limits or a size of zero or less.
QImage decodePicture(const QByteArray& data, int maximumSize, std::optional<int> upscaleTarget,
                     const CoverImagesLimits& limits) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize declared = declaredPictureSize(data);
    // Has to come before read(), which allocates memory for the pixels. The product is taken in 64
    // bits because two large int sides could overflow.
    if (!declared.isValid() || declared.isEmpty() || declared.width() > limits.maxSide ||
        declared.height() > limits.maxSide ||
        static_cast<qint64>(declared.width()) * declared.height() > limits.maxPixels) {
        return {};
    }
    if (maximumSize <= 0) {
        return {};
    }
    const int longer = std::max(declared.width(), declared.height());
    if (longer > maximumSize) {
        // Scaling inside the reader avoids keeping the full picture when the format supports it.
        // Whole-number scaling of 1000 × 10 to 64 gives 64 × 0, which expandedTo lifts to 64 × 1.
        reader.setScaledSize(
            declared.scaled(maximumSize, maximumSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    QImage thumbnail = reader.read();
    if (thumbnail.isNull()) {
        return {};
    }
    // Applies only below the target; if enlarging fails, the small picture is still returned.
    if (upscaleTarget && std::max(thumbnail.width(), thumbnail.height()) < *upscaleTarget) {
        QImage larger = upscale(thumbnail, *upscaleTarget);
        if (!larger.isNull()) {
            return larger;
        }
    }
    return thumbnail;
}

CoverImages::CoverImages(CoverImagesLimits limits, QObject* parent)
    : QObject(parent), limits_(std::move(limits)), network_(new QNetworkAccessManager(this)) {
    // Costs are bytes, as store passes them, so this limits memory and not the number of pictures.
    cache_.setMaxCost(costLimit);
}

CoverImages::~CoverImages() = default;

CoverImages& CoverImages::shared() {
    // Created on the first call and never deleted, so the reference stays valid until the process
    // ends.
    static auto* instance = [] {
        CoverImagesLimits limits;
        limits.fileRoots = {QStringLiteral(":/keystrel"),
                            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
        // A fake service on this machine serves its pictures over plain http.
        limits.allowLoopbackHttp = qEnvironmentVariableIsSet(loopbackPicturesVariable);
        return new CoverImages(limits);
    }();
    return *instance;
}

qint64 CoverImages::pixelBucket(double points, double scale) {
    return ui::pixelBucket(points, scale);
}

// Removes "_sm" from the end of the file name, before any extension: "a/cover_sm.jpg" becomes
// "a/cover.jpg". Other URLs come back unchanged, which coverLoad relies on to see that there is no
// second address to try.
QUrl CoverImages::canonicalURL(const QUrl& url) {
    const QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    const bool hasExtension = dot > 0 && dot < file.size() - 1;
    const QString stem = hasExtension ? file.left(dot) : file;
    if (!stem.endsWith(QLatin1String("_sm"))) {
        return url;
    }
    QString name = stem.left(stem.size() - 3);
    if (hasExtension) {
        name += file.mid(dot);
    }
    QUrl canonical = url;
    canonical.setPath(path.left(slash + 1) + name);
    return canonical.isValid() ? canonical : url;
}

// The separator differs from the one in pixelKey, so an enlarged cover and a plain picture of
// equal size do not share an entry.
QString CoverImages::coverKey(const QUrl& url, qint64 bucket) {
    return url.toString(QUrl::FullyEncoded) + QLatin1Char('#') + QString::number(bucket);
}

QString CoverImages::pixelKey(const QUrl& url, qint64 pixels) {
    return url.toString(QUrl::FullyEncoded) + QLatin1Char('@') + QString::number(pixels);
}

QImage CoverImages::cachedImage(const QUrl& url, double points, double scale) const {
    const QImage* found = cache_.object(coverKey(url, pixelBucket(points, scale)));
    return found ? *found : QImage();
}

QImage CoverImages::largestCachedImage(const QUrl& url) const {
    const auto record = largest_.constFind(canonicalURL(url).toString(QUrl::FullyEncoded));
    if (record == largest_.constEnd()) {
        return {};
    }
    const QImage* found = cache_.object(record->key);
    return found ? *found : QImage();
}

QImage CoverImages::cachedImageByPixels(const QUrl& url, qint64 pixels) const {
    const QImage* found = cache_.object(pixelKey(url, pixels));
    return found ? *found : QImage();
}

// Sizes that fall into the same bucket share one key, and so one load and one cached picture.
void CoverImages::image(const QUrl& url, double points, double scale, QObject* context, Completion done) {
    const qint64 bucket = pixelBucket(points, scale);
    const QString key = coverKey(url, bucket);
    entry(key, context, std::move(done),
          [this, url, bucket, key](const Decoded& finish) { coverLoad(url, bucket, key, finish); });
}

void CoverImages::imageByPixels(const QUrl& url, qint64 pixels, QObject* context, Completion done) {
    const QString key = pixelKey(url, pixels);
    entry(key, context, std::move(done),
          [this, url, pixels, key](const Decoded& finish) { pixelLoad(url, pixels, key, finish); });
}

// On a cache hit, done runs before this returns; otherwise it usually runs later. Requests for a
// key that is already loading wait for that load, so the picture is fetched once.
void CoverImages::entry(const QString& key, QObject* context, Completion done,
                        const std::function<void(Decoded)>& load) {
    if (const QImage* found = cache_.object(key)) {
        done(*found);
        return;
    }
    // Remembers whether a context was given at all, to tell a caller without one from a caller
    // whose context has since gone.
    Waiter waiter{context, context != nullptr, std::move(done)};
    const auto running = inFlight_.find(key);
    if (running != inFlight_.end()) {
        running->append(std::move(waiter));
        return;
    }
    // Must come before load, which can finish at once, for example when a URL is refused. Added
    // afterwards, the entry would stay behind and later requests would wait on it forever.
    inFlight_.insert(key, {std::move(waiter)});
    load([this, key](const QImage& result) {
        // Taken out before the callbacks run, so one that asks for the same key again does not
        // change the list being walked. After a failure, that request starts a new load.
        const QList<Waiter> waiters = inFlight_.take(key);
        for (const Waiter& each : waiters) {
            if (!each.hasContext || each.context) {
                each.done(result);
            }
        }
    });
}

void CoverImages::coverLoad(const QUrl& url, qint64 bucket, const QString& key, const Decoded& finish) {
    const int size = static_cast<int>(bucket);
    const auto decoded = [this, key, url, bucket, finish](const QImage& image) {
        if (!image.isNull()) {
            // Stored before finish, so the callers it wakes can already find the picture in the
            // cache.
            store(image, key, url, bucket);
        }
        finish(image);
    };
    const auto fromGivenURL = [this, url, size, decoded, finish] {
        fetch(url, [this, size, decoded, finish](std::optional<QByteArray> data) {
            if (!data) {
                finish({});
                return;
            }
            // The same number serves as upper limit and enlargement target, so the longer side
            // normally ends at exactly the bucket size.
            decode(*data, size, size, decoded);
        });
    };
    const QUrl canonical = canonicalURL(url);
    // A bucket of 256 uses the given URL directly; one of 512 tries the canonical URL first and
    // returns to the given one if that fetch fails.
    if (bucket <= largestCoverBucketFromSmall || canonical == url) {
        fromGivenURL();
        return;
    }
    fetch(canonical, [this, size, decoded, fromGivenURL](std::optional<QByteArray> data) {
        if (!data) {
            fromGivenURL();
            return;
        }
        decode(*data, size, size, decoded);
    });
}

void CoverImages::pixelLoad(const QUrl& url, qint64 pixels, const QString& key, const Decoded& finish) {
    fetch(url, [this, url, pixels, key, finish](std::optional<QByteArray> data) {
        if (!data) {
            finish({});
            return;
        }
        // No enlargement target, so a small picture keeps its size. The cap at maxSide also keeps
        // a large request within int.
        decode(*data, static_cast<int>(std::min<qint64>(pixels, limits_.maxSide)), std::nullopt,
               [this, url, pixels, key, finish](const QImage& image) {
                   if (!image.isNull()) {
                       store(image, key, url, pixels);
                   }
                   finish(image);
               });
    });
}

// Applies to the first address and to every redirect target. Plain http passes only for this
// machine, and only when the limits allow it.
bool CoverImages::isRemoteAllowed(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    return scheme == QLatin1String("http") && limits_.allowLoopbackHttp && isLoopback(url.host());
}

std::optional<QString> CoverImages::ownedFilePath(const QUrl& url) const {
    QString path;
    if (url.scheme() == QLatin1String("qrc")) {
        // A qrc URL maps to Qt's resource path: "qrc:/keystrel/a.svg" becomes ":/keystrel/a.svg".
        path = QLatin1Char(':') + url.path();
    } else if (url.isLocalFile()) {
        // Resolves symbolic links, so a link inside a root that leads outside is judged by its
        // target. A missing file gives an empty path, which matches no root.
        path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    } else {
        return std::nullopt;
    }
    // Folds ".." before the comparison: ":/keystrel/../x" becomes ":/x" and falls outside the
    // root.
    path = QDir::cleanPath(path);
    for (const QString& root : limits_.fileRoots) {
        const QString base =
            root.startsWith(QLatin1Char(':')) ? QDir::cleanPath(root) : QFileInfo(root).canonicalFilePath();
        // A root that does not exist gives an empty base, which would otherwise match every
        // absolute path. The added slash keeps "/data/app" from matching "/data/app-old".
        if (!base.isEmpty() && path.startsWith(base + QLatin1Char('/'))) {
            return path;
        }
    }
    return std::nullopt;
}

// Calls done once with the bytes, or with nothing on failure. For owned files and refused URLs
// that happens before it returns; network replies answer later.
void CoverImages::fetch(const QUrl& url, const Fetched& done) {
    if (const auto path = ownedFilePath(url)) {
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > limits_.maxBytes) {
            done(std::nullopt);
            return;
        }
        done(file.readAll());
        return;
    }
    if (!isRemoteAllowed(url)) {
        done(std::nullopt);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(limits_.timeoutMs);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(ServiceCertificates::forRequest(url, tls));
    // Each redirect now waits until the handler below allows it or aborts the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    const qint64 maxBytes = limits_.maxBytes;
    // A redirect keeps the request's authorities, so the service's go no further than the service itself.
    connect(reply, &QNetworkReply::redirected, reply,
            [this, reply, serviceTrusted = ServiceCertificates::isTrustedFor(url)](const QUrl& target) {
                if (isRemoteAllowed(target) &&
                    (!serviceTrusted || ServiceCertificates::isTrustedFor(target))) {
                    emit reply->redirectAllowed();
                } else {
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // Stops as soon as the announced or received size is over the limit; an unknown total is
        // -1 and does not trigger this.
        if (received > maxBytes || total > maxBytes) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, done, maxBytes] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted or timed-out reply also finishes, with an error, so its callers are still
        // answered.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            done(std::nullopt);
            return;
        }
        QByteArray data = reply->readAll();
        if (data.size() > maxBytes) {
            done(std::nullopt);
            return;
        }
        done(std::move(data));
    });
}

void CoverImages::decode(const QByteArray& data, int maximumSize, std::optional<int> upscaleTarget,
                         const Decoded& done) {
    auto* watcher = new QFutureWatcher<QImage>(this);
    // Connected before the future is set, so a quick result is not missed. The slot runs on this
    // object's thread, which lets done use the cache without a lock.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(decodePicture, data, maximumSize, upscaleTarget, limits_));
}

void CoverImages::store(const QImage& image, const QString& key, const QUrl& url, qint64 pixels) {
    // The cache owns the new image and may evict others to make room; one that costs more than the
    // whole limit is deleted at once.
    cache_.insert(key, new QImage(image), image.sizeInBytes());
    const QString canonical = canonicalURL(url).toString(QUrl::FullyEncoded);
    const auto record = largest_.find(canonical);
    // A smaller picture replaces the record only when the recorded one has left the cache: storing
    // 128 after 512 changes nothing while 512 is still held. The "_sm" and full addresses share
    // one record.
    if (record == largest_.end() || pixels >= record->pixels || !cache_.contains(record->key)) {
        largest_.insert(canonical, Largest{key, pixels});
    }
}

} // namespace keystrel
