/*
 * Turns a language's JSON keyboard file into a character index and answers which key, finger and
 * Shift type a character. load() finds and reads the file, decode() checks it strictly and builds
 * the keys, and buildCharacterIndex() derives one entry per character from them. Format errors
 * travel up as KeyboardLayoutError until load() replaces the layout with the empty one. After
 * that, guide() needs only the index, combining its stored letter case with the current Caps Lock
 * state.
 */
#include "app/keyboard/model/KeyboardLayout.h"

#include "texts/PracticeLanguage.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

using Json = nlohmann::json;

// Returns a reference into the given object, which must therefore outlive the result.
const Json& member(const Json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) {
        throw KeyboardLayoutError(std::string("missing member \"") + name + "\"");
    }
    return *found;
}

std::string stringMember(const Json& object, const char* name) {
    const auto& value = member(object, name);
    // Checked before get() so that a wrong type surfaces as a KeyboardLayoutError naming the
    // member, not as the JSON library's own exception.
    if (!value.is_string()) {
        throw KeyboardLayoutError(std::string("\"") + name + "\" is not a string");
    }
    return value.get<std::string>();
}

KeyboardLayout::Variant decodeVariant(const Json& json) {
    if (!json.is_object()) {
        throw KeyboardLayoutError("a variant is not an object");
    }
    KeyboardLayout::Variant variant;
    variant.character = stringMember(json, "Char");
    const auto& modifiers = member(json, "Modifiers");
    if (!modifiers.is_array()) {
        throw KeyboardLayoutError("\"Modifiers\" is not an array");
    }
    // Names are kept as they are; buildCharacterIndex() looks only at whether the list is empty.
    for (const auto& modifier : modifiers) {
        if (!modifier.is_string()) {
            throw KeyboardLayoutError("a modifier is not a string");
        }
        variant.modifiers.push_back(modifier.get<std::string>());
    }
    return variant;
}

KeyboardLayout::Key decodeKey(const Json& json) {
    if (!json.is_object()) {
        throw KeyboardLayoutError("a key is not an object");
    }
    KeyboardLayout::Key key;
    key.keyID = stringMember(json, "KeyId");
    key.originalChar = stringMember(json, "OriginalChar");
    // The one optional member: absent and null both leave it unset, but any other non-string
    // rejects the file.
    if (auto secondary = json.find("SecondaryChar"); secondary != json.end() && !secondary->is_null()) {
        if (!secondary->is_string()) {
            throw KeyboardLayoutError("\"SecondaryChar\" is not a string");
        }
        key.secondaryChar = secondary->get<std::string>();
    }
    const auto& finger = member(json, "Finger");
    if (!finger.is_number_integer()) {
        throw KeyboardLayoutError("\"Finger\" is not an integer");
    }
    // The range is not checked here; buildCharacterIndex() deals with numbers that match no
    // finger.
    key.finger = finger.get<std::int64_t>();
    auto shift = stringMember(json, "PreferredShift");
    if (shift == "LeftShift") {
        key.preferredShift = KeyboardLayout::PreferredShift::leftShift;
    } else if (shift == "RightShift") {
        key.preferredShift = KeyboardLayout::PreferredShift::rightShift;
    } else {
        throw KeyboardLayoutError("\"PreferredShift\" is neither LeftShift nor RightShift: " + shift);
    }
    const auto& variants = member(json, "Variants");
    if (!variants.is_array()) {
        throw KeyboardLayoutError("\"Variants\" is not an array");
    }
    for (const auto& variant : variants) {
        key.variants.push_back(decodeVariant(variant));
    }
    return key;
}

// The root locale keeps the result independent of the user's settings; Turkish rules, for example,
// would map "I" to a dotless i. toLower() changes its object, hence the copy.
icu::UnicodeString fullLower(const icu::UnicodeString& text) {
    icu::UnicodeString copy(text);
    return copy.toLower(icu::Locale::getRoot());
}

icu::UnicodeString fullUpper(const icu::UnicodeString& text) {
    icu::UnicodeString copy(text);
    return copy.toUpper(icu::Locale::getRoot());
}

int graphemeCount(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        // Without a break iterator, code points stand in for graphemes, so a letter with a
        // separate combining accent counts as two.
        return text.countChar32();
    }
    breaks->setText(text);
    int count = 0;
    // The first next() already moves past the start, so each boundary closes one grapheme and
    // empty text gives 0.
    for (auto boundary = breaks->next(); boundary != icu::BreakIterator::DONE; boundary = breaks->next()) {
        ++count;
    }
    return count;
}

bool allAlphabetic(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length();) {
        auto scalar = text.char32At(i);
        if (!u_hasBinaryProperty(scalar, UCHAR_ALPHABETIC)) {
            return false;
        }
        // A scalar outside the basic plane takes two UTF-16 units, so a step of 1 would land
        // inside a surrogate pair.
        i += U16_LENGTH(scalar);
    }
    return true;
}

} // namespace

LetterCase letterCaseOf(std::string_view character) {
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(character.data(), character.size()));
    if (graphemeCount(text) != 1) {
        return {};
    }
    auto lower = fullLower(text);
    auto upper = fullUpper(text);
    // "a" passes, with "A" as its capital. "1" fails because both cases are equal, "ß" because its
    // upper case is "SS", and an "e" followed by a combining acute because the accent is not
    // alphabetic.
    if (lower == upper || graphemeCount(lower) != 1 || graphemeCount(upper) != 1 || !allAlphabetic(text)) {
        return {};
    }
    return {true, text == upper};
}

const KeyboardLayout& KeyboardLayout::empty() {
    static const KeyboardLayout layout;
    return layout;
}

KeyboardLayout KeyboardLayout::load(std::string_view languageCode, const KeyboardResources& bundle,
                                    const FailureReporting& failures) {
    auto location = bundle.locate("keyboard-" + std::string(languageCode), "json");
    if (!location) {
        // Any code may be asked for (a synced text's language), but one the application offers must have
        // its keyboard: without it the practice page shows none and would not say why.
        if (findPracticeLanguage(languageCode)) {
            failures.error("The " + std::string(languageCode) +
                           " keyboard is missing from the app: the practice page shows no keyboard");
        }
        return empty();
    }
    // Covers reading as well as decoding, so neither kind of failure leaves this function as an
    // exception.
    try {
        return decode(bundle.read(*location));
    } catch (const std::exception& error) {
        failures.error("Reading the " + std::string(languageCode) + " keyboard failed: " + error.what());
        failures.failure("Reading a keyboard layout failed", error.what());
        return empty();
    }
}

KeyboardLayout KeyboardLayout::decode(std::string_view json) {
    Json document;
    try {
        // Rethrown as KeyboardLayoutError so that callers of decode() see one type for bad syntax
        // and bad structure.
        document = Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw KeyboardLayoutError(error.what());
    }
    if (!document.is_object()) {
        throw KeyboardLayoutError("the layout is not an object");
    }
    const auto& buttons = member(document, "Buttons");
    if (!buttons.is_object()) {
        throw KeyboardLayoutError("\"Buttons\" is not an object");
    }
    KeyboardLayout layout;
    // The map is keyed by the member name, while guides use the "KeyId" inside the value; nothing
    // here requires the two to agree.
    for (const auto& [name, value] : buttons.items()) {
        layout.keys.insert_or_assign(name, decodeKey(value));
    }
    layout.characters = buildCharacterIndex(layout.keys);
    return layout;
}

std::map<std::string, KeyboardLayout::CharacterSpec>
KeyboardLayout::buildCharacterIndex(const std::map<std::string, Key>& keys) {
    // By key id, not by member name, so that the winner of a shared character never depends on the file.
    std::vector<const Key*> ordered;
    ordered.reserve(keys.size());
    for (const auto& [name, key] : keys) {
        ordered.push_back(&key);
    }
    // The pointers stay valid because the map is not changed here. Keys with equal ids keep their
    // order by member name.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Key* a, const Key* b) { return a->keyID < b->keyID; });

    std::map<std::string, CharacterSpec> index;
    for (const auto* key : ordered) {
        // A number that matches no finger falls back to the left index finger instead of rejecting
        // the layout.
        auto finger = fingerFromValue(key->finger).value_or(Finger::leftIndex);
        for (const auto& variant : key->variants) {
            // The first key in id order wins: if "KeyA" and "KeyQ" both list a character, it
            // belongs to "KeyA".
            if (index.contains(variant.character)) {
                continue;
            }
            auto letterCase = letterCaseOf(variant.character);
            // For a cased letter needsShift stays false whatever its modifiers, because guide()
            // works out Shift from the case and Caps Lock. For other characters a non-empty
            // modifier list sets it.
            CharacterSpec spec{key->keyID,           finger,
                               key->preferredShift,  letterCase.isCasedLetter,
                               letterCase.isCapital, !letterCase.isCasedLetter && !variant.modifiers.empty()};
            index.emplace(variant.character, std::move(spec));
        }
    }
    return index;
}

KeyGuide KeyboardLayout::guide(const std::optional<std::string>& character, bool hasMistake,
                               bool capsLock) const {
    if (!character) {
        return KeyGuide::empty();
    }
    // Tested before the lookup, so a mistake is shown even when the expected character is not on
    // this keyboard.
    if (hasMistake) {
        return KeyGuide::correcting();
    }
    auto found = characters.find(*character);
    if (found == characters.end()) {
        return KeyGuide::empty();
    }
    const auto& spec = found->second;
    // With Caps Lock on, "a" needs Shift and "A" does not; with it off, the reverse. Caps Lock
    // makes no difference to characters that are not cased letters.
    bool needsShift = spec.needsShift || (spec.isCasedLetter && spec.isCapital != capsLock);
    auto shift = ShiftSide::none;
    if (needsShift) {
        shift = spec.preferredShift == PreferredShift::leftShift ? ShiftSide::left : ShiftSide::right;
    }
    return {spec.keyID, spec.finger, shift, false};
}

} // namespace keystrel
