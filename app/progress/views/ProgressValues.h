#pragma once

#include "ProgressTexts.h"
#include "app/progress/model/KeyboardSpeeds.h"
#include "app/progress/model/KeystrokeAnalysis.h"
#include "app/progress/model/RaceFigures.h"
#include "app/progress/model/SpeedProgress.h"
#include "app/progress/model/TrainingDay.h"
#include "app/progress/model/WeeklyPractice.h"
#include "data/AppDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// The progress figures as the cards read them: typed values of Keystrel.Progress, with every date,
// duration and sentence already written for the user. The week, the training day and the speed progress
// are not valid until the model has loaded them. A figure that cannot be shown as a whole number (not
// finite, or beyond every integer) is null, which the cards show as an en dash. Dates are milliseconds since
// 1970. Whole figures are doubles, exact below 2^53, since QML's numbers are and its tools know no 64-bit
// integer type.

// One day of the week: its key (the day, in milliseconds) and state ("past", "today" or "upcoming").
class WeekDayValue {
    Q_GADGET
    QML_VALUE_TYPE(weekDay)
    QML_UNCREATABLE("A day comes from the weekly practice.")
    Q_PROPERTY(double key MEMBER key)
    Q_PROPERTY(double runs MEMBER runs)
    Q_PROPERTY(double target MEMBER target)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(QString weekday MEMBER weekday)
    Q_PROPERTY(QString weekdayName MEMBER weekdayName)

public:
    double key = 0;
    double runs = 0;
    double target = 0;
    QString state;
    QString weekday;
    QString weekdayName;

    friend bool operator==(const WeekDayValue&, const WeekDayValue&) = default;
};

// The week's rings and target; the weekdays and the range are the UTC days of the statistics.
class WeeklyValue {
    Q_GADGET
    QML_VALUE_TYPE(weeklyPractice)
    QML_UNCREATABLE("The week comes from the progress model.")
    Q_PROPERTY(double weekStart MEMBER weekStart)
    Q_PROPERTY(bool isCurrentWeek MEMBER isCurrentWeek)
    Q_PROPERTY(double target MEMBER target)
    Q_PROPERTY(bool targetHit MEMBER targetHit)
    Q_PROPERTY(double weekRuns MEMBER weekRuns)
    Q_PROPERTY(QString rangeTitle MEMBER rangeTitle)
    // weekDay values, Monday first.
    Q_PROPERTY(QVariantList days MEMBER days)
    Q_PROPERTY(bool isValid MEMBER isValid)

public:
    double weekStart = 0;
    bool isCurrentWeek = false;
    double target = 0;
    bool targetHit = false;
    double weekRuns = 0;
    QString rangeTitle;
    QVariantList days;
    bool isValid = false;

    friend bool operator==(const WeeklyValue&, const WeeklyValue&) = default;
};

// The tests of one local day by two-hour slot.
class TrainingDayValue {
    Q_GADGET
    QML_VALUE_TYPE(trainingDay)
    QML_UNCREATABLE("The day comes from the progress model.")
    Q_PROPERTY(double day MEMBER day)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double runs MEMBER runs)
    Q_PROPERTY(QString durationText MEMBER durationText)
    // Twelve numbers, midnight first.
    Q_PROPERTY(QVariantList counts MEMBER counts)
    Q_PROPERTY(QStringList slotLabels MEMBER slotLabels)
    Q_PROPERTY(bool isValid MEMBER isValid)

public:
    double day = 0;
    QString title;
    double runs = 0;
    QString durationText;
    QVariantList counts;
    QStringList slotLabels;
    bool isValid = false;

    friend bool operator==(const TrainingDayValue&, const TrainingDayValue&) = default;
};

class SpeedPointValue {
    Q_GADGET
    QML_VALUE_TYPE(speedPoint)
    QML_UNCREATABLE("A point comes from a speed series.")
    Q_PROPERTY(double index MEMBER index)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

public:
    double index = 0;
    double value = 0;
    QString label;

    friend bool operator==(const SpeedPointValue&, const SpeedPointValue&) = default;
};

// The first, last, lowest and highest speed of a series, rounded, for its spoken summary.
class SpeedSeriesValue {
    Q_GADGET
    QML_VALUE_TYPE(speedSeries)
    QML_UNCREATABLE("A series summary comes from a speed series.")
    Q_PROPERTY(QVariant first MEMBER first)
    Q_PROPERTY(QVariant last MEMBER last)
    Q_PROPERTY(QVariant lowest MEMBER lowest)
    Q_PROPERTY(QVariant highest MEMBER highest)

public:
    QVariant first;
    QVariant last;
    QVariant lowest;
    QVariant highest;

    friend bool operator==(const SpeedSeriesValue&, const SpeedSeriesValue&) = default;
};

class SpeedImprovementValue {
    Q_GADGET
    QML_VALUE_TYPE(speedImprovement)
    QML_UNCREATABLE("An improvement comes from the speed progress.")
    // A whole number, or null.
    Q_PROPERTY(QVariant change MEMBER change)
    Q_PROPERTY(double compared MEMBER compared)
    Q_PROPERTY(QString rateLine MEMBER rateLine)
    Q_PROPERTY(QString note MEMBER note)
    // speedPoint values.
    Q_PROPERTY(QVariantList timeline MEMBER timeline)
    // A speedSeries, or null without points.
    Q_PROPERTY(QVariant timelineSummary MEMBER timelineSummary)

public:
    QVariant change;
    double compared = 0;
    QString rateLine;
    QString note;
    QVariantList timeline;
    QVariant timelineSummary;

    friend bool operator==(const SpeedImprovementValue&, const SpeedImprovementValue&) = default;
};

class PracticeWeekValue {
    Q_GADGET
    QML_VALUE_TYPE(practiceWeek)
    QML_UNCREATABLE("A week comes from the practice time.")
    Q_PROPERTY(double key MEMBER key)
    Q_PROPERTY(double minutes MEMBER minutes)
    Q_PROPERTY(QVariant roundedMinutes MEMBER roundedMinutes)
    Q_PROPERTY(QString weekOf MEMBER weekOf)

public:
    double key = 0;
    double minutes = 0;
    QVariant roundedMinutes;
    QString weekOf;

    friend bool operator==(const PracticeWeekValue&, const PracticeWeekValue&) = default;
};

// The texts per test and of this week are empty without a run.
class PracticeTimeValue {
    Q_GADGET
    QML_VALUE_TYPE(practiceTime)
    QML_UNCREATABLE("The practice time comes from the speed progress.")
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(double runs MEMBER runs)
    Q_PROPERTY(double days MEMBER days)
    // practiceWeek values, oldest first.
    Q_PROPERTY(QVariantList weeks MEMBER weeks)
    Q_PROPERTY(QString perTestText MEMBER perTestText)
    Q_PROPERTY(QString thisWeekText MEMBER thisWeekText)

public:
    QString totalText;
    double runs = 0;
    double days = 0;
    QVariantList weeks;
    QString perTestText;
    QString thisWeekText;

    friend bool operator==(const PracticeTimeValue&, const PracticeTimeValue&) = default;
};

class SpeedProgressValue {
    Q_GADGET
    QML_VALUE_TYPE(speedProgress)
    QML_UNCREATABLE("The speed progress comes from the progress model.")
    Q_PROPERTY(double runs MEMBER runs)
    Q_PROPERTY(QVariant first MEMBER first)
    Q_PROPERTY(QVariant now MEMBER now)
    Q_PROPERTY(QString firstNote MEMBER firstNote)
    // speedPoint values.
    Q_PROPERTY(QVariantList history MEMBER history)
    // A speedSeries, or null without points.
    Q_PROPERTY(QVariant historySummary MEMBER historySummary)
    // A speedImprovement, or null.
    Q_PROPERTY(QVariant improvement MEMBER improvement)
    Q_PROPERTY(keystrel::PracticeTimeValue practice MEMBER practice)
    Q_PROPERTY(bool isValid MEMBER isValid)

public:
    double runs = 0;
    QVariant first;
    QVariant now;
    QString firstNote;
    QVariantList history;
    QVariant historySummary;
    QVariant improvement;
    PracticeTimeValue practice;
    bool isValid = false;

    friend bool operator==(const SpeedProgressValue&, const SpeedProgressValue&) = default;
};

// A slow character or pair with its delay.
class ProgressItemValue {
    Q_GADGET
    QML_VALUE_TYPE(progressItem)
    QML_UNCREATABLE("An item comes from the keystroke analysis.")
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QVariant rounded MEMBER rounded)

public:
    QString label;
    double value = 0;
    QVariant rounded;

    friend bool operator==(const ProgressItemValue&, const ProgressItemValue&) = default;
};

class WordDropValue {
    Q_GADGET
    QML_VALUE_TYPE(wordDrop)
    QML_UNCREATABLE("A word comes from the keystroke analysis.")
    Q_PROPERTY(QString word MEMBER word)
    // Cut towards zero.
    Q_PROPERTY(QVariant drop MEMBER drop)
    Q_PROPERTY(double seen MEMBER seen)

public:
    QString word;
    QVariant drop;
    double seen = 0;

    friend bool operator==(const WordDropValue&, const WordDropValue&) = default;
};

class HandSpeedsValue {
    Q_GADGET
    QML_VALUE_TYPE(handSpeeds)
    QML_UNCREATABLE("The hands come from the keystroke analysis.")
    Q_PROPERTY(QVariant left MEMBER left)
    Q_PROPERTY(QVariant right MEMBER right)
    Q_PROPERTY(double leftShare MEMBER leftShare)
    Q_PROPERTY(double rightShare MEMBER rightShare)
    // "none", "balanced", "left" or "right"; "none" until measured.
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(QVariant difference MEMBER difference)

public:
    QVariant left = 0.0;
    QVariant right = 0.0;
    double leftShare = 0;
    double rightShare = 0;
    QString balance = QStringLiteral("none");
    QVariant difference = 0.0;

    friend bool operator==(const HandSpeedsValue&, const HandSpeedsValue&) = default;
};

class KeySpeedValue {
    Q_GADGET
    QML_VALUE_TYPE(keySpeed)
    QML_UNCREATABLE("A key comes from a keyboard row.")
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant ratio MEMBER ratio)

public:
    QString id;
    QString label;
    QVariant ratio;

    friend bool operator==(const KeySpeedValue&, const KeySpeedValue&) = default;
};

// One keyboard row: its English name (row) and its title.
class KeyRowValue {
    Q_GADGET
    QML_VALUE_TYPE(keyRow)
    QML_UNCREATABLE("A row comes from the keystroke analysis.")
    Q_PROPERTY(QString row MEMBER row)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant wpm MEMBER wpm)
    Q_PROPERTY(QVariant rank MEMBER rank)
    // keySpeed values.
    Q_PROPERTY(QVariantList keys MEMBER keys)

public:
    QString row;
    QString title;
    QVariant wpm;
    QVariant rank;
    QVariantList keys;

    friend bool operator==(const KeyRowValue&, const KeyRowValue&) = default;
};

// One run of a race list, its speeds rounded as the results round them. bestComparedTicks is the time to
// compare with the text's best: the round timing's total, or the total time for a run without one.
// keptOnlyInMemory says that the run is lost at quit, as the database keeps it only in memory.
class RaceRowValue {
    Q_GADGET
    QML_VALUE_TYPE(raceRow)
    QML_UNCREATABLE("A race row comes from a run's figures.")
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(bool isOffline MEMBER isOffline)
    Q_PROPERTY(QString textTitle MEMBER textTitle)
    Q_PROPERTY(double wpm MEMBER wpm)
    Q_PROPERTY(double cpm MEMBER cpm)
    Q_PROPERTY(double topWpm MEMBER topWpm)
    Q_PROPERTY(double minWpm MEMBER minWpm)
    Q_PROPERTY(QString accuracyText MEMBER accuracyText)
    Q_PROPERTY(QString accuracyDetailText MEMBER accuracyDetailText)
    Q_PROPERTY(bool hasTime MEMBER hasTime)
    Q_PROPERTY(double totalTimeTicks MEMBER totalTimeTicks)
    Q_PROPERTY(double bestComparedTicks MEMBER bestComparedTicks)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(double practicedAt MEMBER practicedAt)
    Q_PROPERTY(QString practicedAtText MEMBER practicedAtText)
    Q_PROPERTY(bool keptOnlyInMemory MEMBER keptOnlyInMemory)

public:
    QString id;
    bool isOffline = false;
    QString textTitle;
    double wpm = 0;
    double cpm = 0;
    double topWpm = 0;
    double minWpm = 0;
    QString accuracyText;
    QString accuracyDetailText;
    bool hasTime = false;
    double totalTimeTicks = 0;
    double bestComparedTicks = 0;
    QString timeText;
    double practicedAt = 0;
    QString practicedAtText;
    bool keptOnlyInMemory = false;

    friend bool operator==(const RaceRowValue&, const RaceRowValue&) = default;
};

// One choice of the race history's filter: its title in the interface language and its raw value.
[[nodiscard]] WeeklyValue weeklyValue(const WeeklyPractice& weekly, const ProgressTexts& texts);
[[nodiscard]] TrainingDayValue trainingDayValue(const TrainingDay& day, const ProgressTexts& texts);
[[nodiscard]] SpeedProgressValue speedValue(const SpeedProgress& speed, const ProgressTexts& texts);
// progressItem values, slowest first.
[[nodiscard]] QVariantList itemsValue(const std::vector<ProgressItem>& items);
// wordDrop values.
[[nodiscard]] QVariantList wordDropsValue(const std::vector<KeystrokeAnalysis::WordDrop>& words);
[[nodiscard]] HandSpeedsValue handsValue(const KeystrokeAnalysis::HandSpeeds& hands);
// keyRow values; a missing rank or ratio is null.
[[nodiscard]] QVariantList rowsValue(const std::vector<KeystrokeAnalysis::RowSpeed>& rows);

[[nodiscard]] RaceRowValue raceRowValue(const RaceFigures& race, Date now, const ProgressTexts& texts,
                                        const AppDatabase& database);
// raceRow values.
[[nodiscard]] QVariantList raceRowsValue(const std::vector<RaceFigures>& races, Date now,
                                         const ProgressTexts& texts, const AppDatabase& database);
// The rows of a text's recent runs under the practice page, told from now in the user's locale.
[[nodiscard]] QVariantList practiceRaceRowsValue(const std::vector<TypingRace>& races,
                                                 const AppDatabase& database);

} // namespace keystrel
