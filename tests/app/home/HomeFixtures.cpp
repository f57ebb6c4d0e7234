/*
 * Turns a list of speeds from QML into the chart value that the home page draws, and registers
 * itself as a QML singleton at application start.
 */
#include "HomeFixtures.h"

#include "app/home/screen/HomeValues.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <string>

namespace keystrel {

QVariant HomeFixtures::speedChart(const QVariantList& wpms) const {
    SpeedChart chart;
    for (qsizetype index = 0; index < wpms.size(); ++index) {
        // Speeds of 40 and 52 give slot 0, labelled "1" and "Mar 1", and slot 1, labelled "2" and
        // "Mar 2". An empty list gives a chart without slots.
        chart.slotList.push_back({index, std::to_string(index + 1), "Mar " + std::to_string(index + 1),
                                  wpms[index].toDouble(), 1});
    }
    return QVariant::fromValue(HomeSpeedChartValue(chart, HomeLocale{}));
}

} // namespace keystrel

namespace {

void registerHomeFixtures() {
    qmlRegisterSingletonType<keystrel::HomeFixtures>(
        "Keystrel.HomeFixtures", 1, 0, "HomeFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::HomeFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHomeFixtures)
