#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace keystrel {

using TelemetryProperties = std::map<std::string, std::string>;
using TelemetryMeasurements = std::map<std::string, double>;
using TelemetryTags = std::map<std::string, std::string>;

// One Application Insights item, as uploaded and as kept on disk between launches.
struct TelemetryEnvelope {
    enum class Severity : std::int64_t { verbose = 0, information = 1, warning = 2, error = 3, critical = 4 };

    struct StackFrame {
        std::int64_t level = 0;
        std::string method;
        std::optional<std::string> assembly;
        std::optional<std::string> fileName;
        std::optional<std::int64_t> line;
        bool operator==(const StackFrame&) const = default;
    };

    struct ExceptionDetails {
        std::int64_t id = 1;
        std::int64_t outerId = 0;
        std::string typeName;
        std::string message;
        bool hasFullStack = false;
        std::optional<std::string> stack;
        std::optional<std::vector<StackFrame>> parsedStack;
        bool operator==(const ExceptionDetails&) const = default;
    };

    struct Metric {
        std::string name;
        std::int64_t kind = 0;
        double value = 0;
        std::int64_t count = 1;
        bool operator==(const Metric&) const = default;
    };

    struct BaseData {
        std::int64_t ver = 2;
        std::optional<std::string> name;
        std::optional<std::string> message;
        std::optional<std::int64_t> severityLevel;
        std::optional<TelemetryProperties> properties;
        std::optional<TelemetryMeasurements> measurements;
        std::optional<std::vector<Metric>> metrics;
        std::optional<std::vector<ExceptionDetails>> exceptions;
        bool operator==(const BaseData&) const = default;
    };

    struct Payload {
        std::string baseType;
        BaseData baseData;
        bool operator==(const Payload&) const = default;
    };

    // What a caller hands to `Telemetry::track`; never encoded itself.
    struct EventKind {
        std::string name;
        TelemetryMeasurements measurements;
    };
    struct TraceKind {
        std::string message;
        Severity severity = Severity::information;
    };
    struct MetricKind {
        std::string name;
        double value = 0;
    };
    struct ExceptionKind {
        ExceptionDetails details;
        Severity severity = Severity::error;
    };
    using Kind = std::variant<EventKind, TraceKind, MetricKind, ExceptionKind>;

    std::string name;
    std::string time;
    std::string iKey;
    TelemetryTags tags;
    Payload data;

    bool operator==(const TelemetryEnvelope&) const = default;
};

// One compact JSON array, oldest first. Throws `TelemetryError` when a measurement or metric value is not a
// finite number or a text is not valid UTF-8.
[[nodiscard]] std::string encodeTelemetryEnvelopes(const std::vector<TelemetryEnvelope>& envelopes);

// The most JSON values (objects, arrays and scalars) a list may hold to be decoded: five hundred envelopes of
// the largest kind hold a small part of it, and it bounds what a planted file of empty objects costs.
inline constexpr std::size_t telemetryDecodedValueLimit = 128'000;

// The whole list or nothing: one bad envelope, or more than `maximumValues` values, fails the list with
// `TelemetryError`.
[[nodiscard]] std::vector<TelemetryEnvelope>
decodeTelemetryEnvelopes(std::string_view json, std::size_t maximumValues = telemetryDecodedValueLimit);

} // namespace keystrel
