#include "api/albums/AlbumProgress.h"
#include "api/client/ReadingStop.h"
#include "api/client/ServiceCoding.h"
#include "api/reviews/AlbumReview.h"
#include "core/Cancelled.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <thread>

using namespace keystrel;
using Steady = std::chrono::steady_clock;

namespace {

constexpr int elements = 10'000'000;

// A hostile answer under the transport's 32 MiB cap: ten million empty objects where a list of records
// belongs, every one of them unreadable.
const std::string& hostileAnswer(const char* list) {
    static std::string answer;
    answer = std::string(R"({"data":{")") + list + R"(":[)";
    answer.reserve(answer.size() + 3 * elements + 4);
    for (int at = 0; at < elements; ++at) {
        answer += at == 0 ? "{}" : ",{}";
    }
    answer += "]}}";
    return answer;
}

// Starts reading on a worker, asks it to stop after `delay`, and reports how long the worker took to let
// go once asked: the bound the page loads rely on is 50 ms.
template <class Read>
void cancelledAfter(benchmark::State& state, std::chrono::milliseconds delay, Read read) {
    for (auto _ : state) {
        std::stop_source stop;
        Steady::time_point asked;
        bool cancelled = false;
        std::thread worker([&] {
            try {
                read(stop.get_token());
            } catch (const Cancelled&) {
                cancelled = true;
            }
        });
        std::this_thread::sleep_for(delay);
        asked = Steady::now();
        stop.request_stop();
        worker.join();
        const std::chrono::duration<double> held = Steady::now() - asked;
        state.SetIterationTime(held.count());
        if (!cancelled) {
            state.SkipWithError("the reading ended before it was asked to stop");
        }
    }
}

// Cancelled while the answer is still being parsed.
void BM_CancelledWhileParsing(benchmark::State& state) {
    const std::string& answer = hostileAnswer("stepProgresses");
    cancelledAfter(state, std::chrono::milliseconds(state.range(0)), [&](std::stop_token stop) {
        benchmark::DoNotOptimize(decodedPayload(answer, AlbumProgress::decode, std::move(stop)));
    });
}
BENCHMARK(BM_CancelledWhileParsing)
    ->Arg(50)
    ->Arg(400)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Cancelled while the parsed list is being read, element by element.
template <class Decode> void cancelledWhileReading(benchmark::State& state, const char* list, Decode decode) {
    auto answer = nlohmann::json::parse(hostileAnswer(list));
    const nlohmann::json payload = std::move(answer["data"]);
    cancelledAfter(state, std::chrono::milliseconds(5), [&](std::stop_token stop) {
        const ReadingStop reading(std::move(stop));
        // Spins until asked: each pass reads every element, which takes longer than the delay above.
        while (true) {
            benchmark::DoNotOptimize(decode(payload));
        }
    });
}

void BM_CancelledWhileReadingProgress(benchmark::State& state) {
    cancelledWhileReading(state, "stepProgresses", AlbumProgress::decode);
}
BENCHMARK(BM_CancelledWhileReadingProgress)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CancelledWhileReadingReviews(benchmark::State& state) {
    cancelledWhileReading(state, "items", AlbumReviewPage::decode);
}
BENCHMARK(BM_CancelledWhileReadingReviews)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole list read to its end, uncancelled: every element is dropped without a failure of its own.
void BM_ReadingTenMillionUnreadableSteps(benchmark::State& state) {
    auto answer = nlohmann::json::parse(hostileAnswer("stepProgresses"));
    const nlohmann::json payload = std::move(answer["data"]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AlbumProgress::decode(payload));
    }
}
BENCHMARK(BM_ReadingTenMillionUnreadableSteps)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
