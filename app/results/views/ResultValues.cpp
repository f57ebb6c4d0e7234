/*
 * Copies the results model into plain value types that QML can read. Each public function takes
 * one model object and builds a self-contained snapshot, so later changes to the model do not
 * reach it and a new snapshot has to be made. Nested values are wrapped in QVariant lists, and
 * optional results become default-made values whose isValid stays false. The file-local helpers do
 * the wrapping for words, counts and sectors, and the word analysis conversion serves both the
 * lists and the longest pause.
 */
#include "ResultValues.h"

#include "app/support/TextConversion.h"
#include "app/ui/UiKit.h"

namespace keystrel {

namespace {

// The explicit cast is also what lets these figures stand in braced initialisers, where an
// implicit conversion from int64_t to double is a narrowing error.
double figure(int64_t value) {
    return static_cast<double>(value);
}

QVariantList wordValues(const std::vector<SpeedSummary::Word>& words) {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(words.size()));
    for (const auto& word : words) {
        // Fields are filled by position, so the order here must follow the member order of
        // SpeedWordValue. The same holds for the other braced values in this file.
        values.append(QVariant::fromValue(
            SpeedWordValue{qText(word.word), figure(word.wpm), figure(word.sequence), word.rank}));
    }
    return values;
}

QVariantList countValues(const std::vector<AccuracySummary::Count>& counts) {
    QVariantList values;
    for (const auto& count : counts) {
        values.append(QVariant::fromValue(MistakeCountValue{qText(count.text), figure(count.count)}));
    }
    return values;
}

// An absent result becomes the default value, with isValid false and zero figures; a present one
// sets isValid through the leading true.
SectorResultValue resultValue(const std::optional<SectorResult>& result) {
    if (!result) {
        return {};
    }
    // The state travels as its raw integer, the form that ResultTexts::timingSpokenText takes.
    return {true, figure(result->time.ticks), figure(result->difference.ticks),
            static_cast<int>(result->state)};
}

QVariantList wordAnalysisValues(const std::vector<WordAnalysis>& words) {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(words.size()));
    for (const auto& word : words) {
        values.append(QVariant::fromValue(wordAnalysisValue(word)));
    }
    return values;
}

} // namespace

QVariantList SpeedSummaryValue::sortedWords(const QString& sort) const {
    // An unknown key gives an invalid QVariant, whose toList is an empty list, so no separate
    // check is needed.
    return sorted_.value(sort).toList();
}

SpeedSummaryValue speedSummaryValue(const SpeedSummary& summary) {
    SpeedSummaryValue value;
    value.isValid = true;
    value.wpm = figure(summary.wpm);
    value.cpm = figure(summary.cpm);
    value.typedWords = figure(summary.typedWords);
    value.typedCharacters = figure(summary.typedCharacters);
    value.totalTime = figure(summary.totalTime.ticks);
    value.topWpm = figure(summary.topWpm);
    value.minimumWpm = figure(summary.minimumWpm);
    // The level name is graded here from the speed, while the title and message below come from
    // the level the summary already holds.
    value.level = UiKit::speedLevel(summary.wpm);
    value.title = qText(speedLevelTitle(summary.level));
    value.message = qText(speedLevelMessage(summary.level));
    value.words = wordValues(summary.words);
    value.isSingleWordText = summary.isSingleWordText;
    // Every order is worked out now because the value keeps no link to the summary. The keys are
    // the sorts' raw values, which sortedWords looks up, and writing the private map is why this
    // function is a friend.
    for (auto sort : SpeedSummary::allSorts) {
        value.sorted_.insert(qText(rawValue(sort)), wordValues(summary.sortedWords(sort)));
    }
    return value;
}

AccuracySummaryValue accuracySummaryValue(const AccuracySummary& summary) {
    return {true, summary.accuracy, UiKit::accuracyLevel(summary.accuracy), countValues(summary.words),
            countValues(summary.characters)};
}

WordAnalysisValue wordAnalysisValue(const WordAnalysis& word) {
    // Several neighbours share a type, such as cpm and wpm or mistakes and backspaces, so swapping
    // two of them would still compile and show wrong figures.
    return {true,
            qText(word.word),
            figure(word.sequence),
            word.hasSpeed,
            figure(word.typingTime.ticks),
            figure(word.hesitation.ticks),
            word.cpm,
            word.wpm,
            figure(word.mistakes),
            figure(word.backspaces),
            word.hasLongPause};
}

SessionAnalysisValue sessionAnalysisValue(const SessionAnalysis& analysis) {
    SessionAnalysisValue value;
    value.isValid = true;
    value.words = wordAnalysisValues(analysis.words);
    value.medianCpm = analysis.medianCpm;
    value.cleanWordsCount = figure(analysis.cleanWordsCount);
    value.typedWordsCount = figure(analysis.typedWordsCount);
    value.slowestWords = wordAnalysisValues(analysis.slowestWords);
    for (const auto& character : analysis.trickiestCharacters) {
        value.trickiestCharacters.append(
            QVariant::fromValue(CharacterCountValue{qText(character.character), figure(character.count)}));
    }
    // Summed as integers and converted once at the end: mistakes of 2, 0 and 3 give 5.
    int64_t missed = 0;
    for (const auto& character : analysis.characters) {
        missed += character.mistakes;
    }
    value.missedCharacters = figure(missed);
    // Without a longest pause the field keeps its default, so QML must test its isValid before
    // showing it.
    if (analysis.longestPause) {
        value.longestPause = wordAnalysisValue(*analysis.longestPause);
    }
    return value;
}

SectorTimerValue sectorTimerValue(const SectorTimer& timer) {
    SectorTimerValue value;
    value.sectorCount = static_cast<double>(timer.sectorCount());
    for (const auto& sector : timer.sectors()) {
        value.sectors.append(QVariant::fromValue(resultValue(sector)));
    }
    value.overall = resultValue(timer.overall());
    value.targetTime = figure(timer.targetTime().ticks);
    return value;
}

// Checks both ends because QML may pass any integer: with three stored sectors, 2 gives the last,
// while -1 and 3 give an invalid result.
SectorResultValue SectorTimerValue::sector(int index) const {
    return index >= 0 && index < sectors.size() ? sectors[index].value<SectorResultValue>()
                                                : SectorResultValue();
}

RacerValue racerValue(const Racer& racer) {
    return {true,
            qText(racer.name),
            qText(racer.countryCode.value_or("")),
            qText(racer.pictureURL.value_or("")),
            qText(racer.avatarID.value_or("")),
            figure(racer.wpm)};
}

} // namespace keystrel
