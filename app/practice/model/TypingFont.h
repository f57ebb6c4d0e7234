#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// A font offered for the practice text.
struct TypingFont {
    // Shown to the user; "System" is localized by the caller.
    std::string name;
    // The font's name for the text system; absent for the system font.
    std::optional<std::string> fontName;

    // The system fonts, then the typing fonts the practice language of exactly this code names in its
    // table (the Latin or the Arabic ones); the system fonts alone for a code the table does not have.
    [[nodiscard]] static const std::vector<TypingFont>& catalog(std::string_view languageCode);
    // An absent name is always offered; any other name when the language's catalogue lists it exactly.
    [[nodiscard]] static bool isOffered(const std::optional<std::string>& fontName,
                                        std::string_view languageCode);

    friend bool operator==(const TypingFont&, const TypingFont&) = default;
};

// The base names of the font files the application ships and registers at start-up, in order (each with
// the extension "ttf"). Every file holds the face its name says.
[[nodiscard]] const std::vector<std::string_view>& bundledFontFiles();

} // namespace keystrel
