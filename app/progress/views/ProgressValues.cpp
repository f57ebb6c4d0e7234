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

qint64 milliseconds(Date moment) {
    return moment.time_since_epoch().count();
}

// A figure rounded halves away from zero, or null when it has no whole number.
QVariant whole(double value) {
    if (auto rounded = checkedInt64(std::round(value))) {
        return QVariant::fromValue<qint64>(*rounded);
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
    case WeeklyPractice::DayState::upcoming:
        break;
    }
    return QStringLiteral("upcoming");
}

QVariantList pointsValue(const std::vector<SpeedProgress::Point>& points) {
    QVariantList list;
    for (const auto& point : points) {
        list.append(QVariantMap{{QStringLiteral("index"), QVariant::fromValue<qint64>(point.index)},
                                {QStringLiteral("value"), point.wpm},
                                {QStringLiteral("label"), qText(point.label)}});
    }
    return list;
}

// The first, last, lowest and highest speed of a series, rounded, for its spoken summary; null without
// points.
QVariant pointsSummary(const std::vector<SpeedProgress::Point>& points) {
    if (points.empty()) {
        return absent();
    }
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.wpm < b.wpm; });
    return QVariantMap{{QStringLiteral("first"), whole(points.front().wpm)},
                       {QStringLiteral("last"), whole(points.back().wpm)},
                       {QStringLiteral("lowest"), whole(lowest->wpm)},
                       {QStringLiteral("highest"), whole(highest->wpm)}};
}

QVariant noteValue(const std::optional<LocalizedText>& note) {
    return note ? QVariant(ProgressTexts::text(*note)) : QVariant(QString());
}

QVariantMap practiceValue(const SpeedProgress::PracticeTime& practice, const ProgressTexts& texts) {
    QVariantList weeks;
    for (size_t i = 0; i < SpeedProgress::PracticeTime::weeks; ++i) {
        weeks.append(QVariantMap{
            {QStringLiteral("key"), milliseconds(practice.weekStarts[i])},
            {QStringLiteral("minutes"), practice.weeklyMinutes[i]},
            {QStringLiteral("roundedMinutes"), whole(practice.weeklyMinutes[i])},
            {QStringLiteral("weekOf"), qText(texts.utc().dateText(practice.weekStarts[i], "MMMMd"))}});
    }
    QVariantMap value{
        {QStringLiteral("totalText"), ProgressTexts::text(durationText(practice.total, practice.runs))},
        {QStringLiteral("runs"), QVariant::fromValue<qint64>(practice.runs)},
        {QStringLiteral("days"), QVariant::fromValue<qint64>(practice.days)},
        {QStringLiteral("weeks"), weeks}};
    if (practice.runs > 0) {
        value.insert(QStringLiteral("perTestText"),
                     ProgressTexts::text(testDurationText(TimeSpan{practice.total.ticks / practice.runs})));
        value.insert(QStringLiteral("thisWeekText"),
                     ProgressTexts::text(durationText(practice.thisWeek, practice.thisWeekRuns)));
    }
    return value;
}

} // namespace

QVariantMap weeklyValue(const WeeklyPractice& weekly, const ProgressTexts& texts) {
    QVariantList days;
    int64_t weekRuns = 0;
    for (const auto& day : weekly.days) {
        weekRuns += day.runs;
        days.append(
            QVariantMap{{QStringLiteral("key"), milliseconds(day.date)},
                        {QStringLiteral("runs"), QVariant::fromValue<qint64>(day.runs)},
                        {QStringLiteral("target"), QVariant::fromValue<qint64>(day.target)},
                        {QStringLiteral("state"), stateName(day.state)},
                        {QStringLiteral("weekday"), qText(texts.utc().dateText(day.date, "EEE"))},
                        {QStringLiteral("weekdayName"), qText(texts.utc().dateText(day.date, "EEEE"))}});
    }
    const Date sunday = weekly.weekStart + std::chrono::days{6};
    return {{QStringLiteral("weekStart"), milliseconds(weekly.weekStart)},
            {QStringLiteral("isCurrentWeek"), weekly.isCurrentWeek},
            {QStringLiteral("target"), QVariant::fromValue<qint64>(weekly.target)},
            {QStringLiteral("targetHit"), weekly.targetHit},
            {QStringLiteral("weekRuns"), QVariant::fromValue<qint64>(weekRuns)},
            {QStringLiteral("rangeTitle"),
             qText(texts.utc().monthDayText(weekly.weekStart) + " – " + texts.utc().monthDayText(sunday))},
            {QStringLiteral("days"), days}};
}

QVariantMap trainingDayValue(const TrainingDay& day, const ProgressTexts& texts) {
    QVariantList counts;
    QVariantList labels;
    for (size_t slot = 0; slot < TrainingDay::slotCount; ++slot) {
        counts.append(QVariant::fromValue<qint64>(day.counts[slot]));
        labels.append(qText(TrainingDay::slotLabel(static_cast<int>(slot), [](std::string_view key) {
            return ProgressTexts::translated(key).toStdString();
        })));
    }
    return {{QStringLiteral("day"), milliseconds(day.day)},
            {QStringLiteral("title"), qText(texts.local().dateText(day.day, "EEEEMMMd"))},
            {QStringLiteral("runs"), QVariant::fromValue<qint64>(day.runs)},
            {QStringLiteral("durationText"), ProgressTexts::text(durationText(day.total, day.runs))},
            {QStringLiteral("counts"), counts},
            {QStringLiteral("slotLabels"), labels}};
}

QVariantMap speedValue(const SpeedProgress& speed, const ProgressTexts& texts) {
    QVariant improvement = absent();
    if (speed.improvement) {
        const auto& found = *speed.improvement;
        improvement = QVariantMap{
            {QStringLiteral("change"), found.change ? QVariant::fromValue<qint64>(*found.change) : absent()},
            {QStringLiteral("compared"), QVariant::fromValue<qint64>(found.compared)},
            {QStringLiteral("rateLine"), ProgressTexts::text(found.rateLine)},
            {QStringLiteral("note"), noteValue(found.note)},
            {QStringLiteral("timeline"), pointsValue(found.timeline)},
            {QStringLiteral("timelineSummary"), pointsSummary(found.timeline)}};
    }
    return {{QStringLiteral("runs"), QVariant::fromValue<qint64>(speed.runs)},
            {QStringLiteral("first"), whole(speed.firstRuns.first)},
            {QStringLiteral("now"), whole(speed.firstRuns.now)},
            {QStringLiteral("firstNote"), noteValue(speed.firstRuns.note)},
            {QStringLiteral("history"), pointsValue(speed.firstRuns.history)},
            {QStringLiteral("historySummary"), pointsSummary(speed.firstRuns.history)},
            {QStringLiteral("improvement"), improvement},
            {QStringLiteral("practice"), practiceValue(speed.practice, texts)}};
}

QVariantList itemsValue(const std::vector<ProgressItem>& items) {
    QVariantList list;
    for (const auto& item : items) {
        list.append(QVariantMap{{QStringLiteral("label"), qText(item.label)},
                                {QStringLiteral("value"), item.value},
                                {QStringLiteral("rounded"), whole(item.value)}});
    }
    return list;
}

QVariantList wordDropsValue(const std::vector<KeystrokeAnalysis::WordDrop>& words) {
    QVariantList list;
    for (const auto& word : words) {
        const auto drop = checkedInt64(std::trunc(word.drop));
        list.append(
            QVariantMap{{QStringLiteral("word"), qText(word.word)},
                        {QStringLiteral("drop"), drop ? QVariant::fromValue<qint64>(*drop) : absent()},
                        {QStringLiteral("seen"), QVariant::fromValue<qint64>(word.seen)}});
    }
    return list;
}

QVariantMap handsValue(const KeystrokeAnalysis::HandSpeeds& hands) {
    const double total = hands.left + hands.right;
    const bool measured = total > 0;
    QString balance = QStringLiteral("none");
    if (measured) {
        balance = std::abs(hands.left - hands.right) < 0.5 ? QStringLiteral("balanced")
                  : hands.left > hands.right               ? QStringLiteral("left")
                                                           : QStringLiteral("right");
    }
    return {{QStringLiteral("left"), whole(hands.left)},
            {QStringLiteral("right"), whole(hands.right)},
            {QStringLiteral("leftShare"), measured ? hands.left / total : 0.0},
            {QStringLiteral("rightShare"), measured ? hands.right / total : 0.0},
            {QStringLiteral("balance"), balance},
            {QStringLiteral("difference"), whole(std::abs(hands.left - hands.right))}};
}

QVariantList rowsValue(const std::vector<KeystrokeAnalysis::RowSpeed>& rows) {
    QVariantList list;
    for (const auto& row : rows) {
        QVariantList keys;
        for (const auto& key : row.keys) {
            keys.append(QVariantMap{
                {QStringLiteral("id"), qText(key.id)},
                {QStringLiteral("label"), qText(key.label)},
                {QStringLiteral("ratio"), key.speedRatio ? QVariant(*key.speedRatio) : absent()}});
        }
        const std::string_view title = KeystrokeAnalysis::title(row.row);
        list.append(QVariantMap{
            {QStringLiteral("row"), QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))},
            {QStringLiteral("title"), ProgressTexts::translated(title)},
            {QStringLiteral("wpm"), row.wpm > 0 ? whole(row.wpm) : absent()},
            {QStringLiteral("rank"), row.rank ? QVariant::fromValue<qint64>(*row.rank) : absent()},
            {QStringLiteral("keys"), keys}});
    }
    return list;
}

QVariantMap raceRowValue(const RaceFigures& race, Date now, const ProgressTexts& texts,
                         const AppDatabase& database) {
    const double accuracy = race.accuracy && std::isfinite(*race.accuracy) ? *race.accuracy / 100.0 : 0.0;
    const std::string locale = texts.locale();
    return {{QStringLiteral("id"), qText(race.id.text())},
            {QStringLiteral("isOffline"), race.isOffline},
            {QStringLiteral("textTitle"), qText(race.textTitle)},
            {QStringLiteral("wpm"), QVariant::fromValue<qint64>(roundedOrZero(race.wpm.value_or(0)))},
            {QStringLiteral("cpm"), QVariant::fromValue<qint64>(roundedOrZero(race.cpm.value_or(0)))},
            {QStringLiteral("topWpm"), QVariant::fromValue<qint64>(roundedOrZero(race.maxWpm.value_or(0)))},
            {QStringLiteral("minWpm"), QVariant::fromValue<qint64>(roundedOrZero(race.minWpm.value_or(0)))},
            {QStringLiteral("accuracyText"), qText(percentText(locale, accuracy, 0))},
            {QStringLiteral("accuracyDetailText"), qText(percentText(locale, accuracy, 2))},
            {QStringLiteral("hasTime"), race.totalTimeTicks.has_value()},
            {QStringLiteral("totalTimeTicks"), QVariant::fromValue<qint64>(race.totalTimeTicks.value_or(0))},
            {QStringLiteral("bestComparedTicks"),
             QVariant::fromValue<qint64>(race.roundTimeTicks.value_or(race.totalTimeTicks.value_or(0)))},
            {QStringLiteral("timeText"),
             race.totalTimeTicks ? qText(clockText(TimeSpan{*race.totalTimeTicks}, 3, "0.00", false, locale))
                                 : QString()},
            {QStringLiteral("practicedAt"), milliseconds(race.practicedAt)},
            {QStringLiteral("practicedAtText"), qText(texts.local().relativeText(race.practicedAt, now))},
            {QStringLiteral("keptOnlyInMemory"), database.keepsOnlyInMemory(race.practicedAt)}};
}

QVariantList raceRowsValue(const std::vector<RaceFigures>& races, Date now, const ProgressTexts& texts,
                           const AppDatabase& database) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(races.size()));
    for (const auto& race : races) {
        list.append(raceRowValue(race, now, texts, database));
    }
    return list;
}

QVariantList practiceRaceRowsValue(const std::vector<TypingRace>& races, const AppDatabase& database) {
    std::vector<RaceFigures> figures;
    figures.reserve(races.size());
    for (const auto& race : races) {
        figures.push_back(raceFigures(race));
    }
    return raceRowsValue(figures, systemNow(), ProgressTexts::current(), database);
}

} // namespace keystrel
