#pragma once

#include "app/progress/model/LocalizedText.h"
#include "app/progress/model/UserCalendar.h"
#include "core/TimeSpan.h"
#include "data/queries/RaceHistory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The user's speed now against the first tests and the last 25, the speed each hour of practice brings,
// the speed over time and the practice time per week, from the summaries of every finished practice run
// of a language (oldest first). Weeks are UTC weeks starting on Monday; point labels are written in the
// user's locale and time zone.
//
// A speed that is not a finite number measures nothing, so a run with one counts as a run without a
// speed; a figure that still cannot be shown (beyond every whole number) is left absent, and a chart
// point without a showable speed is left out.
struct SpeedProgress {
    struct Point {
        int64_t index = 0;
        double wpm = 0;
        std::string label;

        friend bool operator==(const Point&, const Point&) = default;
    };

    struct FirstRuns {
        std::optional<double> first;
        std::optional<double> now;
        std::vector<Point> history;
        std::optional<LocalizedText> note;

        friend bool operator==(const FirstRuns&, const FirstRuns&) = default;
    };

    struct Improvement {
        std::optional<int64_t> change;
        int64_t compared = 0;
        std::optional<double> wpmPerHour;
        LocalizedText rateLine;
        std::vector<Point> timeline;
        std::optional<LocalizedText> note;

        friend bool operator==(const Improvement&, const Improvement&) = default;
    };

    struct PracticeTime {
        static constexpr size_t weeks = 8;

        TimeSpan total;
        int64_t runs = 0;
        int64_t days = 0;
        TimeSpan thisWeek;
        int64_t thisWeekRuns = 0;
        // Oldest week first, this week last.
        std::array<double, weeks> weeklyMinutes{};
        std::array<Date, weeks> weekStarts{};
        std::array<int64_t, weeks> weeklyRuns{};

        [[nodiscard]] static PracticeTime build(const std::vector<RunSummary>& summaries, Date now);

        friend bool operator==(const PracticeTime&, const PracticeTime&) = default;
    };

    // One run with a speed.
    struct Test {
        double wpm = 0;
        TimeSpan duration;
        Date finishedAt;
    };

    int64_t runs = 0;
    FirstRuns firstRuns;
    std::optional<Improvement> improvement;
    PracticeTime practice;

    // `recentWpm` is the language's recent speed (HomeStats), 0 when there is none.
    [[nodiscard]] static SpeedProgress build(const std::vector<RunSummary>& summaries, Date now,
                                             const UserCalendar& calendar, double recentWpm);

    // The runs of the summaries that have a speed, in their order.
    [[nodiscard]] static std::vector<Test> measuredTests(const std::vector<RunSummary>& summaries);
    // Absent with fewer than 20 tests, and for a rate whose gain over three hours is no whole number; the
    // practice between the first five and the last five tests is counted as at least one hour.
    [[nodiscard]] static std::optional<double> wpmPerHour(const std::vector<TimeSpan>& durations,
                                                          double firstTenWpm, double currentWpm);
    // The last `count` tests, each the mean of a trailing window of up to ten tests.
    [[nodiscard]] static std::vector<Point> recentTimeline(const std::vector<Test>& tests, size_t count,
                                                           const UserCalendar& calendar);
    // Every test, or with more than 40 tests up to 40 groups of them, the oldest taking the remainder.
    [[nodiscard]] static std::vector<Point> history(const std::vector<Test>& tests,
                                                    const UserCalendar& calendar);

    friend bool operator==(const SpeedProgress&, const SpeedProgress&) = default;
};

// "Mar 5", or "Mar 5 – Mar 9" when the dates fall on different days of the user's calendar.
[[nodiscard]] std::string dateRangeLabel(Date first, Date last, const UserCalendar& calendar);
// The practice time of some runs: "0m" for none, "~1m" under a minute, "%lldm", or "%lldh %lldm".
[[nodiscard]] LocalizedText durationText(TimeSpan total, int64_t runs);
// The time of one test: "%llds", or "%lldm %llds" from a minute on.
[[nodiscard]] LocalizedText testDurationText(TimeSpan duration);

} // namespace keystrel
