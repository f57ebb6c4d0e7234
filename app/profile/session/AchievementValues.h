#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace keystrel {

struct AchievementProgress;

// An achievement's progress as its tile reads it, every text already made for the interface language.
class AchievementProgressValue {
    Q_GADGET
    QML_VALUE_TYPE(achievementProgress)
    QML_UNCREATABLE("the achievements model makes the progress")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    // The category's title.
    Q_PROPERTY(QString category MEMBER category_ CONSTANT)
    // The rule's line.
    Q_PROPERTY(QString summary MEMBER summary_ CONSTANT)
    Q_PROPERTY(bool isOwned MEMBER isOwned_ CONSTANT)
    Q_PROPERTY(double current MEMBER current_ CONSTANT)
    Q_PROPERTY(double target MEMBER target_ CONSTANT)
    // 0...1, 1 when owned.
    Q_PROPERTY(double fraction MEMBER fraction_ CONSTANT)
    // The whole percent the tile speaks.
    Q_PROPERTY(int percent MEMBER percent_ CONSTANT)
    // "3 / 10".
    Q_PROPERTY(QString countsText MEMBER countsText_ CONSTANT)
    // "Earned on …".
    Q_PROPERTY(QString earnedText MEMBER earnedText_ CONSTANT)

public:
    AchievementProgressValue() = default;
    explicit AchievementProgressValue(const AchievementProgress& entry);

    friend bool operator==(const AchievementProgressValue&, const AchievementProgressValue&) = default;

private:
    QString id_;
    QString name_;
    QString category_;
    QString summary_;
    bool isOwned_ = false;
    double current_ = 0;
    double target_ = 0;
    double fraction_ = 0;
    int percent_ = 0;
    QString countsText_;
    QString earnedText_;
};

// A shipped achievement as the unlock toast names it; not valid for an id the catalogue does not hold.
class AchievementEntryValue {
    Q_GADGET
    QML_VALUE_TYPE(achievementEntry)
    QML_UNCREATABLE("the avatar catalogue makes the achievements")

    Q_PROPERTY(bool isValid MEMBER isValid_ CONSTANT)
    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    // The rule's line.
    Q_PROPERTY(QString summary MEMBER summary_ CONSTANT)

public:
    AchievementEntryValue() = default;
    AchievementEntryValue(QString id, QString name, QString summary)
        : isValid_(true), id_(std::move(id)), name_(std::move(name)), summary_(std::move(summary)) {}

    friend bool operator==(const AchievementEntryValue&, const AchievementEntryValue&) = default;

private:
    bool isValid_ = false;
    QString id_;
    QString name_;
    QString summary_;
};

// An avatar a picker search found, its name in the interface language.
class AvatarMatchValue {
    Q_GADGET
    QML_VALUE_TYPE(avatarMatch)
    QML_UNCREATABLE("the avatar catalogue's search makes the matches")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    // "free" or "earned".
    Q_PROPERTY(QString tier MEMBER tier_ CONSTANT)
    Q_PROPERTY(QString category MEMBER category_ CONSTANT)

public:
    AvatarMatchValue() = default;
    AvatarMatchValue(QString id, QString name, QString tier, QString category)
        : id_(std::move(id)), name_(std::move(name)), tier_(std::move(tier)), category_(std::move(category)) {
    }

    friend bool operator==(const AvatarMatchValue&, const AvatarMatchValue&) = default;

private:
    QString id_;
    QString name_;
    QString tier_;
    QString category_;
};

} // namespace keystrel
