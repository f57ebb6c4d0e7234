#include "api/races/PulledRacePage.h"
#include "core/TimeSpan.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

using namespace keystrel;

namespace {

// A pulled page as the service sends it: 100 races, each with 400 keystrokes, the speed of each of its
// 80 words, a few mistakes and its sector times.
std::string pulledPage() {
    nlohmann::ordered_json races = nlohmann::ordered_json::array();
    for (int race = 0; race < 100; ++race) {
        char id[40];
        std::snprintf(id, sizeof id, "0f3c2a1b-4d5e-6f70-8192-%012x", race);
        std::string content;
        nlohmann::ordered_json operations = nlohmann::ordered_json::array();
        nlohmann::ordered_json words = nlohmann::ordered_json::array();
        nlohmann::ordered_json mistakes = nlohmann::ordered_json::array();
        for (int i = 0; i < 400; ++i) {
            const std::string character(1, static_cast<char>(i % 5 == 4 ? ' ' : 'a' + i % 26));
            content += character;
            operations.push_back({{"character", character},
                                  {"index", i},
                                  {"type", i % 40 == 39 ? 1 : 0},
                                  {"timestamp", 1'800'000LL * i},
                                  {"isError", i % 40 == 38}});
        }
        for (int word = 0; word < 80; ++word) {
            words.push_back({{"word", content.substr(5 * word, 4)},
                             {"wpMs", 55.5 + word % 9},
                             {"cpMs", 277.5 + word % 9},
                             {"sequence", word}});
        }
        for (int mistake = 0; mistake < 10; ++mistake) {
            mistakes.push_back({{"word", "abcd"},
                                {"character", "b"},
                                {"index", 40 * mistake + 38},
                                {"timeSpan", TimeSpan::dotNetText(TimeSpan{68'400'000LL * mistake})}});
        }
        races.push_back({{"id", id},
                         {"languageCode", "en"},
                         {"isOffline", true},
                         {"typingTextContent", content},
                         {"typingTextTitle", "A practice text"},
                         {"charactersCount", 400},
                         {"wordsCount", 80},
                         {"typingTextId", "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d"},
                         {"wordsSpeed", words},
                         {"operations", operations},
                         {"mistakes", mistakes},
                         {"sessionSpeed",
                          {{"wpm", 57.5},
                           {"cpm", 287.5},
                           {"maxWpm", 63.5},
                           {"maxCpm", 317.5},
                           {"minWpm", 55.5},
                           {"minCpm", 277.5}}},
                         {"syncDate", "2024-08-01T10:15:30.1234567Z"},
                         {"createdAt", "2024-08-01T10:14:00Z"},
                         {"startingAt", "2024-08-01T10:14:01.250Z"},
                         {"finishedAt", "2024-08-01T10:15:13.500Z"},
                         {"roundTiming",
                          {{"totalTime", "00:01:12.2500000"},
                           {"sectorTimes", {"00:00:24.5000000", "00:00:23.7500000", "00:00:24"}}}},
                         {"accuracy", 97.5},
                         {"position", nullptr},
                         {"status", "Finished"}});
    }
    nlohmann::ordered_json envelope = {
        {"data", {{"paginationItems", races}, {"continuationToken", "next-page"}}}};
    return envelope.dump();
}

// From the answer's bytes to the page of races, as the race pull reads each page.
void readPulledPage(benchmark::State& state) {
    const std::string answer = pulledPage();
    for (auto _ : state) {
        auto page = readPulledRacePage(answer);
        if (page.items.size() != 100 || !page.skipped.empty() || page.items[0].operations.size() != 400) {
            state.SkipWithError("the page did not read whole");
        }
        benchmark::DoNotOptimize(page);
    }
    state.counters["bytes"] = static_cast<double>(answer.size());
}

} // namespace

BENCHMARK(readPulledPage)->Unit(benchmark::kMillisecond);
