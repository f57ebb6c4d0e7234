/*
 * Turns tick counts, numbers, timing states and words into display strings for QML. The functions
 * are static and keep no state: those that format numbers and clocks ask for the default QLocale
 * on every call, so a changed locale shows at the next call. The formatting helpers they call
 * mostly work on std::string, so text crosses from QString and back around them. The word
 * functions both rest on trimmedWord but treat an empty result differently.
 */
#include "ResultTexts.h"

#include "app/results/model/AccuracySummary.h"
#include "app/results/model/DrillWord.h"
#include "core/ClockText.h"
#include "core/NumberText.h"
#include "core/SectorTimer.h"

#include <QLocale>
#include <QSet>

namespace keystrel {

ResultTexts::ResultTexts(QObject* parent) : QObject(parent) {}

// The engine calls this once for the singleton and takes ownership of the object, which is why it
// has no parent.
ResultTexts* ResultTexts::create(QQmlEngine*, QJSEngine*) {
    return new ResultTexts;
}

std::string ResultTexts::localeName() {
    return QLocale().name().toStdString();
}

QString ResultTexts::clockText(qint64 ticks, int fractionDigits, const QString& zeroText, bool showsSign) {
    // The namespace qualifier is needed: inside the class the plain name finds the member, which
    // hides the free function.
    return QString::fromStdString(keystrel::clockText(TimeSpan{ticks}, fractionDigits, zeroText.toStdString(),
                                                      showsSign, localeName()));
}

QString ResultTexts::minutesSecondsText(qint64 ticks) {
    return QString::fromStdString(keystrel::minutesSecondsText(localeName(), TimeSpan{ticks}));
}

QString ResultTexts::localizeDigits(const QString& text) {
    return QString::fromStdString(keystrel::localizeDigits(text.toStdString(), localeName()));
}

namespace {

QString trimmedWord(const QString& word) {
    return QString::fromStdString(drillWord(word.toStdString()));
}

} // namespace

QString ResultTexts::shownWord(const QString& word) {
    const QString trimmed = trimmedWord(word);
    // Falling back to the untrimmed word means a non-empty word never shows as blank; wordList
    // drops such a word instead.
    return trimmed.isEmpty() ? word : trimmed;
}

QString ResultTexts::wordList(const QStringList& words, const QString& separator) {
    QStringList shown;
    // Holds the case-folded forms already listed. For "The", "the," and "cat" the second folds to
    // "the", which is present, so the list keeps "The" and "cat": the first spelling wins.
    QSet<QString> named;
    for (const QString& word : words) {
        const QString trimmed = trimmedWord(word);
        const QString folded = trimmed.toCaseFolded();
        // "makes" and "makes." are two words of the text but one word named.
        if (!trimmed.isEmpty() && !named.contains(folded)) {
            named.insert(folded);
            shown.append(trimmed);
        }
    }
    return shown.join(separator);
}

QString ResultTexts::integerText(qint64 value) {
    return QLocale().toString(value);
}

QString ResultTexts::accuracyText(float accuracy) {
    return QString::fromStdString(AccuracySummary::accuracyText(localeName(), accuracy));
}

QString ResultTexts::percentText(double share, int fractionDigits) {
    return QString::fromStdString(keystrel::percentText(localeName(), share, fractionDigits));
}

QString ResultTexts::secondsText(qint64 ticks) {
    // Both operands become doubles before dividing, since integer division would lose the fraction
    // that the single digit shows.
    return QString::fromStdString(decimalText(
        localeName(), static_cast<double>(ticks) / static_cast<double>(TimeSpan::ticksPerSecond), 1));
}

QString ResultTexts::timingSpokenText(int state) {
    // A raw value that names no state reads as no time.
    switch (keystrel::timingState(state).value_or(TimingState::noTime)) {
    case TimingState::noTime:
        return tr("no time");
    case TimingState::slow:
        return tr("slower");
    case TimingState::fasterThanPrevious:
        return tr("faster than last time");
    case TimingState::fastest:
        return tr("your fastest");
    }
    return tr("no time");
}

} // namespace keystrel
