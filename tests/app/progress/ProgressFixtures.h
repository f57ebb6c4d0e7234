#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>

namespace keystrel {

// The progress values for the cards' Quick Tests, each made from its fields as a map. A field the value
// does not have, or one that does not fit its type, throws, so a misspelt field fails the test rather than
// leaving a figure unset. A value that can be missing is made as the model makes it once loaded: valid.
class ProgressFixtures : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QVariant weekDay(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant weeklyPractice(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant trainingDay(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant practiceWeek(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant practiceTime(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant speedProgress(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant progressItem(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant wordDrop(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant handSpeeds(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant keySpeed(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant keyRow(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant raceRow(const QVariantMap& fields) const;
    Q_INVOKABLE QVariant historyFilterOption(const QVariantMap& fields) const;

private:
    template <typename Value> [[nodiscard]] QVariant made(const QVariantMap& fields) const;
};

} // namespace keystrel
