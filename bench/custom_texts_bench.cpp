#include "app/texts/library/CustomTextEditorState.h"
#include "texts_app/CustomTextsWorld.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>

using namespace keystrel;

namespace {

const char* const words[] = {"the",   "quick", "brown",  "fox",    "jumps", "over",  "lazy",  "dog",
                             "while", "every", "typist", "learns", "to",    "keep",  "their", "fingers",
                             "on",    "home",  "row",    "keys",   "speed", "comes", "from",  "rhythm"};

// Prose of exactly `units` UTF-16 units.
QString prose(qsizetype units) {
    QString text;
    for (size_t index = 0; text.size() < units; ++index) {
        text +=
            QString::fromLatin1(words[index % std::size(words)]) + QLatin1Char(index % 11 == 10 ? '.' : ' ');
    }
    text.truncate(units);
    return text;
}

// Keeps every job it is given and runs none, so that the main thread's share of a keystroke is measured
// alone, with the worker's check still running.
class HeldForever final : public WorkExecutor {
public:
    void execute(std::function<void()> job) override { jobs_.push_back(std::move(job)); }

private:
    std::deque<std::function<void()>> jobs_;
};

void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "custom_texts_bench";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

// The editor open on a new draft, the user having 500 texts of their own in its language.
struct Editor {
    explicit Editor(std::shared_ptr<WorkExecutor> executor) : world(options(std::move(executor))) {
        for (int index = 0; index < 500; ++index) {
            world.addText("Own text " + std::to_string(index), "one two three four five six");
        }
        world.model->newDraft();
        state.setModel(world.model.get());
        state.componentComplete();
        state.setTitle(QStringLiteral("A new text"));
    }

    static testing::CustomTextsWorld::Options options(std::shared_ptr<WorkExecutor> executor) {
        testing::CustomTextsWorld::Options made;
        made.executor = std::move(executor);
        return made;
    }

    testing::CustomTextsWorld world;
    CustomTextEditorState state;
};

// One key typed at the end of a 5,000-unit content: the checks of the content, once.
void EditorContentKeystroke(benchmark::State& state) {
    ensureApplication();
    Editor editor(std::make_shared<ThreadPoolExecutor>());
    const QString base = prose(state.range(0) - 1);
    const QString keys[] = {base + QLatin1Char('a'), base + QLatin1Char('b')};
    size_t typed = 0;
    for (auto _ : state) {
        editor.state.setContent(keys[typed++ % 2]);
    }
    benchmark::DoNotOptimize(editor.state.wordCount());
}

// One key typed into the title: its checks and the lookup among the 500 own titles.
void EditorTitleKeystroke(benchmark::State& state) {
    ensureApplication();
    Editor editor(std::make_shared<ThreadPoolExecutor>());
    editor.state.setContent(prose(5000));
    const QString keys[] = {QStringLiteral("Morning pagesa"), QStringLiteral("Morning pagesb")};
    size_t typed = 0;
    for (auto _ : state) {
        editor.state.setTitle(keys[typed++ % 2]);
    }
    benchmark::DoNotOptimize(editor.state.titleIssueMessage());
}

// A key typed into a pasted 1,000,000-unit content while its check runs on the worker: what stays on the
// main thread.
void EditorKeystrokeAfterHugePaste(benchmark::State& state) {
    ensureApplication();
    Editor editor(std::make_shared<HeldForever>());
    const QString base = prose(state.range(0) - 1);
    editor.state.setContent(base);
    const QString keys[] = {base + QLatin1Char('a'), base + QLatin1Char('b')};
    size_t typed = 0;
    for (auto _ : state) {
        editor.state.setContent(keys[typed++ % 2]);
    }
}

// The paste itself: the main thread's share of replacing a short content by 1,000,000 units.
void EditorHugePaste(benchmark::State& state) {
    ensureApplication();
    Editor editor(std::make_shared<HeldForever>());
    const QString contents[] = {prose(state.range(0)), prose(state.range(0) - 1)};
    size_t pasted = 0;
    for (auto _ : state) {
        editor.state.setContent(contents[pasted++ % 2]);
    }
}

// The worker's check of the pasted content, which the main thread does not wait for.
void ContentChecksOnTheWorker(benchmark::State& state) {
    const std::string content = prose(state.range(0)).toStdString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkContent(content, "en", &TextPipeline::shared()));
    }
}

// 300 own texts with 100 finished runs each, in a database file, as the page loads them.
void CustomTextsOf300TextsWith30000Runs(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "keystrel-custom-texts-bench";
    std::filesystem::remove_all(folder);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    {
        const auto database = AppDatabase::open("texts");
        std::mt19937 random(7);
        const Date now = systemNow();
        for (int index = 0; index < 300; ++index) {
            std::string content;
            for (int word = 0; word < 60; ++word) {
                content += std::string(word == 0 ? "" : " ") + words[random() % std::size(words)];
            }
            const TypingText text =
                database->addCustomText({"Text " + std::to_string(index), content, "en", {}, {}, 120});
            database->write([&](Connection& db, Date) {
                for (int run = 0; run < 100; ++run) {
                    TypingRace race;
                    race.id = Uuid::random();
                    race.typingTextId = text.id;
                    race.userId = database->userID();
                    race.languageCode = "en";
                    race.textTitle = text.title;
                    race.textContent = text.text;
                    race.textCharactersCount = text.charactersCount;
                    race.textTotalWords = text.totalWords;
                    race.finishedAt = now - std::chrono::minutes(random() % 500'000);
                    race.createdAt = *race.finishedAt;
                    race.wpm = static_cast<float>(30 + random() % 60);
                    // One write a character, as a run stores its keystrokes.
                    race.operations.emplace();
                    int64_t ticks = 0;
                    for (int64_t unit = 0; unit < text.charactersCount; ++unit) {
                        ticks += 2'000'000;
                        race.operations->push_back({text.text.substr(static_cast<size_t>(unit), 1), unit,
                                                    TypingOperationType::write, ticks, false, unit});
                    }
                    insertRecord(db, race);
                }
            });
        }
    }
    const auto database = AppDatabase::open("texts");
    for (auto _ : state) {
        benchmark::DoNotOptimize(database->customTexts("en"));
    }
    state.counters["texts"] = static_cast<double>(database->customTexts("en").size());
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(EditorContentKeystroke)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(EditorTitleKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(EditorKeystrokeAfterHugePaste)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(EditorHugePaste)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(ContentChecksOnTheWorker)
    ->Arg(5000)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(CustomTextsOf300TextsWith30000Runs)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
