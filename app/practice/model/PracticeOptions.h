#pragma once

#include "data/queries/PracticeTexts.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// How long randomly picked practice texts are, by word count.
enum class PracticeTextLength { random, veryShort, shortLength, medium, longLength, veryLong };

// "random", "veryShort", "short", "medium", "long", "veryLong".
[[nodiscard]] std::string_view rawValue(PracticeTextLength length);
[[nodiscard]] std::optional<PracticeTextLength> practiceTextLengthFromRawValue(std::string_view raw);
// The word counts of a length, both ends included; any count for `random`.
[[nodiscard]] WordCountRange wordRange(PracticeTextLength length);

// The switches that change how a run is checked and timed, saved whole under "practice.options".
struct PracticeOptions {
    bool ignoreCasing = false;
    bool ignoreSpecialCharacters = false;
    bool stickyCorrect = false;
    bool preventMultiSpaces = false;
    bool withTimer = true;
    PracticeTextLength textLength = PracticeTextLength::random;
    bool withStartingLights = false;

    // Every key is written.
    [[nodiscard]] std::string encode() const;
    // An absent or null key takes its default and unknown keys are ignored; a key of the wrong JSON type
    // or an unknown text length fails the whole value with DecodingError.
    [[nodiscard]] static PracticeOptions decode(std::string_view json);
    // The stored options, or the defaults when nothing, or nothing decodable, is stored.
    [[nodiscard]] static PracticeOptions fromStored(const std::optional<std::string>& json);

    friend bool operator==(const PracticeOptions&, const PracticeOptions&) = default;
};

} // namespace keystrel
