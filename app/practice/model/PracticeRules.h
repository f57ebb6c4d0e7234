#pragma once

#include "app/practice/model/PracticeOptions.h"
#include "app/practice/model/TypingTextStyle.h"
#include "core/SessionResult.h"
#include "core/TextTranslator.h"
#include "data/records/TypingText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keystrel {

// The options a run is checked and timed with: a ranked race always has the timer on and every other
// switch off, keeping the text length.
[[nodiscard]] PracticeOptions effectiveOptions(const PracticeOptions& options, bool isRankedRace);

// The run's time limit in ticks: the text's allowed seconds when the timer is on. A text allowing 0 seconds
// or less has no limit, and a product beyond the tick range is held at its largest value.
[[nodiscard]] std::optional<int64_t> timeLimit(const std::optional<TypingText>& text,
                                               const PracticeOptions& effective);

// What is spoken when a run ends: "Finished. 54 words per minute, 97.5% accuracy" or "Time's up. …", the
// accuracy in the locale's percent form with at most one fraction digit; the sentence in the interface
// language where `translate` has it.
[[nodiscard]] std::string finishAnnouncement(const SessionResult& result, bool timedOut,
                                             std::string_view locale,
                                             const TextTranslator& translate = englishText);

// The telemetry event of a run's end: "SessionCompleted" with the run's figures as their shortest decimal
// texts, or "SessionTimedOut" with the text, mode and language only.
struct SessionEndEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
};

struct SessionEndFacts {
    const std::optional<TypingText>& text;
    bool isRankedMode = false;
    std::string languageCode;
    FingerGuidance guidance = FingerGuidance::full;
    bool isAlbumStep = false;
};

[[nodiscard]] SessionEndEvent sessionEndEvent(const SessionResult& result, bool timedOut,
                                              const SessionEndFacts& facts);

} // namespace keystrel
