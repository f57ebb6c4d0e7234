#include "ResultValues.h"

#include "app/support/TextConversion.h"
#include "app/ui/UiKit.h"

#include <QVariantList>

namespace keystrel {

namespace {

QVariantList wordValues(const std::vector<SpeedSummary::Word>& words) {
    QVariantList values;
    values.reserve(static_cast<qsizetype>(words.size()));
    for (const auto& word : words) {
        values.append(QVariantMap{{"word", qText(word.word)},
                                  {"wpm", QVariant::fromValue<qint64>(word.wpm)},
                                  {"sequence", QVariant::fromValue<qint64>(word.sequence)},
                                  {"rank", word.rank}});
    }
    return values;
}

QVariantList countValues(const std::vector<AccuracySummary::Count>& counts) {
    QVariantList values;
    for (const auto& count : counts) {
        values.append(
            QVariantMap{{"text", qText(count.text)}, {"count", QVariant::fromValue<qint64>(count.count)}});
    }
    return values;
}

QVariant resultValue(const std::optional<SectorResult>& result) {
    if (!result) {
        return {};
    }
    return QVariantMap{{"time", QVariant::fromValue<qint64>(result->time.ticks)},
                       {"difference", QVariant::fromValue<qint64>(result->difference.ticks)},
                       {"state", static_cast<int>(result->state)}};
}

} // namespace

QVariantMap speedSummaryValue(const SpeedSummary& summary) {
    QVariantMap sorted;
    for (auto sort : SpeedSummary::allSorts) {
        sorted.insert(qText(rawValue(sort)), wordValues(summary.sortedWords(sort)));
    }
    return {{"wpm", QVariant::fromValue<qint64>(summary.wpm)},
            {"cpm", QVariant::fromValue<qint64>(summary.cpm)},
            {"typedWords", QVariant::fromValue<qint64>(summary.typedWords)},
            {"typedCharacters", QVariant::fromValue<qint64>(summary.typedCharacters)},
            {"totalTime", QVariant::fromValue<qint64>(summary.totalTime.ticks)},
            {"topWpm", QVariant::fromValue<qint64>(summary.topWpm)},
            {"minimumWpm", QVariant::fromValue<qint64>(summary.minimumWpm)},
            {"level", UiKit::speedLevel(summary.wpm)},
            {"words", wordValues(summary.words)},
            {"sorted", sorted},
            {"isSingleWordText", summary.isSingleWordText}};
}

QVariantMap accuracySummaryValue(const AccuracySummary& summary) {
    return {{"accuracy", summary.accuracy},
            {"level", UiKit::accuracyLevel(summary.accuracy)},
            {"words", countValues(summary.words)},
            {"characters", countValues(summary.characters)}};
}

QVariantMap wordAnalysisValue(const WordAnalysis& word) {
    return {{"word", qText(word.word)},
            {"sequence", QVariant::fromValue<qint64>(word.sequence)},
            {"hasSpeed", word.hasSpeed},
            {"typingTime", QVariant::fromValue<qint64>(word.typingTime.ticks)},
            {"hesitation", QVariant::fromValue<qint64>(word.hesitation.ticks)},
            {"cpm", word.cpm},
            {"wpm", word.wpm},
            {"mistakes", QVariant::fromValue<qint64>(word.mistakes)},
            {"backspaces", QVariant::fromValue<qint64>(word.backspaces)},
            {"hasLongPause", word.hasLongPause}};
}

QVariantMap sessionAnalysisValue(const SessionAnalysis& analysis) {
    QVariantList words;
    for (const auto& word : analysis.words) {
        words.append(wordAnalysisValue(word));
    }
    QVariantList slowest;
    for (const auto& word : analysis.slowestWords) {
        slowest.append(wordAnalysisValue(word));
    }
    QVariantList trickiest;
    for (const auto& character : analysis.trickiestCharacters) {
        trickiest.append(QVariantMap{{"character", qText(character.character)},
                                     {"count", QVariant::fromValue<qint64>(character.count)}});
    }
    qint64 missed = 0;
    for (const auto& character : analysis.characters) {
        missed += character.mistakes;
    }
    return {{"words", words},
            {"medianCpm", analysis.medianCpm},
            {"cleanWordsCount", QVariant::fromValue<qint64>(analysis.cleanWordsCount)},
            {"typedWordsCount", QVariant::fromValue<qint64>(analysis.typedWordsCount)},
            {"slowestWords", slowest},
            {"trickiestCharacters", trickiest},
            {"missedCharacters", missed},
            {"longestPause",
             analysis.longestPause ? QVariant(wordAnalysisValue(*analysis.longestPause)) : QVariant()}};
}

QVariantMap sectorTimerValue(const SectorTimer& timer) {
    QVariantList sectors;
    for (const auto& sector : timer.sectors()) {
        sectors.append(resultValue(sector));
    }
    return {{"sectorCount", QVariant::fromValue<qint64>(static_cast<qint64>(timer.sectorCount()))},
            {"sectors", sectors},
            {"overall", resultValue(timer.overall())},
            {"targetTime", QVariant::fromValue<qint64>(timer.targetTime().ticks)}};
}

QVariantMap racerValue(const Racer& racer) {
    return {{"name", qText(racer.name)}, {"countryCode", qText(racer.countryCode.value_or(""))}};
}

} // namespace keystrel
