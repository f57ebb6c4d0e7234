/*
 * Picks the font and the letter case for a racer's styled text. cardFont takes one of three ways:
 * the system font without a family, a shipped face when faceName knows the family, or else a font
 * asked for by the family's own name. Weight and slant are set on the font itself, except for
 * Barlow Condensed, where the face name already carries both.
 */
#include "CardFonts.h"

#include "app/practice/session/TypingFonts.h"
#include "app/ui/TextStyles.h"

#include <array>
#include <utility>

namespace keystrel {

namespace {

using Weight = LeaderboardCardStyle::Weight;

QFont::Weight fontWeight(Weight weight) {
    switch (weight) {
    case Weight::light:
        return QFont::Light;
    case Weight::regular:
        return QFont::Normal;
    case Weight::semiBold:
        return QFont::DemiBold;
    case Weight::bold:
        return QFont::Bold;
    case Weight::black:
        return QFont::Black;
    }
    return QFont::DemiBold;
}

// The shipped face of a catalogue family, by the typing fonts' names.
std::optional<std::string> faceName(std::string_view family, Weight weight, bool italic) {
    if (family == "Barlow Condensed") {
        static constexpr std::array<std::string_view, 5> weights{"Light", "Regular", "SemiBold", "Bold",
                                                                 "Black"};
        // Indexed by the weight's number, so this list has to keep the enumeration's order from
        // light to black.
        const std::string_view named = weights[static_cast<std::size_t>(weight)];
        std::string face = "BarlowCondensed-";
        // The slanted regular face drops "Regular": regular italic gives "BarlowCondensed-Italic",
        // bold italic "BarlowCondensed-BoldItalic".
        face += italic && named == "Regular" ? "" : named;
        face += italic ? "Italic" : "";
        return face;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> faces{{
        {"Martel", "Martel-Regular"},
        {"IBM Plex Mono", "IBMPlexMono-Regular"},
        {"Atkinson Hyperlegible", "AtkinsonHyperlegible-Regular"},
        {"Sansation", "Sansation-Regular"},
        {"Aldrich", "Aldrich-Regular"},
        {"Chango", "Chango-Regular"},
        {"Sniglet", "Sniglet-Regular"},
        {"Comic Neue", "ComicNeue-Regular"},
        {"Almarai", "Almarai-Regular"},
        {"Playpen Sans Arabic", "PlaypenSansArabic-Regular"},
        {"Marhey", "Marhey-Light"},
    }};
    for (const auto& [name, face] : faces) {
        if (name == family) {
            return std::string(face);
        }
    }
    return std::nullopt;
}

} // namespace

QFont cardFont(std::optional<std::string_view> family, Weight weight, bool italic, double pixelSize) {
    // Comes before any font is built, since a shipped face can be found by name only once it is
    // registered.
    TypingFonts::ensureRegistered();
    if (!family) {
        QFont system = TextStyles::systemFont(pixelSize, fontWeight(weight));
        system.setItalic(italic);
        return system;
    }
    const auto face = faceName(*family, weight, italic);
    if (!face) {
        // A family that the process cannot find draws in the fallback font.
        QFont fallback(QString::fromUtf8(family->data(), static_cast<qsizetype>(family->size())));
        // Qt accepts only pixel sizes above 0, so 0.3, which rounds to 0, becomes 1.
        fallback.setPixelSize(std::max(1, qRound(pixelSize)));
        fallback.setWeight(fontWeight(weight));
        fallback.setItalic(italic);
        return fallback;
    }
    QFont font = TypingFonts::font(*face, pixelSize);
    if (*family != "Barlow Condensed") {
        font.setWeight(fontWeight(weight));
        font.setItalic(italic);
    }
    return font;
}

QString styledCase(const QString& text, const LeaderboardCardStyle::TextStyle& style) {
    // Small capitals win over the text case: "Ada" with smallCaps and lower gives "ADA".
    if (style.style == LeaderboardCardStyle::FontStyle::smallCaps ||
        style.textCase == LeaderboardCardStyle::TextCase::upper) {
        return text.toUpper();
    }
    if (style.textCase == LeaderboardCardStyle::TextCase::lower) {
        return text.toLower();
    }
    return text;
}

} // namespace keystrel
