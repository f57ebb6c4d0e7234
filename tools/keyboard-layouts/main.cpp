// Writes resources/keyboard/keyboard-<code>.json for each language of the practice language table from the
// system's XKB keyboard descriptions (Debian's xkb-data) and the touch-typing finger table below.
//
//   keyboard-layouts LANGUAGE_TABLE OUTPUT_FOLDER
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <vector>
#include <xkbcommon/xkbcommon.h>

namespace {

using Json = nlohmann::ordered_json;

// The pointers refer to string literals, so copies of a key stay valid for the whole run. The
// keyID becomes the member name in the written "Buttons", the xkbName is what the keymap is asked
// for, and the finger also decides which Shift is preferred.
struct PhysicalKey {
    const char* keyID;
    const char* xkbName;
    int finger;
};

// Standard touch-typing fingers (0 left little finger … 7 right little finger, 9 right thumb).
constexpr std::array<PhysicalKey, 49> physicalKeys{{
    {"Backquote", "TLDE", 0},     {"Digit1", "AE01", 0},    {"Digit2", "AE02", 1}, {"Digit3", "AE03", 2},
    {"Digit4", "AE04", 3},        {"Digit5", "AE05", 3},    {"Digit6", "AE06", 4}, {"Digit7", "AE07", 4},
    {"Digit8", "AE08", 5},        {"Digit9", "AE09", 6},    {"Digit0", "AE10", 7}, {"Minus", "AE11", 7},
    {"Equal", "AE12", 7},         {"KeyQ", "AD01", 0},      {"KeyW", "AD02", 1},   {"KeyE", "AD03", 2},
    {"KeyR", "AD04", 3},          {"KeyT", "AD05", 3},      {"KeyY", "AD06", 4},   {"KeyU", "AD07", 4},
    {"KeyI", "AD08", 5},          {"KeyO", "AD09", 6},      {"KeyP", "AD10", 7},   {"BracketLeft", "AD11", 7},
    {"BracketRight", "AD12", 7},  {"Backslash", "BKSL", 7}, {"KeyA", "AC01", 0},   {"KeyS", "AC02", 1},
    {"KeyD", "AC03", 2},          {"KeyF", "AC04", 3},      {"KeyG", "AC05", 3},   {"KeyH", "AC06", 4},
    {"KeyJ", "AC07", 4},          {"KeyK", "AC08", 5},      {"KeyL", "AC09", 6},   {"Semicolon", "AC10", 7},
    {"Quote", "AC11", 7},         {"KeyZ", "AB01", 0},      {"KeyX", "AB02", 1},   {"KeyC", "AB03", 2},
    {"KeyV", "AB04", 3},          {"KeyB", "AB05", 3},      {"KeyN", "AB06", 4},   {"KeyM", "AB07", 4},
    {"Comma", "AB08", 5},         {"Period", "AB09", 6},    {"Slash", "AB10", 7},  {"Space", "SPCE", 9},
    {"IntlBackslash", "LSGT", 0},
}};

struct Language {
    std::string code;
    std::string xkbLayout;
    // The ISO key beside left Shift is on the keyboards of this language and types characters of its texts.
    bool hasIsoKey;
};

// The languages of the table, each with its "code" and its "keyboard": {"xkbLayout", "isoKey"}.
std::vector<Language> readLanguages(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<Language> languages;
    // The loop keeps the parsed document alive while entry and keyboard refer into it; the strings
    // are copied out because the document is gone on return. A missing member or one of the wrong
    // type throws, and since the whole table is read before main builds a layout, no file has been
    // written by then.
    for (const auto& entry : nlohmann::json::parse(file)) {
        const auto& keyboard = entry.at("keyboard");
        languages.push_back({entry.at("code").get<std::string>(), keyboard.at("xkbLayout").get<std::string>(),
                             keyboard.at("isoKey").get<bool>()});
    }
    return languages;
}

// Levels point at the entries of deadKeys and are compared by that address, so the entries need
// static storage and must not be copied around.
struct DeadKey {
    const char* keysym;
    // The spacing form drawn on the key, and the combining mark it puts on the next letter.
    const char* legend;
    char32_t combining;
};

// A dead key absent from this table is dropped by levelsOf: it gets no legend and composes no
// letters.
constexpr std::array<DeadKey, 5> deadKeys{{{"dead_acute", "\u00B4", 0x0301},
                                           {"dead_grave", "`", 0x0300},
                                           {"dead_circumflex", "^", 0x0302},
                                           {"dead_diaeresis", "\u00A8", 0x0308},
                                           {"dead_tilde", "~", 0x0303}}};

// Goes through UTF-16, so scalars beyond U+FFFF work too; U+00E9 comes out as the two bytes C3 A9.
std::string utf8(char32_t scalar) {
    std::string text;
    icu::UnicodeString(static_cast<UChar32>(scalar)).toUTF8String(text);
    return text;
}

// Bit positions belong to the keymap, so each name is looked up for its index first. The result
// follows the order of the table below, not of the mask, and modifiers the table lacks are left
// out. With Shift at index 0 and Mod5 at index 7, the mask 0x81 gives "Shift", "AltGr".
std::vector<std::string> modifierNames(xkb_keymap* keymap, xkb_mod_mask_t mask) {
    static const std::vector<std::pair<const char*, const char*>> names{
        {"Shift", "Shift"}, {"Lock", "CapsLock"}, {"Control", "Control"},
        {"Mod1", "Option"}, {"Mod5", "AltGr"},    {"Mod3", "LevelFive"}};
    std::vector<std::string> result;
    for (const auto& [xkbName, name] : names) {
        auto index = xkb_keymap_mod_get_index(keymap, xkbName);
        if (index != XKB_MOD_INVALID && (mask & (1u << index))) {
            result.emplace_back(name);
        }
    }
    return result;
}

// An entry returned by levelsOf has either a character or a dead key, never both: where dead is
// set, character is empty.
struct Level {
    std::string character;
    const DeadKey* dead = nullptr;
    std::vector<std::string> modifiers;
};

// Reads the key's first layout only. Skipped levels leave no gap, so a position in the result
// counts usable levels and can be lower than the XKB level. A key the keymap lacks has no levels
// and gives an empty list.
std::vector<Level> levelsOf(xkb_keymap* keymap, xkb_keycode_t keycode) {
    std::vector<Level> levels;
    auto count = xkb_keymap_num_levels_for_key(keymap, keycode, 0);
    for (xkb_level_index_t level = 0; level < count; ++level) {
        const xkb_keysym_t* syms = nullptr;
        // Only a level with exactly one keysym can be shown as one character or dead key.
        if (xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, level, &syms) != 1) {
            continue;
        }
        std::array<xkb_mod_mask_t, 8> masks{};
        auto maskCount =
            xkb_keymap_key_get_mods_for_level(keymap, keycode, 0, level, masks.data(), masks.size());
        // The simplest combination that reaches the level is the one a typist uses.
        std::optional<std::vector<std::string>> modifiers;
        // The strict comparison keeps the first of equally short combinations. A level reached
        // both with no modifier and with Shift plus Lock gets the empty list, 0 names against 2.
        for (std::size_t i = 0; i < maskCount; ++i) {
            auto names = modifierNames(keymap, masks[i]);
            if (!modifiers || names.size() < modifiers->size()) {
                modifiers = names;
            }
        }
        // No combination of modifiers reaches this level, so it cannot be typed.
        if (!modifiers) {
            continue;
        }
        Level entry;
        entry.modifiers = *modifiers;
        // The conversion gives 0 for a keysym without a character, and control characters lie
        // below 0x20; both go on to the dead key lookup.
        if (auto scalar = xkb_keysym_to_utf32(syms[0]); scalar >= 0x20) {
            entry.character = utf8(scalar);
        } else {
            std::array<char, 64> name{};
            xkb_keysym_get_name(syms[0], name.data(), name.size());
            for (const auto& dead : deadKeys) {
                if (std::string(name.data()) == dead.keysym) {
                    entry.dead = &dead;
                }
            }
            if (!entry.dead) {
                continue;
            }
        }
        levels.push_back(std::move(entry));
    }
    return levels;
}

// Returns the single precomposed letter, or an empty string when there is none. "e" with U+0301
// normalizes to the one code point U+00E9; "q" with U+0301 stays two code points, so nothing is
// returned.
std::string composed(const std::string& base, char32_t combining) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance; it must not be deleted.
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    auto text = icu::UnicodeString::fromUTF8(base);
    text.append(static_cast<UChar32>(combining));
    auto normal = nfc->normalize(text, status);
    if (U_FAILURE(status) || normal.countChar32() != 1) {
        return {};
    }
    std::string result;
    normal.toUTF8String(result);
    return result;
}

// Works in two passes, because a dead key on one key composes with letters on all the others: the
// first collects every key's levels, the dead keys in use and the characters typed directly, the
// second builds the buttons from them. Throws when the layout does not compile.
Json buildLayout(xkb_context* context, const Language& language) {
    xkb_rule_names names{"evdev", "pc105", language.xkbLayout.c_str(), "", ""};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS), &xkb_keymap_unref);
    if (!keymap) {
        throw std::runtime_error("no XKB layout " + language.xkbLayout);
    }
    std::map<std::string, std::vector<Level>> levelsByKey;
    std::vector<const DeadKey*> usedDeadKeys;
    std::set<std::string> directCharacters;
    std::vector<PhysicalKey> keys;
    // The ISO key is left out before the first pass, so that its characters do not count as
    // directly typed and its dead keys do not count as used.
    for (const auto& key : physicalKeys) {
        if (language.hasIsoKey || std::string_view(key.xkbName) != "LSGT") {
            keys.push_back(key);
        }
    }
    for (const auto& key : keys) {
        auto keycode = xkb_keymap_key_by_name(keymap.get(), key.xkbName);
        auto levels = levelsOf(keymap.get(), keycode);
        for (const auto& level : levels) {
            if (level.dead &&
                std::find(usedDeadKeys.begin(), usedDeadKeys.end(), level.dead) == usedDeadKeys.end()) {
                usedDeadKeys.push_back(level.dead);
            }
            if (!level.dead) {
                directCharacters.insert(level.character);
            }
        }
        levelsByKey[key.keyID] = std::move(levels);
    }

    Json buttons = Json::object();
    for (const auto& key : keys) {
        const auto& levels = levelsByKey[key.keyID];
        // Besides dropping keys that type nothing, this guarantees the levels[0] read below.
        if (levels.empty()) {
            continue;
        }
        auto legend = [](const Level& level) {
            return level.dead ? std::string(level.dead->legend) : level.character;
        };
        Json variants = Json::array();
        for (const auto& level : levels) {
            if (!level.dead) {
                variants.push_back({{"Char", level.character}, {"Modifiers", level.modifiers}});
            }
        }
        // Accented letters that only a dead key composes are guided to their base letter's key: the dead
        // key is named among the modifiers, so that the guide still shows which letter to strike.
        for (const auto* dead : usedDeadKeys) {
            for (const auto& level : levels) {
                if (level.dead || level.character.empty()) {
                    continue;
                }
                auto accented = composed(level.character, dead->combining);
                // A letter with a level of its own anywhere on the keyboard is typed there, so no
                // dead key variant is added for it.
                if (accented.empty() || directCharacters.contains(accented)) {
                    continue;
                }
                auto modifiers = level.modifiers;
                // With dead_acute in use, the key of "e" gains "é" with the modifiers
                // "dead_acute", and "É" with "dead_acute", "Shift".
                modifiers.insert(modifiers.begin(), dead->keysym);
                variants.push_back({{"Char", accented}, {"Modifiers", modifiers}});
            }
        }
        auto original = legend(levels[0]);
        Json secondary = nullptr;
        // The second legend is shown only when it is not simply the capital of the first: "a" and
        // "A" leave it null, "1" and "!" give "!". The root locale keeps the result independent of
        // the machine's language settings.
        if (levels.size() > 1) {
            auto second = legend(levels[1]);
            auto upper = icu::UnicodeString::fromUTF8(original).toUpper(icu::Locale::getRoot());
            std::string upperText;
            upper.toUTF8String(upperText);
            if (second != upperText && second != original) {
                secondary = second;
            }
        }
        // Shift is pressed by the hand that does not strike the key: KeyF, finger 3, prefers the
        // right one, KeyJ, finger 4, the left one.
        auto isLeftHand = key.finger <= 3 || key.finger == 8;
        buttons[key.keyID] = {{"KeyId", key.keyID},
                              {"OriginalChar", original},
                              {"SecondaryChar", secondary},
                              {"Finger", key.finger},
                              {"PreferredShift", isLeftHand ? "RightShift" : "LeftShift"},
                              {"Variants", variants}};
    }
    return {{"Buttons", buttons}};
}

} // namespace

// Exits with 2 for wrong arguments and 1 for a failure. The first failing language ends the run,
// and files of the languages before it stay written.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: keyboard-layouts LANGUAGE_TABLE OUTPUT_FOLDER\n";
        return 2;
    }
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       &xkb_context_unref);
    try {
        for (const auto& language : readLanguages(argv[1])) {
            auto path = std::string(argv[2]) + "/keyboard-" + language.code + ".json";
            // The temporary stream closes at the end of the statement, before the path is
            // reported. Opening it creates no directories, so the output folder must already
            // exist.
            std::ofstream(path) << buildLayout(context.get(), language).dump(2) << "\n";
            std::cout << "wrote " << path << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "Writing the keyboard layouts failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
