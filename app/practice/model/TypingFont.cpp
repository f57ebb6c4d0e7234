/*
 * Decides which fonts a practice language offers and names the font files that ship with the
 * application. The language code is looked up in the practice language table, whose entry selects
 * one of three fixed lists; checking a chosen font searches that same list. The lists are built on
 * first use and then shared by reference, so callers may hold on to them.
 */
#include "app/practice/model/TypingFont.h"

#include "texts/PracticeLanguage.h"

#include <algorithm>

namespace keystrel {

namespace {

// The first entry has no font name and so stands for the system font; the others are requested by
// name and are not among the bundled files.
std::vector<TypingFont> systemFonts() {
    return {{"System", std::nullopt},
            {"Courier New", "Courier New"},
            {"Verdana", "Verdana"},
            {"Times New Roman", "Times New Roman"},
            {"Arial", "Arial"}};
}

// Puts the system fonts in front, so the menu order is the same five entries for each language
// before its own fonts follow.
std::vector<TypingFont> withSystemFonts(std::vector<TypingFont> fonts) {
    auto all = systemFonts();
    all.insert(all.end(), fonts.begin(), fonts.end());
    return all;
}

} // namespace

// The lists are function statics: the first call builds all three, initialization is thread-safe,
// and the returned reference stays valid until the program ends. The font names here must equal
// those in bundledFontFiles, because a font that is listed but not registered could not be found
// by that name.
const std::vector<TypingFont>& TypingFont::catalog(std::string_view languageCode) {
    static const std::vector<TypingFont> system = systemFonts();
    static const std::vector<TypingFont> latin = withSystemFonts({{"Comic Relief", "ComicRelief-Regular"},
                                                                  {"Sansation", "Sansation-Regular"},
                                                                  {"Aldrich", "Aldrich-Regular"},
                                                                  {"Comic Neue", "ComicNeue-Regular"},
                                                                  {"Chango", "Chango-Regular"},
                                                                  {"Sniglet", "Sniglet-Regular"},
                                                                  {"Martel", "Martel-Regular"}});
    static const std::vector<TypingFont> arabic =
        withSystemFonts({{"Almarai", "Almarai-Regular"},
                         {"Marhey", "Marhey-Light"},
                         {"Playpen Sans Arabic", "PlaypenSansArabic-Regular"},
                         {"Mada", "Mada-Regular"},
                         {"Fustat", "Fustat-Regular"},
                         {"Changa", "Changa-Regular"},
                         {"Mirza", "Mirza-Regular"}});
    const auto* language = findPracticeLanguage(languageCode);
    // An unknown code gives a null entry, which is treated like a language that names the system
    // fonts only.
    switch (language ? language->typingFonts : PracticeLanguage::TypingFonts::system) {
    case PracticeLanguage::TypingFonts::latin:
        return latin;
    case PracticeLanguage::TypingFonts::arabic:
        return arabic;
    case PracticeLanguage::TypingFonts::system:
        break;
    }
    return system;
}

// The match is on the font name, not the display title, and is case-sensitive:
// "ComicRelief-Regular" is offered for a Latin language, "Comic Relief" is not. An Arabic font is
// refused for a Latin language, so a stored choice has to be checked again when the language
// changes.
bool TypingFont::isOffered(const std::optional<std::string>& fontName, std::string_view languageCode) {
    if (!fontName) {
        return true;
    }
    const auto& fonts = catalog(languageCode);
    return std::any_of(fonts.begin(), fonts.end(),
                       [&](const TypingFont& font) { return font.fontName == fontName; });
}

// The first fourteen names are the Latin and Arabic typing fonts of the catalogue, in its order.
// The rest, from "BarlowCondensed-Light" on, appear in no catalogue list and so are not offered
// for the practice text. A typing font added to the catalogue needs its file name here too.
const std::vector<std::string_view>& bundledFontFiles() {
    static const std::vector<std::string_view> files{"ComicRelief-Regular",
                                                     "Sansation-Regular",
                                                     "Aldrich-Regular",
                                                     "ComicNeue-Regular",
                                                     "Chango-Regular",
                                                     "Sniglet-Regular",
                                                     "Martel-Regular",
                                                     "Almarai-Regular",
                                                     "Marhey-Light",
                                                     "PlaypenSansArabic-Regular",
                                                     "Mada-Regular",
                                                     "Fustat-Regular",
                                                     "Changa-Regular",
                                                     "Mirza-Regular",
                                                     "BarlowCondensed-Light",
                                                     "BarlowCondensed-Regular",
                                                     "BarlowCondensed-SemiBold",
                                                     "BarlowCondensed-Bold",
                                                     "BarlowCondensed-Black",
                                                     "BarlowCondensed-Italic",
                                                     "BarlowCondensed-LightItalic",
                                                     "BarlowCondensed-SemiBoldItalic",
                                                     "BarlowCondensed-BoldItalic",
                                                     "BarlowCondensed-BlackItalic",
                                                     "IBMPlexMono-Regular",
                                                     "AtkinsonHyperlegible-Regular"};
    return files;
}

} // namespace keystrel
