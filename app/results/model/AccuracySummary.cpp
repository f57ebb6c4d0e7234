/*
 * Condenses a run's mistakes into two ranked tallies, one of words and one of expected characters.
 * The constructor splits each mistake into its two texts and passes both lists through the same
 * counting, which groups them by a normalized key.
 */
#include "app/results/model/AccuracySummary.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// "é" as one code point and as "e" with a combining accent give the same NFC key. If ICU fails,
// the raw text is the key, so only identical bytes match.
std::string canonicalKey(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return text;
    }
    const icu::UnicodeString normalized = nfc->normalize(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) {
        return text;
    }
    std::string key;
    normalized.toUTF8String(key);
    return key;
}

} // namespace

AccuracySummary::AccuracySummary(const SessionResult& result)
    : accuracy(result.accuracy), level(ui::accuracyLevel(result.accuracy)) {
    std::vector<std::string> mistypedWords;
    std::vector<std::string> mistypedCharacters;
    mistypedWords.reserve(result.errors.size());
    mistypedCharacters.reserve(result.errors.size());
    for (const auto& mistake : result.errors) {
        mistypedWords.push_back(mistake.word);
        mistypedCharacters.push_back(mistake.character);
    }
    words = counts(mistypedWords);
    characters = counts(mistypedCharacters);
}

std::vector<AccuracySummary::Count> AccuracySummary::counts(const std::vector<std::string>& texts) {
    std::vector<Count> distinct;
    std::map<std::string, size_t> positions;
    for (const auto& text : texts) {
        // distinct.size() is the index a new text is about to get. The map holds these indexes, so
        // sorting has to wait until the counting is over.
        auto [found, isNew] = positions.try_emplace(canonicalKey(text), distinct.size());
        if (isNew) {
            distinct.push_back({text, 0});
        }
        ++distinct[found->second].count;
    }
    std::ranges::stable_sort(distinct, [](const Count& a, const Count& b) { return a.count > b.count; });
    return distinct;
}

std::string AccuracySummary::accuracyText(std::string_view locale, float accuracy) {
    // 97 gives no fraction digits and 97.5 gives two; NaN and infinity count as not whole.
    const bool isWhole = std::isfinite(accuracy) && std::trunc(accuracy) == accuracy;
    return percentText(locale, static_cast<double>(accuracy) / 100.0, isWhole ? 0 : 2);
}

} // namespace keystrel
