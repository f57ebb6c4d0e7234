/*
 * Turns a JSON payload of crash and hang diagnostics into telemetry exception items. `items`
 * parses the payload and hands each diagnostic object to a translator, which reads the metadata,
 * gathers the shared properties and flattens one call stack into frames. The small readers at the
 * top treat a missing or wrongly typed field as absent, so a damaged payload gives poorer items
 * instead of an exception. Crashes are reported as critical and hangs as warnings.
 */
#include "telemetry/CrashReporter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace keystrel {

namespace {

using Json = nlohmann::json;

// Bounds the loop in `parsedStack`: frames nested deeper than this are left out of the parsed
// stack.
constexpr std::size_t stackDepthLimit = 200;

// The pointer leads into `object` and is valid only while that lives. A key that holds JSON null
// gives a non-null pointer, so callers still have to check the type.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> text(const Json& object, const char* key) {
    const auto* value = member(object, key);
    return value != nullptr && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

// The static empty object outlives the call, so the reference can be returned and looked up in
// like a real one, where each key is then missing.
const Json& objectOrEmpty(const Json& object, const char* key) {
    static const Json empty = Json::object();
    const auto* value = member(object, key);
    return value != nullptr && value->is_object() ? *value : empty;
}

std::optional<std::int32_t> int32Number(const Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    if (value->is_number_float()) {
        double number = value->get<double>();
        // The bound lies just below 2^63 (about 9.22e18), as converting a double outside the range
        // of the integer type is undefined. Fractions are cut, so 11.9 gives 11.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
    }
    // Keeps the low 32 bits of a larger value: 4294967297 gives 1.
    return static_cast<std::int32_t>(value->get<std::int64_t>());
}

std::uint64_t offsetNumber(const Json& frame) {
    const auto* value = member(frame, "offsetIntoBinaryTextSegment");
    if (value == nullptr || !value->is_number()) {
        return 0;
    }
    if (value->is_number_float()) {
        double number = value->get<double>();
        // The bound lies just below 2^64 (about 1.84e19), for the same reason as in `int32Number`;
        // a negative or larger double gives 0.
        return std::isfinite(number) && number >= 0 && number < 1.8e19 ? static_cast<std::uint64_t>(number)
                                                                       : 0;
    }
    // The parser stores non-negative integers as unsigned, so offsets above the signed range are
    // read whole.
    return value->is_number_unsigned() ? value->get<std::uint64_t>()
                                       : static_cast<std::uint64_t>(value->get<std::int64_t>());
}

std::string codeText(const Json& code) {
    if (code.is_string()) {
        return code.get<std::string>();
    }
    if (code.is_number_float()) {
        double number = code.get<double>();
        // A whole number that arrived as a double is written without its fraction: 5.0 gives "5",
        // where the dump would give "5.0". Other values, such as 1.5 or an object, are dumped as
        // JSON.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18) {
            return std::to_string(static_cast<std::int64_t>(number));
        }
    }
    return code.dump();
}

std::string hex(std::uint64_t value) {
    // 64 bits need at most 16 hex digits, and one more place holds the terminating null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(value));
    return digits;
}

CrashReporter::Item item(std::string typeName, std::string message, TelemetryProperties properties,
                         std::vector<TelemetryEnvelope::StackFrame> frames,
                         TelemetryEnvelope::Severity severity) {
    // Taken before `frames` is moved from, since both the flag and the optional stack depend on
    // it. An empty stack is passed as no stack at all.
    bool hasFrames = !frames.empty();
    TelemetryEnvelope::ExceptionDetails details{1,
                                                0,
                                                std::move(typeName),
                                                std::move(message),
                                                hasFrames,
                                                std::nullopt,
                                                hasFrames ? std::optional(std::move(frames)) : std::nullopt};
    return {std::move(details), severity, std::move(properties)};
}

} // namespace

// Names the Mach exception types. A number without a case keeps its value in the text: 9 gives
// "exception 9".
std::string exceptionTypeName(int exceptionType) {
    switch (exceptionType) {
    case 1:
        return "EXC_BAD_ACCESS";
    case 2:
        return "EXC_BAD_INSTRUCTION";
    case 3:
        return "EXC_ARITHMETIC";
    case 4:
        return "EXC_EMULATION";
    case 5:
        return "EXC_SOFTWARE";
    case 6:
        return "EXC_BREAKPOINT";
    case 10:
        return "EXC_CRASH";
    case 11:
        return "EXC_RESOURCE";
    case 12:
        return "EXC_GUARD";
    default:
        return "exception " + std::to_string(exceptionType);
    }
}

std::vector<CrashReporter::Item> CrashReporter::items(std::string_view payloadJSON) {
    // With exceptions turned off, invalid JSON parses to a discarded value, which is no object, so
    // it ends in the same empty result as a payload of another type.
    auto payload = Json::parse(payloadJSON, nullptr, false);
    if (!payload.is_object()) {
        return {};
    }
    std::vector<Item> result;
    // Skips a key that is missing or holds no array, and array elements that are no objects, so
    // one bad entry does not cost the others. Crash items come before hang items.
    auto translate = [&](const char* key, Item (*translator)(const Json&)) {
        const auto* diagnostics = member(payload, key);
        if (diagnostics == nullptr || !diagnostics->is_array()) {
            return;
        }
        for (const auto& diagnostic : *diagnostics) {
            if (diagnostic.is_object()) {
                result.push_back(translator(diagnostic));
            }
        }
    };
    translate("crashDiagnostics", &CrashReporter::crashItem);
    translate("hangDiagnostics", &CrashReporter::hangItem);
    return result;
}

CrashReporter::Item CrashReporter::crashItem(const Json& diagnostic) {
    const auto& metadata = objectOrEmpty(diagnostic, "diagnosticMetaData");
    auto exceptionType = int32Number(metadata, "exceptionType");
    auto signal = int32Number(metadata, "signal");
    // A reason that is no object is treated as missing, so the later tests need only compare with
    // null.
    const auto* reason = member(metadata, "exceptionReason");
    if (reason != nullptr && !reason->is_object()) {
        reason = nullptr;
    }

    // Built from what is known: exception type 1 without a signal gives "Crash EXC_BAD_ACCESS",
    // and neither of the two leaves "Crash".
    std::string typeName = "Crash";
    if (exceptionType) {
        typeName += " " + exceptionTypeName(*exceptionType);
    }
    if (signal) {
        typeName += " (" + signalName(*signal) + ")";
    }

    auto composed = reason != nullptr ? text(*reason, "composedMessage") : std::nullopt;
    // The composed message of the exception comes first, then the termination reason, then the
    // type name, so the message is there even with bare metadata.
    auto message = composed ? *composed : text(metadata, "terminationReason").value_or(typeName);

    auto properties = commonProperties(diagnostic, metadata);
    properties["Context"] = "MetricKit crash";
    if (const auto* code = member(metadata, "exceptionCode")) {
        properties["ExceptionCode"] = codeText(*code);
    }
    if (auto name = reason != nullptr ? text(*reason, "exceptionName") : std::nullopt) {
        properties["ObjCExceptionName"] = *name;
    }
    if (auto region = text(metadata, "virtualMemoryRegionInfo")) {
        properties["MemoryRegion"] = *region;
    }
    return item(std::move(typeName), std::move(message), std::move(properties), parsedStack(diagnostic),
                TelemetryEnvelope::Severity::critical);
}

CrashReporter::Item CrashReporter::hangItem(const Json& diagnostic) {
    const auto& metadata = objectOrEmpty(diagnostic, "diagnosticMetaData");
    // Kept as text along with its unit: "20 sec" gives "The app did not respond for 20 sec".
    auto duration = text(metadata, "hangDuration").value_or("");
    auto properties = commonProperties(diagnostic, metadata);
    properties["Context"] = "MetricKit hang";
    properties["HangDuration"] = duration;
    return item("Hang", "The app did not respond for " + duration, std::move(properties),
                parsedStack(diagnostic), TelemetryEnvelope::Severity::warning);
}

TelemetryProperties CrashReporter::commonProperties(const Json& diagnostic, const Json& metadata) {
    TelemetryProperties properties;
    constexpr std::pair<const char*, const char*> copied[] = {{"appVersion", "CrashedAppVersion"},
                                                              {"appBuildVersion", "CrashedAppBuild"},
                                                              {"osVersion", "CrashedOSVersion"},
                                                              {"platformArchitecture", "Architecture"}};
    // Only string values are copied; otherwise the property is left out rather than set empty.
    for (const auto& [source, property] : copied) {
        if (auto value = text(metadata, source)) {
            properties[property] = *value;
        }
    }
    // The whole tree goes along because `parsedStack` follows a single path through one thread,
    // and the other threads and branches are found only here.
    if (const auto* tree = member(diagnostic, "callStackTree"); tree != nullptr && tree->is_object()) {
        // Parsed objects keep their keys sorted, and parsing accepted only valid UTF-8, so the dump cannot
        // fail.
        properties["CallStackTree"] = tree->dump();
    }
    return properties;
}

std::vector<TelemetryEnvelope::StackFrame> CrashReporter::parsedStack(const Json& diagnostic) {
    const auto& tree = objectOrEmpty(diagnostic, "callStackTree");
    const auto* stacks = member(tree, "callStacks");
    if (stacks == nullptr || !stacks->is_array() || stacks->empty()) {
        return {};
    }
    // The first thread marked as attributed wins; when none is, the first stack stands in.
    const Json* chosen = &stacks->front();
    for (const auto& stack : *stacks) {
        const auto* attributed = member(stack, "threadAttributed");
        if (attributed != nullptr && attributed->is_boolean() && attributed->get<bool>()) {
            chosen = &stack;
            break;
        }
    }
    const auto* roots = member(*chosen, "callStackRootFrames");
    if (roots == nullptr || !roots->is_array() || roots->empty() || !roots->front().is_object()) {
        return {};
    }
    std::vector<TelemetryEnvelope::StackFrame> frames;
    const Json* frame = &roots->front();
    // Walks down the first sub-frame at each step and ignores its siblings. `frame` points to an
    // object on each turn, because the root and each later frame are checked before the step to
    // them.
    while (frames.size() < stackDepthLimit) {
        auto binary = text(*frame, "binaryName").value_or("?");
        auto identifier = text(*frame, "binaryUUID");
        // The level is the number of frames already added, so the root gets 0. For binary "App"
        // and offset 4660 the method reads "App + 0x1234"; a frame without a name shows "?"
        // instead.
        frames.push_back({static_cast<std::int64_t>(frames.size()),
                          binary + " + 0x" + hex(offsetNumber(*frame)),
                          identifier ? binary + " " + *identifier : binary, std::nullopt, std::nullopt});
        const auto* subFrames = member(*frame, "subFrames");
        if (subFrames == nullptr || !subFrames->is_array() || subFrames->empty() ||
            !subFrames->front().is_object()) {
            break;
        }
        frame = &subFrames->front();
    }
    return frames;
}

} // namespace keystrel
