#pragma once

#include "app/leaderboard/rows/LeaderboardRow.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace keystrel {

// A resolved text style (a racer's name or speed) for the views; invalid for a plain card.
class CardTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(cardTextStyle)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)

public:
    CardTextStyle() = default;
    explicit CardTextStyle(std::optional<LeaderboardStyleCatalog::ResolvedText> style)
        : style_(std::move(style)) {}

    [[nodiscard]] bool isValid() const { return style_.has_value(); }
    [[nodiscard]] const std::optional<LeaderboardStyleCatalog::ResolvedText>& style() const { return style_; }

    friend bool operator==(const CardTextStyle&, const CardTextStyle&) = default;

private:
    std::optional<LeaderboardStyleCatalog::ResolvedText> style_;
};

// The stroke under a racer's name; invalid for none.
class CardAccent {
    Q_GADGET
    QML_VALUE_TYPE(cardAccent)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)

public:
    CardAccent() = default;
    explicit CardAccent(std::optional<LeaderboardStyleCatalog::ResolvedAccent> accent)
        : accent_(std::move(accent)) {}

    [[nodiscard]] bool isValid() const { return accent_.has_value(); }
    [[nodiscard]] const std::optional<LeaderboardStyleCatalog::ResolvedAccent>& accent() const {
        return accent_;
    }

    friend bool operator==(const CardAccent&, const CardAccent&) = default;

private:
    std::optional<LeaderboardStyleCatalog::ResolvedAccent> accent_;
};

// A racer's card theme; invalid for the standard card surface.
class CardTheme {
    Q_GADGET
    QML_VALUE_TYPE(cardTheme)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)

public:
    CardTheme() = default;
    explicit CardTheme(std::optional<LeaderboardStyleCatalog::Theme> theme) : theme_(std::move(theme)) {}

    [[nodiscard]] bool isValid() const { return theme_.has_value(); }
    [[nodiscard]] const std::optional<LeaderboardStyleCatalog::Theme>& theme() const { return theme_; }

    friend bool operator==(const CardTheme&, const CardTheme&) = default;

private:
    std::optional<LeaderboardStyleCatalog::Theme> theme_;
};

// The seven figures of a racer's profile card, in the current locale; empty texts for no racer.
class RacerFigures {
    Q_GADGET
    QML_VALUE_TYPE(racerFigures)
    QML_UNCREATABLE("A racer's figures come from their row.")
    Q_PROPERTY(QString joined MEMBER joined CONSTANT)
    Q_PROPERTY(QString rankedSessions MEMBER rankedSessions CONSTANT)
    Q_PROPERTY(QString practiceSessions MEMBER practiceSessions CONSTANT)
    Q_PROPERTY(QString totalSessions MEMBER totalSessions CONSTANT)
    Q_PROPERTY(QString bestRankedWpm MEMBER bestRankedWpm CONSTANT)
    Q_PROPERTY(QString bestPracticeWpm MEMBER bestPracticeWpm CONSTANT)
    Q_PROPERTY(QString wordsTyped MEMBER wordsTyped CONSTANT)

public:
    QString joined;
    QString rankedSessions;
    QString practiceSessions;
    QString totalSessions;
    QString bestRankedWpm;
    QString bestPracticeWpm;
    QString wordsTyped;

    friend bool operator==(const RacerFigures&, const RacerFigures&) = default;
};

// One racer as the cards read it. Copies share the row, so handing rows to QML costs no copy of it. Texts
// from the service are shown as plain text only.
class RacerRow {
    Q_GADGET
    QML_VALUE_TYPE(racerRow)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString rowId READ rowId CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QUrl pictureURL READ pictureURL CONSTANT)
    Q_PROPERTY(QString avatarID READ avatarID CONSTANT)
    Q_PROPERTY(double wpm READ wpm CONSTANT)
    Q_PROPERTY(QString rankText READ rankText CONSTANT)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString flag READ flag CONSTANT)
    Q_PROPERTY(bool hasFlag READ hasFlag CONSTANT)
    Q_PROPERTY(bool isPublic READ isPublic CONSTANT)
    Q_PROPERTY(QString speedLevelTitle READ speedLevelTitle CONSTANT)
    Q_PROPERTY(keystrel::CardTextStyle nameStyle READ nameStyle CONSTANT)
    Q_PROPERTY(keystrel::CardTextStyle speedStyle READ speedStyle CONSTANT)
    Q_PROPERTY(keystrel::CardAccent accent READ accent CONSTANT)
    Q_PROPERTY(keystrel::CardTheme theme READ theme CONSTANT)

public:
    RacerRow() = default;
    explicit RacerRow(std::shared_ptr<const LeaderboardRow> row) : row_(std::move(row)) {}

    [[nodiscard]] bool isValid() const { return row_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<const LeaderboardRow>& row() const { return row_; }

    [[nodiscard]] QString rowId() const;
    [[nodiscard]] QString displayName() const;
    // Empty when the racer has no picture.
    [[nodiscard]] QUrl pictureURL() const;
    // Empty when the racer wears no avatar.
    [[nodiscard]] QString avatarID() const;
    // A double, as QML's numbers are (its tools know no 64-bit integer type); exact below 2^53.
    [[nodiscard]] double wpm() const { return row_ ? static_cast<double>(row_->wpm) : 0; }
    [[nodiscard]] QString rankText() const;
    [[nodiscard]] QString country() const;
    [[nodiscard]] QString flag() const;
    [[nodiscard]] bool hasFlag() const { return row_ && row_->flag; }
    [[nodiscard]] bool isPublic() const { return row_ && row_->entry.isPublic; }
    // The title of the speed level of `wpm` ("Great Pace!").
    [[nodiscard]] QString speedLevelTitle() const;
    [[nodiscard]] CardTextStyle nameStyle() const;
    [[nodiscard]] CardTextStyle speedStyle() const;
    [[nodiscard]] CardAccent accent() const;
    [[nodiscard]] CardTheme theme() const;

    Q_INVOKABLE [[nodiscard]] keystrel::RacerFigures profileFigures() const;

    // Rows compare by value, so that a card whose row did not change is left as it is.
    friend bool operator==(const RacerRow& first, const RacerRow& second) {
        return first.row_ == second.row_ || (first.row_ && second.row_ && *first.row_ == *second.row_);
    }

private:
    std::shared_ptr<const LeaderboardRow> row_;
};

} // namespace keystrel
