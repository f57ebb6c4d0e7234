#pragma once

#include "app/results/model/AccuracySummary.h"
#include "app/results/model/RaceTrack.h"
#include "app/results/model/SpeedSummary.h"
#include "core/SectorTimer.h"
#include "core/SessionAnalysis.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The values the result views read, as QML sees them: the fields of the C++ values under the same names,
// durations as tick counts, grades by their case names ("fast") and timing states by their raw values.
// Whole figures are doubles, exact below 2^53, since QML's own numbers are and its tools know no 64-bit
// integer type.
// Lists hold these values; a value that may be missing says so in isValid, which a default-made one is not.
// The models that hold the C++ values publish them through the functions below. The fields can be set, so
// that a test can vary one.

class SpeedWordValue {
    Q_GADGET
    QML_VALUE_TYPE(speedWord)
    QML_UNCREATABLE("A word speed comes from a speed summary.")
    Q_PROPERTY(QString word MEMBER word)
    Q_PROPERTY(double wpm MEMBER wpm)
    Q_PROPERTY(double sequence MEMBER sequence)
    Q_PROPERTY(double rank MEMBER rank)

public:
    QString word;
    double wpm = 0;
    double sequence = 0;
    double rank = 10.0;

    friend bool operator==(const SpeedWordValue&, const SpeedWordValue&) = default;
};

class SpeedSummaryValue {
    Q_GADGET
    QML_VALUE_TYPE(speedSummary)
    QML_UNCREATABLE("A speed summary comes from a finished run.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(double wpm MEMBER wpm)
    Q_PROPERTY(double cpm MEMBER cpm)
    Q_PROPERTY(double typedWords MEMBER typedWords)
    Q_PROPERTY(double typedCharacters MEMBER typedCharacters)
    Q_PROPERTY(double totalTime MEMBER totalTime)
    Q_PROPERTY(double topWpm MEMBER topWpm)
    Q_PROPERTY(double minimumWpm MEMBER minimumWpm)
    Q_PROPERTY(QString level MEMBER level)
    // The grade in English words, the keys of their translations.
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    // speedWord values in text order.
    Q_PROPERTY(QVariantList words MEMBER words)
    Q_PROPERTY(bool isSingleWordText MEMBER isSingleWordText)

public:
    bool isValid = false;
    double wpm = 0;
    double cpm = 0;
    double typedWords = 0;
    double typedCharacters = 0;
    double totalTime = 0;
    double topWpm = 0;
    double minimumWpm = 0;
    QString level;
    QString title;
    QString message;
    QVariantList words;
    bool isSingleWordText = false;

    // The words in the order of a sort's raw value; none for an unknown sort.
    Q_INVOKABLE [[nodiscard]] QVariantList sortedWords(const QString& sort) const;

    friend bool operator==(const SpeedSummaryValue&, const SpeedSummaryValue&) = default;

private:
    friend SpeedSummaryValue speedSummaryValue(const SpeedSummary& summary);
    QVariantMap sorted_;
};

// A word or a character with how often it was mistyped.
class MistakeCountValue {
    Q_GADGET
    QML_VALUE_TYPE(mistakeCount)
    QML_UNCREATABLE("A mistake count comes from an accuracy summary.")
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double count MEMBER count)

public:
    QString text;
    double count = 0;

    friend bool operator==(const MistakeCountValue&, const MistakeCountValue&) = default;
};

class AccuracySummaryValue {
    Q_GADGET
    QML_VALUE_TYPE(accuracySummary)
    QML_UNCREATABLE("An accuracy summary comes from a finished run.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(float accuracy MEMBER accuracy)
    Q_PROPERTY(QString level MEMBER level)
    // mistakeCount values.
    Q_PROPERTY(QVariantList words MEMBER words)
    Q_PROPERTY(QVariantList characters MEMBER characters)

public:
    bool isValid = false;
    float accuracy = 0;
    QString level;
    QVariantList words;
    QVariantList characters;

    friend bool operator==(const AccuracySummaryValue&, const AccuracySummaryValue&) = default;
};

class WordAnalysisValue {
    Q_GADGET
    QML_VALUE_TYPE(wordAnalysis)
    QML_UNCREATABLE("A word's analysis comes from a session analysis.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(QString word MEMBER word)
    Q_PROPERTY(double sequence MEMBER sequence)
    Q_PROPERTY(bool hasSpeed MEMBER hasSpeed)
    Q_PROPERTY(double typingTime MEMBER typingTime)
    Q_PROPERTY(double hesitation MEMBER hesitation)
    Q_PROPERTY(float cpm MEMBER cpm)
    Q_PROPERTY(float wpm MEMBER wpm)
    Q_PROPERTY(double mistakes MEMBER mistakes)
    Q_PROPERTY(double backspaces MEMBER backspaces)
    Q_PROPERTY(bool hasLongPause MEMBER hasLongPause)

public:
    bool isValid = false;
    QString word;
    double sequence = 0;
    bool hasSpeed = false;
    double typingTime = 0;
    double hesitation = 0;
    float cpm = 0;
    float wpm = 0;
    double mistakes = 0;
    double backspaces = 0;
    bool hasLongPause = false;

    friend bool operator==(const WordAnalysisValue&, const WordAnalysisValue&) = default;
};

class CharacterCountValue {
    Q_GADGET
    QML_VALUE_TYPE(characterCount)
    QML_UNCREATABLE("A character count comes from a session analysis.")
    Q_PROPERTY(QString character MEMBER character)
    Q_PROPERTY(double count MEMBER count)

public:
    QString character;
    double count = 0;

    friend bool operator==(const CharacterCountValue&, const CharacterCountValue&) = default;
};

// Of the characters only missedCharacters, the sum of their mistakes, is kept.
class SessionAnalysisValue {
    Q_GADGET
    QML_VALUE_TYPE(sessionAnalysis)
    QML_UNCREATABLE("A session analysis comes from a finished run.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    // wordAnalysis values.
    Q_PROPERTY(QVariantList words MEMBER words)
    Q_PROPERTY(float medianCpm MEMBER medianCpm)
    Q_PROPERTY(double cleanWordsCount MEMBER cleanWordsCount)
    Q_PROPERTY(double typedWordsCount MEMBER typedWordsCount)
    Q_PROPERTY(QVariantList slowestWords MEMBER slowestWords)
    // characterCount values.
    Q_PROPERTY(QVariantList trickiestCharacters MEMBER trickiestCharacters)
    Q_PROPERTY(double missedCharacters MEMBER missedCharacters)
    Q_PROPERTY(keystrel::WordAnalysisValue longestPause MEMBER longestPause)

public:
    bool isValid = false;
    QVariantList words;
    float medianCpm = 0;
    double cleanWordsCount = 0;
    double typedWordsCount = 0;
    QVariantList slowestWords;
    QVariantList trickiestCharacters;
    double missedCharacters = 0;
    WordAnalysisValue longestPause;

    friend bool operator==(const SessionAnalysisValue&, const SessionAnalysisValue&) = default;
};

class SectorResultValue {
    Q_GADGET
    QML_VALUE_TYPE(sectorResult)
    QML_UNCREATABLE("A sector result comes from the sector timer.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(double time MEMBER time)
    Q_PROPERTY(double difference MEMBER difference)
    Q_PROPERTY(int state MEMBER state)

public:
    bool isValid = false;
    double time = 0;
    double difference = 0;
    int state = 0;

    friend bool operator==(const SectorResultValue&, const SectorResultValue&) = default;
};

class SectorTimerValue {
    Q_GADGET
    QML_VALUE_TYPE(sectorTimer)
    QML_UNCREATABLE("Sector timing comes from the sector timer.")
    Q_PROPERTY(double sectorCount MEMBER sectorCount)
    // sectorResult values of the closed sectors.
    Q_PROPERTY(QVariantList sectors MEMBER sectors)
    // Valid once the run is over.
    Q_PROPERTY(keystrel::SectorResultValue overall MEMBER overall)
    Q_PROPERTY(double targetTime MEMBER targetTime)

public:
    // The closed sector at `index`; invalid while that sector is open.
    Q_INVOKABLE [[nodiscard]] keystrel::SectorResultValue sector(int index) const;

    double sectorCount = 0;
    QVariantList sectors;
    SectorResultValue overall;
    double targetTime = 0;

    friend bool operator==(const SectorTimerValue&, const SectorTimerValue&) = default;
};

// Texts that are unknown are empty.
class RacerValue {
    Q_GADGET
    QML_VALUE_TYPE(racer)
    QML_UNCREATABLE("A racer comes from the race track.")
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString pictureURL MEMBER pictureURL)
    Q_PROPERTY(QString avatarID MEMBER avatarID)
    Q_PROPERTY(double wpm MEMBER wpm)

public:
    bool isValid = false;
    QString name;
    QString countryCode;
    QString pictureURL;
    QString avatarID;
    double wpm = 0;

    friend bool operator==(const RacerValue&, const RacerValue&) = default;
};

[[nodiscard]] SpeedSummaryValue speedSummaryValue(const SpeedSummary& summary);
[[nodiscard]] AccuracySummaryValue accuracySummaryValue(const AccuracySummary& summary);
[[nodiscard]] SessionAnalysisValue sessionAnalysisValue(const SessionAnalysis& analysis);
[[nodiscard]] WordAnalysisValue wordAnalysisValue(const WordAnalysis& word);
[[nodiscard]] SectorTimerValue sectorTimerValue(const SectorTimer& timer);
[[nodiscard]] RacerValue racerValue(const Racer& racer);

} // namespace keystrel
