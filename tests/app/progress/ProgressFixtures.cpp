/*
 * Builds the progress gadgets from QML maps, with one invokable method for each value type. They
 * all pass through a single template that writes the map's entries by property name through the
 * meta-object, and a bad entry becomes a JavaScript exception. The singleton keeps no state
 * between calls, so their order does not matter.
 */
#include "ProgressFixtures.h"

#include "app/progress/views/ProgressValues.h"
#include "app/ui/ChoiceOptionValue.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>

namespace keystrel {

// The template is defined here and not in the header, so a method for a new value type has to be
// defined in this file too.
template <typename Value> QVariant ProgressFixtures::made(const QVariantMap& fields) const {
    Value value;
    const QMetaObject& meta = Value::staticMetaObject;
    // QVariantMap iterates in key order, so with bad entries "b" and "a" the error names "a",
    // whatever order the test wrote them in.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        const int index = meta.indexOfProperty(field.key().toUtf8().constData());
        // indexOfProperty gives -1 for an unknown name, and writeOnGadget gives false when the
        // value cannot be converted or the property cannot be written.
        if (index < 0 || !meta.property(index).writeOnGadget(&value, field.value())) {
            // All three texts go into one arg call, so a "%1" inside a field's value is not
            // substituted again.
            qjsEngine(this)->throwError(
                QStringLiteral("%1 takes no %2 of %3")
                    .arg(QString::fromLatin1(meta.className()), field.key(), field.value().toString()));
            // throwError only marks the exception in the engine and C++ carries on, so the loop
            // has to be left by hand.
            return {};
        }
    }
    if constexpr (requires { value.isValid; }) {
        // Set after the fields, so it wins over an isValid entry in the map. Types without such a
        // member skip this at compile time.
        value.isValid = true;
    }
    return QVariant::fromValue(value);
}

QVariant ProgressFixtures::weekDay(const QVariantMap& fields) const {
    return made<WeekDayValue>(fields);
}

QVariant ProgressFixtures::weeklyPractice(const QVariantMap& fields) const {
    return made<WeeklyValue>(fields);
}

QVariant ProgressFixtures::trainingDay(const QVariantMap& fields) const {
    return made<TrainingDayValue>(fields);
}

QVariant ProgressFixtures::practiceWeek(const QVariantMap& fields) const {
    return made<PracticeWeekValue>(fields);
}

QVariant ProgressFixtures::practiceTime(const QVariantMap& fields) const {
    return made<PracticeTimeValue>(fields);
}

QVariant ProgressFixtures::speedProgress(const QVariantMap& fields) const {
    return made<SpeedProgressValue>(fields);
}

QVariant ProgressFixtures::progressItem(const QVariantMap& fields) const {
    return made<ProgressItemValue>(fields);
}

QVariant ProgressFixtures::wordDrop(const QVariantMap& fields) const {
    return made<WordDropValue>(fields);
}

QVariant ProgressFixtures::handSpeeds(const QVariantMap& fields) const {
    return made<HandSpeedsValue>(fields);
}

QVariant ProgressFixtures::keySpeed(const QVariantMap& fields) const {
    return made<KeySpeedValue>(fields);
}

QVariant ProgressFixtures::keyRow(const QVariantMap& fields) const {
    return made<KeyRowValue>(fields);
}

QVariant ProgressFixtures::raceRow(const QVariantMap& fields) const {
    return made<RaceRowValue>(fields);
}

QVariant ProgressFixtures::historyFilterOption(const QVariantMap& fields) const {
    return made<ChoiceOptionValue>(fields);
}

} // namespace keystrel

namespace {

void registerProgressFixtures() {
    qmlRegisterSingletonType<keystrel::ProgressFixtures>(
        "Keystrel.ProgressFixtures", 1, 0, "ProgressFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::ProgressFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProgressFixtures)
