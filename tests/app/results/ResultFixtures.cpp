/*
 * Produces the result views' values from typing that is scripted key by key, with each key's pause
 * chosen so the figures come out the same on every run. The string arguments pick a script, and an
 * unrecognised one falls through to the richest or default case instead of failing. Speed,
 * accuracy, analysis and sector values are computed afresh on each call, while mistake counts,
 * speed words and racers are filled in directly. Ratings are the stateful part: they share one
 * sender, which holds their sends until the test answers. The default locale is also shared, by
 * the whole process.
 */
#include "ResultFixtures.h"

#include "ResultValues.h"
#include "SessionRating.h"
#include "results/ScriptedRun.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>

namespace keystrel {

namespace {

using testing::ScriptedRun;
constexpr int64_t ms = ScriptedRun::millisecond;

// Types `text` one character after the other, `pause` apart; the first `mistakes` letters are first
// mistyped and taken back.
ScriptedRun typed(const std::string& text, int mistakes, int64_t pause = 120 * ms) {
    ScriptedRun run(text);
    int made = 0;
    for (char letter : text) {
        // Spaces are passed over, so mistakes land on the first letters: with 2 mistakes "at it"
        // is typed as #, backspace, a, #, backspace, t, then the rest without error. A count above
        // the number of letters stops at one mistake for each letter.
        if (made < mistakes && letter != ' ') {
            run.type("#", pause).backspace(pause);
            ++made;
        }
        run.type(std::string(1, letter), pause);
    }
    return run;
}

// Four sectors of one word each, `closed` of them typed; the laps are the run's elapsed times at each
// sector's end.
ScriptedRun sectorRun(int closed, std::vector<TimeSpan>& laps) {
    ScriptedRun run("north east south west");
    const char* sectors[] = {"north ", "east ", "south ", "west"};
    const int64_t pauses[] = {130, 90, 160, 100};
    // The second bound keeps the index inside the two arrays, so closed = 7 types four sectors,
    // and zero or less types none.
    for (int i = 0; i < closed && i < 4; ++i) {
        run.type(sectors[i], pauses[i] * ms);
        // Laps are cumulative: the clock is read after each sector and is not reset, so the second
        // entry includes the first sector's time.
        laps.push_back(TimeSpan{run.now()});
    }
    return run;
}

} // namespace

ResultFixtures::ResultFixtures(QObject* parent) : QObject(parent) {}

ResultFixtures::~ResultFixtures() {
    // Done here while sender_ is still held. The ratings are children of this object, so they are
    // deleted later, in the QObject destructor.
    sender_->release();
}

QVariant ResultFixtures::speedSummary(const QString& kind) const {
    if (kind == QLatin1String("even")) {
        ScriptedRun run("tap tap tap");
        run.type("tap tap tap", 100 * ms);
        return QVariant::fromValue(speedSummaryValue(SpeedSummary(run.result(), false)));
    }
    if (kind == QLatin1String("drill")) {
        ScriptedRun run("quick quick quick");
        // The same word at three speeds, 90, 140 and 110 ms a key, so the repeats differ only in
        // pace.
        run.type("quick ", 90 * ms).type("quick ", 140 * ms).type("quick", 110 * ms);
        return QVariant::fromValue(speedSummaryValue(SpeedSummary(run.result(), true)));
    }
    if (kind == QLatin1String("empty")) {
        ScriptedRun run("nothing here");
        return QVariant::fromValue(speedSummaryValue(SpeedSummary(run.result(), false)));
    }
    ScriptedRun run("the quick brown fox jumps over the lazy dog");
    // Paired with words by index, so both arrays must stay the same length. "the" appears at 60
    // and at 70 ms a key, and "jumps" is the slowest at 200.
    const int64_t pauses[] = {60, 110, 150, 80, 200, 95, 70, 170, 120};
    const char* words[] = {"the ", "quick ", "brown ", "fox ", "jumps ", "over ", "the ", "lazy ", "dog"};
    for (size_t i = 0; i < std::size(words); ++i) {
        run.type(words[i], pauses[i] * ms);
    }
    return QVariant::fromValue(speedSummaryValue(SpeedSummary(run.result(), false)));
}

QVariant ResultFixtures::accuracySummary(int mistakes, bool pastWordEnd) const {
    // 50 characters in ten words, so each mistake costs two points of accuracy.
    const std::string text = "calm rivers bend past old mills near green hills ok";
    if (!pastWordEnd) {
        return QVariant::fromValue(accuracySummaryValue(AccuracySummary(typed(text, mistakes).result())));
    }
    ScriptedRun run(text);
    // The second m is typed where the space is due, then taken back before the space itself.
    run.type("calmm", 100 * ms).backspace(100 * ms).type(" ", 100 * ms);
    // Offset 5 skips "calm ", which the line above has already typed, so a change to the first
    // word must change this number too.
    run.type(text.substr(5), 100 * ms);
    return QVariant::fromValue(accuracySummaryValue(AccuracySummary(run.result())));
}

QVariant ResultFixtures::analysis(const QString& kind) const {
    if (kind == QLatin1String("nothing")) {
        ScriptedRun run("no words typed");
        return QVariant::fromValue(sessionAnalysisValue(run.analysis()));
    }
    if (kind == QLatin1String("oneOfThree") || kind == QLatin1String("twoOfThree")) {
        // A word with a letter mistyped and taken back is not clean.
        ScriptedRun run("one two six");
        run.type("x", 120 * ms).backspace(120 * ms).type("one ", 120 * ms);
        // The x before "one" has already spoiled the first word. This second x spoils "two", which
        // leaves only "six" clean; without it "two" and "six" are both clean.
        if (kind == QLatin1String("oneOfThree")) {
            run.type("x", 120 * ms).backspace(120 * ms);
        }
        run.type("two six", 120 * ms);
        return QVariant::fromValue(sessionAnalysisValue(run.analysis()));
    }
    if (kind == QLatin1String("spaceMissed")) {
        ScriptedRun run("at it is");
        // The extra t falls where the space after "at" is expected, so the miss counts against the
        // space and not against a letter.
        run.type("att", 120 * ms).backspace(120 * ms).type(" ", 120 * ms).type("it is", 120 * ms);
        return QVariant::fromValue(sessionAnalysisValue(run.analysis()));
    }
    if (kind == QLatin1String("longPause")) {
        ScriptedRun run("we type skill now");
        // The fourth argument is the long pause before the word's first key; the keys after it
        // return to 120 ms.
        run.type("we ", 120 * ms)
            .type("type ", 120 * ms)
            .type("skill ", 120 * ms, 2500 * ms)
            .type("now", 120 * ms);
        return QVariant::fromValue(sessionAnalysisValue(run.analysis()));
    }
    ScriptedRun run("practice makes typing skill feel early easy");
    run.type("practice ", 90 * ms).type("makes ", 100 * ms);
    // The z stands where the y of "typing" belongs, and one backspace clears it before the rest of
    // the word follows.
    run.type("tz", 150 * ms).backspace(200 * ms).type("yping ", 180 * ms);
    // "fele" swaps the last two letters of "feel", so both are wrong and it takes two backspaces
    // to return to "fe". The next line then types "el ".
    run.type("skill ", 110 * ms, 1800 * ms).type("fele", 140 * ms).backspace(150 * ms).backspace(150 * ms);
    run.type("el ", 120 * ms).type("early ", 260 * ms).type("easy", 95 * ms);
    return QVariant::fromValue(sessionAnalysisValue(run.analysis()));
}

QVariant ResultFixtures::sectorTimer(const QString& references, int closed) const {
    std::vector<TimeSpan> laps;
    sectorRun(closed, laps);
    // Each total equals the sum of its sectors, here 7 + 6 + 7 + 6 = 26 million ticks and below 8
    // + 8 + 9 + 7 = 32 million. Keep them in step when changing a sector.
    const RoundTiming best{
        TimeSpan{26'000'000},
        {TimeSpan{7'000'000}, TimeSpan{6'000'000}, TimeSpan{7'000'000}, TimeSpan{6'000'000}}};
    const RoundTiming previous{
        TimeSpan{32'000'000},
        {TimeSpan{8'000'000}, TimeSpan{8'000'000}, TimeSpan{9'000'000}, TimeSpan{7'000'000}}};
    std::optional<RoundTiming> bestTiming;
    std::optional<RoundTiming> previousTiming;
    // Every name but "firstRun" gets the best timing, so "both" only has to add the previous one.
    if (references != QLatin1String("firstRun")) {
        bestTiming = best;
    }
    if (references == QLatin1String("both")) {
        previousTiming = previous;
    }
    return QVariant::fromValue(sectorTimerValue(testing::lappedTimer(4, bestTiming, previousTiming, laps)));
}

qint64 ResultFixtures::sectorElapsed(int closed) const {
    std::vector<TimeSpan> laps;
    // Replays the same script as sectorTimer, so for one to four closed sectors this equals the
    // last lap given to that timer.
    return sectorRun(closed, laps).now();
}

QVariant ResultFixtures::mistakeCount(const QString& text, double count) const {
    return QVariant::fromValue(MistakeCountValue{text, count});
}

QVariant ResultFixtures::speedWord(const QString& word, double wpm, double sequence, double rank) const {
    return QVariant::fromValue(SpeedWordValue{word, wpm, sequence, rank});
}

QVariant ResultFixtures::racer(const QString& name, const QString& countryCode) const {
    Racer racer;
    racer.name = name.toStdString();
    // An empty code leaves the racer's country as a new Racer has it, which is how a test asks for
    // a racer without one.
    if (!countryCode.isEmpty()) {
        racer.countryCode = countryCode.toStdString();
    }
    return QVariant::fromValue(racerValue(racer));
}

SessionRating* ResultFixtures::makeRating(const QString& textTitle) {
    auto* rating = new SessionRating(sender_, QStringLiteral("Test PC"), this);
    rating->reset(textTitle);
    // The fixture is the parent and deletes the rating, so the QML engine's garbage collector must
    // leave it alone.
    QQmlEngine::setObjectOwnership(rating, QQmlEngine::CppOwnership);
    return rating;
}

void ResultFixtures::answerRating(bool accepted) {
    // The answer goes to the shared sender and not to a particular rating, so a test with several
    // ratings cannot pick one here.
    sender_->answer(accepted);
}

void ResultFixtures::setLocale(const QString& name) {
    // This changes the default for the whole process and outlasts the calling test, so a test that
    // switches locale has to set "en_US" again afterwards.
    QLocale::setDefault(QLocale(name));
}

} // namespace keystrel

namespace {

void registerResultFixtures() {
    // The views' figures are checked as an English reader sees them: 12,345 and 97.50%.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qmlRegisterSingletonType<keystrel::ResultFixtures>(
        "Keystrel.ResultFixtures", 1, 0, "ResultFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::ResultFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerResultFixtures)
