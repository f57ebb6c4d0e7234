/*
 * Times the app's database reads and writes against a history of 100,000 generated races.
 * Whichever benchmark runs first fills or opens the shared database through fixture(); the home
 * and sync benchmarks call it too, then work on copies of that file, because they add albums,
 * races and queue entries. SaveRace does write to the shared database and deletes its rows after
 * its loop, so the reads that follow meet the same history. The database clock stands still at
 * benchNow, which keeps the age of the races equal from run to run. Test data is made before the
 * timed loop or while the timer is paused.
 */
#include "app/home/model/HomeLocalLoad.h"
#include "app/progress/model/RaceHistoryExport.h"
#include "app/progress/model/ReloadSnapshot.h"
#include "data/AppDatabase.h"
#include "data/queries/Streak.h"
#include "data/records/SyncQueueItem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

using namespace keystrel;

namespace {

using std::chrono::days;
using std::chrono::milliseconds;

constexpr int64_t raceCount = 100'000;
// Each generated race carries an operation for every character, so the history is imported in ten
// pages of this size instead of being held in memory as a whole.
constexpr int64_t racesPerPage = 10'000;
// Noon UTC on 15 January 2026. The databases get it as their current time, and the dates of the
// generated texts, albums and races are counted back from it.
const Date benchNow = Date{std::chrono::sys_days{std::chrono::year{2026} / 1 / 15}} + std::chrono::hours{12};

struct Language {
    const char* code;
    // The shares must add up to 20: fixture() walks this table with a number from 0 to 19 and has
    // no other bound that stops it at the end.
    int share; // of every 20 races
};
constexpr Language languages[] = {{"en", 10}, {"de", 4}, {"fr", 3}, {"es", 3}};

const char* const words[] = {"the",   "quick",   "brown", "fox",    "jumps",  "over",  "lazy",
                             "dog",   "while",   "every", "typist", "learns", "to",    "keep",
                             "their", "fingers", "on",    "home",   "row",    "keys",  "because",
                             "speed", "comes",   "from",  "rhythm", "not",    "haste", "practice"};

// The environment variable lets a filled database live at a chosen place; without it the file goes
// to the temporary directory, where a cleanup by the system means building it again.
std::filesystem::path databaseFile() {
    if (const char* path = std::getenv("KEYSTREL_BENCH_DATABASE")) {
        return path;
    }
    return std::filesystem::temp_directory_path() / "keystrel-queries-bench" / "races.sqlite";
}

// Joins 10 to 100 random words with single spaces and closes them with a full stop, which typeText
// needs to finish the last word. The date 800 days back lies before the earliest generated race,
// at 730 days. The id is random and not drawn from the seeded generator, so it differs between
// runs even where the content is the same.
TypingText makeText(std::mt19937& random, const std::string& languageCode, int index) {
    const auto length = std::uniform_int_distribution<int>(10, 100)(random);
    std::string content;
    for (int i = 0; i < length; ++i) {
        content += (i == 0 ? "" : " ") + std::string(words[random() % std::size(words)]);
    }
    content += ".";
    return TypingText(Uuid::random(), languageCode + " text " + std::to_string(index), "Bench", content,
                      languageCode, {}, {}, 120, false, false, std::nullopt, 0, false, benchNow - days{800},
                      false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, false);
}

// A run as a user types it: one write per character at about 200 ms, a mistake now and then that is
// removed and typed again, and one speed per word.
SessionResult typeText(std::mt19937& random, const TypingText& text) {
    SessionResult result;
    result.isFullyCompleted = true;
    std::normal_distribution<float> pace(190, 40);
    std::bernoulli_distribution slip(0.04);
    // Time since the start of the run, in ticks; it only grows, so the operations come out in the
    // order of their times.
    int64_t timestamp = 0;
    // The position in the text, which advances only on a correct character. A slip at position 3
    // therefore gives three operations with index 3: the wrong write, its removal and the right
    // write.
    int64_t index = 0;
    std::string word;
    int64_t wordStart = 0;
    int64_t sequence = 0;
    for (const char c : text.text) {
        if (slip(random)) {
            // The normal distribution can yield tiny or even negative delays, so 40 ms is the
            // floor that keeps time moving forward.
            timestamp += static_cast<int64_t>(std::max(40.0F, pace(random))) * TimeSpan::ticksPerMillisecond;
            result.operations.push_back({"x", index, TypingOperationType::write, timestamp, true, index});
            // The error keeps the part of the word typed so far and the character that was
            // expected, not the "x" that was written.
            result.errors.push_back({word, std::string(1, c), index, TimeSpan{timestamp}});
            timestamp += 300 * TimeSpan::ticksPerMillisecond;
            result.operations.push_back({"", index, TypingOperationType::remove, timestamp, false, index});
        }
        timestamp += static_cast<int64_t>(std::max(40.0F, pace(random))) * TimeSpan::ticksPerMillisecond;
        result.operations.push_back(
            {std::string(1, c), index, TypingOperationType::write, timestamp, false, index});
        ++index;
        // A space or a full stop ends a word, and its own delay belongs to that word, since the
        // next one starts at the separator's time.
        if (c == ' ' || c == '.') {
            const double minutes = static_cast<double>(timestamp - wordStart) / TimeSpan::ticksPerMinute;
            // One word over its minutes. For "home" and its space typed in 1,000 ms, minutes is
            // 1/60, so the speed is 60 words a minute; with the separator counted as a character,
            // the next line makes that 60 * 5 = 300 characters a minute.
            const auto wpm = static_cast<float>(minutes > 0 ? 1.0 / minutes : 0);
            result.wordsSpeed.push_back({word, wpm, wpm * static_cast<float>(word.size() + 1), sequence++});
            word.clear();
            wordStart = timestamp;
        } else {
            word += c;
        }
    }
    result.totalTime = TimeSpan{timestamp};
    const double minutes = result.totalTime.totalMinutes();
    result.cpm = static_cast<float>(static_cast<double>(text.charactersCount) / minutes);
    // Over the whole run a word counts as five characters, unlike the speeds above, which take
    // each word at its real length.
    result.wpm = result.cpm / 5;
    // Each slip costs one character's share: 16 errors in 400 characters give 96, about what the
    // slip rate of 0.04 leads to.
    result.accuracy =
        100.0F - 100.0F * static_cast<float>(result.errors.size()) / static_cast<float>(text.charactersCount);
    return result;
}

// Turns a simulated run into a finished race that ends at `finishedAt`. The start is worked back
// from the typing time, so the dates and the duration agree, and the speeds, operations and
// mistakes all come from the same run.
TypingRace storedRace(std::mt19937& random, const TypingText& text, Date finishedAt, bool isRanked) {
    const SessionResult result = typeText(random, text);
    TypingRace race;
    race.id = Uuid::random();
    race.typingTextId = text.id;
    race.languageCode = text.languageCode;
    race.isOffline = !isRanked;
    race.status = RaceStatus::finished;
    race.textTitle = text.title;
    race.textContent = text.text;
    race.textCharactersCount = text.charactersCount;
    race.textTotalWords = text.totalWords;
    race.createdAt = finishedAt - milliseconds{result.totalTime.ticks / TimeSpan::ticksPerMillisecond};
    race.startedAt = race.createdAt;
    race.finishedAt = finishedAt;
    race.wpm = result.wpm;
    race.cpm = result.cpm;
    race.accuracy = result.accuracy;
    race.totalTimeTicks = result.totalTime.ticks;
    // The run is a single round, so the list of rounds holds just the total time.
    race.roundTiming = RoundTiming{result.totalTime, {result.totalTime}};
    race.wordsSpeed = result.wordsSpeed;
    race.operations = result.operations;
    race.mistakes = result.errors;
    race.position = 1;
    return race;
}

struct Fixture {
    std::shared_ptr<AppDatabase> database;
    std::vector<TypingText> englishTexts;
    // Serves the benchmarks that make runs after the build, apart from the generator that fills
    // the database, so their input does not depend on whether the history had to be built first.
    std::mt19937 random{42};
};

// Built once and kept between runs: 100,000 finished races over four languages and two years, stored
// through the pull import so that every derived figure is in place.
Fixture& fixture() {
    static Fixture built = [] {
        Fixture f;
        const std::filesystem::path file = databaseFile();
        std::filesystem::create_directories(file.parent_path());
        // The fixed clock replaces the real one, so queries that look back from the current time
        // cover the same races whenever the benchmark is run.
        f.database = std::make_shared<AppDatabase>(DatabaseWriter::openFile(file), [] { return benchNow; });
        std::mt19937 random(7);
        std::vector<std::vector<TypingText>> texts;
        for (const Language& language : languages) {
            texts.emplace_back();
            for (int i = 0; i < 60; ++i) {
                texts.back().push_back(makeText(random, language.code, i));
            }
            f.database->insertMissingTexts(texts.back());
        }
        const auto stored = f.database->read(
            [](Connection& db) { return db.row("SELECT COUNT(*) AS n FROM typingRace")->get<int64_t>("n"); });
        // A file that already has enough races is used as it is, so a change to the generators
        // shows only after the file is removed. A partly filled one continues from its count,
        // because the loop index also decides the language and the date of a race.
        if (stored < raceCount) {
            std::cerr << "Building the benchmark database at " << file << " (once)...\n";
            const auto span = std::chrono::duration_cast<milliseconds>(days{730});
            std::vector<TypingRace> page;
            for (int64_t i = stored; i < raceCount; ++i) {
                // Deals each block of 20 races out by the shares. For i = 15, pick drops by 10 to
                // 5 and by 4 to 1, which is below the share of 3 at index 2, so the race is
                // French. English gets 10 of 20, or 50,000 races in all.
                int pick = static_cast<int>(i % 20);
                size_t language = 0;
                while (pick >= languages[language].share) {
                    pick -= languages[language].share;
                    ++language;
                }
                const TypingText& text = texts[language][random() % texts[language].size()];
                // Spreads the races evenly over the 730 days, oldest first: i = 0 falls 730 days
                // back and i = 50,000 falls 365 days back. The last one ends about ten and a half
                // minutes before benchNow, so no race of the history reaches the date from which
                // SaveRace deletes.
                const Date finishedAt = benchNow - span + milliseconds{span.count() * i / raceCount};
                page.push_back(storedRace(random, text, finishedAt, random() % 10 == 0));
                // The second condition sends the last page even when it is not full, as can happen
                // after a build is resumed.
                if (static_cast<int64_t>(page.size()) == racesPerPage || i + 1 == raceCount) {
                    f.database->importPulledRaces(std::move(page));
                    // A moved-from vector is valid but its content is unspecified, so it is
                    // emptied before it is filled again.
                    page.clear();
                }
            }
        }
        // Read back from the table rather than taken from `texts`, so that these objects carry the
        // ids stored in the database.
        f.englishTexts = f.database->read([](Connection& db) {
            return fetchRecords<TypingText>(db, "SELECT * FROM typingText WHERE languageCode = 'en'");
        });
        return f;
    }();
    return built;
}

// Measures saving a finished run into the full history. The 64 runs are typed ahead, so their
// generation is not timed, and the loop cycles through them when it needs more.
void SaveRace(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<RaceRecording> recordings;
    for (int i = 0; i < 64; ++i) {
        const TypingText& text = f.englishTexts[f.random() % f.englishTexts.size()];
        SessionResult result = typeText(f.random, text);
        const RoundTiming timing{result.totalTime, {result.totalTime}};
        recordings.push_back(
            {text, std::move(result), timing, benchNow, benchNow, false, std::nullopt, std::nullopt});
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->saveRace(recordings[next++ % recordings.size()]));
    }
    // The history reads below keep measuring the same 100,000 races.
    f.database->write([&](Connection& db, Date) {
        // Both deletes rely on benchNow as the dividing line: the saved runs carry exactly that
        // date, while the races of the history end before it. They come after the loop and so stay
        // out of the timing.
        db.run("DELETE FROM typingRace WHERE userId = ? AND status = ? AND finishedAt >= ?",
               f.database->userID(), RaceStatus::finished, benchNow);
        db.run("DELETE FROM syncQueue WHERE createdAt >= ?", benchNow);
    });
}

void RaceHistoryPage(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
        // ProgressRaceHistoryForExport makes the same call with the export's limit in place of
        // 200.
        benchmark::DoNotOptimize(f.database->raceHistory("en", std::nullopt, 200));
    }
}

void HomeStatistics(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->homeStats("en"));
    }
}

void PracticeCalendarYear(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->practiceCalendar());
    }
}

void SpeedHistoryOfRange(benchmark::State& state) {
    Fixture& f = fixture();
    // The benchmark's argument is an index into allSpeedRanges, so the DenseRange at the
    // registration must stay within that array; the label shows the range's name in the report.
    const SpeedRange range = allSpeedRanges[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(rawValue(range)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->speedHistory("en", range));
    }
}

void RecentKeystrokes(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->recentKeystrokes("en", 15));
    }
}

} // namespace

// The five repetitions each call the function anew, with its preparation, and the report shows
// their mean, median and spread instead of the single results.
BENCHMARK(SaveRace)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(RaceHistoryPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(HomeStatistics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(PracticeCalendarYear)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SpeedHistoryOfRange)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(RecentKeystrokes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The home page's local load: its four reads and the speed chart, per chart range, on a copy of the
// fixture database that also keeps a dozen albums of the user. The copy is the benchmark's own, so the
// shared database never holds the albums, and it is removed when the program ends.
namespace {

// Owns the copy's file as well as the connection to it. Copying is forbidden, since the destructor
// of a second owner would remove the file while the first still uses it.
struct HomeFixture {
    std::filesystem::path file;
    std::shared_ptr<AppDatabase> database;

    HomeFixture() = default;
    HomeFixture(const HomeFixture&) = delete;
    HomeFixture& operator=(const HomeFixture&) = delete;
    ~HomeFixture() {
        // The database lets go of the file before the file is removed; left to the member's own
        // destruction, that would happen only after this body.
        database.reset();
        removeCopy();
    }

    // Also what an interrupted run left: a stale write-ahead log would spoil the next copy.
    void removeCopy() const {
        // The path is still empty until homeFixture() sets it, and the suffixes alone would then
        // name files in the working directory.
        if (file.empty()) {
            return;
        }
        for (const char* suffix : {"", "-wal", "-shm"}) {
            // The overload with an error code does not throw on a failed removal, which matters
            // because the destructor calls this.
            std::error_code ignored;
            std::filesystem::remove(file.string() + suffix, ignored);
        }
    }
};

constexpr int keptAlbumCount = 12;
constexpr int albumTextCount = 10;

Album benchAlbum(int index) {
    Album album;
    album.id = Uuid::random();
    album.title = "Album " + std::to_string(index);
    album.ownerName = "Bench";
    album.category = "Practice";
    album.languageCode = "en";
    // Album 0 was downloaded 60 days back and album 11 was 49 days back, before their attempts,
    // which keepAlbums dates 30 to 19 days back.
    album.downloadedAt = benchNow - days{60 - index};
    album.modifiedAt = album.downloadedAt;
    return album;
}

// A race with only its key figures, without operations or mistakes. Its text id is random and
// matches no stored text; the link to the album comes from the step id passed to saveAlbumAttempt.
TypingRace albumRace(const AppDatabase& database, Date at) {
    TypingRace race;
    race.id = Uuid::random();
    race.typingTextId = Uuid::random();
    race.userId = database.userID();
    race.languageCode = "en";
    race.createdAt = at;
    race.startedAt = at;
    race.wpm = 45;
    race.cpm = 225;
    race.accuracy = 97;
    return race;
}

// Albums attempted up to different steps, one of them to its end, and some never attempted.
void keepAlbums(const AppDatabase& database) {
    std::mt19937 random(11);
    for (int i = 0; i < keptAlbumCount; ++i) {
        const Album album = benchAlbum(i);
        std::vector<TypingText> texts;
        for (int t = 0; t < albumTextCount; ++t) {
            // Numbers from 1000 upwards keep the titles apart from the fixture's 0 to 59: text 4
            // of album 3 becomes 1034.
            texts.push_back(makeText(random, "en", 1000 + i * albumTextCount + t));
        }
        database.keepAlbum(album, texts);
        // The steps exist only once the album is kept, so they are read after keepAlbum. The run
        // is used without a test, which assumes that keepAlbum has left a current one.
        const auto steps = database.read([&](Connection& db) {
            const auto run = AppDatabase::currentAlbumRun(db, album.id, database.userID());
            return AppDatabase::runSteps(db, run->id);
        });
        // Album 0 gets all 10 steps and the others 2, 4, 6 or 0 in turn, so albums 4 and 8 stay
        // without an attempt.
        const int attempted = i == 0 ? albumTextCount : (i % 4) * 2;
        for (int s = 0; s < attempted; ++s) {
            (void)database.saveAlbumAttempt(steps[static_cast<size_t>(s)].id,
                                            albumRace(database, benchNow - days{30 - i}));
        }
    }
}

// The fixture cannot be copied, so it is created empty and filled in place by the initialiser of a
// second static, which runs once. The order matters: the shared database must be complete before
// it is copied, and leftovers must be gone before the new copy is written and opened.
HomeFixture& homeFixture() {
    static HomeFixture built;
    static const bool ready = [] {
        fixture();
        built.file = std::filesystem::temp_directory_path() / "keystrel-home-bench.sqlite";
        built.removeCopy();
        AppDatabase::importLegacy(databaseFile(), built.file);
        built.database =
            std::make_shared<AppDatabase>(DatabaseWriter::openFile(built.file), [] { return benchNow; });
        keepAlbums(*built.database);
        return true;
    }();
    (void)ready;
    return built;
}

void HomeLocalLoad(benchmark::State& state) {
    HomeFixture& f = homeFixture();
    const SpeedRange range = allSpeedRanges[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(rawValue(range)));
    const HomeLocale locale{"en_US", "UTC", {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadHomeFigures(*f.database, "en", range, locale));
    }
}

} // namespace

BENCHMARK(HomeLocalLoad)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The progress page: its statistics reads, the whole snapshot of the page's first fill and the export.
namespace {

// Initialised after benchNow, because both stand in the same source file and in this order.
const Date progressWeek = WeeklyPractice::weekStartOf(benchNow);

// Days here begin at midnight in Berlin, so they do not line up with UTC days: benchNow is 13:00
// there, and its day began at 23:00 UTC on 14 January.
const UserCalendar& progressCalendar() {
    static const UserCalendar calendar("en_US", "Europe/Berlin");
    return calendar;
}

void ProgressDailyRunCounts(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // The window runs from 30 days before the start of the current week to that week's last
        // day. It is counted with Streak::calendar, not with the Berlin calendar used below.
        benchmark::DoNotOptimize(f.database->dailyRunCounts("en", Streak::calendar.addDays(progressWeek, -30),
                                                            Streak::calendar.addDays(progressWeek, 6)));
    }
}

void ProgressHasRunsBefore(benchmark::State& state) {
    Fixture& f = fixture();
    const bool practiceOnly = state.range(0) != 0;
    state.SetLabel(practiceOnly ? "practice only" : "both modes");
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->hasRunsBefore("en", progressWeek, practiceOnly));
    }
}

void ProgressRunSummariesOfADay(benchmark::State& state) {
    Fixture& f = fixture();
    const Date day = progressCalendar().startOfDay(benchNow);
    const Date nextDay = progressCalendar().addDays(day, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->runSummaries("en", day, nextDay));
    }
}

// Without bounds on either side the read covers the whole English history, about 50,000 races, in
// contrast to the single day above.
void ProgressRunSummariesOfAllRuns(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->runSummaries("en", std::nullopt, std::nullopt));
    }
}

void ProgressRaceHistoryForExport(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.database->raceHistory("en", std::nullopt, exportLimit));
    }
}

// Times the complete export, where the benchmark above times only a history read with the same
// limit.
void ProgressExport(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            exportRaceHistory(*f.database, "en", RaceHistoryFilter::all, benchNow, progressCalendar()));
    }
}

void ProgressSnapshot(benchmark::State& state) {
    Fixture& f = fixture();
    // The layout is read and decoded once before the loop, so the figure holds the snapshot alone.
    // The file keyboard-en.json has to be in the resources directory, as the result of locate is
    // used without a test.
    const DirectoryBundle resources(KEYSTREL_RESOURCES_DIR "/keyboard");
    const KeyboardLayout layout =
        KeyboardLayout::decode(resources.read(*resources.locate("keyboard-en", "json")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeSnapshot(*f.database, "en", layout, benchNow, progressCalendar()));
    }
}

} // namespace

BENCHMARK(ProgressDailyRunCounts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ProgressHasRunsBefore)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(ProgressRunSummariesOfADay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ProgressRunSummariesOfAllRuns)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(ProgressRaceHistoryForExport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(ProgressExport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ProgressSnapshot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The sync's database work on a copy of the fixture database, its own and removed when the program ends:
// one pulled page of 100 races imported (while it runs, a run being saved waits), and one push batch read
// and settled.
namespace {

struct SyncFixture {
    std::filesystem::path file;
    std::shared_ptr<AppDatabase> database;
    std::vector<TypingText> texts;
    // Ids of the 10,000 races that finished last, which SyncPushBatch puts into the queue again
    // and again.
    std::vector<Uuid> storedRaces;
    std::mt19937 random{5};

    SyncFixture() = default;
    SyncFixture(const SyncFixture&) = delete;
    SyncFixture& operator=(const SyncFixture&) = delete;
    ~SyncFixture() {
        // Closes the connection before its files go, as in HomeFixture.
        database.reset();
        removeCopy();
    }

    void removeCopy() const {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::remove(file.string() + suffix, ignored);
        }
    }
};

// Follows the same steps as homeFixture() on a file of its own, so the races imported and queued
// here reach neither the shared database nor the home benchmark's copy.
SyncFixture& syncFixture() {
    static SyncFixture built;
    static const bool ready = [] {
        fixture();
        built.file = std::filesystem::temp_directory_path() / "keystrel-sync-bench.sqlite";
        built.removeCopy();
        AppDatabase::importLegacy(databaseFile(), built.file);
        built.database =
            std::make_shared<AppDatabase>(DatabaseWriter::openFile(built.file), [] { return benchNow; });
        built.texts = fixture().englishTexts;
        built.storedRaces = built.database->read([](Connection& db) {
            std::vector<Uuid> ids;
            for (const Row& row : db.rows("SELECT id FROM typingRace ORDER BY finishedAt DESC LIMIT 10000")) {
                ids.push_back(row.get<Uuid>("id"));
            }
            return ids;
        });
        return true;
    }();
    (void)ready;
    return built;
}

// Each iteration makes 100 races with new ids while the timer is paused, so the import always adds
// races and never meets one from an earlier page. The copy grows by 100 races an iteration.
void SyncImportPulledPage(benchmark::State& state) {
    SyncFixture& f = syncFixture();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TypingRace> page;
        for (int i = 0; i < 100; ++i) {
            const TypingText& text = f.texts[f.random() % f.texts.size()];
            TypingRace race = storedRace(f.random, text, benchNow - days{1}, f.random() % 10 == 0);
            // Marked as synced, as races that come from the server would be, unlike those made for
            // the fixture.
            race.isSynced = true;
            race.syncDate = benchNow;
            page.push_back(std::move(race));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.database->importPulledRaces(std::move(page)));
    }
}

void SyncPushBatch(benchmark::State& state) {
    SyncFixture& f = syncFixture();
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Queues 99 races in one write while the timer is paused, because the timed part below
        // settles the batch and leaves nothing of it for the next iteration. The index wraps
        // around after 10,000 ids, so a long run queues the same races again.
        f.database->write([&](Connection& db, Date now) {
            for (int i = 0; i < 99; ++i) {
                const Uuid& id = f.storedRaces[next++ % f.storedRaces.size()];
                static_cast<void>(enqueueSyncItem(db, f.database->userID(), now, id, "TypingRace",
                                                  SyncItemType::race, SyncItemAction::create));
            }
        });
        state.ResumeTiming();
        // The timed part is a full round trip on the database side: read the batch, collect its
        // ids, and report every race in it as accepted.
        const std::vector<TypingRace> batch = f.database->racesToPush(99);
        std::vector<Uuid> accepted;
        accepted.reserve(batch.size());
        for (const TypingRace& race : batch) {
            accepted.push_back(race.id);
        }
        f.database->markRacesPushed(accepted, {});
    }
}

} // namespace

BENCHMARK(SyncImportPulledPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SyncPushBatch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
