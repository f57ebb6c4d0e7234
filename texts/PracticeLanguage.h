#pragma once

#include <span>
#include <string_view>

namespace keystrel {

// A practice language the application ships, with the facts the code needs about it. They come from the
// one table of the practice languages, `texts/resources/PracticeLanguages.json`, which the build also turns
// into the cleaning rules resource; the tools read the rest of it (the keyboard's XKB layout).
struct PracticeLanguage {
    // The typing fonts offered beside the system fonts, by the script of the language's texts.
    enum class TypingFonts { system, latin, arabic };

    std::string_view code;
    // The name stored with the language in the built-in texts.
    std::string_view name;
    TypingFonts typingFonts = TypingFonts::system;
    // The culture the service reads for this language ("de-DE").
    std::string_view serviceCulture;
};

// Every practice language, in the order the application offers them.
[[nodiscard]] std::span<const PracticeLanguage> practiceLanguages();

// The practice language of exactly this code (case-sensitive), or null for a code the table does not have.
[[nodiscard]] const PracticeLanguage* findPracticeLanguage(std::string_view code);

} // namespace keystrel
