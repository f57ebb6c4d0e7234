/*
 * Reads the built-in languages and practice texts from a JSON resource. Loading locates the
 * bundle, reads the document and decodes it into one BuiltInContent. Decoding reports trouble by
 * throwing, and the load functions turn a standard exception into a log entry and a small
 * fallback, so callers still get at least one language. Nothing from a half-read document is kept.
 */
#include "texts/BuiltInContent.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"
#include "texts/ResourceBundle.h"

#include <optional>

namespace keystrel {

namespace {

// Gives the value 0 to 15 of one digit, or nothing for other characters, which lets the caller
// tell a bad digit from a zero.
std::optional<uint8_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// The standard 36-character form: groups of 8, 4, 4, 4 and 12 hexadecimal digits of either case.
std::optional<std::array<uint8_t, 16>> parseUuid(std::string_view text) {
    // The fixed length also keeps the reads below in range: the last pair starts at 34 and reads
    // 35.
    if (text.size() != 36) {
        return std::nullopt;
    }
    std::array<uint8_t, 16> bytes{};
    size_t byte = 0;
    for (size_t i = 0; i < text.size();) {
        // Groups have even lengths, so a pair of digits never runs across a hyphen. Without the
        // four hyphens 32 digits remain, which fill the 16 bytes exactly.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const auto high = hexDigit(text[i]);
        const auto low = hexDigit(text[i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        // The first digit is the upper half: "aF" gives 10 × 16 + 15 = 175. Shifting promotes the
        // operands to int, hence the cast back.
        bytes[byte++] = static_cast<uint8_t>(*high << 4 | *low);
        i += 2;
    }
    return bytes;
}

// A malformed id throws, which makes the whole document fail and not just this one text.
BuiltInText decodeText(const nlohmann::json& value) {
    const auto& object = requireObject(value, "a text");
    const auto idText = stringMember(object, "id");
    const auto id = parseUuid(idText);
    if (!id) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a text id: " + idText);
    }
    return BuiltInText{
        .id = *id,
        .title = stringMember(object, "title"),
        .author = stringMember(object, "author"),
        .text = stringMember(object, "text"),
        .languageCode = stringMember(object, "languageCode"),
        .sectors = integersMember(object, "sectors"),
        .importantWords = stringsMember(object, "importantWords"),
        .allowedTimeInSeconds = integerMember(object, "allowedTimeInSeconds"),
    };
}

} // namespace

// Shared by both load functions. The log may be empty; the fallback is returned either way.
BuiltInContent BuiltInContent::fallingBack(const std::exception& error, const FailureLog& log) {
    if (log) {
        log(std::string("Reading the built-in texts failed: ") + error.what());
    }
    return fallback();
}

// Content is returned only once every language and text has been decoded; an exception on the way
// discards what was collected.
BuiltInContent BuiltInContent::decode(std::string_view document) {
    const auto parsed = parseDocument(document, "The built-in texts");
    const auto& root = requireObject(parsed, "the built-in texts");
    BuiltInContent content;
    for (const auto& language : requireArray(requiredMember(root, "languages"), "languages")) {
        content.languages.push_back(TypingLanguage::fromJson(language));
    }
    for (const auto& text : requireArray(requiredMember(root, "texts"), "texts")) {
        content.texts.push_back(decodeText(text));
    }
    return content;
}

BuiltInContent BuiltInContent::load(const ResourceBundle& bundle, const FailureLog& log) {
    try {
        return decode(bundle.read("BuiltInTexts", "json"));
    } catch (const std::exception& error) {
        return fallingBack(error, log);
    }
}

BuiltInContent BuiltInContent::load(const FailureLog& log) {
    // Declared outside the try block so that it outlives it. The catch returns, so the optional
    // holds a bundle by the time it is dereferenced.
    std::optional<ResourceBundle> bundle;
    try {
        bundle = ResourceBundle::locate("Keystrel");
    } catch (const std::exception& error) {
        return fallingBack(error, log);
    }
    return load(*bundle, log);
}

BuiltInContent BuiltInContent::fallback() {
    return BuiltInContent{.languages = fallbackLanguages(), .texts = {}};
}

std::vector<TypingLanguage> BuiltInContent::fallbackLanguages() {
    return {TypingLanguage{"en", "English"}};
}

// The first match wins if a code occurs twice. An unknown code still yields a usable language,
// with the code as its name, so callers need no error path.
TypingLanguage BuiltInContent::language(std::string_view code) const {
    for (const auto& language : languages) {
        if (language.code == code) {
            return language;
        }
    }
    return TypingLanguage{std::string(code), std::string(code)};
}

} // namespace keystrel
