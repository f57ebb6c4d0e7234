/*
 * Checks the loading, sizing and caching of pictures from a URL, and which sources are refused. A
 * small web server on this machine answers with prepared bodies and counts requests per path, so a
 * test can tell a cached picture from one fetched again. The fixture's helpers start a request and
 * run the event loop until its callback has stored an image. Requests are answered on the server's
 * threads while the tests stay on the main thread, so the routes and counts are shared under a
 * mutex.
 */
#include "app/support/ServiceCertificates.h"
#include "app/ui/pictures/CoverImages.h"
#include "tools/fake-service/SelfSignedCertificate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using keystrel::CoverImages;
using keystrel::CoverImagesLimits;

namespace {

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Computes the checksum that PNG stores after each chunk, bit by bit. The subtraction gives a mask
// of all ones when the lowest bit is set and zero otherwise, so the polynomial is applied without
// a branch.
quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

// A valid PNG whose header claims far more pixels than any picture should have.
QByteArray hugeDeclaredPng() {
    QByteArray bytes = png(1, 1);
    // PNG stores numbers with the highest byte first.
    const auto put = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
        }
    };
    // Width and height follow the 8-byte signature, the 4-byte chunk length and the 4-byte chunk
    // type, so they sit at 16 and 20.
    put(16, 30000);
    put(20, 30000);
    // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right behind them at 29. It must be computed after both sizes are written, or a
    // decoder could reject the header as damaged.
    put(29, crc32(bytes.mid(12, 17)));
    return bytes;
}

// The loopback picture server, plain http or, with a certificate, https: serves fixed bodies and redirects,
// counts every request per path.
class PictureServer {
public:
    explicit PictureServer(const keystrel::testing::SelfSignedCertificate* certificate = nullptr)
        : server_(certificate != nullptr
                      ? std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key())
                      : std::make_unique<httplib::Server>()),
          scheme_(certificate != nullptr ? "https" : "http") {
        // One handler takes all GET paths and looks the route up when the request arrives, so a
        // test can add or change routes while the server runs.
        server_->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::pair<int, std::string> answer{404, ""};
            {
                std::lock_guard lock(mutex_);
                // Counted before the lookup, so a request for a missing picture shows up as well.
                ++hits_[request.path];
                const auto found = routes_.find(request.path);
                if (found != routes_.end()) {
                    answer = found->second;
                }
            }
            // The delay keeps a fetch open long enough for a second request to meet it. The lock
            // is already released, so other requests are not held up.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            response.status = answer.first;
            // For a redirect, the route's body holds the target address.
            if (answer.first >= 300 && answer.first < 400) {
                response.set_header("Location", answer.second);
                return;
            }
            response.set_content(answer.second, "image/png");
        });
        // Binding before the thread starts makes the port known by the time `url` is first used.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // The constructor returns only when the server is running, so neither a first request nor
        // an early `stop` can come before it listens.
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~PictureServer() {
        // Stopping ends the listening call in the thread; without it the join would wait forever.
        server_->stop();
        thread_.join();
    }

    void serve(const std::string& path, const QByteArray& body, int status = 200) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, body.toStdString()};
    }
    void redirect(const std::string& path, const QUrl& target) {
        serve(path, target.toString().toUtf8(), 302);
    }
    int hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path never requested gets an entry of zero here, so the method cannot be const.
        return hits_[path];
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme_)).arg(port_).arg(path));
    }

private:
    std::unique_ptr<httplib::Server> server_;
    const char* scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> routes_;
    std::map<std::string, int> hits_;
};

// Gives a test a fresh server and an empty cache, with helpers that turn the callbacks into plain
// return values.
class CoverImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            // The application keeps references to these for as long as it lives, which is until
            // the process ends, so they must be static.
            static int argc = 1;
            static char name[] = "ui_tests";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
    }

    CoverImagesTest() : cache(limits()) {}

    static CoverImagesLimits limits() {
        CoverImagesLimits limits;
        // The picture server speaks plain http, which is refused without this switch.
        limits.allowLoopbackHttp = true;
        limits.maxBytes = 64 * 1024;
        return limits;
    }

    // Runs the event loop until every started request has completed.
    static void waitFor(const std::function<bool()>& done) {
        // Asks `done` every 5 ms and gives up after ten seconds. It does not report which of the
        // two ended the wait, so callers look at their own result.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) {
                loop.quit();
            }
        });
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        poll.start(5);
        loop.exec();
    }

    QImage byPixels(const QUrl& url, qint64 pixels) {
        // An empty optional means no answer yet, while a null image is an answer: the load failed
        // or was refused. A timeout also comes back as a null image.
        std::optional<QImage> result;
        cache.imageByPixels(url, pixels, nullptr, [&](const QImage& image) { result = image; });
        waitFor([&] { return result.has_value(); });
        return result.value_or(QImage());
    }

    QImage cover(const QUrl& url, double points, double scale) {
        std::optional<QImage> result;
        cache.image(url, points, scale, nullptr, [&](const QImage& image) { result = image; });
        waitFor([&] { return result.has_value(); });
        return result.value_or(QImage());
    }

    // Declared before the cache, so it is destroyed after it and still runs while the cache shuts
    // down.
    PictureServer server;
    CoverImages cache;
};

} // namespace

// The suffix is dropped before the extension or at the end of the path, in lower case only, and
// the query is kept. Cover and pixel keys differ in their separator, so equal sizes of the two
// kinds never share an entry.
TEST(CoverImagesKeys, CanonicalURLDropsTheSmallSuffix) {
    EXPECT_EQ(CoverImages::canonicalURL(QUrl("https://cdn.test/a/cover_sm.jpg?v=2")),
              QUrl("https://cdn.test/a/cover.jpg?v=2"));
    EXPECT_EQ(CoverImages::canonicalURL(QUrl("https://cdn.test/a/cover_SM.jpg")),
              QUrl("https://cdn.test/a/cover_SM.jpg"));
    EXPECT_EQ(CoverImages::canonicalURL(QUrl("https://cdn.test/a/cover.jpg")),
              QUrl("https://cdn.test/a/cover.jpg"));
    EXPECT_EQ(CoverImages::canonicalURL(QUrl("https://cdn.test/a/cover_sm")),
              QUrl("https://cdn.test/a/cover"));
    EXPECT_EQ(CoverImages::coverKey(QUrl("https://cdn.test/c.png"), 320), "https://cdn.test/c.png#320");
    EXPECT_EQ(CoverImages::pixelKey(QUrl("https://cdn.test/c.png"), 64), "https://cdn.test/c.png@64");
}

TEST_F(CoverImagesTest, PixelEntriesAreDecodedAtTheirSizeAndCachedByBucket) {
    server.serve("/avatar.png", png(400, 200));
    const QUrl url = server.url("/avatar.png");
    const QImage image = byPixels(url, 128);
    ASSERT_FALSE(image.isNull());
    // The longer side takes the requested size: 400 × 200 becomes 128 × 64.
    EXPECT_EQ(image.size(), QSize(128, 64));
    EXPECT_EQ(cache.cachedImageByPixels(url, 128).size(), QSize(128, 64));
    // A different size is an entry of its own, even when the same picture is already cached.
    EXPECT_TRUE(cache.cachedImageByPixels(url, 192).isNull());
    EXPECT_FALSE(byPixels(url, 128).isNull());
    EXPECT_EQ(server.hits("/avatar.png"), 1);
    // A pixel entry never upscales.
    EXPECT_EQ(byPixels(url, 2400).size(), QSize(400, 200));
}

TEST_F(CoverImagesTest, CoversShareABucketAndUpscaleSmallSources) {
    server.serve("/cover.png", png(200, 100));
    const QUrl url = server.url("/cover.png");
    const QImage image = cover(url, 160, 2);
    EXPECT_EQ(image.size(), QSize(320, 160));
    // 150 points at scale 2 are 300 pixels, which round up to the same 320 bucket as 160 points.
    // The request count below confirms that one fetch served both.
    EXPECT_EQ(cache.cachedImage(url, 150, 2).size(), QSize(320, 160));
    EXPECT_FALSE(cache.largestCachedImage(url).isNull());
    EXPECT_EQ(server.hits("/cover.png"), 1);
}

TEST_F(CoverImagesTest, SmallVariantFallsBackWhenTheFullSizeIsMissing) {
    server.serve("/art_sm.png", png(100, 100));
    const QUrl small = server.url("/art_sm.png");
    // At 256 pixels the small variant is enough, so the full-size address is not even tried.
    EXPECT_EQ(cover(small, 128, 2).size(), QSize(256, 256));
    EXPECT_EQ(server.hits("/art.png"), 0);
    EXPECT_EQ(server.hits("/art_sm.png"), 1);

    // At 320 pixels the full size is tried first and answers 404, then the small variant is
    // fetched again for the new bucket and enlarged.
    EXPECT_EQ(cover(small, 160, 2).size(), QSize(320, 320));
    EXPECT_EQ(server.hits("/art.png"), 1);
    EXPECT_EQ(server.hits("/art_sm.png"), 2);
    EXPECT_FALSE(cache.cachedImage(small, 160, 2).isNull());
    // Both variants share one record of the largest picture.
    EXPECT_EQ(cache.largestCachedImage(server.url("/art.png")).size(), QSize(320, 320));
}

TEST_F(CoverImagesTest, FullSizeVariantIsPreferredForLargeBuckets) {
    server.serve("/big_sm.png", png(50, 50));
    server.serve("/big.png", png(600, 600));
    // 200 points at scale 2 are 400 pixels, rounded up to the 448 bucket, and the 600-pixel source
    // is reduced to that.
    EXPECT_EQ(cover(server.url("/big_sm.png"), 200, 2).size(), QSize(448, 448));
    EXPECT_EQ(server.hits("/big_sm.png"), 0);
}

TEST_F(CoverImagesTest, ConcurrentRequestsShareOneFetch) {
    server.serve("/shared.png", png(64, 64));
    const QUrl url = server.url("/shared.png");
    std::vector<QImage> results;
    // Both requests are made before the event loop runs, so the second finds the first still
    // unfinished.
    for (int i = 0; i < 2; ++i) {
        cache.imageByPixels(url, 64, nullptr, [&](const QImage& image) { results.push_back(image); });
    }
    waitFor([&] { return results.size() == 2; });
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(server.hits("/shared.png"), 1);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_FALSE(results[0].isNull());
}

TEST_F(CoverImagesTest, FailedLoadsCacheNothing) {
    server.serve("/broken.png", "oops", 500);
    const QUrl url = server.url("/broken.png");
    EXPECT_TRUE(byPixels(url, 64).isNull());
    EXPECT_TRUE(byPixels(url, 64).isNull());
    // The second attempt reached the server again, so the failure was not remembered.
    EXPECT_EQ(server.hits("/broken.png"), 2);
    server.serve("/text.png", "not a picture");
    EXPECT_TRUE(byPixels(server.url("/text.png"), 64).isNull());
}

TEST_F(CoverImagesTest, RefusesOversizedPictures) {
    // This file is tiny and passes the byte limit; its declared 30000 × 30000 pixels are what has
    // to be refused.
    server.serve("/huge.png", hugeDeclaredPng());
    EXPECT_TRUE(byPixels(server.url("/huge.png"), 256).isNull());
    // 200 KiB against the fixture's limit of 64 KiB.
    server.serve("/heavy.png", QByteArray(200 * 1024, 'x'));
    EXPECT_TRUE(byPixels(server.url("/heavy.png"), 256).isNull());
}

TEST_F(CoverImagesTest, RefusesFilesAndPlainHttpOutsideWhatIsAllowed) {
    QTemporaryDir folder;
    const QString path = folder.filePath("local.png");
    QImage(32, 32, QImage::Format_RGB32).save(path);
    // The fixture's limits name no folder, so a local file is refused even though it is a valid
    // picture.
    EXPECT_TRUE(byPixels(QUrl::fromLocalFile(path), 64).isNull());

    CoverImagesLimits owned;
    owned.fileRoots = {folder.path()};
    CoverImages appCache(owned);
    std::optional<QImage> result;
    appCache.imageByPixels(QUrl::fromLocalFile(path), 64, nullptr,
                           [&](const QImage& image) { result = image; });
    waitFor([&] { return result.has_value(); });
    EXPECT_FALSE(result.value_or(QImage()).isNull());

    // Plain http to the loopback server is refused without the test switch.
    server.serve("/plain.png", png(8, 8));
    // Without the reset the wait would end at once on the earlier result.
    result.reset();
    appCache.imageByPixels(server.url("/plain.png"), 64, nullptr,
                           [&](const QImage& image) { result = image; });
    waitFor([&] { return result.has_value(); });
    EXPECT_TRUE(result.value_or(QImage()).isNull());
    // No request arrived, so the refusal comes before the server is asked for anything.
    EXPECT_EQ(server.hits("/plain.png"), 0);
}

// A certificate bundle given for the service on this machine vouches for that service alone: the same
// certificate served from another port, or reached through a redirect from the service, is refused.
TEST_F(CoverImagesTest, TheServicesOwnAuthoritiesAreTrustedForItsAddressAlone) {
    // Both servers present the same certificate, so only the port tells the trusted service from
    // the other one.
    const keystrel::testing::SelfSignedCertificate certificate("IP:127.0.0.1");
    PictureServer service(&certificate);
    PictureServer elsewhere(&certificate);
    QTemporaryDir folder;
    const QString bundle = folder.filePath("authorities.pem");
    // The temporary stream closes at the end of the statement, so the bundle is complete on disk
    // before it is read.
    std::ofstream(bundle.toStdString()) << certificate.pem();
    ASSERT_TRUE(keystrel::ServiceCertificates::trust(service.url(QString()), bundle));
    service.serve("/a.png", png(8, 8));
    elsewhere.serve("/a.png", png(8, 8));
    service.redirect("/moved.png", elsewhere.url("/a.png"));

    EXPECT_FALSE(byPixels(service.url("/a.png"), 64).isNull());
    EXPECT_TRUE(byPixels(elsewhere.url("/a.png"), 64).isNull());
    EXPECT_TRUE(byPixels(service.url("/moved.png"), 64).isNull());
    // The service was asked and gave its redirect, but the count of zero below shows that the
    // target received no request: the connection was refused before one was sent.
    EXPECT_EQ(service.hits("/moved.png"), 1);
    EXPECT_EQ(elsewhere.hits("/a.png"), 0);
    EXPECT_FALSE(keystrel::ServiceCertificates::trust(service.url(QString()), folder.filePath("none.pem")));
}
