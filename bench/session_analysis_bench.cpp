#include "core/SessionAnalysis.h"
#include "core/TypingSession.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace keystrel;

namespace {

// A run of 2,000 keystrokes: every eighth word gets a wrong key that is then removed.
struct Run {
    std::string text;
    std::vector<TypingOperation> operations;
};

Run recordedRun() {
    static const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"};
    Run run;
    for (size_t i = 0; run.text.size() < 1'900; ++i) {
        run.text += words[i % std::size(words)];
        run.text.push_back(' ');
    }
    run.text.pop_back();
    ManualTypingClock clock;
    TypingSession session(run.text, clock, {false, false, true});
    session.start();
    std::string box;
    size_t word = 0;
    for (char c : run.text) {
        clock.advance(1'800'000);
        if (box.size() == 1 && word % 8 == 0) {
            session.input(box + "#");
            clock.advance(2'000'000);
            session.input(box);
        }
        box.push_back(c);
        session.input(box);
        if (c == ' ') {
            box.clear();
            ++word;
        }
    }
    run.operations = session.finish(true).operations;
    return run;
}

void sessionAnalysis(benchmark::State& state) {
    const Run run = recordedRun();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SessionAnalyzer::analyze(run.text, run.operations, false));
    }
    state.counters["keystrokes"] = static_cast<double>(run.operations.size());
}

} // namespace

BENCHMARK(sessionAnalysis);
