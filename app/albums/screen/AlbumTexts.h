#pragma once

#include "app/albums/model/AlbumFailure.h"
#include "app/albums/model/PrimaryAction.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The albums area's texts in the interface language and the user's locale: counts with their plural forms,
// figures and percentages through ICU (a locale with its own digits gets them), dates and ages.
class AlbumTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AlbumTexts* create(QQmlEngine* engine, QJSEngine* script);

    // The user's words for a failed album call.
    [[nodiscard]] static QString failureText(const AlbumFailure& failure);
    [[nodiscard]] static QString primaryActionTitle(AlbumPrimaryAction action);

    // "1 Attempt", "0 Attempts", "12 Attempts".
    Q_INVOKABLE [[nodiscard]] static QString attemptCountText(qint64 count);
    // "Min. 3 Attempts · +40 WPM · +95% Accuracy"; none when every bound is zero or less.
    [[nodiscard]] static std::optional<QString>
    stepRequirementsText(qint64 minimumAttempts, qint64 minimumWpm, float minimumAccuracy);
    // An accuracy of 0 to 100 as a percentage with at most one fraction digit ("98%", "96.5%").
    Q_INVOKABLE [[nodiscard]] static QString accuracyPercentText(float accuracy);

    // A step's number, two digits at least, in the locale's digits ("07").
    Q_INVOKABLE [[nodiscard]] static QString stepNumberText(qint64 sequence);
    // "Locked until you complete text #4" for the step before `sequence`.
    Q_INVOKABLE [[nodiscard]] static QString lockedStepText(qint64 sequence);
    // A best speed rounded half away from zero, grouped, with " WPM".
    Q_INVOKABLE [[nodiscard]] static QString bestWpmText(float wpm);
    // A whole number with the locale's grouping; `grouped` false writes it without.
    Q_INVOKABLE [[nodiscard]] static QString integerText(qint64 value, bool grouped = true);
    // A rating with exactly one fraction digit ("4.0").
    Q_INVOKABLE [[nodiscard]] static QString ratingText(float rating);
    // A card's rating line: "4.3 (1,234)".
    Q_INVOKABLE [[nodiscard]] static QString cardRatingText(float rating, qint64 reviews);
    // Stars drawn for a rating, rounded half away from zero and kept within 0 to 5.
    Q_INVOKABLE [[nodiscard]] static int shownStars(double rating);
    Q_INVOKABLE [[nodiscard]] static QString ratingsCountText(qint64 count);
    Q_INVOKABLE [[nodiscard]] static QString downloadsCountText(qint64 count);
    Q_INVOKABLE [[nodiscard]] static QString textsCountText(qint64 count);
    Q_INVOKABLE [[nodiscard]] static QString albumsCountText(qint64 count);
    Q_INVOKABLE [[nodiscard]] static QString progressCountText(qint64 passed, qint64 total);

    // The statistics card's speed: "—" without figures, else rounded and grouped.
    Q_INVOKABLE [[nodiscard]] static QString statsSpeedText(bool hasFigures, double speed);
    // The statistics card's accuracy: "—" without figures, else one fraction digit and "%".
    Q_INVOKABLE [[nodiscard]] static QString statsAccuracyText(bool hasFigures, double accuracy);

    // A kept album's status line: "Completed · 3 of 3 texts passed", "1 of 3 texts passed · yesterday".
    [[nodiscard]] static QString keptStatusText(qint64 passed, qint64 total, bool completed,
                                                const std::optional<QDateTime>& lastAttempt,
                                                const QDateTime& now);
    // How long ago, in words: "now", "5 minutes ago", "yesterday", "3 days ago", "last month".
    [[nodiscard]] static QString relativeDateText(const QDateTime& then, const QDateTime& now);
    // A review's date in the locale's short form without the time.
    Q_INVOKABLE [[nodiscard]] static QString reviewDateText(const QDateTime& date);

    // The invitation toast's title and message for a completion or a milestone.
    [[nodiscard]] static QString invitationTitle(bool completed);
    [[nodiscard]] static QString invitationMessage(bool completed, const QString& title);

    // The first `count` user-perceived characters of a text.
    Q_INVOKABLE [[nodiscard]] static QString firstCharacters(const QString& text, int count);

    // The ICU name of the current locale.
    [[nodiscard]] static std::string localeName();
};

} // namespace keystrel
