#include "core/TypingSession.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace keystrel;

namespace {

// Words of two to seven letters separated by single spaces, exactly `length` units long.
std::string practiceText(size_t length) {
    static const char* const words[] = {"the",  "quick", "brown", "fox",    "jumps",
                                        "over", "lazy",  "dog",   "typing", "at"};
    std::string text;
    for (size_t i = 0; text.size() < length; ++i) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += words[i % std::size(words)];
    }
    text.resize(length);
    if (text.back() == ' ') {
        text.back() = 'x';
    }
    return text;
}

// The box values a typist sends: each word grows one key at a time, and its space commits it.
std::vector<std::string> keystrokes(const std::string& text) {
    std::vector<std::string> boxes;
    std::string box;
    for (char c : text) {
        box.push_back(c);
        boxes.push_back(box);
        if (c == ' ') {
            box.clear();
        }
    }
    return boxes;
}

// One keystroke through the caller's entry; a finished run is replaced, outside the timing, by a new one.
void typingSessionKeystroke(benchmark::State& state) {
    const std::string text = practiceText(static_cast<size_t>(state.range(0)));
    const std::vector<std::string> boxes = keystrokes(text);
    ManualTypingClock clock;
    const TypingSessionConfiguration config{true, true, false};
    auto session = std::make_unique<TypingSession>(text, clock, config);
    session->start();
    size_t next = 0;
    for (auto _ : state) {
        clock.advance(1'500'000);
        benchmark::DoNotOptimize(session->input(boxes[next]));
        if (++next == boxes.size()) {
            state.PauseTiming();
            session = std::make_unique<TypingSession>(text, clock, config);
            session->start();
            next = 0;
            state.ResumeTiming();
        }
    }
}

} // namespace

BENCHMARK(typingSessionKeystroke)->Arg(100)->Arg(10'000);
