/*
 * Turns the figures of the progress cards and of races into values that QML can show. Each public
 * function copies one model structure into its value type, adding rounded numbers and finished
 * texts so that the page needs no formatting of its own. Missing figures mostly become null
 * through absent and whole, while race rows fall back to zero. Week dates are written with the UTC
 * calendar, but the training day's title and the races' relative times use the local one.
 */
#include "ProgressValues.h"

#include "app/results/model/RoundedOrZero.h"
#include "app/support/TextConversion.h"
#include "core/CheckedCast.h"
#include "core/ClockText.h"
#include "core/NumberText.h"

#include <QDateTime>
#include <cmath>
#include <numeric>

namespace keystrel {
namespace {

// Null in QML, where an invalid QVariant would read as undefined.
QVariant absent() {
    return QVariant::fromValue(nullptr);
}

// QML numbers are doubles, which hold integers exactly up to 2^53; larger counts would lose their
// last digits.
double figure(int64_t value) {
    return static_cast<double>(value);
}

double milliseconds(Date moment) {
    return figure(moment.time_since_epoch().count());
}

// A figure rounded halves away from zero, or null when it has no whole number.
QVariant whole(double value) {
    // 72.5 gives 73 and 72.4 gives 72. The checked cast comes after rounding, so a value it
    // rejects becomes null and not a meaningless number.
    if (auto rounded = checkedInt64(std::round(value))) {
        return figure(*rounded);
    }
    return absent();
}

QVariant whole(const std::optional<double>& value) {
    return value ? whole(*value) : absent();
}

QString stateName(WeeklyPractice::DayState state) {
    switch (state) {
    case WeeklyPractice::DayState::past:
        return QStringLiteral("past");
    case WeeklyPractice::DayState::today:
        return QStringLiteral("today");
    // Shares the return after the switch, which also gives the function a result for a value
    // outside the enumeration.
    case WeeklyPractice::DayState::upcoming:
        break;
    }
    return QStringLiteral("upcoming");
}

QVariantList pointsValue(const std::vector<SpeedProgress::Point>& points) {
    QVariantList list;
    for (const auto& point : points) {
        list.append(QVariant::fromValue(SpeedPointValue{figure(point.index), point.wpm, qText(point.label)}));
    }
    return list;
}

// The first, last, lowest and highest speed of a series, rounded, for its spoken summary; null without
// points.
QVariant pointsSummary(const std::vector<SpeedProgress::Point>& points) {
    if (points.empty()) {
        return absent();
    }
    // The iterators can be dereferenced only because the empty series has already returned. Speeds
    // 50, 42, 61, 58 give first 50, last 58, lowest 42 and highest 61.
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.wpm < b.wpm; });
    return QVariant::fromValue(SpeedSeriesValue{whole(points.front().wpm), whole(points.back().wpm),
                                                whole(lowest->wpm), whole(highest->wpm)});
}

QString noteValue(const std::optional<LocalizedText>& note) {
    return note ? ProgressTexts::text(*note) : QString();
}

PracticeTimeValue practiceValue(const SpeedProgress::PracticeTime& practice, const ProgressTexts& texts) {
    PracticeTimeValue value;
    for (size_t i = 0; i < SpeedProgress::PracticeTime::weeks; ++i) {
        // Carries the exact minutes beside the rounded ones: 12.6 is passed as 12.6 and as 13.
        value.weeks.append(QVariant::fromValue(PracticeWeekValue{
            milliseconds(practice.weekStarts[i]), practice.weeklyMinutes[i], whole(practice.weeklyMinutes[i]),
            qText(texts.utc().dateText(practice.weekStarts[i], "MMMMd"))}));
    }
    value.totalText = ProgressTexts::text(durationText(practice.total, practice.runs));
    value.runs = figure(practice.runs);
    value.days = figure(practice.days);
    // Guards the division below. Without runs, both the time per test and this week's text keep
    // their defaults.
    if (practice.runs > 0) {
        // Integer division drops the remainder: 100 ticks over 3 runs give 33.
        value.perTestText =
            ProgressTexts::text(testDurationText(TimeSpan{practice.total.ticks / practice.runs}));
        value.thisWeekText = ProgressTexts::text(durationText(practice.thisWeek, practice.thisWeekRuns));
    }
    return value;
}

} // namespace

WeeklyValue weeklyValue(const WeeklyPractice& weekly, const ProgressTexts& texts) {
    WeeklyValue value;
    value.isValid = true;
    int64_t weekRuns = 0;
    for (const auto& day : weekly.days) {
        // Summed from the days, so the week's total always agrees with the seven-day list it is
        // shown with.
        weekRuns += day.runs;
        value.days.append(QVariant::fromValue(WeekDayValue{
            milliseconds(day.date), figure(day.runs), figure(day.target), stateName(day.state),
            qText(texts.utc().dateText(day.date, "EEE")), qText(texts.utc().dateText(day.date, "EEEE"))}));
    }
    // The range ends six days after its start, not seven, because both ends are included: a week
    // from the 3rd runs to the 9th.
    const Date sunday = weekly.weekStart + std::chrono::days{6};
    value.weekStart = milliseconds(weekly.weekStart);
    value.isCurrentWeek = weekly.isCurrentWeek;
    value.target = figure(weekly.target);
    value.targetHit = weekly.targetHit;
    value.weekRuns = figure(weekRuns);
    value.rangeTitle =
        qText(texts.utc().monthDayText(weekly.weekStart) + " – " + texts.utc().monthDayText(sunday));
    return value;
}

TrainingDayValue trainingDayValue(const TrainingDay& day, const ProgressTexts& texts) {
    TrainingDayValue value;
    value.isValid = true;
    // Counts and labels are appended in the same pass, so an index means the same slot in both
    // lists.
    for (size_t slot = 0; slot < TrainingDay::slotCount; ++slot) {
        value.counts.append(figure(day.counts[slot]));
        value.slotLabels.append(
            qText(TrainingDay::slotLabel(static_cast<int>(slot), [](std::string_view key) {
                return ProgressTexts::translated(key).toStdString();
            })));
    }
    value.day = milliseconds(day.day);
    value.title = qText(texts.local().dateText(day.day, "EEEEMMMd"));
    value.runs = figure(day.runs);
    value.durationText = ProgressTexts::text(durationText(day.total, day.runs));
    return value;
}

SpeedProgressValue speedValue(const SpeedProgress& speed, const ProgressTexts& texts) {
    SpeedProgressValue value;
    value.isValid = true;
    // Set to null first, so a missing improvement reads as null in QML and not as undefined.
    value.improvement = absent();
    if (speed.improvement) {
        const auto& found = *speed.improvement;
        value.improvement = QVariant::fromValue(SpeedImprovementValue{
            found.change ? QVariant(figure(*found.change)) : absent(), figure(found.compared),
            ProgressTexts::text(found.rateLine), noteValue(found.note), pointsValue(found.timeline),
            pointsSummary(found.timeline)});
    }
    value.runs = figure(speed.runs);
    value.first = whole(speed.firstRuns.first);
    value.now = whole(speed.firstRuns.now);
    value.firstNote = noteValue(speed.firstRuns.note);
    value.history = pointsValue(speed.firstRuns.history);
    value.historySummary = pointsSummary(speed.firstRuns.history);
    value.practice = practiceValue(speed.practice, texts);
    return value;
}

QVariantList itemsValue(const std::vector<ProgressItem>& items) {
    QVariantList list;
    for (const auto& item : items) {
        list.append(QVariant::fromValue(ProgressItemValue{qText(item.label), item.value, whole(item.value)}));
    }
    return list;
}

QVariantList wordDropsValue(const std::vector<KeystrokeAnalysis::WordDrop>& words) {
    QVariantList list;
    for (const auto& word : words) {
        // Cut towards zero, unlike the rounding in whole: a drop of 12.9 shows as 12, never more
        // than was measured.
        const auto drop = checkedInt64(std::trunc(word.drop));
        list.append(QVariant::fromValue(
            WordDropValue{qText(word.word), drop ? QVariant(figure(*drop)) : absent(), figure(word.seen)}));
    }
    return list;
}

HandSpeedsValue handsValue(const KeystrokeAnalysis::HandSpeeds& hands) {
    const double total = hands.left + hands.right;
    // Keeps the shares from dividing by zero; without any speed the balance is "none" and both
    // shares are 0.
    const bool measured = total > 0;
    QString balance = QStringLiteral("none");
    if (measured) {
        // Speeds less than 0.5 apart count as balanced, the same differences that whole rounds to
        // 0. So 60.3 and 60 are balanced with difference 0, while 60 and 40 give "left", shares
        // 0.6 and 0.4 and difference 20.
        balance = std::abs(hands.left - hands.right) < 0.5 ? QStringLiteral("balanced")
                  : hands.left > hands.right               ? QStringLiteral("left")
                                                           : QStringLiteral("right");
    }
    return {whole(hands.left),
            whole(hands.right),
            measured ? hands.left / total : 0.0,
            measured ? hands.right / total : 0.0,
            balance,
            whole(std::abs(hands.left - hands.right))};
}

QVariantList rowsValue(const std::vector<KeystrokeAnalysis::RowSpeed>& rows) {
    QVariantList list;
    for (const auto& row : rows) {
        QVariantList keys;
        for (const auto& key : row.keys) {
            keys.append(QVariant::fromValue(KeySpeedValue{
                qText(key.id), qText(key.label), key.speedRatio ? QVariant(*key.speedRatio) : absent()}));
        }
        const std::string_view title = KeystrokeAnalysis::title(row.row);
        // The title goes in twice, untranslated and translated, so code can compare the first
        // whatever the language. It is built with its length because a string_view need not end in
        // a null.
        list.append(QVariant::fromValue(
            KeyRowValue{QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                        ProgressTexts::translated(title), row.wpm > 0 ? whole(row.wpm) : absent(),
                        row.rank ? QVariant(figure(*row.rank)) : absent(), keys}));
    }
    return list;
}

RaceRowValue raceRowValue(const RaceFigures& race, Date now, const ProgressTexts& texts,
                          const AppDatabase& database) {
    // Percent becomes a fraction for percentText: 97.5 gives 0.975. A missing, infinite or NaN
    // accuracy counts as 0.
    const double accuracy = race.accuracy && std::isfinite(*race.accuracy) ? *race.accuracy / 100.0 : 0.0;
    const std::string locale = texts.locale();
    RaceRowValue value;
    value.id = qText(race.id.text());
    value.isOffline = race.isOffline;
    value.textTitle = qText(race.textTitle);
    value.wpm = figure(roundedOrZero(race.wpm.value_or(0)));
    value.cpm = figure(roundedOrZero(race.cpm.value_or(0)));
    value.topWpm = figure(roundedOrZero(race.maxWpm.value_or(0)));
    value.minWpm = figure(roundedOrZero(race.minWpm.value_or(0)));
    value.accuracyText = qText(percentText(locale, accuracy, 0));
    value.accuracyDetailText = qText(percentText(locale, accuracy, 2));
    // Needed because totalTimeTicks is 0 both for a missing time and for a time of zero.
    value.hasTime = race.totalTimeTicks.has_value();
    value.totalTimeTicks = figure(race.totalTimeTicks.value_or(0));
    // Prefers the round time, then the total time, then 0.
    value.bestComparedTicks = figure(race.roundTimeTicks.value_or(race.totalTimeTicks.value_or(0)));
    if (race.totalTimeTicks) {
        value.timeText = qText(clockText(TimeSpan{*race.totalTimeTicks}, 3, "0.00", false, locale));
    }
    value.practicedAt = milliseconds(race.practicedAt);
    value.practicedAtText = qText(texts.local().relativeText(race.practicedAt, now));
    value.keptOnlyInMemory = database.keepsOnlyInMemory(race.practicedAt);
    return value;
}

QVariantList raceRowsValue(const std::vector<RaceFigures>& races, Date now, const ProgressTexts& texts,
                           const AppDatabase& database) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(races.size()));
    // Keeps the order of the races, and one now serves them all, so their relative times are
    // measured from the same moment.
    for (const auto& race : races) {
        list.append(QVariant::fromValue(raceRowValue(race, now, texts, database)));
    }
    return list;
}

QVariantList practiceRaceRowsValue(const std::vector<TypingRace>& races, const AppDatabase& database) {
    std::vector<RaceFigures> figures;
    figures.reserve(races.size());
    for (const auto& race : races) {
        figures.push_back(raceFigures(race));
    }
    // Reads the clock and the interface language on each call, so rows built earlier keep their
    // old relative times until they are built again.
    return raceRowsValue(figures, systemNow(), ProgressTexts::current(), database);
}

} // namespace keystrel
