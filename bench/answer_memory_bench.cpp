#include "api/client/APIClient.h"
#include "api/client/AnswerBounds.h"
#include "api/formats/SyncPage.h"
#include "api/races/PulledRacePage.h"
#include "api/ranked/ServerText.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

using namespace keystrel;

// What an answer costs in memory, not in time: each case reads one answer under the transport's 32 MiB cap
// as the text pull and the race pull do, and reports the peak resident size above the resident size before
// the call and the resident size left after it, in MiB. The goals: a peak below 200 MiB above, and at most
// 20 MiB left.

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

// "VmRSS" or "VmHWM" of this process, in bytes.
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

// The peak resident size starts again from the present one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Hands out a copy of its answer, as the transport gathers the bytes it receives.
class AnswerTransport final : public HTTPTransport {
public:
    explicit AnswerTransport(std::string answer) : answer_(std::move(answer)) {}
    HTTPResponse send(const HTTPRequest&, std::stop_token) override { return {200, answer_}; }

private:
    std::string answer_;
};

// `count` elements in the list a page reads, each `element`, in the envelope.
std::string pageOf(const char* list, std::size_t count, const std::string& element) {
    std::string answer = std::string(R"({"data":{")") + list + R"(":[)";
    answer.reserve(answer.size() + count * (element.size() + 1) + 4);
    for (std::size_t at = 0; at < count; ++at) {
        answer += at == 0 ? "" : ",";
        answer += element;
    }
    return answer + "]}}";
}

// A race as the service sends it, with `keystrokes` operations.
std::string raceOf(int number, int keystrokes) {
    nlohmann::ordered_json operations = nlohmann::ordered_json::array();
    std::string content;
    for (int i = 0; i < keystrokes; ++i) {
        const std::string character(1, static_cast<char>(i % 5 == 4 ? ' ' : 'a' + i % 26));
        content += character;
        operations.push_back({{"character", character},
                              {"index", i},
                              {"type", 0},
                              {"timestamp", 1'800'000LL * i},
                              {"isError", false}});
    }
    char id[40];
    std::snprintf(id, sizeof id, "0f3c2a1b-4d5e-6f70-8192-%012x", number);
    return nlohmann::ordered_json{{"id", id},
                                  {"languageCode", "en"},
                                  {"typingTextContent", content},
                                  {"typingTextTitle", "A practice text"},
                                  {"charactersCount", keystrokes},
                                  {"operations", operations},
                                  {"syncDate", "2024-03-05T14:07:09Z"}}
        .dump();
}

template <class Call> void measure(benchmark::State& state, const std::string& answer, Call call) {
    APIClient client(APIEnvironment::production("https://service.example"),
                     std::make_shared<AnswerTransport>(answer), [] { return std::string("en-US"); });
    for (auto _ : state) {
        const double before = statusBytes("VmRSS");
        resetPeak();
        bool refused = false;
        try {
            call(client);
        } catch (const APIError&) {
            refused = true;
        }
        state.counters["peak_above_MiB"] = (statusBytes("VmHWM") - before) / mebibyte;
        state.counters["left_MiB"] = (statusBytes("VmRSS") - before) / mebibyte;
        state.counters["answer_MiB"] = static_cast<double>(answer.size()) / mebibyte;
        state.counters["refused"] = refused ? 1 : 0;
    }
}

// Each page is dropped before its pull ends, which gives the memory back as `PagedPull` does.
void textPull(benchmark::State& state, const std::string& answer) {
    measure(state, answer, [](const APIClient& client) {
        const AnswerMemory pull;
        benchmark::DoNotOptimize(client.send(APIClient::Method::get, "api/v2/typingtexts/sync", {},
                                             std::nullopt, "t", SyncPage<ServerText>::decode, {}));
    });
}

void racePull(benchmark::State& state, const std::string& answer) {
    measure(state, answer, [](const APIClient& client) {
        const AnswerMemory pull;
        benchmark::DoNotOptimize(
            decodedAnswer(client.perform(APIClient::Method::get, "api/v2/usersprofile/typing/sync", {},
                                         std::nullopt, std::nullopt, "t", {}),
                          readPulledRacePage));
    });
}

// Values left for the list: the envelope, "data" and the list are three.
std::size_t elementsWithin(std::size_t valuesEach) {
    return (mostAnswerValues - 3) / valuesEach;
}

// Ten million empty objects: refused before anything is built.
void BM_TenMillionEmptyObjects(benchmark::State& state) {
    textPull(state, pageOf("paginationItems", 10'000'000, "{}"));
}

// The most empty objects an answer may hold, each built and then refused as a text.
void BM_MostEmptyObjects(benchmark::State& state) {
    textPull(state, pageOf("paginationItems", elementsWithin(1), "{}"));
}

// The most members an answer may hold, two values each.
void BM_MostMembers(benchmark::State& state) {
    textPull(state, pageOf("paginationItems", elementsWithin(2), R"({"a":0})"));
}

// The most numbers an answer may hold, the cheapest value in bytes.
void BM_MostNumbers(benchmark::State& state) {
    textPull(state, pageOf("paginationItems", elementsWithin(1), "0"));
}

// Thirty MiB of text in a few values.
void BM_LongTexts(benchmark::State& state) {
    textPull(state, pageOf("paginationItems", 30, '"' + std::string(1 << 20U, 'x') + '"'));
}

// A page of 100 races of 1,000 keystrokes each, read by the race pull's streaming reader.
void BM_RacePage(benchmark::State& state) {
    std::string races;
    for (int race = 0; race < 100; ++race) {
        if (race > 0) {
            races += ',';
        }
        races += raceOf(race, 1000);
    }
    racePull(state, R"({"data":{"paginationItems":[)" + races + "]}}");
}

// Ten million empty objects where the races belong.
void BM_RacePageOfEmptyObjects(benchmark::State& state) {
    racePull(state, pageOf("paginationItems", 10'000'000, "{}"));
}

} // namespace

BENCHMARK(BM_TenMillionEmptyObjects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostEmptyObjects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostMembers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostNumbers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongTexts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RacePage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RacePageOfEmptyObjects)->Iterations(1)->Unit(benchmark::kMillisecond);
