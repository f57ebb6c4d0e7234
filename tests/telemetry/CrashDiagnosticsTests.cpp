/*
 * Checks how CrashReporter turns JSON diagnostics of crashes and hangs into telemetry items with a
 * name, a message, properties and a parsed stack. The helpers build call stack trees, nested the
 * way the parser walks them, and the tests hand these straight to static functions, so no marker
 * file or shared state is involved. Several cases leave members out or give them the wrong type,
 * and the expected item then falls back or omits the value instead of failing.
 */
#include "telemetry/CrashReporter.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Json = nlohmann::json;
using Severity = TelemetryEnvelope::Severity;

// The default argument becomes a JSON null, and a leaf then gets no "subFrames" key at all.
Json frame(Json fields, Json subFrames = nullptr) {
    if (!subFrames.is_null()) {
        fields["subFrames"] = std::move(subFrames);
    }
    return fields;
}

// Built from the deepest frame upwards, with each offset equal to the frame's level. chain(299)
// therefore holds 300 frames, from offset 0 at the root to 299.
Json chain(int depth) {
    Json current = frame({{"binaryName", "Keystrel"}, {"offsetIntoBinaryTextSegment", depth}});
    for (int level = depth - 1; level >= 0; --level) {
        // The explicit array keeps the single child a list of one; bare braces could be taken as
        // the object itself.
        current = frame({{"binaryName", "Keystrel"}, {"offsetIntoBinaryTextSegment", level}},
                        Json::array({current}));
    }
    return current;
}

Json withStacks(Json stacks) {
    return {{"callStackTree", {{"callStacks", std::move(stacks)}}}};
}

TEST(CrashDiagnostics, NameTheCrashByExceptionTypeAndSignal) {
    // The exception type follows the word Crash and the signal stands in brackets. A number
    // without a known name is kept, as in "exception 7". 6.0 still counts as signal 6, but the
    // text "1" and the value true are not numbers and are passed over, which leaves plain "Crash".
    const std::vector<std::pair<Json, std::string>> cases{
        {{{"exceptionType", 1}, {"signal", 11}}, "Crash EXC_BAD_ACCESS (SIGSEGV)"},
        {{{"exceptionType", 7}}, "Crash exception 7"},
        {{{"signal", 6.0}}, "Crash (SIGABRT)"},
        {{{"exceptionType", "1"}, {"signal", true}}, "Crash"},
        {Json::object(), "Crash"}};
    for (const auto& [metadata, typeName] : cases) {
        auto item = CrashReporter::crashItem({{"diagnosticMetaData", metadata}});
        EXPECT_EQ(item.details.typeName, typeName) << metadata;
        // Without a reason in the metadata, the message repeats the type name.
        EXPECT_EQ(item.details.message, typeName);
        EXPECT_EQ(item.severity, Severity::critical);
    }
}

TEST(CrashDiagnostics, PreferTheComposedMessageThenTheTerminationReason) {
    Json metadata{{"exceptionReason",
                   {{"composedMessage", "index 3 beyond bounds"}, {"exceptionName", "NSRangeException"}}},
                  {"terminationReason", "Namespace SIGNAL, Code 6"}};
    EXPECT_EQ(CrashReporter::crashItem({{"diagnosticMetaData", metadata}}).details.message,
              "index 3 beyond bounds");
    // Both texts were present above, so the first check proves the order and this one the
    // fallback.
    metadata.erase("exceptionReason");
    EXPECT_EQ(CrashReporter::crashItem({{"diagnosticMetaData", metadata}}).details.message,
              "Namespace SIGNAL, Code 6");
}

TEST(CrashDiagnostics, CarryTheCrashedBuildsFacts) {
    Json diagnostic{{"diagnosticMetaData",
                     {{"appVersion", "1.2"},
                      {"appBuildVersion", "42"},
                      {"osVersion", "Linux 6.1"},
                      {"platformArchitecture", "x86_64"},
                      {"exceptionCode", 0},
                      {"exceptionReason", {{"exceptionName", "NSRangeException"}}},
                      {"virtualMemoryRegionInfo", "0 is not in any region"}}},
                    {"callStackTree", {{"z", 1}, {"a", {{"y", true}, {"b", "x"}}}}}};
    // The code 0 is sent as the text "0" and not dropped as empty. The tree becomes compact JSON
    // with its keys sorted at each level, so "a" comes before "z" although it was written after
    // it.
    EXPECT_EQ(CrashReporter::crashItem(diagnostic).properties,
              (TelemetryProperties{{"CrashedAppVersion", "1.2"},
                                   {"CrashedAppBuild", "42"},
                                   {"CrashedOSVersion", "Linux 6.1"},
                                   {"Architecture", "x86_64"},
                                   {"CallStackTree", R"({"a":{"b":"x","y":true},"z":1})"},
                                   {"Context", "MetricKit crash"},
                                   {"ExceptionCode", "0"},
                                   {"ObjCExceptionName", "NSRangeException"},
                                   {"MemoryRegion", "0 is not in any region"}}));
    // A code that is already text passes unchanged. The version 3 is a number where text is
    // expected, so it is left out, as are the members that are absent.
    diagnostic["diagnosticMetaData"] = {{"exceptionCode", "0x8badf00d"}, {"appVersion", 3}};
    diagnostic.erase("callStackTree");
    EXPECT_EQ(CrashReporter::crashItem(diagnostic).properties,
              (TelemetryProperties{{"Context", "MetricKit crash"}, {"ExceptionCode", "0x8badf00d"}}));
}

TEST(CrashDiagnostics, DescribeAHangByItsDuration) {
    auto item = CrashReporter::hangItem({{"diagnosticMetaData", {{"hangDuration", "2.5 sec"}}}});
    EXPECT_EQ(item.details.typeName, "Hang");
    EXPECT_EQ(item.details.message, "The app did not respond for 2.5 sec");
    EXPECT_EQ(item.severity, Severity::warning);
    EXPECT_EQ(item.properties,
              (TelemetryProperties{{"Context", "MetricKit hang"}, {"HangDuration", "2.5 sec"}}));

    // A hang without a duration keeps its HangDuration property with an empty value, whereas a
    // crash leaves absent facts out.
    auto unknown = CrashReporter::hangItem(Json::object());
    EXPECT_EQ(unknown.details.message, "The app did not respond for ");
    EXPECT_EQ(unknown.properties.at("HangDuration"), "");
}

TEST(CrashDiagnostics, FollowTheFirstPathOfTheStackTwoHundredFramesDeep) {
    // 300 frames go in and 200 come out: levels 0 to 199 are kept and the deepest 100 are cut off.
    auto frames = CrashReporter::parsedStack(withStacks({{{"callStackRootFrames", {chain(299)}}}}));
    ASSERT_EQ(frames.size(), 200u);
    EXPECT_EQ(frames.front(), (TelemetryEnvelope::StackFrame{0, "Keystrel + 0x0", "Keystrel", {}, {}}));
    EXPECT_EQ(frames.back().level, 199);
    // The offset equals the level here, and 199 is 0xc7 in hexadecimal.
    EXPECT_EQ(frames.back().method, "Keystrel + 0xc7");
}

TEST(CrashDiagnostics, FillInMissingFrameMembers) {
    auto root =
        frame({{"binaryUUID", "1A2B"}},
              Json::array({frame({{"binaryName", "libc.so.6"}, {"offsetIntoBinaryTextSegment", 48879}}),
                           frame({{"binaryName", "other branch"}})}));
    // The root has no name or offset, so it reads "? + 0x0", and its UUID follows the "?" in the
    // assembly name. Of its two children only the first is followed; its offset 48879 is 0xbeef.
    auto frames = CrashReporter::parsedStack(withStacks({{{"callStackRootFrames", {root}}}}));
    EXPECT_EQ(frames, (std::vector<TelemetryEnvelope::StackFrame>{
                          {0, "? + 0x0", "? 1A2B", {}, {}}, {1, "libc.so.6 + 0xbeef", "libc.so.6", {}, {}}}));
}

TEST(CrashDiagnostics, PreferTheStackOfTheAttributedThread) {
    auto tree = withStacks(
        {{{"threadAttributed", false}, {"callStackRootFrames", {frame({{"binaryName", "first"}})}}},
         {{"threadAttributed", true}, {"callStackRootFrames", {frame({{"binaryName", "second"}})}}}});
    // The attributed stack is the second one, so taking the first stack blindly would fail here.
    EXPECT_EQ(CrashReporter::parsedStack(tree).at(0).method, "second + 0x0");
    // With no thread attributed, the first stack is used.
    tree["callStackTree"]["callStacks"][1]["threadAttributed"] = false;
    EXPECT_EQ(CrashReporter::parsedStack(tree).at(0).method, "first + 0x0");
}

TEST(CrashDiagnostics, WithoutFramesSendNoParsedStack) {
    // Three ways to have no frames: no tree, a tree without stacks, and a stack without root
    // frames. In each, both stack fields stay unset instead of holding an empty list.
    for (const auto& diagnostic : {Json::object(), withStacks(Json::array()),
                                   withStacks({{{"callStackRootFrames", Json::array()}}})}) {
        auto item = CrashReporter::crashItem(diagnostic);
        EXPECT_FALSE(item.details.hasFullStack);
        EXPECT_FALSE(item.details.parsedStack);
        EXPECT_FALSE(item.details.stack);
    }
    auto item =
        CrashReporter::crashItem(withStacks({{{"callStackRootFrames", {frame({{"binaryName", "k"}})}}}}));
    EXPECT_TRUE(item.details.hasFullStack);
    EXPECT_EQ(item.details.parsedStack->size(), 1u);
}

TEST(CrashDiagnostics, TranslateCrashesThenHangsOfAPayload) {
    Json payload{{"hangDiagnostics", {{{"diagnosticMetaData", {{"hangDuration", "1 sec"}}}}}},
                 {"crashDiagnostics",
                  {{{"diagnosticMetaData", {{"signal", 11}}}},
                   {{"diagnosticMetaData", {{"signal", 6}}}},
                   "not an object"}},
                 {"cpuExceptionDiagnostics", {Json::object()}}};
    // The two crashes come first and the hang last. The entry that is not an object is skipped
    // without losing its neighbours, and the CPU exception adds no item, which makes 3.
    auto items = CrashReporter::items(payload.dump());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].details.typeName, "Crash (SIGSEGV)");
    EXPECT_EQ(items[1].details.typeName, "Crash (SIGABRT)");
    EXPECT_EQ(items[2].details.typeName, "Hang");
    // Text that does not parse, and JSON whose top level is not an object, both give an empty
    // list.
    EXPECT_TRUE(CrashReporter::items("{not json").empty());
    EXPECT_TRUE(CrashReporter::items("[]").empty());
}

TEST(CrashDiagnostics, NameUnknownNumbers) {
    EXPECT_EQ(exceptionTypeName(12), "EXC_GUARD");
    // The fallback carries the word "exception" itself, so a caller can use the result as it is.
    EXPECT_EQ(exceptionTypeName(9), "exception 9");
    EXPECT_EQ(signalName(4), "SIGILL");
    EXPECT_EQ(signalName(5), "SIGTRAP");
    EXPECT_EQ(signalName(8), "SIGFPE");
}

} // namespace
} // namespace keystrel
