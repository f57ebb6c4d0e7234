#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace keystrel {

// Bounds on what one picture load may read, and where it may read from.
struct CoverImagesLimits {
    qint64 maxBytes = 20 * 1024 * 1024;
    int timeoutMs = 30'000;
    int maxSide = 16'384;
    qint64 maxPixels = 40'000'000;
    // Plain http is refused except to a loopback host when this is set (the tests' own server).
    bool allowLoopbackHttp = false;
    // Folders (or qrc: prefixes such as ":/keystrel") whose files are the application's own; a file URL
    // anywhere else is refused, since picture URLs come from the service.
    QStringList fileRoots;
};

// The dimensions that a picture declares, read before any pixel is decoded; invalid when it declares none.
[[nodiscard]] QSize declaredPictureSize(const QByteArray& data);

// Decodes at most `maximumSize` pixels on the longer side, and up to `upscaleTarget` with sharpening when it
// is smaller, after checking the declared dimensions against the limits so that a huge image is refused
// before any pixel is allocated. A null image when it cannot be read within them. Safe on any thread.
[[nodiscard]] QImage decodePicture(const QByteArray& data, int maximumSize, std::optional<int> upscaleTarget,
                                   const CoverImagesLimits& limits);

// The one in-memory cache of decoded pictures: album covers and every other remote picture. A picture
// is fetched once per display size, decoded away from the main thread straight to the size it is drawn
// at, and shared by every caller that asks for the same entry while it loads. Confined to the main
// thread.
class CoverImages : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(const QImage&)>;

    static constexpr qint64 costLimit = 64 * 1024 * 1024;
    // Set (to anything), the shared cache also reads pictures over plain http from this machine.
    static constexpr const char* loopbackPicturesVariable = "KEYSTREL_LOOPBACK_PICTURES";

    explicit CoverImages(CoverImagesLimits limits, QObject* parent = nullptr);
    ~CoverImages() override;

    static CoverImages& shared();

    [[nodiscard]] static qint64 pixelBucket(double points, double scale);
    // The URL with a trailing "_sm" removed from the file name: the full-size variant of a small picture.
    [[nodiscard]] static QUrl canonicalURL(const QUrl& url);
    [[nodiscard]] static QString coverKey(const QUrl& url, qint64 bucket);
    [[nodiscard]] static QString pixelKey(const QUrl& url, qint64 pixels);

    [[nodiscard]] QImage cachedImage(const QUrl& url, double points, double scale) const;
    [[nodiscard]] QImage largestCachedImage(const QUrl& url) const;
    [[nodiscard]] QImage cachedImageByPixels(const QUrl& url, qint64 pixels) const;

    // Completions run on the main thread with the picture, or a null image when it cannot be had; a
    // completion whose context has been destroyed is dropped. A cached picture completes at once.
    void image(const QUrl& url, double points, double scale, QObject* context, Completion done);
    void imageByPixels(const QUrl& url, qint64 pixels, QObject* context, Completion done);

private:
    using Fetched = std::function<void(std::optional<QByteArray>)>;
    using Decoded = std::function<void(const QImage&)>;

    struct Waiter {
        QPointer<QObject> context;
        bool hasContext = false;
        Completion done;
    };

    struct Largest {
        QString key;
        qint64 pixels = 0;
    };

    void entry(const QString& key, QObject* context, Completion done,
               const std::function<void(Decoded)>& load);
    void coverLoad(const QUrl& url, qint64 bucket, const QString& key, const Decoded& finish);
    void pixelLoad(const QUrl& url, qint64 pixels, const QString& key, const Decoded& finish);
    void fetch(const QUrl& url, const Fetched& done);
    void decode(const QByteArray& data, int maximumSize, std::optional<int> upscaleTarget,
                const Decoded& done);
    void store(const QImage& image, const QString& key, const QUrl& url, qint64 pixels);
    [[nodiscard]] bool isRemoteAllowed(const QUrl& url) const;
    [[nodiscard]] std::optional<QString> ownedFilePath(const QUrl& url) const;

    CoverImagesLimits limits_;
    QNetworkAccessManager* network_;
    QCache<QString, QImage> cache_;
    QHash<QString, Largest> largest_;
    QHash<QString, QList<Waiter>> inFlight_;
};

} // namespace keystrel
