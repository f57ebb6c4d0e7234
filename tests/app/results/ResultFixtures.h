#pragma once

#include "results/ScriptedSender.h"

#include <QObject>
#include <QVariant>
#include <memory>

namespace keystrel {

class SessionRating;

// The result views' values for the Quick Tests and the gallery, each made by typing a scripted run
// through the real typing session on a hand-set clock, then summarising, analysing and timing it.
class ResultFixtures : public QObject {
    Q_OBJECT

public:
    explicit ResultFixtures(QObject* parent = nullptr);
    ~ResultFixtures() override;

    // "varied" (words of different speeds, one twice), "even" (every word alike), "drill" (a single-word
    // drill text), "empty" (nothing typed).
    Q_INVOKABLE [[nodiscard]] QVariant speedSummary(const QString& kind) const;
    // A run of a 50-character text with `mistakes` mistakes at different words; `pastWordEnd` adds one
    // made by typing past the end of a word (a space expected).
    Q_INVOKABLE [[nodiscard]] QVariant accuracySummary(int mistakes, bool pastWordEnd = false) const;
    // "typed" (a run with mistakes, corrections and a long pause), "nothing" (no word typed),
    // "oneOfThree" and "twoOfThree" (clean words), "spaceMissed" (a space among the trickiest characters),
    // "longPause" (2.5 s before the third word).
    Q_INVOKABLE [[nodiscard]] QVariant analysis(const QString& kind) const;
    // Four sectors typed against references: "firstRun" (none), "bestOnly", "both"; `closed` sectors closed
    // (0 to 4).
    Q_INVOKABLE [[nodiscard]] QVariant sectorTimer(const QString& references, int closed) const;
    // The elapsed ticks of that run once `closed` sectors are typed.
    Q_INVOKABLE [[nodiscard]] qint64 sectorElapsed(int closed) const;
    Q_INVOKABLE [[nodiscard]] QVariant mistakeCount(const QString& text, double count) const;
    Q_INVOKABLE [[nodiscard]] QVariant speedWord(const QString& word, double wpm, double sequence,
                                                 double rank) const;
    Q_INVOKABLE [[nodiscard]] QVariant racer(const QString& name, const QString& countryCode) const;

    // A session rating whose sends wait for `answerRating`.
    Q_INVOKABLE [[nodiscard]] keystrel::SessionRating* makeRating(const QString& textTitle);
    Q_INVOKABLE void answerRating(bool accepted);
    // The locale the views write their figures in ("ar_EG"); "en_US" is the tests' own.
    Q_INVOKABLE static void setLocale(const QString& name);

private:
    std::shared_ptr<testing::ScriptedSender> sender_ = std::make_shared<testing::ScriptedSender>();
};

} // namespace keystrel
