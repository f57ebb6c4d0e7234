#pragma once

#include "texts/BuiltInText.h"
#include "texts/TypingLanguage.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

class ResourceBundle;

// The practice languages and texts that ship with the application, read once at start-up from
// "BuiltInTexts.json" in the application's resource folder. Immutable once built.
struct BuiltInContent {
    // In the order of the file.
    std::vector<TypingLanguage> languages{};
    std::vector<BuiltInText> texts{};

    bool operator==(const BuiltInContent&) const = default;

    // Receives the sentence to log when the resource cannot be used.
    using FailureLog = std::function<void(const std::string& sentence)>;

    // Reads the resource; never fails: a missing, unreadable or undecodable resource gives the fallback
    // content, and its reason goes to the log.
    [[nodiscard]] static BuiltInContent load(const ResourceBundle& bundle, const FailureLog& log = {});
    // The same, from the application's resource folder "Keystrel".
    [[nodiscard]] static BuiltInContent load(const FailureLog& log = {});

    // Decodes a whole resource document; one bad text or language fails it. Throws DecodingError.
    [[nodiscard]] static BuiltInContent decode(std::string_view document);

    // English alone, and no texts.
    [[nodiscard]] static BuiltInContent fallback();
    [[nodiscard]] static std::vector<TypingLanguage> fallbackLanguages();

    // The first language whose code equals the given code exactly; otherwise a language whose code and name
    // are both the given code.
    [[nodiscard]] TypingLanguage language(std::string_view code) const;

private:
    static BuiltInContent fallingBack(const std::exception& error, const FailureLog& log);
};

} // namespace keystrel
