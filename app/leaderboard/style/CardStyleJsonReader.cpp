/*
 * Reads a racer's card style from JSON and forgives as much as it can.
 * `LeaderboardCardStyle::parse` first bounds the size and nesting of the text, then parses it and
 * looks up members through FoldedMembers, which ignores the case of their names. A text that is no
 * JSON object gives no style at all, whereas a missing or unusable member inside one merely keeps
 * its default. Identifiers are taken as they come, without checking that they name anything.
 */
#include "app/leaderboard/style/LeaderboardCardStyle.h"
#include "app/leaderboard/style/StyleCaseNames.h"
#include "core/CheckedCast.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace keystrel {

namespace {

using Json = nlohmann::json;

// Pure ASCII takes a path without ICU; a UTF-8 byte below 0x80 is always a whole character, so
// bytes can be mapped one by one.
std::string lowerCased(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return lower;
    }
    // Full case mapping: a name may reach an ASCII member only through a letter such as the Kelvin sign.
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string lower;
    unicode.toUTF8String(lower);
    return lower;
}

// The members of one object under their lower-cased names. When two names fold to one, the later wins.
class FoldedMembers {
public:
    // Keeps pointers into `object`, which must outlive this and stay unchanged.
    explicit FoldedMembers(const Json& object) {
        members_.reserve(object.size());
        for (const auto& [name, value] : object.items()) {
            members_.emplace_back(lowerCased(name), &value);
        }
    }

    // Expects `name` in lower case already, as the stored names are.
    [[nodiscard]] const Json* find(std::string_view name) const {
        // Searching from the back lets the later name win. Json sorts members by name, so later
        // means byte order, not place in the text: of "Name" and "name", "name" wins wherever it
        // stands.
        for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
            if (member->first == name) {
                return member->second;
            }
        }
        return nullptr;
    }

    // A member of another type, null included, counts as absent.
    [[nodiscard]] std::optional<std::string> text(std::string_view name) const {
        const Json* value = find(name);
        if (value == nullptr || !value->is_string()) {
            return std::nullopt;
        }
        return value->get<std::string>();
    }

private:
    std::vector<std::pair<std::string, const Json*>> members_;
};

// A base-10 integer: an optional sign and at least one digit, nothing else, within 64 bits.
std::optional<int64_t> decimalInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    // Only digits are left here, so the one possible failure is a magnitude beyond 64 unsigned
    // bits.
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc()) {
        return std::nullopt;
    }
    constexpr auto largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        // The negative side reaches one further, to -2^63. Negating while unsigned avoids signed
        // overflow: for "-5", 0 - 5 wraps to 2^64 - 5, which converts to -5.
        return magnitude <= largest + 1 ? std::optional(static_cast<int64_t>(0 - magnitude)) : std::nullopt;
    }
    return magnitude <= largest ? std::optional(static_cast<int64_t>(magnitude)) : std::nullopt;
}

// A JSON number truncated toward zero; none beyond 64 bits.
std::optional<int64_t> truncatedNumber(const Json& value) {
    // The library's integer test is true for unsigned numbers as well, so those are excluded here
    // and get their own range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<int64_t>();
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::optional(static_cast<int64_t>(number))
                   : std::nullopt;
    }
    return checkedInt64(value.get<double>());
}

// Accepts a case by name in any letter case, or by its position as a number or a decimal text.
// `names` and `all` must run in parallel, and reordering `all` would change what stored positions
// mean. In an enumeration of 3 cases, 2 and "2" both give the last, while 3, -1 and " 2" give the
// fallback.
template <class Enumeration> Enumeration enumerationValue(const Json* value, Enumeration fallback) {
    constexpr auto& names = StyleCases<Enumeration>::names;
    constexpr auto& all = StyleCases<Enumeration>::all;
    std::optional<int64_t> position;
    if (value != nullptr && value->is_string()) {
        const std::string lowered = lowerCased(value->get_ref<const std::string&>());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (lowerCased(names[i]) == lowered) {
                // A name is tried before a position, so the text is read as a number only when it
                // matches no case.
                return all[i];
            }
        }
        position = decimalInteger(value->get_ref<const std::string&>());
    } else if (value != nullptr && value->is_number()) {
        position = truncatedNumber(*value);
    }
    // The lower bound must be tested before the cast, which would turn a negative position into a
    // huge index.
    if (position && *position >= 0 && *position < static_cast<int64_t>(all.size())) {
        return all[static_cast<std::size_t>(*position)];
    }
    return fallback;
}

// Unlike an enumeration's position, an unsigned number too large for 64 signed bits is not refused
// but becomes the largest value. Booleans count as 1 and 0; texts, null, arrays and objects give
// the default. No drawing range is applied here, so users of the thickness must expect extreme and
// negative values.
int64_t thicknessValue(const Json* value) {
    if (value == nullptr) {
        return LeaderboardCardStyle::AccentStyle{}.thickness;
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    // Must come before the integer test, which is also true for unsigned numbers and would convert
    // a large one without a range check.
    if (value->is_number_unsigned()) {
        return truncatedNumber(*value).value_or(std::numeric_limits<int64_t>::max());
    }
    if (value->is_number_integer()) {
        return value->get<int64_t>();
    }
    if (value->is_number_float()) {
        return saturatingInt64(value->get<double>());
    }
    return LeaderboardCardStyle::AccentStyle{}.thickness;
}

LeaderboardCardStyle::TextStyle textStyle(const Json& object) {
    const FoldedMembers members(object);
    // The fallbacks come from a default-constructed style, so the defaults are defined in the
    // struct alone.
    const LeaderboardCardStyle::TextStyle standard;
    LeaderboardCardStyle::TextStyle style;
    style.fontID = members.text("fontid");
    style.weight = enumerationValue(members.find("weight"), standard.weight);
    style.style = enumerationValue(members.find("style"), standard.style);
    style.textCase = enumerationValue(members.find("case"), standard.textCase);
    style.colorMode = enumerationValue(members.find("colormode"), standard.colorMode);
    style.gradientID = members.text("gradientid");
    style.solidColorID = members.text("solidcolorid");
    return style;
}

LeaderboardCardStyle::AccentStyle accentStyle(const Json& object) {
    const FoldedMembers members(object);
    LeaderboardCardStyle::AccentStyle accent;
    accent.accentID = members.text("accentid");
    accent.colorID = members.text("colorid");
    accent.thickness = thicknessValue(members.find("thickness"));
    // `accent.size` still holds its default when it is passed as the fallback.
    accent.size = enumerationValue(members.find("size"), accent.size);
    return accent;
}

// Whether arrays and objects nest no deeper than the limit, counted before parsing so that a hostile text
// costs no allocation.
bool nestsWithinLimit(std::string_view text) {
    // Brackets inside strings do not count, and an escaped quote does not end a string:
    // {"a":"\"[["} has depth 1. The scan does not match brackets up; a surplus closing one takes
    // the depth below zero, but the parser stops at that same place.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Tested while opening, so exactly `maximumDepth` levels pass and one more is refused.
            if (++depth > LeaderboardCardStyle::maximumDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

// The cheap tests run first: the size limit bounds the nesting scan, and both come before the
// parser builds anything. An empty object is a valid style made of defaults, which is not the same
// as none.
std::optional<LeaderboardCardStyle> LeaderboardCardStyle::parse(const std::optional<std::string_view>& text) {
    // A blank text needs no test of its own: it never parses as an object.
    if (!text || text->size() > maximumTextSize || !nestsWithinLimit(*text)) {
        return std::nullopt;
    }
    try {
        // With exceptions turned off, a syntax error yields a discarded value, which fails the
        // object test below. The catch remains for what else may throw, such as a failed
        // allocation.
        const Json json = Json::parse(text->begin(), text->end(), nullptr, false);
        if (!json.is_object()) {
            return std::nullopt;
        }
        const FoldedMembers members(json);
        LeaderboardCardStyle style;
        // A section of the wrong type is skipped without rejecting the rest: {"name": 5,
        // "themeId": "x"} keeps the default name style and still takes the theme.
        if (const Json* name = members.find("name"); name != nullptr && name->is_object()) {
            style.name = textStyle(*name);
        }
        if (const Json* speed = members.find("speed"); speed != nullptr && speed->is_object()) {
            style.speed = textStyle(*speed);
        }
        if (const Json* accent = members.find("accent"); accent != nullptr && accent->is_object()) {
            style.accent = accentStyle(*accent);
        }
        style.themeID = members.text("themeid");
        return style;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace keystrel
