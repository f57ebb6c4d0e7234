/*
 * Offers the drill lengths to QML as options, each with a translated title that names its
 * repetition count and that count as the value.
 */
#include "DrillLengths.h"

#include "app/results/model/DrillLength.h"

#include <QLocale>

namespace keystrel {

namespace {

QString title(DrillLength length) {
    switch (length) {
    case DrillLength::shortDrill:
        return DrillLengths::tr("Short");
    case DrillLength::medium:
        return DrillLengths::tr("Medium");
    case DrillLength::longDrill:
        return DrillLengths::tr("Long");
    case DrillLength::extraLong:
        return DrillLengths::tr("Extra Long");
    }
    return {};
}

} // namespace

DrillLengths::DrillLengths(QObject* parent) : QObject(parent) {}

// The QML engine takes ownership of the singleton returned here, so it gets no parent.
DrillLengths* DrillLengths::create(QQmlEngine*, QJSEngine*) {
    return new DrillLengths;
}

QVariantList DrillLengths::options() const {
    QVariantList options;
    for (auto length : allDrillLengths) {
        const auto repetitions = static_cast<int>(rawValue(length));
        options.append(QVariant::fromValue(DrillLengthOptionValue(
            tr("%1 (%2 times)").arg(title(length), QLocale().toString(repetitions)), repetitions)));
    }
    return options;
}

int DrillLengths::shortest() const {
    // Relies on allDrillLengths starting with the shortest length; nothing is compared here.
    return static_cast<int>(rawValue(allDrillLengths.front()));
}

} // namespace keystrel
