/*
 * Deals a ranked race without a network. It waits in short slices, picks a built-in text of the
 * asked language at random and builds a best run to race against. Keystroke times, sector times
 * and the total all come from one tick count per character, so they agree with each other. A stop
 * request or a language without texts ends in an APIError instead of a session.
 */
#include "PreviewRankedDealer.h"

#include "api/APIError.h"
#include "core/TimeSpan.h"
#include "core/Utf16.h"

#include <random>
#include <thread>
#include <vector>

namespace keystrel {

PreviewRankedDealer::PreviewRankedDealer(BuiltInContent content, std::chrono::milliseconds wait)
    : content_(std::move(content)), wait_(wait) {}

RankedSession PreviewRankedDealer::startRankedSession(const std::string& languageCode, float,
                                                      std::stop_token stop) {
    // Sleeping in slices lets a stop take effect within about 50 ms; the default 600 ms make
    // twelve slices. A wait of zero skips the loop and with it the stop check.
    for (auto waited = std::chrono::milliseconds(0); waited < wait_;
         waited += std::chrono::milliseconds(50)) {
        if (stop.stop_requested()) {
            throw APIError::offline();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::vector<const BuiltInText*> texts;
    for (const auto& text : content_.texts) {
        if (text.languageCode == languageCode) {
            texts.push_back(&text);
        }
    }
    if (texts.empty()) {
        throw APIError::server(404, "No ranked texts in this language", {});
    }
    thread_local std::mt19937 random{std::random_device{}()};
    // Both ends of the distribution are included, hence size() - 1; the empty check above keeps
    // that from wrapping around.
    const BuiltInText& dealt = *texts[std::uniform_int_distribution<size_t>(0, texts.size() - 1)(random)];

    RankedSession session;
    session.text.id.bytes = dealt.id;
    // A ranked text of the service is not the shipped one: its runs are kept apart.
    session.text.id.bytes[0] ^= 0x5AU;
    session.text.title = dealt.title;
    session.text.text = dealt.text;
    session.text.author = dealt.author;
    session.text.languageCode = dealt.languageCode;
    session.text.timeInSeconds = dealt.allowedTimeInSeconds;
    session.text.sectors = dealt.sectors;
    session.text.importantWords = dealt.importantWords;

    BestRun best{
        {std::nullopt, "Preview Racer", "de", std::nullopt, 42, std::nullopt}, 42, {}, std::nullopt, {}};
    // 42 words of five characters a minute.
    constexpr int64_t ticksPerCharacter = TimeSpan::ticksPerMinute / (42 * 5);
    const std::u16string units = toUnits(dealt.text);
    size_t sector = 0;
    int64_t sectorStart = 0;
    for (size_t index = 0; index < units.size(); ++index) {
        // A character counts as typed at the end of its step, so the last one falls exactly on
        // totalTicks.
        const int64_t at = static_cast<int64_t>(index + 1) * ticksPerCharacter;
        best.operations.push_back(
            {toText(std::u16string_view(units).substr(index, 1)), static_cast<int64_t>(index), 0, at, false});
        // Sectors hold ascending end positions. With ends 10 and 25, the loop adds 10 and 15
        // steps, and the rest of the text follows after it.
        if (sector < dealt.sectors.size() && static_cast<int64_t>(index + 1) == dealt.sectors[sector]) {
            best.sectorTicks.push_back(at - sectorStart);
            sectorStart = at;
            ++sector;
        }
    }
    best.totalTicks = static_cast<int64_t>(units.size()) * ticksPerCharacter;
    best.sectorTicks.push_back(*best.totalTicks - sectorStart);
    session.best = std::move(best);
    return session;
}

} // namespace keystrel
