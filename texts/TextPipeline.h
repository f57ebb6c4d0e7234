#pragma once

#include "texts/LanguageConfiguration.h"
#include "texts/TextProcessResult.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace keystrel {

class ResourceBundle;

// Turns any text into one that the keyboard of a practice language can type. Immutable once built, so any
// thread may call process at any time.
class TextPipeline {
public:
    // Keys are the lower-cased language codes; of two configurations with the same key the first is kept.
    explicit TextPipeline(const std::vector<LanguageConfiguration>& configurations);

    // Reads and decodes "LanguagePreferences.json" from the bundle. Throws TextResourceError.
    [[nodiscard]] static TextPipeline loadDefault(const ResourceBundle& bundle);
    // The same, from the text layer's own bundle.
    [[nodiscard]] static TextPipeline loadDefault();

    // The application's one pipeline, built by loadDefault on first use. A missing or malformed rules
    // resource throws TextResourceError from this call; a later call tries again.
    [[nodiscard]] static const TextPipeline& shared();

    // A language without rules of its own is cleaned with the "en" rules; without those too the result is a
    // failure with the message "No language settings for <code>.". Never throws for a text.
    [[nodiscard]] TextProcessResult process(std::string_view languageCode, std::string_view text) const;

    [[nodiscard]] const std::unordered_map<std::string, LanguageConfiguration>&
    configurations() const noexcept {
        return configurations_;
    }

private:
    std::unordered_map<std::string, LanguageConfiguration> configurations_;
};

} // namespace keystrel
