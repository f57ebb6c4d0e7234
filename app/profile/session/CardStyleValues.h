#pragma once

#include "app/leaderboard/model/RacerRow.h"
#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace keystrel {

// The card style editor's values as its controls read them. An id left empty stands for none; the cases
// are named as the card text spells them ("semiBold", "smallCaps", "upper", "gradient" ...).

// One text style of the draft, the name's or the speed's.
class CardTextDraftValue {
    Q_GADGET
    QML_VALUE_TYPE(cardTextDraft)
    QML_UNCREATABLE("the card style draft makes its text styles")

    // Empty: the system font.
    Q_PROPERTY(QString fontID MEMBER fontID_ CONSTANT)
    Q_PROPERTY(QString weight MEMBER weight_ CONSTANT)
    Q_PROPERTY(QString style MEMBER style_ CONSTANT)
    Q_PROPERTY(QString textCase MEMBER textCase_ CONSTANT)
    Q_PROPERTY(QString colorMode MEMBER colorMode_ CONSTANT)
    Q_PROPERTY(QString solidColorID MEMBER solidColorID_ CONSTANT)
    Q_PROPERTY(QString gradientID MEMBER gradientID_ CONSTANT)

public:
    CardTextDraftValue() = default;
    explicit CardTextDraftValue(const LeaderboardCardStyle::TextStyle& style);

    friend bool operator==(const CardTextDraftValue&, const CardTextDraftValue&) = default;

private:
    QString fontID_;
    QString weight_;
    QString style_;
    QString textCase_;
    QString colorMode_;
    QString solidColorID_;
    QString gradientID_;
};

// The draft's accent.
class CardAccentDraftValue {
    Q_GADGET
    QML_VALUE_TYPE(cardAccentDraft)
    QML_UNCREATABLE("the card style draft makes its accent")

    // "none" when there is none.
    Q_PROPERTY(QString accentID MEMBER accentID_ CONSTANT)
    // Empty: the name's colour.
    Q_PROPERTY(QString colorID MEMBER colorID_ CONSTANT)
    Q_PROPERTY(int thickness MEMBER thickness_ CONSTANT)
    // "short", "medium" or "long".
    Q_PROPERTY(QString size MEMBER size_ CONSTANT)

public:
    CardAccentDraftValue() = default;
    explicit CardAccentDraftValue(const LeaderboardCardStyle::AccentStyle& accent);

    friend bool operator==(const CardAccentDraftValue&, const CardAccentDraftValue&) = default;

private:
    QString accentID_;
    QString colorID_;
    int thickness_ = 0;
    QString size_;
};

// A colour or gradient chip: its hex colour texts, one for a solid colour.
class ColorPresetValue {
    Q_GADGET
    QML_VALUE_TYPE(colorPreset)
    QML_UNCREATABLE("the card style draft makes the colour chips")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(QStringList colors MEMBER colors_ CONSTANT)

public:
    ColorPresetValue() = default;
    ColorPresetValue(QString id, QString name, QStringList colors)
        : id_(std::move(id)), name_(std::move(name)), colors_(std::move(colors)) {}

    friend bool operator==(const ColorPresetValue&, const ColorPresetValue&) = default;

private:
    QString id_;
    QString name_;
    QStringList colors_;
};

// An accent chip: its stroke's path in a box 100 wide and 12 high, empty for no accent.
class AccentChoiceValue {
    Q_GADGET
    QML_VALUE_TYPE(accentChoice)
    QML_UNCREATABLE("the card style draft makes the accent chips")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(QString path MEMBER path_ CONSTANT)

public:
    AccentChoiceValue() = default;
    AccentChoiceValue(QString id, QString name, QString path)
        : id_(std::move(id)), name_(std::move(name)), path_(std::move(path)) {}

    friend bool operator==(const AccentChoiceValue&, const AccentChoiceValue&) = default;

private:
    QString id_;
    QString name_;
    QString path_;
};

// A theme chip: the theme it draws, not valid for the default card look.
class ThemeChoiceValue {
    Q_GADGET
    QML_VALUE_TYPE(themeChoice)
    QML_UNCREATABLE("the card style draft makes the theme chips")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(keystrel::CardTheme theme MEMBER theme_ CONSTANT)

public:
    ThemeChoiceValue() = default;
    ThemeChoiceValue(QString id, QString name, CardTheme theme)
        : id_(std::move(id)), name_(std::move(name)), theme_(std::move(theme)) {}

    friend bool operator==(const ThemeChoiceValue&, const ThemeChoiceValue&) = default;

private:
    QString id_;
    QString name_;
    CardTheme theme_;
};

} // namespace keystrel
