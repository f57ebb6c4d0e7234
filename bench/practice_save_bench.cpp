// From a run's last key to its race committed in the database file, on a 5,000-character text, while the
// run's heatmap analysis and a reload of the whole practice history run beside it: the practice model with
// its real clock, background work and save lane over a database of its own with 2,000 earlier runs. Each
// iteration types the text through the model (not timed), starts the reload, and times the last key until
// another connection sees the race. The counters give the median, the 99th percentile and the slowest. The
// second argument limits the shared worker pool to that many threads (0: as many as the computer has), as on
// a small or busy computer, where the analysis and the reload take all of it.
#include "app/practice/session/PracticeModel.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using namespace keystrel;

namespace {

using Clock = std::chrono::steady_clock;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "practice_save_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::string wordsOfLength(size_t length) {
    static const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"};
    std::string text;
    for (size_t word = 0; text.size() < length; ++word) {
        text += text.empty() ? "" : " ";
        text += words[word % std::size(words)];
    }
    text.resize(length);
    if (text.back() == ' ') {
        text.back() = 'x';
    }
    return text;
}

TypingText benchText(const std::string& title, const std::string& content) {
    return TypingText(Uuid::random(), title, "Bench", content, "en", {}, {}, 36'000, false, false,
                      std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, false);
}

// Earlier practice runs of a short text, as a pull would store them.
std::vector<TypingRace> earlierRuns(const TypingText& text, int count) {
    std::vector<TypingRace> races;
    for (int i = 0; i < count; ++i) {
        TypingRace race;
        race.id = Uuid::random();
        race.typingTextId = text.id;
        race.languageCode = "en";
        race.status = RaceStatus::finished;
        race.textTitle = text.title;
        race.textContent = text.text;
        race.textCharactersCount = text.charactersCount;
        race.textTotalWords = text.totalWords;
        race.finishedAt = systemNow() - std::chrono::minutes(count - i);
        race.createdAt = *race.finishedAt - std::chrono::seconds(30);
        race.startedAt = race.createdAt;
        race.wpm = 40;
        race.cpm = 200;
        race.accuracy = 98;
        race.totalTimeTicks = 30 * TimeSpan::ticksPerSecond;
        race.roundTiming = RoundTiming{TimeSpan{*race.totalTimeTicks}, {TimeSpan{*race.totalTimeTicks}}};
        std::vector<TypingOperation> operations;
        for (size_t unit = 0; unit < text.text.size(); ++unit) {
            operations.push_back({text.text.substr(unit, 1), static_cast<int64_t>(unit),
                                  TypingOperationType::write, static_cast<int64_t>(unit) * 2'000'000, false,
                                  static_cast<int64_t>(unit)});
        }
        race.operations = std::move(operations);
        race.position = 1;
        races.push_back(std::move(race));
    }
    return races;
}

int64_t storedRaces(sqlite3* reader) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(reader, "SELECT COUNT(*) FROM typingRace", -1, &statement, nullptr);
    const int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void BM_LastKeyToRaceCommitted(benchmark::State& state) {
    (void)application();
    const int defaultThreads = QThreadPool::globalInstance()->maxThreadCount();
    if (state.range(1) > 0) {
        QThreadPool::globalInstance()->setMaxThreadCount(static_cast<int>(state.range(1)));
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("keystrel-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "races.sqlite";
    auto database = std::make_shared<AppDatabase>(DatabaseWriter::openFile(file), systemNow);
    const TypingText shortText = benchText("Earlier", wordsOfLength(300));
    const TypingText longText = benchText("Long", wordsOfLength(static_cast<size_t>(state.range(0))));
    database->insertMissingTexts({shortText, longText});
    database->importPulledRaces(earlierRuns(shortText, 2'000));

    PracticeServices services;
    services.database = database;
    services.content.languages = {{"en", "English"}};
    services.defaults = std::make_shared<InMemoryPreferences>();
    services.defaults->setValue("practice.language", std::string("en"));
    services.telemetry = std::make_shared<Telemetry>(Telemetry::Options{});
    services.preferredLanguages = {"en"};
    services.interfaceLocale = "en_US";
    auto model = std::make_unique<PracticeModel>(std::move(services));

    sqlite3* reader = nullptr;
    sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    const QString units = QString::fromStdString(longText.text);
    std::vector<double> latencies;
    for (auto _ : state) {
        model->beginText(longText);
        QCoreApplication::processEvents();
        QString box;
        for (qsizetype unit = 0; unit + 1 < units.size(); ++unit) {
            box = model->handleInput(box + units[unit]);
        }
        const int64_t before = storedRaces(reader);
        QThreadPool::globalInstance()->start([database] {
            benchmark::DoNotOptimize(database->raceHistory("en", std::nullopt, 5'000));
            benchmark::DoNotOptimize(database->runSummaries("en", std::nullopt, std::nullopt));
        });
        const auto start = Clock::now();
        model->handleInput(box + units.back());
        while (storedRaces(reader) == before) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
        // The analysis, the reload and the save's reads end before the next run begins.
        QThreadPool::globalInstance()->waitForDone();
        while (!model->hasOutcome() || model->isAnalyzingHeatmap()) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["median_ms"] = percentile(latencies, 0.5);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    sqlite3_close(reader);
    model.reset();
    database.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    QThreadPool::globalInstance()->setMaxThreadCount(defaultThreads);
}
BENCHMARK(BM_LastKeyToRaceCommitted)
    ->Args({5'000, 0})
    ->Args({5'000, 1})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
