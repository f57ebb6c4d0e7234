/*
 * Resolves colour tokens and rules of `ui` against the current appearance and converts the results
 * to QColor. Nothing is cached: each lookup reads the Appearance instance again, and the object
 * itself only passes that instance's change signal on to QML bindings.
 */
#include "Palette.h"

#include "Appearance.h"

#include <QQmlEngine>

namespace keystrel {
namespace {

// The list holds finished colours, so a caller has to ask again after a change of appearance.
QVariantList ramp(std::span<const ui::ColorToken, 6> tokens) {
    QVariantList colours;
    for (const ui::ColorToken token : tokens) {
        colours.append(Palette::color(token));
    }
    return colours;
}

} // namespace

QColor toQColor(const ui::Rgba& colour) {
    return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                            static_cast<float>(colour.blue), static_cast<float>(colour.alpha));
}

Palette::Palette(QObject* parent) : QObject(parent) {
    connect(Appearance::instance(), &Appearance::changed, this, &Palette::appearanceChanged);
}

Palette* Palette::create(QQmlEngine* engine, QJSEngine*) {
    // The engine as parent ties the object's lifetime to it.
    return new Palette(engine);
}

ui::Appearance Palette::currentAppearance() {
    const Appearance* appearance = Appearance::instance();
    return {appearance->isDark(), appearance->isHighContrast()};
}

QColor Palette::color(ui::ColorToken token) {
    return toQColor(ui::resolve(token, currentAppearance()));
}

QColor Palette::color(ui::SystemColor system) {
    return toQColor(ui::resolve(system, currentAppearance()));
}

QColor Palette::speedHeatColor(double speedRatio) const {
    return toQColor(ui::speedHeatColor(currentAppearance(), speedRatio));
}

QColor Palette::performanceColor(double fraction) const {
    return toQColor(ui::performanceColor(fraction));
}

QColor Palette::practiceCalendarColor(qint64 runs) const {
    return color(ui::practiceCalendarColor(runs));
}

QColor Palette::heatmapStopColor(int index) const {
    // Clamping makes -1 the first stop and 9 the last, index 4.
    return color(ui::heatmapStopColor(std::clamp(index, 0, 4)));
}

QColor Palette::fromHex(quint32 rgb, int alpha) const {
    // Clamped before the narrowing cast, or an alpha of 300 would wrap to 44 instead of staying
    // opaque.
    return toQColor(ui::fromHex(rgb, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))));
}

QColor Palette::labelOn(const QColor& fill) const {
    // The fill's own alpha is dropped and 1 passed.
    return toQColor(ui::labelOn({fill.redF(), fill.greenF(), fill.blueF(), 1}, currentAppearance()));
}

QVariantList Palette::chartRamp() const {
    return ramp(ui::chartRamp());
}
QVariantList Palette::sliceRamp() const {
    return ramp(ui::sliceRamp());
}

} // namespace keystrel
