/*
 * Checks how profile pictures are decoded when the HEIC decoder sits in a separately loaded
 * library, and which files are recognised as HEIF at all. The fixture writes files into a
 * temporary folder. The first test runs the same photos through modules built on unusable paths
 * while a message handler collects the log. The second compares isHeifFile with libheif's own
 * check over a list of file beginnings.
 */
#include "HeicFixture.h"
#include "app/profile/session/HeicDecoderModule.h"
#include "app/profile/session/ProfilePictureImages.h"
#include "support/QtTestApplication.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <vector>

namespace keystrel {
namespace {

// Qt's message handler is a plain function pointer and cannot capture a test's local, so messages
// are collected here. The vector outlives each case and has to be cleared before the next one.
std::vector<QString> decoderLog;

void captureDecoderLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    decoderLog.push_back(message);
}

class HeicDecoderModuleTest : public ::testing::Test {
protected:
    HeicDecoderModuleTest() { testing::ensureCoreApplication(); }

    // The QFile is closed when it goes out of scope, so the bytes are on disk before the caller
    // uses the returned path.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QImage photo() {
        QImage image(96, 64, QImage::Format_RGB32);
        image.fill(qRgb(200, 40, 40));
        return image;
    }

    QTemporaryDir folder;
};

TEST_F(HeicDecoderModuleTest, ADecoderThatCannotLoadLeavesHeicUnreadableAndSaysSoOnce) {
    const QString heic = write("photo.heic", testing::heicOf(photo()));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo().save(&buffer, "PNG");
    const QString pngPath = write("photo.png", png);
    const QString notALibrary = write("libkeystrel_heic.so", "not a shared library");
    // The real module, where another user could have changed it.
    const QString shared = folder.filePath("shared/libkeystrel_heic.so");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shared")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KEYSTREL_HEIC_MODULE), shared));
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOther));
    struct Case {
        const char* what;
        std::filesystem::path file;
    };
    for (const auto& [what, file] : std::vector<Case>{
             {"missing", QFile::encodeName(folder.filePath("missing/libkeystrel_heic.so")).toStdString()},
             {"not a library", QFile::encodeName(notALibrary).toStdString()},
             {"a relative path", "libkeystrel_heic.so"},
             {"others may write it", QFile::encodeName(shared).toStdString()},
         }) {
        const HeicDecoderModule module(file);
        decoderLog.clear();
        // Capture covers just the three decodes. The previous handler is back before the checks
        // run, so nothing they print is counted.
        const auto previous = qInstallMessageHandler(captureDecoderLog);
        const auto first = decodeProfilePicture(heic, {}, module);
        const auto second = decodeProfilePicture(heic, {}, module);
        const auto other = decodeProfilePicture(pngPath, {}, module);
        qInstallMessageHandler(previous);
        EXPECT_EQ(first.failure, DecodedPicture::Failure::unreadable) << what;
        EXPECT_EQ(second.failure, DecodedPicture::Failure::unreadable) << what;
        EXPECT_EQ(other.image.size(), photo().size()) << what << ": other photos do not need the module";
        // This has to be an ASSERT, as front() on an empty vector below would be undefined.
        ASSERT_EQ(decoderLog.size(), 1U) << what;
        EXPECT_TRUE(decoderLog.front().startsWith("Loading the HEIC decoder failed: ")) << what;
        EXPECT_GT(decoderLog.front().size(), QStringLiteral("Loading the HEIC decoder failed: ").size())
            << what;
    }
    // The module the build ships decodes the same file.
    EXPECT_EQ(decodeProfilePicture(heic).image.size(), photo().size());
}

TEST_F(HeicDecoderModuleTest, FilesGoToTheDecoderAsLibheifsOwnCheckTellsThem) {
    // Builds a 24-byte ftyp box, which is the 0x18 in its size field: 8 bytes of header, 4 of
    // brand, 4 zero bytes, then two compatible brands of 4 each. The explicit length 8 is needed
    // because the literal starts with NUL bytes.
    const auto ftyp = [](const char* brand, const char* compatible = "mif1") {
        QByteArray head("\0\0\0\x18"
                        "ftyp",
                        8);
        return head + brand + QByteArray(4, '\0') + compatible + "heic";
    };
    const QByteArray heic = testing::heicOf(photo());
    std::vector<QByteArray> heads{
        {},
        "\0\0\0",
        QByteArray("\0\0\0\x18"
                   "ftyp",
                   8),
        ftyp("hei").left(11),
        ftyp("heic"),
        ftyp("heix"),
        ftyp("avif"),
        ftyp("mif1"),
        ftyp("msf1"),
        ftyp("hevc"),
        ftyp("avis"),
        ftyp("HEIC"),
        ftyp("isom", "heic"),
        ftyp("mp41"),
        QByteArray("\0\0\0\x18"
                   "ftyx"
                   "heic",
                   12),
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11),
        "just some words, not a photo",
        heic.left(64),
    };
    for (const QByteArray& head : heads) {
        const heif_filetype_result libheif = heif_check_filetype(
            reinterpret_cast<const uint8_t*>(head.constData()), static_cast<int>(head.size()));
        // A "maybe" from libheif counts as HEIF, while its "unsupported" answer counts the same as
        // "no".
        EXPECT_EQ(isHeifFile(head), libheif == heif_filetype_yes_supported || libheif == heif_filetype_maybe)
            << head.toHex().constData();
    }
}

} // namespace
} // namespace keystrel
