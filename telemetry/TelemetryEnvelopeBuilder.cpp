/*
 * Builds one envelope from an item, the instrumentation key, a time, tags and properties. The type
 * of the item decides both the names written to the envelope and the `fill` overload that copies
 * its data into the payload. Properties are redacted and cut separately, and tags are copied
 * unchanged.
 */
#include "telemetry/TelemetryEnvelopeBuilder.h"

#include "telemetry/GraphemeCut.h"
#include "telemetry/TelemetryRedaction.h"

#include <algorithm>
#include <cstdio>

namespace keystrel {

namespace {

using Envelope = TelemetryEnvelope;

// Redaction comes before the cut: cutting first could split an address at the limit, and the
// remaining piece would no longer match as one.
std::string redactedMessage(std::string_view message) {
    return cutToGraphemes(replaceEmailAddresses(message), telemetryMessageLimit);
}

std::optional<TelemetryProperties> cutProperties(const TelemetryProperties& properties) {
    auto redacted = redactTelemetryProperties(properties);
    // With nothing left after redaction the field stays unset, so the JSON has no "properties"
    // key.
    if (redacted.empty()) {
        return std::nullopt;
    }
    // Keys that become equal when cut keep the value met last, as the client's own merges do.
    TelemetryProperties cut;
    // The map is walked in key order, so among keys that become equal the one sorting last
    // supplies the value.
    for (const auto& [key, value] : redacted) {
        cut.insert_or_assign(cutToGraphemes(key, telemetryPropertyKeyLimit),
                             cutToGraphemes(value, telemetryPropertyValueLimit));
    }
    return cut;
}

struct KindParts {
    const char* suffix;
    const char* baseType;
};

KindParts partsOf(const Envelope::Kind& kind) {
    // Indexed by the position in `Kind`, so the rows must keep the order of its alternatives: a
    // trace has index 1 and becomes "Message" with "MessageData".
    static constexpr KindParts parts[] = {{"Event", "EventData"},
                                          {"Message", "MessageData"},
                                          {"Metric", "MetricData"},
                                          {"Exception", "ExceptionData"}};
    return parts[kind.index()];
}

void fill(Envelope::BaseData& data, const Envelope::EventKind& event) {
    data.name = cutToGraphemes(event.name, telemetryNameLimit);
    if (!event.measurements.empty()) {
        data.measurements = event.measurements;
    }
}

void fill(Envelope::BaseData& data, const Envelope::TraceKind& trace) {
    data.message = redactedMessage(trace.message);
    data.severityLevel = static_cast<std::int64_t>(trace.severity);
}

void fill(Envelope::BaseData& data, const Envelope::MetricKind& metric) {
    data.metrics =
        std::vector{Envelope::Metric{cutToGraphemes(metric.name, telemetryNameLimit), 0, metric.value, 1}};
}

void fill(Envelope::BaseData& data, const Envelope::ExceptionKind& exception) {
    // The item is const, so the texts are changed in a copy, which is then moved into the list.
    auto details = exception.details;
    details.message = redactedMessage(details.message);
    if (details.stack) {
        details.stack = cutToGraphemes(*details.stack, telemetryMessageLimit);
    }
    data.exceptions = std::vector{std::move(details)};
    data.severityLevel = static_cast<std::int64_t>(exception.severity);
}

} // namespace

std::string formatTelemetryTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps times before 1970 right: one millisecond before the
    // epoch gives day 1969-12-31 and clock 23:59:59.999.
    auto milliseconds = floor<std::chrono::milliseconds>(time);
    auto day = floor<days>(milliseconds);
    year_month_day date{day};
    hh_mm_ss clock{milliseconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u%c%02ld:%02ld:%02ld.%03ldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), 'T', static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()), static_cast<long>(clock.seconds().count()),
                  static_cast<long>(clock.subseconds().count()));
    return text;
}

TelemetryEnvelope buildTelemetryEnvelope(const TelemetryEnvelope::Kind& kind,
                                         std::string_view instrumentationKey,
                                         std::chrono::system_clock::time_point time,
                                         const TelemetryTags& tags, const TelemetryProperties& properties) {
    auto parts = partsOf(kind);
    Envelope::BaseData data;
    // A new alternative in `Kind` without a `fill` overload fails to compile here; a missing row
    // in `partsOf` is not caught that way.
    std::visit([&data](const auto& item) { fill(data, item); }, kind);
    data.properties = cutProperties(properties);

    // The dashes go only from the envelope's name: key "ab-12" gives
    // "Microsoft.ApplicationInsights.ab12.Event" for an event, while `iKey` stays "ab-12".
    std::string keyWithoutDashes(instrumentationKey);
    keyWithoutDashes.erase(std::remove(keyWithoutDashes.begin(), keyWithoutDashes.end(), '-'),
                           keyWithoutDashes.end());

    Envelope envelope;
    envelope.name = "Microsoft.ApplicationInsights." + keyWithoutDashes + "." + parts.suffix;
    envelope.time = formatTelemetryTime(time);
    envelope.iKey = std::string(instrumentationKey);
    envelope.tags = tags;
    envelope.data = {parts.baseType, std::move(data)};
    return envelope;
}

} // namespace keystrel
