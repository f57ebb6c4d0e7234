#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The number and clock texts of the result views in the user's current locale: clocks, percentages and
// seconds through ICU, so a locale with its own digits and signs gets them; integers through QLocale with
// the locale's grouping. Durations are tick counts.
class ResultTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ResultTexts* create(QQmlEngine* engine, QJSEngine* script);

    Q_INVOKABLE [[nodiscard]] static QString clockText(qint64 ticks, int fractionDigits,
                                                       const QString& zeroText, bool showsSign);
    Q_INVOKABLE [[nodiscard]] static QString minutesSecondsText(qint64 ticks);
    Q_INVOKABLE [[nodiscard]] static QString localizeDigits(const QString& text);
    Q_INVOKABLE [[nodiscard]] static QString integerText(qint64 value);
    Q_INVOKABLE [[nodiscard]] static QString accuracyText(float accuracy);
    // A share (0.88 for 88%) as a percentage with `fractionDigits` digits.
    Q_INVOKABLE [[nodiscard]] static QString percentText(double share, int fractionDigits);
    // Seconds with exactly one fraction digit ("2.5"), without a unit.
    Q_INVOKABLE [[nodiscard]] static QString secondsText(qint64 ticks);

    // The spoken words of a sector timing state (its raw value): "no time", "slower", "faster than last
    // time", "your fastest".
    Q_INVOKABLE [[nodiscard]] static QString timingSpokenText(int state);

    // A word of the text as a sentence or a list names it: without the punctuation it carries in the text
    // ("warten," reads "warten", "¿Qué" reads "Qué"), as a drill of it takes it. A word of punctuation alone
    // stays as it is.
    Q_INVOKABLE [[nodiscard]] static QString shownWord(const QString& word);
    // The words as shownWord gives them, joined with `separator`: a word's own comma is not doubled by the
    // list's, words of punctuation alone are left out, and a word named twice ("makes" and "makes.", "The"
    // and "the,") is named once. Empty when no word is left.
    Q_INVOKABLE [[nodiscard]] static QString wordList(const QStringList& words, const QString& separator);

    // The ICU identifier of the current locale ("en_US").
    [[nodiscard]] static std::string localeName();

private:
    explicit ResultTexts(QObject* parent = nullptr);
};

} // namespace keystrel
