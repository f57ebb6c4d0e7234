/*
 * Holds the direct writer and reader of keystroke lists to the behaviour of nlohmann value trees.
 * For writing, each list goes through jsonArrayText() and through a tree built here, and the text
 * or the refusal message must be identical. For reading, the direct reader handles only the exact
 * form the writer produces and returns an empty result for anything else, and decodeStoredJson()
 * must still agree with the general reader. Fixed cases pin the exact text; random lists with
 * fixed seeds look for differences between the two ways.
 */
#include "core/JsonWriter.h"
#include "core/KeystrokeRecords.h"
#include "core/WrittenOperations.h"
#include "data/db/Json.h"

#include <charconv>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>

namespace keystrel {
namespace {

// The keystroke lists as they were stored before they were written directly: nlohmann value trees
// dumped through storedJson, with each float widened from its shortest text.
nlohmann::json treeFloat(float value, const char* key) {
    // Refused here with the key's name, because storedJson() sees only the finished tree and
    // couldn't say which figure was wrong in these words.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("The value of \"" + std::string(key) + "\" is not a finite number");
    }
    // Going through text keeps the short form: 47.3F gives "47.3", which becomes the double 47.3.
    // A plain cast would print 47.2999992 and more digits. The shortest form of a float fits
    // easily in 32 characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

// The order of the pairs doesn't affect the output, as nlohmann objects sort their keys. The
// stored text therefore runs Character, Index, IsError, TextIndex, Timestamp, Type, and the direct
// writer has to follow that order.
nlohmann::json tree(const TypingOperation& operation) {
    return {{"Character", operation.character},
            {"Index", operation.index},
            {"Type", static_cast<int>(operation.type)},
            {"Timestamp", operation.timestamp},
            {"IsError", operation.isError},
            {"TextIndex", operation.textIndex}};
}

nlohmann::json tree(const Mistake& mistake) {
    return {{"Word", mistake.word},
            {"Character", mistake.character},
            {"Index", mistake.index},
            {"TimeSpan", TimeSpan::dotNetText(mistake.timeSpan)}};
}

nlohmann::json tree(const WordSpeed& speed) {
    // Braced values are evaluated from left to right, so when both figures are bad the refusal
    // names WPMs, although CPMs comes first in the text. The direct writer must name the same one.
    return {{"Word", speed.word},
            {"WPMs", treeFloat(speed.wpm, "WPMs")},
            {"CPMs", treeFloat(speed.cpm, "CPMs")},
            {"Sequence", speed.sequence}};
}

// Every tree is built before anything is printed. A non-finite figure late in the list is
// therefore refused ahead of malformed text in its first entry, and the direct writer has to keep
// that priority.
template <class T> std::string treeText(const std::vector<T>& values) {
    auto array = nlohmann::json::array();
    for (const T& value : values) {
        array.push_back(tree(value));
    }
    return storedJson(array);
}

// nlohmann prefixes its own messages with an id.
std::string refusal(const std::exception& error) {
    // Cuts a leading "[json.exception.…] " so that only the wording is compared; a message without
    // that prefix is returned whole.
    const std::string text = error.what();
    const auto idEnd = text.find("] ");
    return text.rfind("[json.exception.", 0) == 0 ? text.substr(idEnd + 2) : text;
}

// The leading word keeps a written text from ever being equal to a refusal with the same content.
template <class T> std::string outcomeOf(const std::vector<T>& values, bool direct) {
    try {
        return "text " + (direct ? jsonArrayText(values) : treeText(values));
    } catch (const std::exception& error) {
        return "refused " + refusal(error);
    }
}

template <class T> void expectSameAsTree(const std::vector<T>& values) {
    EXPECT_EQ(outcomeOf(values, true), outcomeOf(values, false));
}

TEST(KeystrokeJson, WritesTheStoredTextOfTheValueTrees) {
    // One list of each kind with its exact stored text. Comparing with the tree alone wouldn't
    // notice a change that moved both writers together.
    struct Case {
        std::vector<TypingOperation> operations;
        std::vector<Mistake> mistakes;
        std::vector<WordSpeed> speeds;
        // Slashes, quotes and backslashes are escaped, and the integers reach both ends of the
        // 64-bit range.
        const char* operationsText;
        const char* mistakesText;
        // Whole figures keep ".0" and negative zero keeps its sign. The cases sit on both sides of
        // the switch to exponents: 1e14 is written out but 1e15 is not, and 0.0001 is but 0.00001
        // is not. 123456789 prints as 123456792.0, the nearest float.
        const char* speedsText;
    };
    const Case cases[] = {
        {{}, {}, {}, "[]", "[]", "[]"},
        {{{"x", 1, TypingOperationType::write, 2000000, true, 1},
          {"", 1, TypingOperationType::remove, 5, false, -1}},
         {{"ab", "b", 1, TimeSpan{2000000}}},
         {{"abcd", 20.0F, 80.0F, 1}, {"w", 47.3F, 0.0F, 2}},
         R"([{"Character":"x","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0},)"
         R"({"Character":"","Index":1,"IsError":false,"TextIndex":-1,"Timestamp":5,"Type":1}])",
         R"([{"Character":"b","Index":1,"TimeSpan":"00:00:00.2000000","Word":"ab"}])",
         R"([{"CPMs":80.0,"Sequence":1,"WPMs":20.0,"Word":"abcd"},{"CPMs":0.0,"Sequence":2,"WPMs":47.3,"Word":"w"}])"},
        {{{"/\"\\", std::numeric_limits<int64_t>::min(), TypingOperationType::write,
           std::numeric_limits<int64_t>::max(), false, 0}},
         {{"\x01\x1f\x7f", "\b\f\n\r\t", -2, TimeSpan{-864000000001}}},
         {{"é€𝄞", 1e-7F, -3.4028235e38F, 0},
          {"", 1e15F, 123456789.0F, 1},
          {"", 1e14F, 1e-4F, 3},
          {"", -0.0F, 0.00001F, 2},
          {"", 6.68e-43F, 1.4566e-41F, 4}},
         R"([{"Character":"\/\"\\","Index":-9223372036854775808,"IsError":false,"TextIndex":0,)"
         R"("Timestamp":9223372036854775807,"Type":0}])",
         R"([{"Character":"\b\f\n\r\t","Index":-2,"TimeSpan":"-1.00:00:00.0000001","Word":"\u0001\u001f)"
         "\x7f"
         R"("}])",
         R"([{"CPMs":-3.4028235e+38,"Sequence":0,"WPMs":1e-07,"Word":"é€𝄞"},)"
         R"({"CPMs":123456792.0,"Sequence":1,"WPMs":1e+15,"Word":""},)"
         R"({"CPMs":0.0001,"Sequence":3,"WPMs":100000000000000.0,"Word":""},)"
         R"({"CPMs":1e-05,"Sequence":2,"WPMs":-0.0,"Word":""},)"
         // The tree's printer does not always find the shortest text.
         R"({"CPMs":1.4566000000000001e-41,"Sequence":4,"WPMs":6.6800000000000004e-43,"Word":""}])"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonArrayText(c.operations), c.operationsText);
        EXPECT_EQ(jsonArrayText(c.mistakes), c.mistakesText);
        EXPECT_EQ(jsonArrayText(c.speeds), c.speedsText);
        expectSameAsTree(c.operations);
        expectSameAsTree(c.mistakes);
        expectSameAsTree(c.speeds);
    }
}

TEST(KeystrokeJson, RefusesWhatTheValueTreesRefuse) {
    // Different ways for UTF-8 to be malformed: bytes that can't start a character, an overlong
    // form, a surrogate, a value past the last code point, and sequences cut short or broken off.
    // Some come after good characters, so the check can't stop at the first byte.
    const std::string invalid[] = {
        "\xff",     "a\x80",        "\xc0\x80",      "\xed\xa0\x80", "\xf4\x90\x80\x80",
        "\xe2\x82", "\xe2\x28\xa1", "ok\xf0\x9f\x98"};
    for (const std::string& text : invalid) {
        const std::vector<Mistake> mistakes{{"w", text, 0, TimeSpan{1}}};
        EXPECT_THROW((void)jsonArrayText(mistakes), std::invalid_argument);
        // The wording has to agree too, not just the type of the exception.
        EXPECT_EQ(outcomeOf(mistakes, true), outcomeOf(mistakes, false));
    }
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    for (float figure : notFinite) {
        // Each figure is bad alone and then both together; the last case settles which key the
        // message names.
        for (const std::vector<WordSpeed>& speeds :
             {std::vector<WordSpeed>{{"w", figure, 1, 1}}, std::vector<WordSpeed>{{"w", 1, figure, 1}},
              std::vector<WordSpeed>{{"w", figure, figure, 1}}}) {
            EXPECT_THROW((void)jsonArrayText(speeds), std::invalid_argument);
            EXPECT_EQ(outcomeOf(speeds, true), outcomeOf(speeds, false));
        }
    }
}

// Strings drawn from pieces that each escape or decode differently, valid or not.
std::string randomText(std::mt19937_64& random) {
    // The first 14 entries are valid on their own, and the pick below relies on that number, so
    // keep them in front when adding pieces. Malformed pieces can still join into valid text:
    // "\xc3" followed by "\x80" is one character.
    static const std::string pieces[] = {"a",
                                         "Z",
                                         " ",
                                         "\"",
                                         "\\",
                                         "/",
                                         "\x01",
                                         "\x1f",
                                         "\x7f",
                                         "\n",
                                         "\t",
                                         "é",
                                         "€",
                                         "𝄞",
                                         "\xff",
                                         "\x80",
                                         "\xc3",
                                         "\xe2\x82",
                                         "\xed\xa0\x80",
                                         "\xf4\x90\x80\x80",
                                         "\xc0\xaf",
                                         "\xf0\x9f\x98\x80"};
    std::string text;
    // Zero to five pieces, so empty strings occur as well.
    const auto length = random() % 6;
    for (size_t i = 0; i < length; ++i) {
        // Invalid pieces are rarer so that most lists get past their first string.
        const size_t pick = random() % 4 == 0 ? random() % std::size(pieces) : random() % 14;
        text += pieces[pick];
    }
    return text;
}

float randomFloat(std::mt19937_64& random) {
    if (random() % 2 == 0) {
        return std::uniform_real_distribution<float>(0, 1000)(random);
    }
    // Any 32-bit pattern can come up, which brings in NaN, infinities, negative zero and subnormal
    // numbers. The bytes are copied because reading an integer through a float pointer is
    // undefined.
    const auto bits = static_cast<uint32_t>(random());
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int64_t randomInteger(std::mt19937_64& random) {
    // Half the values lie from -1000 to 999; the others cover the whole 64-bit range, negative
    // numbers included.
    return random() % 2 == 0 ? static_cast<int64_t>(random() % 2000) - 1000 : static_cast<int64_t>(random());
}

TypingOperation randomOperation(std::mt19937_64& random) {
    // Inside braces the calls run in the order written, so a seed gives the same operation each
    // time. As function arguments their order would be unspecified.
    return {randomText(random),
            randomInteger(random),
            random() % 2 == 0 ? TypingOperationType::write : TypingOperationType::remove,
            randomInteger(random),
            random() % 2 == 0,
            randomInteger(random)};
}

TEST(KeystrokeJson, RandomListsWriteWhatTheValueTreesWrite) {
    // The seed is fixed so that a failing list comes up again on the next run.
    std::mt19937_64 random(20240501);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<TypingOperation> operations;
        std::vector<Mistake> mistakes;
        std::vector<WordSpeed> speeds;
        // Zero to four entries per list, so empty lists are compared too.
        const auto count = random() % 5;
        for (size_t i = 0; i < count; ++i) {
            operations.push_back(randomOperation(random));
            mistakes.push_back({randomText(random), randomText(random), randomInteger(random),
                                TimeSpan{randomInteger(random)}});
            speeds.push_back(
                {randomText(random), randomFloat(random), randomFloat(random), randomInteger(random)});
        }
        expectSameAsTree(operations);
        expectSameAsTree(mistakes);
        expectSameAsTree(speeds);
    }
}

// What reading a stored log gives: its operations, or the error's message.
std::string readOutcome(const std::string& text, bool general) {
    // Successful reads are written out again, so two results can be compared as text. Both readers
    // get the same column label, because it may appear in the message and would otherwise make
    // equal refusals differ.
    try {
        const auto operations =
            general ? decodeStoredJsonTree<std::vector<TypingOperation>>(text, "Column operations")
                    : decodeStoredJson<std::vector<TypingOperation>>(text, "Column operations");
        return "read " + jsonArrayText(operations);
    } catch (const std::exception& error) {
        return "refused " + std::string(error.what());
    }
}

TEST(KeystrokeJson, RandomWrittenLogsReadBackWithoutAValueTree) {
    std::mt19937_64 random(20261219);
    // Counts the lists the direct reader was required to read, for the check after the loop.
    int read = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<TypingOperation> operations;
        const auto count = random() % 5;
        for (size_t i = 0; i < count; ++i) {
            operations.push_back(randomOperation(random));
        }
        std::string text;
        // A list with malformed UTF-8 can't be written, so there is nothing to read back and the
        // trial is skipped.
        try {
            text = jsonArrayText(operations);
        } catch (const std::invalid_argument&) {
            continue;
        }
        // Checked apart from readOutcome(), which can't show whether the direct reader or the
        // general one did the work.
        const auto direct = readWrittenOperations(text);
        // A \u escape (a control character) is left to the general reader.
        if (text.find("\\u") == std::string::npos) {
            ASSERT_TRUE(direct.has_value()) << text;
            EXPECT_EQ(*direct, operations) << text;
            ++read;
        }
        EXPECT_EQ(readOutcome(text, false), readOutcome(text, true)) << text;
    }
    // Keeps the test from passing on almost nothing. About one list in five is empty, some 400 of
    // the 2000, so more than 500 reads means that lists with entries were read too.
    EXPECT_GT(read, 500);
}

TEST(KeystrokeJson, LogsInAnyOtherFormReadAsTheGeneralReaderReadsThem) {
    // One record exactly as the writer produces it; most of the texts below differ from it in a
    // single detail.
    const std::string written =
        R"({"Character":"x","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0})";
    // Some of these are valid JSON that is merely spaced, ordered or escaped differently, and
    // others are broken or hold unfit values, such as an Index of 9223372036854775808, one more
    // than int64_t can hold. The direct reader needn't tell these apart.
    const std::string others[] = {
        "",
        "[",
        "{}",
        "[" + written,
        "[" + written + "] ",
        " [" + written + "]",
        "[" + written + ",]",
        R"([{"Character":"x", "Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Index":1,"Character":"x","IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":1,"IsError":true,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":1,"IsError":true,"TextIndex":null,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"\u0078","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"\q","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        "[{\"Character\":\"\x01\",\"Index\":1,\"IsError\":true,\"TextIndex\":1,\"Timestamp\":2,\"Type\":0}]",
        "[{\"Character\":\"\xc3\",\"Index\":1,\"IsError\":true,\"TextIndex\":1,\"Timestamp\":2,\"Type\":0}]",
        R"([{"Character":"x","Index":01,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":-01,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":1.0,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":1e2,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":-,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":9223372036854775808,"IsError":true,"TextIndex":1,"Timestamp":2,"Type":0}])",
        R"([{"Character":"x","Index":1,"IsError":1,"TextIndex":1,"Timestamp":2000000,"Type":0}])",
        R"([{"Character":"x","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":2}])",
        R"([{"Character":"x","Index":1,"IsError":true,"TextIndex":1,"Timestamp":2000000,"Type":0,"More":1}])",
    };
    for (const std::string& text : others) {
        // Declining means an empty result, not an exception, so that the general reader still gets
        // its turn and decides between a value and a message.
        EXPECT_FALSE(readWrittenOperations(text).has_value()) << text;
        EXPECT_EQ(readOutcome(text, false), readOutcome(text, true)) << text;
    }
    // An empty list is a successful read and must not be confused with the empty result that means
    // declined.
    EXPECT_EQ(readWrittenOperations("[]"), std::vector<TypingOperation>{});
    EXPECT_EQ(readWrittenOperations("[" + written + "," + written + "]")->size(), 2U);
}

} // namespace
} // namespace keystrel
