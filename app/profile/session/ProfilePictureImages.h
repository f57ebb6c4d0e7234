#pragma once

#include "app/profile/model/PictureCrop.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace keystrel {

class HeicDecoderModule;

// The image work of the profile picture editor: a chosen file decoded upright and bounded, and the square
// around the crop circle exported as the PNG that is uploaded.
struct ProfilePictureLimits {
    // Larger files, sides and pixel counts (as the file's header declares them) are refused before
    // decoding; Qt's readers also keep to their own allocation limit (256 MB by default).
    qint64 maxBytes = 64 * 1024 * 1024;
    int maxSide = 16'384;
    qint64 maxPixels = 64'000'000;
};

struct DecodedPicture {
    // `decoderRefused`: a HEIC photo, whose decoder module is not loaded from a folder other users can
    // change.
    enum class Failure { none, unreadable, tooLarge, decoderRefused };
    QImage image;
    Failure failure = Failure::none;
};

// A regular local file as an upright image at most `PictureCrop::decodedSide` pixels on its longer side:
// PNG, JPEG and WebP through Qt's readers (EXIF orientation applied), HEIC through libheif in the HEIC
// decoder module. Safe on any thread.
[[nodiscard]] DecodedPicture decodeProfilePicture(const QString& path,
                                                  const ProfilePictureLimits& limits = {});
// The same, with HEIC photos decoded by `heic` rather than the module the program ships.
[[nodiscard]] DecodedPicture decodeProfilePicture(const QString& path, const ProfilePictureLimits& limits,
                                                  const HeicDecoderModule& heic);

// The photo drawn where the editor shows it behind the circle, into a `pixels` square (transparent where
// nothing is drawn), as PNG; empty when it cannot be made.
[[nodiscard]] QImage renderProfilePicture(const QImage& photo, int pixels, double diameter, double zoom,
                                          CropOffset offset);
[[nodiscard]] QByteArray renderProfilePicturePNG(const QImage& photo, int pixels, double diameter,
                                                 double zoom, CropOffset offset);

} // namespace keystrel
