/*
 * Plays calls taken from raw bytes against one typing session and aborts when a report breaks a
 * rule that has to hold whatever the input. The flags set up the configuration, the text's shaping
 * and whether the session starts at once, and time moves only as the pieces say, on a manual
 * clock. Progress is checked as each call returns it, and the last result, or the one from
 * finishing the session, goes through the analysis at the end.
 */
#include "core/PracticeText.h"
#include "core/SessionAnalysis.h"
#include "core/TypingSession.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace keystrel;

// Input: one byte of flags, then NUL-separated pieces: the text, the important words (0x01-separated, when
// the flags ask for them), then one piece per call whose first byte picks the call and the clock's advance.

namespace {

// Empty pieces are kept: "a", separator, "b", separator gives "a", "b" and "". Empty data still
// gives one empty piece, so a caller may read the first piece without a check.
std::vector<std::string_view> pieces(std::string_view data, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (begin <= data.size()) {
        const size_t end = data.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(data.substr(begin));
            break;
        }
        parts.push_back(data.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

void requireFinite(float value) {
    if (!std::isfinite(value)) {
        std::abort();
    }
}

void check(const ProgressResult& result) {
    requireFinite(result.currentWPM);
    requireFinite(result.currentCPM);
    requireFinite(result.accuracyPercentage);
    // A finished report has to carry a result, and an unfinished one must not.
    if (result.accuracyPercentage < 0 || result.accuracyPercentage > 100 ||
        result.isFinished != result.result.has_value()) {
        std::abort();
    }
    // Input that was turned down must not claim any effect: no new word and no typed characters.
    if (!result.isAccepted && (result.isNewWord || result.typedCharactersCount != 0)) {
        std::abort();
    }
}

void check(const SessionResult& result) {
    requireFinite(result.wpm);
    requireFinite(result.cpm);
    requireFinite(result.accuracy);
    for (const WordSpeed& speed : result.wordsSpeed) {
        requireFinite(speed.wpm);
        requireFinite(speed.cpm);
    }
}

void check(const SessionAnalysis& analysis) {
    requireFinite(analysis.medianCpm);
    requireFinite(analysis.lowCpm);
    requireFinite(analysis.highCpm);
    for (const WordAnalysis& word : analysis.words) {
        requireFinite(word.cpm);
        requireFinite(word.wpm);
    }
    if (analysis.slowestWords.size() > 3 || analysis.trickiestCharacters.size() > 3) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t flags = data[0];
    const std::vector<std::string_view> parts =
        pieces(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), '\0');
    const TypingSessionConfiguration config{(flags & 1U) != 0, (flags & 2U) != 0, (flags & 4U) != 0};
    const bool hasImportantWords = (flags & 8U) != 0;
    std::string text(parts[0]);
    // Shaping replaces the text itself, so the session and the closing analysis both work on the
    // shaped one. Flag 32 has a say only when 16 is set.
    if ((flags & 16U) != 0) {
        text = PracticeText::shape(text, {0, 3, -2, 1000}, (flags & 32U) != 0, config.isCaseSensitive).text;
    }
    size_t next = 1;
    std::optional<std::vector<std::string>> important;
    // With the flag set but no piece after the text, the important words stay absent and no piece
    // is used up.
    if (hasImportantWords && next < parts.size()) {
        important.emplace();
        for (std::string_view word : pieces(parts[next], '\x01')) {
            important->emplace_back(word);
        }
        ++next;
    }

    ManualTypingClock clock(static_cast<int64_t>(flags) << 20U);
    TypingSession session(text, clock, config, important);
    // Most runs start at once; the rest try calls before the start.
    if ((flags & 64U) == 0) {
        session.start();
    }
    std::optional<SessionResult> result;
    for (; next < parts.size(); ++next) {
        const std::string_view part = parts[next];
        // The low three bits pick the call and the upper five the advance: 44 is 5 * 8 + 4, so the
        // clock moves by 500,000 and `step` is called. An empty piece counts as 0, an `input` of
        // nothing with no time passed.
        const uint8_t command = part.empty() ? 0 : static_cast<uint8_t>(part[0]);
        const std::string_view box = part.empty() ? part : part.substr(1);
        clock.advance(static_cast<int64_t>(command >> 3U) * 100'000);
        // A TypingSessionError is an accepted answer to a call, and the next piece follows on the
        // same session. Any other exception leaves the loop and fails the run.
        try {
            switch (command & 7U) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const ProgressResult progress = session.input(box);
                check(progress);
                if (progress.result) {
                    check(*progress.result);
                    result = progress.result;
                }
                break;
            }
            case 4: {
                const ProgressResult progress = session.step(box);
                check(progress);
                if (progress.result) {
                    result = progress.result;
                }
                break;
            }
            case 5:
                result = session.stop();
                check(*result);
                break;
            default:
                session.start();
                break;
            }
        } catch (const TypingSessionError&) {
        }
        (void)session.correctText();
        (void)session.wrongText();
        (void)session.remainingText();
        (void)session.currentWord();
    }
    // No call ended the session, which may not even have started. This stands outside the try
    // block, so here a TypingSessionError fails the run too.
    if (!result) {
        result = session.finish(session.isComplete());
        check(*result);
    }
    check(SessionAnalyzer::analyze(text, result->operations, config.isCaseSensitive));
    return 0;
}
