/*
 * Checks the JSON form of typing operations, mistakes and word speeds in both directions. Writing
 * goes through JsonWriter, while reading goes through nlohmann's get and reports a DecodingError
 * whose kind tells missing keys, wrong types and unusable values apart. The refusal tests start
 * from a valid document and spoil one thing at a time, so the kind they see belongs to that
 * change.
 */
#include "core/DecodingError.h"
#include "core/KeystrokeRecords.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

using namespace keystrel;
using nlohmann::json;

namespace {

// Returns the kind of the decoding error. A document that reads without failing is recorded as a
// test failure, and the kind returned after it only satisfies the return type. Other exception
// types are not caught and fail the test themselves.
template <typename Record> DecodingError::Kind failureOf(const json& document) {
    try {
        (void)document.get<Record>();
    } catch (const DecodingError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "read without failing: " << document.dump();
    return DecodingError::Kind::dataCorrupted;
}

// take is called on an rvalue, so the writer gives up its text and isn't used again.
template <typename Record> std::string text(const Record& record) {
    JsonWriter writer;
    writeJson(writer, record);
    return std::move(writer).take();
}

// Returns a new document on each call, so a test can change or erase keys without affecting the
// next case.
json operationDocument() {
    return json::parse(
        R"({"Character":"x","Index":1,"Type":0,"Timestamp":2000000,"IsError":true,"TextIndex":1})");
}

} // namespace

TEST(KeystrokeRecords, WritesTheWorkedLogsOperationAndMistake) {
    const TypingOperation operation{"x", 1, TypingOperationType::write, 2000000, true, 1};
    // nlohmann's default object sorts its keys, so matching dump means the writer must emit them
    // in alphabetical order without spaces.
    EXPECT_EQ(text(operation), operationDocument().dump());
    EXPECT_EQ(operationDocument().get<TypingOperation>(), operation);

    const Mistake mistake{"ab", "b", 1, TimeSpan{2000000}};
    EXPECT_EQ(text(mistake), R"({"Character":"b","Index":1,"TimeSpan":"00:00:00.2000000","Word":"ab"})");
    EXPECT_EQ(json::parse(text(mistake)).get<Mistake>(), mistake);
    EXPECT_EQ(json::parse(text(Mistake{"a", "a", 0, TimeSpan{32500000}}))["TimeSpan"], "00:00:03.2500000");
}

// A missing TextIndex and a null one both read as -1, and writing then puts the -1 in explicitly.
TEST(KeystrokeRecords, OperationWithoutTextIndexReadsAsMinusOne) {
    auto missing = operationDocument();
    missing.erase("TextIndex");
    auto null = operationDocument();
    null["TextIndex"] = nullptr;
    for (const auto& document : {missing, null}) {
        const auto operation = document.get<TypingOperation>();
        EXPECT_EQ(operation.textIndex, -1);
        EXPECT_EQ(json::parse(text(operation))["TextIndex"], -1);
    }
}

// A number such as 2.0 is accepted as an integer because it has no fraction; 1.5 is refused in the
// next test.
TEST(KeystrokeRecords, OperationReadsKeysInAnyOrderAndIgnoresUnknownOnes) {
    const auto document = json::parse(
        R"({"Extra":[1],"TextIndex":4,"Type":1,"IsError":false,"Timestamp":-3,"Index":2.0,"Character":"é"})");
    EXPECT_EQ(document.get<TypingOperation>(),
              (TypingOperation{"é", 2, TypingOperationType::remove, -3, false, 4}));
}

// A wrong JSON type is a typeMismatch, while the right type with an impossible value is
// dataCorrupted. The timestamp 9223372036854775808 is one above the int64_t maximum, so it must be
// refused rather than wrapped to a negative number. Unlike TextIndex, a null Timestamp is an
// error.
TEST(KeystrokeRecords, RefusesMalformedOperations) {
    struct Case {
        const char* key;
        json value;
        DecodingError::Kind kind;
    };
    const Case cases[] = {
        {"Type", 2, DecodingError::Kind::dataCorrupted},
        {"Type", -1, DecodingError::Kind::dataCorrupted},
        {"Type", "remove", DecodingError::Kind::typeMismatch},
        {"Index", 1.5, DecodingError::Kind::dataCorrupted},
        {"Index", "1", DecodingError::Kind::typeMismatch},
        {"Timestamp", 9223372036854775808ULL, DecodingError::Kind::dataCorrupted},
        {"Timestamp", nullptr, DecodingError::Kind::typeMismatch},
        {"IsError", 1, DecodingError::Kind::typeMismatch},
        {"Character", 7, DecodingError::Kind::typeMismatch},
        {"TextIndex", "4", DecodingError::Kind::typeMismatch},
    };
    for (const auto& c : cases) {
        auto document = operationDocument();
        document[c.key] = c.value;
        EXPECT_EQ(failureOf<TypingOperation>(document), c.kind) << document.dump();
    }
    for (const char* key : {"Character", "Index", "Type", "Timestamp", "IsError"}) {
        auto document = operationDocument();
        document.erase(key);
        EXPECT_EQ(failureOf<TypingOperation>(document), DecodingError::Kind::keyNotFound) << key;
    }
    EXPECT_EQ(failureOf<TypingOperation>(json::array()), DecodingError::Kind::typeMismatch);
}

// The time must be a string, so the number 3.5 is a typeMismatch. The string "3.5" has the right
// type but isn't a span, which makes it dataCorrupted, with the offending text in the message.
TEST(KeystrokeRecords, MistakeTimeMustBeADotNetText) {
    const auto number = json::parse(R"({"Word":"ab","Character":"b","Index":1,"TimeSpan":3.5})");
    EXPECT_EQ(failureOf<Mistake>(number), DecodingError::Kind::typeMismatch);

    const auto text = json::parse(R"({"Word":"ab","Character":"b","Index":1,"TimeSpan":"3.5"})");
    try {
        (void)text.get<Mistake>();
        FAIL() << "3.5 read as a span";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
        EXPECT_STREQ(error.what(), "Not a .NET TimeSpan: 3.5");
    }
    EXPECT_EQ(failureOf<Mistake>(json::parse(R"({"Word":"ab","Character":"b","Index":1})")),
              DecodingError::Kind::keyNotFound);
}

TEST(KeystrokeRecords, WordSpeedFiguresReadBackToTheSameFloat) {
    // A 4-unit word typed in 3 seconds.
    const WordSpeed speed{"abcd", 1.0F / (3.0F / 60.0F), 4.0F / (3.0F / 60.0F), 1};
    // Three seconds are 0.05 minutes: one word gives 20 WPM and four units give 80 CPM.
    EXPECT_EQ(text(speed), R"({"CPMs":80.0,"Sequence":1,"WPMs":20.0,"Word":"abcd"})");

    // Covers ordinary fractions, an exponent form, the largest float and the smallest subnormal
    // one, each also negated.
    for (float figure :
         {0.1F, 47.3F, 123.456F, 1e-7F, 3.4028235e38F, std::numeric_limits<float>::denorm_min()}) {
        const WordSpeed original{"w", figure, -figure, 2};
        const auto written = text(original);
        const auto read = json::parse(written).get<WordSpeed>();
        // Compares the bits, since a nearly equal float would mean that the written text lost
        // precision.
        EXPECT_EQ(std::memcmp(&read.wpm, &original.wpm, sizeof(float)), 0) << written;
        EXPECT_EQ(read, original) << written;
    }
    EXPECT_EQ(text(WordSpeed{"w", 47.3F, 0, 1}), R"({"CPMs":0.0,"Sequence":1,"WPMs":47.3,"Word":"w"})");
}

TEST(KeystrokeRecords, WordSpeedRefusesWhatAFloatCannotHold) {
    // JSON has no form for NaN or infinity, so writing must throw instead of producing an
    // unreadable document.
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    for (float figure : notFinite) {
        EXPECT_THROW((void)text(WordSpeed{"w", figure, 1, 1}), std::invalid_argument);
        EXPECT_THROW((void)text(WordSpeed{"w", 1, -figure, 1}), std::invalid_argument);
    }
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so narrowing it
    // would give infinity.
    EXPECT_EQ(failureOf<WordSpeed>(json::parse(R"({"Word":"w","WPMs":1e39,"CPMs":1,"Sequence":1})")),
              DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(failureOf<WordSpeed>(json::parse(R"({"Word":"w","WPMs":"1","CPMs":1,"Sequence":1})")),
              DecodingError::Kind::typeMismatch);
    EXPECT_EQ(failureOf<WordSpeed>(json::parse(R"({"Word":"w","WPMs":1,"Sequence":1})")),
              DecodingError::Kind::keyNotFound);
}

TEST(KeystrokeRecords, ListsAreArraysInOrderAndEqualityCoversEveryField) {
    const std::vector<Mistake> mistakes{{"ab", "b", 1, TimeSpan{1}}, {"cd", " ", 2, TimeSpan{2}}};
    // The array must read back in the same order, because vector equality compares position by
    // position.
    const json document = json::parse(jsonArrayText(mistakes));
    ASSERT_TRUE(document.is_array());
    EXPECT_EQ(document.get<std::vector<Mistake>>(), mistakes);

    const TypingOperation clean{"a", 0, TypingOperationType::write, 1, false, 0};
    auto flagged = clean;
    flagged.isError = true;
    EXPECT_NE(clean, flagged);
}
