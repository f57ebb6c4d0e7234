/*
 * Checks how practice options are turned into JSON and read back, and which word counts each text
 * length covers. Two readers are compared: fromStored answers unusable input with the defaults,
 * while decode throws a DecodingError. The table of stored strings runs through one parameterised
 * test, and the remaining tests cover the defaults, the round trip and the ranges.
 */
#include "app/practice/model/PracticeOptions.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace keystrel {
namespace {

// The timer is the one switch that is on by default, so clearing it leaves all of them off; the
// text length stays random.
PracticeOptions allOff() {
    PracticeOptions options;
    options.withTimer = false;
    return options;
}

// One stored string paired with the options it must produce.
struct StoredOptions {
    const char* json;
    PracticeOptions expected;
};

class StoredOptionsTest : public ::testing::TestWithParam<StoredOptions> {};

TEST_P(StoredOptionsTest, ReadsBackOrFallsBackWhole) {
    EXPECT_EQ(PracticeOptions::fromStored(std::string(GetParam().json)), GetParam().expected)
        << GetParam().json;
}

PracticeOptions shortWithCasingIgnored() {
    PracticeOptions options;
    options.ignoreCasing = true;
    options.textLength = PracticeTextLength::shortLength;
    return options;
}

// Missing keys, null values and unknown keys are harmless: the key keeps its default or is
// ignored. A wrong type is not converted, so neither "false" nor 0 turns the timer off, and a
// top-level array counts as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredOptionsTest,
    ::testing::Values(StoredOptions{"{}", PracticeOptions{}},
                      StoredOptions{R"({"withTimer":false})", allOff()},
                      StoredOptions{R"({"ignoreCasing":true,"textLength":"short","unknown":[1]})",
                                    shortWithCasingIgnored()},
                      StoredOptions{R"({"ignoreCasing":null,"textLength":null})", PracticeOptions{}},
                      // One bad key loses the valid ones beside it.
                      StoredOptions{R"({"withTimer":false,"textLength":"tiny"})", PracticeOptions{}},
                      StoredOptions{R"({"withTimer":"false"})", PracticeOptions{}},
                      StoredOptions{R"({"withTimer":0})", PracticeOptions{}},
                      StoredOptions{"not json", PracticeOptions{}},
                      StoredOptions{"[true]", PracticeOptions{}}));

TEST(PracticeOptionsTest, DefaultsHaveOnlyTheTimerOnAndARandomLength) {
    // nullopt stands for nothing stored yet, a separate case from an empty JSON object.
    const PracticeOptions options = PracticeOptions::fromStored(std::nullopt);
    EXPECT_FALSE(options.ignoreCasing || options.ignoreSpecialCharacters || options.stickyCorrect ||
                 options.preventMultiSpaces || options.withStartingLights);
    EXPECT_TRUE(options.withTimer);
    EXPECT_EQ(options.textLength, PracticeTextLength::random);
}

TEST(PracticeOptionsTest, EncodesEveryKeyAndReadsItBack) {
    PracticeOptions options;
    options.stickyCorrect = true;
    options.withStartingLights = true;
    options.textLength = PracticeTextLength::veryLong;
    const auto json = nlohmann::json::parse(options.encode());
    // Six switches and the text length make seven keys, so values left at their defaults are
    // written too.
    EXPECT_EQ(json.size(), 7U);
    EXPECT_EQ(json.at("textLength"), "veryLong");
    EXPECT_EQ(PracticeOptions::decode(options.encode()), options);
    // The strict reader reports an unknown length, where fromStored would hide it behind the
    // defaults.
    EXPECT_THROW((void)PracticeOptions::decode(R"({"textLength":"huge"})"), DecodingError);
}

TEST(PracticeOptionsTest, TextLengthsCoverTheirWordRanges) {
    // Both bounds are inclusive and the named lengths join without gap or overlap: 13 words is
    // veryShort, 14 is shortLength. INT64_MAX stands for no upper limit, and a count of 0 fits
    // random alone.
    const std::vector<std::pair<PracticeTextLength, WordCountRange>> ranges{
        {PracticeTextLength::random, {0, INT64_MAX}}, {PracticeTextLength::veryShort, {1, 13}},
        {PracticeTextLength::shortLength, {14, 26}},  {PracticeTextLength::medium, {27, 50}},
        {PracticeTextLength::longLength, {51, 100}},  {PracticeTextLength::veryLong, {101, INT64_MAX}}};
    for (const auto& [length, range] : ranges) {
        EXPECT_EQ(wordRange(length).lower, range.lower) << rawValue(length);
        EXPECT_EQ(wordRange(length).upper, range.upper) << rawValue(length);
        // The stored name must lead back to the same length, or a saved choice would be lost on
        // reading.
        EXPECT_EQ(practiceTextLengthFromRawValue(rawValue(length)), length);
    }
}

} // namespace
} // namespace keystrel
