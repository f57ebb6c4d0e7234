/*
 * Pins the exact text of the race history export: the CSV lines, the escaping of titles and the
 * suggested file name. The line checks set figures on a run from entry and compare it with literal
 * text, for which figures cuts away header, title and line end. Moments go in as UTC and come out
 * as local time of the zone passed in.
 */
#include "ProgressDates.h"
#include "app/progress/model/RaceHistoryCsv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

const std::string header =
    "Title,Type,WPM,CPM,TopWPM,MinWPM,Accuracy,TotalTimeSeconds,Mistakes,PracticedAt\r\n";

RaceHistoryEntry entry(const std::string& title = "Text") {
    RaceHistoryEntry run;
    run.id = Uuid::random();
    run.typingTextId = Uuid::random();
    run.textTitle = title;
    run.finishedAt = utc(2025, 3, 5, 14, 7, 30);
    return run;
}

// The line of one entry without its title and line end.
std::string figures(const RaceHistoryEntry& run, const std::string& timeZoneID = "UTC") {
    const std::string text = raceHistoryCSV({run}, timeZoneID);
    // The last two characters are the CR and LF. The cut at the first comma needs a title without
    // one: a quoted "a, b" would be split inside.
    const std::string line = text.substr(header.size(), text.size() - header.size() - 2);
    return line.substr(line.find(',') + 1);
}

TEST(RaceHistoryCsv, AnEmptyHistoryIsTheHeaderLineAlone) {
    EXPECT_EQ(raceHistoryCSV({}, "UTC"), header);
}

TEST(RaceHistoryCsv, EveryLineHasTenFieldsAndEndsWithCrLf) {
    RaceHistoryEntry practice = entry("The quick fox");
    practice.wpm = 72.5F;
    practice.cpm = 362.5F;
    practice.maxWpm = 90.2F;
    practice.minWpm = 40.7F;
    practice.accuracy = 96.666F;
    practice.totalTimeTicks = 612'345'678;
    practice.mistakes = std::vector<Mistake>{{"quick", "u", 1, TimeSpan{5}}, {"fox", "x", 2, TimeSpan{9}}};
    RaceHistoryEntry ranked = entry("Dealt");
    ranked.isOffline = false;
    ranked.finishedAt = utc(2025, 3, 4, 8);
    // Speeds become whole numbers, 72.5 and 362.5 going to the even 72 and 362. A second has ten
    // million ticks, so 612'345'678 ticks are 61.2345678 s, written 61.235.
    EXPECT_EQ(raceHistoryCSV({practice, ranked}, "Europe/Berlin"),
              header + "The quick fox,Practice,72,362,90,41,96.67,61.235,2,2025-03-05 15:07\r\n" +
                  "Dealt,Ranked,0,0,0,0,0,0,0,2025-03-04 09:00\r\n");
}

TEST(RaceHistoryCsv, NumbersAreWrittenWithoutLocaleAndTiesGoToEven) {
    struct Case {
        std::optional<float> wpm;
        std::optional<float> accuracy;
        std::optional<int64_t> ticks;
        std::string fields;
    };
    // A single tick is far below a thousandth of a second and gives 0. The lowest int64_t still
    // converts, to -922337203685.4775808 s before rounding.
    const Case cases[] = {
        {72.5F, 100.0F, 600'000'000, "72,0,0,0,100,60"},
        {73.5F, 97.5F, 1, "74,0,0,0,97.5,0"},
        {-12.5F, 0.125F, -25'000'000, "-12,0,0,0,0.12,-2.5"},
        {1234567.0F, 99.999F, 123'456'789'012, "1234567,0,0,0,100,12345.679"},
        // Not finite, or beyond every whole number: written 0 so that the export goes on.
        {NAN, INFINITY, std::nullopt, "0,0,0,0,0,0"},
        {-INFINITY, NAN, std::numeric_limits<int64_t>::min(), "0,0,0,0,0,-922337203685.478"},
        {1e30F, std::nullopt, 0, "0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        RaceHistoryEntry run = entry();
        run.wpm = c.wpm;
        run.accuracy = c.accuracy;
        run.totalTimeTicks = c.ticks;
        EXPECT_EQ(figures(run), "Practice," + c.fields + ",0,2025-03-05 14:07");
    }
}

TEST(RaceHistoryCsv, DatesAreTheMinuteInTheGivenTimeZoneNeverRoundedUp) {
    RaceHistoryEntry run = entry();
    // This is 23:59:59 in Berlin; rounding to the nearest minute would move the run to 00:00 on 6
    // March.
    run.finishedAt = utc(2025, 3, 5, 22, 59, 59);
    EXPECT_EQ(figures(run, "Europe/Berlin"), "Practice,0,0,0,0,0,0,0,2025-03-05 23:59");
    EXPECT_EQ(figures(run, "America/New_York"), "Practice,0,0,0,0,0,0,0,2025-03-05 17:59");
}

TEST(RaceHistoryCsv, TitlesAreGuardedAgainstFormulasThenQuoted) {
    // The apostrophe goes in before the quoting, so =a,b ends up as "'=a,b". Just the first
    // character decides on it: " =x" and "a=b" stay as they are. A leading CR needs both steps,
    // and the Arabic comma is no separator.
    const std::pair<std::string, std::string> cases[] = {
        {"Plain title", "Plain title"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@cmd", "'@cmd"},
        {"\tTab", "'\tTab"},
        {"\rReturn", "\"'\rReturn\""},
        {"=a,b", "\"'=a,b\""},
        {" =x", " =x"},
        {"a=b", "a=b"},
        {"نص عربي، قصير", "نص عربي، قصير"},
        {"e\xCC\x81,", "\"e\xCC\x81,\""},
    };
    for (const auto& [title, field] : cases) {
        EXPECT_EQ(csvEscaped(title), field) << title;
    }
}

TEST(RaceHistoryCsv, TheFileNameCarriesTheLocalDateAndTheLanguage) {
    EXPECT_EQ(raceHistoryFileName(utc(2025, 3, 5, 12), "UTC", "en"), "races-history-2025-03-05-en");
    // 23:30 UTC is 00:30 on 5 March in Berlin, hence a later date than the UTC one.
    EXPECT_EQ(raceHistoryFileName(utc(2025, 3, 4, 23, 30), "Europe/Berlin", "de"),
              "races-history-2025-03-05-de");
}

} // namespace
} // namespace keystrel
