#include "app/practice/session/PracticeModel.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

using namespace keystrel;

namespace {

// The benchmarks measure the model alone: background work and timers never run.
class DroppedWork final : public WorkExecutor {
public:
    void execute(std::function<void()>) override {}
};

class StoppedTimers final : public TaskScheduling {
public:
    std::unique_ptr<ScheduledCall> schedule(std::chrono::milliseconds, std::function<void()>) override {
        return std::make_unique<ScheduledCall>();
    }
};

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "practice_model_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::unique_ptr<PracticeModel> makeModel(std::shared_ptr<AppDatabase> database, const TypingClock& clock) {
    (void)application();
    PracticeServices services;
    services.database = std::move(database);
    services.content.languages = {{"en", "English"}};
    services.defaults = std::make_shared<InMemoryPreferences>();
    services.defaults->setValue("practice.language", std::string("en"));
    services.clock = &clock;
    services.work = BackgroundWork(std::make_shared<DroppedWork>());
    services.saving = BackgroundWork(std::make_shared<DroppedWork>());
    services.scheduler = std::make_shared<StoppedTimers>();
    services.telemetry = std::make_shared<Telemetry>(Telemetry::Options{});
    services.preferredLanguages = {"en"};
    services.interfaceLocale = "en_US";
    return std::make_unique<PracticeModel>(std::move(services));
}

std::string wordsOfLength(size_t length) {
    static const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"};
    std::string text;
    for (size_t word = 0; text.size() < length; ++word) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[word % std::size(words)];
    }
    text.resize(length);
    if (text.back() == ' ') {
        text.back() = 'x';
    }
    return text;
}

// One correct keystroke through the model at a time, the clock 150 ms on between them; a finished text
// begins again outside the measured time.
void BM_HandleInput(benchmark::State& state) {
    const std::string text = wordsOfLength(static_cast<size_t>(state.range(0)));
    ManualTypingClock clock;
    auto model = makeModel(AppDatabase::inMemory(systemNow), clock);
    const TypingText typed(Uuid::random(), "Bench", "Bench", text, "en", {}, {}, 0, false, false,
                           std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    model->beginText(typed);
    const QString units = QString::fromStdString(text);
    qsizetype position = 0;
    QString box;
    for (auto _ : state) {
        if (position == units.size()) {
            model->beginText(typed);
            position = 0;
            box.clear();
        }
        box += units[position++];
        clock.advance(1'500'000);
        const auto start = std::chrono::steady_clock::now();
        box = model->handleInput(box);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_HandleInput)->Arg(100)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::filesystem::path queriesDatabase() {
    if (const char* path = std::getenv("KEYSTREL_BENCH_DATABASE")) {
        return path;
    }
    return std::filesystem::temp_directory_path() / "keystrel-queries-bench" / "races.sqlite";
}

// A copy of the query benchmark's database, since opening a database is a write; removed at exit.
class DatabaseCopy {
public:
    DatabaseCopy() {
        const auto source = queriesDatabase();
        if (!std::filesystem::exists(source)) {
            return;
        }
        folder_ = std::filesystem::temp_directory_path() /
                  ("keystrel-practice-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::cerr << "Copying " << source << " for the beginText benchmark...\n";
        for (const char* suffix : {"", "-wal"}) {
            const std::filesystem::path from = source.string() + suffix;
            if (std::filesystem::exists(from)) {
                std::filesystem::copy_file(from, folder_ / ("races.sqlite" + std::string(suffix)));
            }
        }
        database_ =
            std::make_shared<AppDatabase>(DatabaseWriter::openFile(folder_ / "races.sqlite"), systemNow);
    }
    ~DatabaseCopy() {
        database_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    [[nodiscard]] const std::shared_ptr<AppDatabase>& database() const { return database_; }

private:
    std::filesystem::path folder_;
    std::shared_ptr<AppDatabase> database_;
};

// The copied database, or none after telling the benchmark why it is skipped.
std::shared_ptr<AppDatabase> copiedDatabase(benchmark::State& state) {
    static DatabaseCopy copy;
    if (!copy.database()) {
        state.SkipWithError("No query benchmark database: run data_queries_bench first");
    }
    return copy.database();
}

Uuid mostRunText(const AppDatabase& database) {
    return database.read([](Connection& db) {
        return db
            .row("SELECT typingTextId AS id, COUNT(*) AS n FROM typingRace WHERE status = 3 "
                 "GROUP BY typingTextId ORDER BY n DESC LIMIT 1")
            ->get<Uuid>("id");
    });
}

// Beginning the text with the most runs, on the main thread. Its times, latest runs and fastest run are
// read on the worker and measured below.
void BM_BeginTextMostRunText(benchmark::State& state) {
    const auto database = copiedDatabase(state);
    if (!database) {
        return;
    }
    const auto mostRun = mostRunText(*database);
    const auto text = database->fetchText(mostRun);
    ManualTypingClock clock;
    auto model = makeModel(database, clock);
    for (auto _ : state) {
        model->beginText(text);
        benchmark::DoNotOptimize(model->history().size());
    }
    state.counters["runs"] = static_cast<double>(database->textTimings(mostRun).runs);
}
BENCHMARK(BM_BeginTextMostRunText)->Unit(benchmark::kMillisecond);

// What the worker reads for that text before its ghost and sector references appear.
void BM_TextTimesReadOnTheWorker(benchmark::State& state) {
    const auto database = copiedDatabase(state);
    if (!database) {
        return;
    }
    const auto mostRun = mostRunText(*database);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database->textTimings(mostRun));
        benchmark::DoNotOptimize(database->textRuns(mostRun, 20));
        const auto fastest = database->fastestRun(mostRun);
        benchmark::DoNotOptimize(GhostReplay(fastest->operations.value_or(std::vector<TypingOperation>{})));
    }
}
BENCHMARK(BM_TextTimesReadOnTheWorker)->Unit(benchmark::kMillisecond);

} // namespace
