/*
 * Turns lists of envelopes into JSON text and back with nlohmann's ordered JSON, which writes keys
 * in the order they are added. Encoding and decoding mirror each other: one small function per
 * nested type, from the list down to stack frames, so a key changed on one side must change on the
 * other. Optional fields are left out when unset and read back as unset when their key is missing.
 * Decoding first counts the values in the text, then parses it, then converts it. Failures of the
 * JSON library leave the two public functions as `TelemetryError`.
 */
#include "telemetry/TelemetryEnvelope.h"

#include "telemetry/TelemetryError.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace keystrel {

namespace {

using Json = nlohmann::ordered_json;
using Envelope = TelemetryEnvelope;

// Counts the values of a document as it is read and stops the reading past `limit`; a document that is not
// JSON stops it too, and is left to the parse that follows to name its fault.
struct ValueCounter {
    // With a limit of 3, the fourth value raises `values` to 4 and the callback returns false,
    // which ends the reading. `values` is therefore above `limit` exactly when the limit was the
    // reason for stopping.
    std::size_t limit;
    std::size_t values = 0;

    bool counted() { return ++values <= limit; }
    bool null() { return counted(); }
    bool boolean(bool) { return counted(); }
    bool number_integer(Json::number_integer_t) { return counted(); }
    bool number_unsigned(Json::number_unsigned_t) { return counted(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return counted(); }
    bool string(Json::string_t&) { return counted(); }
    bool binary(Json::binary_t&) { return counted(); }
    bool start_object(std::size_t) { return counted(); }
    // Keys and closing brackets are not counted: {"a":1} counts as two values, the object and the
    // 1.
    bool key(Json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return counted(); }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

// The library writes NaN and infinity as null, which `required<double>` would reject on reading,
// so such a number is refused before it is written.
double finite(double value) {
    if (!std::isfinite(value)) {
        throw TelemetryError("a measurement is not a finite number");
    }
    return value;
}

// An unset value leaves no key behind, not even a null, because `optional` below takes a missing
// key as unset but fails on a null. An empty string that is set is still written.
template <typename T> void putOptional(Json& object, const char* key, const std::optional<T>& value) {
    if (value) {
        object[key] = *value;
    }
}

Json encodeFrame(const Envelope::StackFrame& frame) {
    Json object = {{"level", frame.level}, {"method", frame.method}};
    putOptional(object, "assembly", frame.assembly);
    putOptional(object, "fileName", frame.fileName);
    putOptional(object, "line", frame.line);
    return object;
}

Json encodeException(const Envelope::ExceptionDetails& details) {
    Json object = {{"id", details.id},
                   {"outerId", details.outerId},
                   {"typeName", details.typeName},
                   {"message", details.message},
                   {"hasFullStack", details.hasFullStack}};
    putOptional(object, "stack", details.stack);
    if (details.parsedStack) {
        // Starts as an explicit array so that a list that is set but empty is written as [] and
        // not as null, which `optionalList` would refuse.
        Json frames = Json::array();
        for (const auto& frame : *details.parsedStack) {
            frames.push_back(encodeFrame(frame));
        }
        object["parsedStack"] = std::move(frames);
    }
    return object;
}

Json encodeBaseData(const Envelope::BaseData& data) {
    Json object = {{"ver", data.ver}};
    putOptional(object, "name", data.name);
    putOptional(object, "message", data.message);
    putOptional(object, "severityLevel", data.severityLevel);
    putOptional(object, "properties", data.properties);
    if (data.measurements) {
        // A default value would be null, so the explicit object keeps an empty map readable as an
        // empty map.
        Json measurements = Json::object();
        for (const auto& [key, value] : *data.measurements) {
            measurements[key] = finite(value);
        }
        object["measurements"] = std::move(measurements);
    }
    if (data.metrics) {
        Json metrics = Json::array();
        for (const auto& metric : *data.metrics) {
            metrics.push_back({{"name", metric.name},
                               {"kind", metric.kind},
                               {"value", finite(metric.value)},
                               {"count", metric.count}});
        }
        object["metrics"] = std::move(metrics);
    }
    if (data.exceptions) {
        Json exceptions = Json::array();
        for (const auto& details : *data.exceptions) {
            exceptions.push_back(encodeException(details));
        }
        object["exceptions"] = std::move(exceptions);
    }
    return object;
}

// These five keys are written in each case, even when `tags` is empty, because `decodeEnvelope`
// requires them.
Json encodeEnvelope(const Envelope& envelope) {
    return {{"name", envelope.name},
            {"time", envelope.time},
            {"iKey", envelope.iKey},
            {"tags", envelope.tags},
            {"data",
             {{"baseType", envelope.data.baseType}, {"baseData", encodeBaseData(envelope.data.baseData)}}}};
}

// A missing key or a wrong type throws the library's exception, which `decodeTelemetryEnvelopes`
// turns into `TelemetryError`.
template <typename T> T required(const Json& object, const char* key) {
    return object.at(key).get<T>();
}

std::int64_t requiredInteger(const Json& object, const char* key) {
    const auto& value = object.at(key);
    // `get` would silently cut 1.5 down to 1, so a fraction is refused here first. The error is
    // already a `TelemetryError` and passes the outer catch unchanged.
    if (!value.is_number_integer()) {
        throw TelemetryError(std::string("\"") + key + "\" is not an integer");
    }
    return value.get<std::int64_t>();
}

// Only a missing key gives an unset result; a key that is present with a null or another wrong
// type throws.
template <typename T> std::optional<T> optional(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    return found->get<T>();
}

template <typename T, typename Decode>
std::optional<std::vector<T>> optionalList(const Json& object, const char* key, Decode decode) {
    auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    std::vector<T> list;
    // `get_ref` throws when the value is not an array. Looping over the value itself would accept
    // an object and walk its members.
    for (const auto& element : found->get_ref<const Json::array_t&>()) {
        list.push_back(decode(element));
    }
    return list;
}

Envelope::StackFrame decodeFrame(const Json& object) {
    std::optional<std::int64_t> line;
    // Checked by hand rather than through `optional`, so that a line number also passes the strict
    // integer test.
    if (object.contains("line")) {
        line = requiredInteger(object, "line");
    }
    // The values fill the struct by position, so their order must follow the field order in the
    // header. The same holds for the other decoders that return a braced list.
    return {requiredInteger(object, "level"), required<std::string>(object, "method"),
            optional<std::string>(object, "assembly"), optional<std::string>(object, "fileName"), line};
}

Envelope::ExceptionDetails decodeException(const Json& object) {
    return {requiredInteger(object, "id"),
            requiredInteger(object, "outerId"),
            required<std::string>(object, "typeName"),
            required<std::string>(object, "message"),
            required<bool>(object, "hasFullStack"),
            optional<std::string>(object, "stack"),
            optionalList<Envelope::StackFrame>(object, "parsedStack", decodeFrame)};
}

Envelope::Metric decodeMetric(const Json& object) {
    return {required<std::string>(object, "name"), requiredInteger(object, "kind"),
            required<double>(object, "value"), requiredInteger(object, "count")};
}

// Keys that are not read here are ignored, and the fields are not checked against `baseType`.
Envelope::BaseData decodeBaseData(const Json& object) {
    Envelope::BaseData data;
    data.ver = requiredInteger(object, "ver");
    data.name = optional<std::string>(object, "name");
    data.message = optional<std::string>(object, "message");
    if (object.contains("severityLevel")) {
        data.severityLevel = requiredInteger(object, "severityLevel");
    }
    data.properties = optional<TelemetryProperties>(object, "properties");
    data.measurements = optional<TelemetryMeasurements>(object, "measurements");
    data.metrics = optionalList<Envelope::Metric>(object, "metrics", decodeMetric);
    data.exceptions = optionalList<Envelope::ExceptionDetails>(object, "exceptions", decodeException);
    return data;
}

Envelope decodeEnvelope(const Json& object) {
    const auto& data = object.at("data");
    return {required<std::string>(object, "name"), required<std::string>(object, "time"),
            required<std::string>(object, "iKey"), required<TelemetryTags>(object, "tags"),
            Envelope::Payload{required<std::string>(data, "baseType"), decodeBaseData(data.at("baseData"))}};
}

} // namespace

// An empty list gives "[]". One envelope that cannot be encoded fails the whole call, so no
// partial text is returned.
std::string encodeTelemetryEnvelopes(const std::vector<TelemetryEnvelope>& envelopes) {
    Json list = Json::array();
    for (const auto& envelope : envelopes) {
        list.push_back(encodeEnvelope(envelope));
    }
    try {
        // The text is checked for valid UTF-8 only here, which is why the try block surrounds the
        // dump.
        return list.dump();
    } catch (const Json::exception& error) {
        throw TelemetryError(error.what());
    }
}

std::vector<TelemetryEnvelope> decodeTelemetryEnvelopes(std::string_view json, std::size_t maximumValues) {
    try {
        // Counted in a pass that builds nothing, so that the bound holds before any document is built.
        ValueCounter counter{maximumValues};
        // With a maximum of 2, the text [1,2] holds three values, the array and its two numbers,
        // and is refused. If the reading stopped on a syntax error, the count is still within the
        // maximum and the parse below throws with the details.
        if (!Json::sax_parse(json, &counter) && counter.values > maximumValues) {
            throw TelemetryError("it holds more than " + std::to_string(maximumValues) + " values");
        }
        auto list = Json::parse(json);
        std::vector<TelemetryEnvelope> envelopes;
        // Throws when the outermost value is not an array.
        for (const auto& element : list.get_ref<const Json::array_t&>()) {
            envelopes.push_back(decodeEnvelope(element));
        }
        return envelopes;
    } catch (const Json::exception& error) {
        throw TelemetryError(error.what());
    }
}

} // namespace keystrel
