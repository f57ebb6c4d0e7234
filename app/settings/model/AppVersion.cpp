/*
 * Judges version texts in two independent ways. One looks for pre-release marks anywhere in the
 * text and is lenient about its form; the other parses both versions strictly into number lists
 * and compares them, giving no answer when either fails to parse. Surrounding white space is
 * ignored by both.
 */
#include "app/settings/model/AppVersion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional sign and digits, nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the parse to stop at the very end rejects texts such as "0x"; a number too large
    // for 64 bits is rejected through the error.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

struct ReleaseNumber {
    std::vector<std::uint64_t> pieces;
    bool isPreRelease = false;
};

// Cuts the text at its first hyphen, then reads the dotted pieces: "2.0-beta" gives {2, 0} marked
// as a pre-release. An empty piece, as in "1..2" or "1.", makes the whole text invalid.
std::optional<ReleaseNumber> releaseNumber(std::string_view text) {
    text = trimmed(text);
    ReleaseNumber number;
    if (auto hyphen = text.find('-'); hyphen != std::string_view::npos) {
        number.isPreRelease = true;
        text = text.substr(0, hyphen);
    }
    while (true) {
        auto dot = text.find('.');
        std::string_view piece = text.substr(0, dot);
        std::uint64_t value = 0;
        const auto* end = piece.data() + piece.size();
        auto [stop, error] = std::from_chars(piece.data(), end, value);
        if (piece.empty() || error != std::errc() || stop != end) {
            return std::nullopt;
        }
        number.pieces.push_back(value);
        if (dot == std::string_view::npos) {
            return number;
        }
        text.remove_prefix(dot + 1);
    }
}

} // namespace

bool isPreRelease(std::string_view version) {
    std::string text(trimmed(version));
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    if (text.empty()) {
        return false;
    }
    for (std::string_view mark : {"-", "beta", "alpha", "rc"}) {
        if (text.find(mark) != std::string::npos) {
            return true;
        }
    }
    std::string_view rest = text;
    while (rest.starts_with('.')) {
        rest.remove_prefix(1);
    }
    std::string_view first = rest.substr(0, rest.find('.'));
    if (first.empty()) {
        return false;
    }
    // An unreadable first piece yields none, which never equals 0, so "v0.9" is no pre-release by
    // this rule while "0.9" is.
    return wholeNumber(first) == 0;
}

std::optional<bool> isNewerVersion(std::string_view candidate, std::string_view current) {
    auto next = releaseNumber(candidate);
    auto now = releaseNumber(current);
    if (!next || !now) {
        return std::nullopt;
    }
    const std::size_t length = std::max(next->pieces.size(), now->pieces.size());
    // Without the padding, the vector comparison would rank 1.4.0 above 1.4, as the longer list
    // wins when one begins with the other.
    next->pieces.resize(length, 0);
    now->pieces.resize(length, 0);
    if (next->pieces != now->pieces) {
        return next->pieces > now->pieces;
    }
    // With equal numbers only the step from pre-release to release counts as newer; two
    // pre-releases such as "2.0-alpha" and "2.0-beta" give false.
    return now->isPreRelease && !next->isPreRelease;
}

} // namespace keystrel
