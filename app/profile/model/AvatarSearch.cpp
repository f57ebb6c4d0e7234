/*
 * Ranks avatars against a typed query. The filter function breaks the query into words with
 * tokens, has haystack do the same to each option's name and tags, and keeps the options that
 * score rates above 0. Because both sides pass through the same folding, comparing the words byte
 * by byte is enough. No state is kept between calls.
 */
#include "AvatarSearch.h"

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel::AvatarSearch {

namespace {

bool startsWithAny(const std::vector<std::string>& words, const std::string& token) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& word) { return word.starts_with(token); });
}

bool containsWord(const std::vector<std::string>& words, const std::string& token) {
    return std::find(words.begin(), words.end(), token) != words.end();
}

} // namespace

std::vector<std::string> tokens(std::string_view text) {
    icu::UnicodeString folded =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale makes the lower-casing independent of the user's language, so a query folds
    // the same way under every setting.
    folded.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    // NFD splits an accented letter into its base and its marks, which lets the loop below drop
    // the marks: "é" becomes "e" plus a mark and ends as "e". If ICU cannot supply the normalizer,
    // the text goes on with only its case folded.
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(folded, status) : folded;
    if (U_FAILURE(status)) {
        decomposed = folded;
    }
    icu::UnicodeString kept;
    for (int32_t index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        const UChar32 scalar = decomposed.char32At(index);
        // Skipped rather than turned into a space, since a space would cut the word in two.
        if (u_charType(scalar) == U_NON_SPACING_MARK || scalar == 0x0640) {
            continue;
        }
        // NFD leaves these letters as they are, so each is mapped by hand to the letter it is
        // compared as.
        switch (scalar) {
        case 0x0131:
            kept.append(UChar32{'i'});
            continue;
        case 0x0629:
            kept.append(UChar32{0x0647});
            continue;
        case 0x0671:
            kept.append(UChar32{0x0627});
            continue;
        case 0x0649:
            kept.append(UChar32{0x064A});
            continue;
        default:
            break;
        }
        const bool numeral = u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
        // Other characters become a plain space, the only separator the split below looks for:
        // "night-owl" gives "night" and "owl".
        kept.append(u_isUAlphabetic(scalar) || numeral ? scalar : UChar32{' '});
    }
    std::string utf8;
    kept.toUTF8String(utf8);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < utf8.size()) {
        const std::size_t end = std::min(utf8.find(' ', start), utf8.size());
        if (end > start) {
            words.push_back(utf8.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

std::pair<std::vector<std::string>, std::vector<std::string>> haystack(const std::string& name,
                                                                       const std::vector<std::string>& tags) {
    std::vector<std::string> tagTokens;
    for (const auto& tag : tags) {
        for (auto& token : tokens(tag)) {
            // Repeats could not raise a score, which only asks whether a word is present; dropping
            // them shortens the scans.
            if (!containsWord(tagTokens, token)) {
                tagTokens.push_back(std::move(token));
            }
        }
    }
    return {tokens(name), std::move(tagTokens)};
}

int64_t score(const std::vector<std::string>& query, const std::vector<std::string>& name,
              const std::vector<std::string>& tags) {
    int64_t total = 0;
    for (const auto& token : query) {
        // Whole words are tested first because a word also starts with itself and would otherwise
        // earn only 2 or 1. For the query "night bi", the name "night owl" and the tag "bird", the
        // total is 3 + 1 = 4.
        if (containsWord(name, token) || containsWord(tags, token)) {
            total += 3;
        } else if (startsWithAny(name, token)) {
            total += 2;
        } else if (startsWithAny(tags, token)) {
            total += 1;
        } else {
            return 0;
        }
    }
    return total;
}

std::vector<AvatarOption> filter(const std::vector<AvatarOption>& options, std::string_view query) {
    const auto words = tokens(query);
    if (words.empty()) {
        return options;
    }
    // Holds pointers into options, so an option is copied only once it has matched and been
    // ranked.
    std::vector<std::pair<int64_t, const AvatarOption*>> scored;
    for (const auto& option : options) {
        const auto [name, tags] = haystack(option.name, option.tags);
        if (const int64_t value = score(words, name, tags); value > 0) {
            scored.emplace_back(value, &option);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<AvatarOption> matches;
    matches.reserve(scored.size());
    for (const auto& [value, option] : scored) {
        matches.push_back(*option);
    }
    return matches;
}

} // namespace keystrel::AvatarSearch
