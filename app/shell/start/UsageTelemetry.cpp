/*
 * Forwards page views and named events from QML to the shared telemetry client, converting the
 * text; only page views also hand over the preferences, which this object co-owns.
 */
#include "UsageTelemetry.h"

#include "telemetry/Telemetry.h"

namespace keystrel {

UsageTelemetry::UsageTelemetry(std::shared_ptr<Preferences> preferences, QObject* parent)
    : QObject(parent), preferences_(std::move(preferences)) {}

void UsageTelemetry::pageViewed(const QString& page) const {
    Telemetry::shared()->trackPageView(page.toStdString(), *preferences_);
}

void UsageTelemetry::track(const QString& event) const {
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{event.toStdString(), {}});
}

} // namespace keystrel
