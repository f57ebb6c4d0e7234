/*
 * Checks that a round's total and sector times survive a trip through JSON as .NET span texts.
 * Reading needs both members and ignores extra ones, and each failure must carry the matching
 * DecodingError kind.
 */
#include "core/DecodingError.h"
#include "core/RoundTiming.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace keystrel;
using nlohmann::json;

namespace {

// Takes the text of a document, which must be valid JSON: a parse error is not a DecodingError and
// would escape this function.
DecodingError::Kind failureOf(const char* document) {
    try {
        (void)json::parse(document).get<RoundTiming>();
    } catch (const DecodingError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "read without failing: " << document;
    return DecodingError::Kind::dataCorrupted;
}

} // namespace

TEST(RoundTiming, WritesTotalAndSectorsAsDotNetTexts) {
    const RoundTiming timing{TimeSpan{625000000}, {TimeSpan{302500000}, TimeSpan{322500000}}};
    const json document = timing;
    EXPECT_EQ(document.dump(),
              R"({"Sectors":["00:00:30.2500000","00:00:32.2500000"],"TotalTime":"00:01:02.5000000"})");
    EXPECT_EQ(document.get<RoundTiming>(), timing);
    // With no sectors the array is written empty rather than left out, since reading requires the
    // key. A whole number of seconds has no fraction part.
    EXPECT_EQ(json(RoundTiming{}).dump(), R"({"Sectors":[],"TotalTime":"00:00:00"})");
}

TEST(RoundTiming, ReadingNeedsBothMembersOfTheRightKind) {
    EXPECT_EQ(json::parse(R"({"TotalTime":"00:00:01","Sectors":["00:00:01"],"Extra":1})").get<RoundTiming>(),
              (RoundTiming{TimeSpan{10000000}, {TimeSpan{10000000}}}));

    EXPECT_EQ(failureOf(R"({"TotalTime":"00:00:01"})"), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(failureOf(R"({"Sectors":[]})"), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(failureOf(R"({"TotalTime":10000000,"Sectors":[]})"), DecodingError::Kind::typeMismatch);
    EXPECT_EQ(failureOf(R"({"TotalTime":"00:00:01","Sectors":"00:00:01"})"),
              DecodingError::Kind::typeMismatch);
    // One bad element is enough to refuse the whole list.
    EXPECT_EQ(failureOf(R"({"TotalTime":"00:00:01","Sectors":["00:00:01",1]})"),
              DecodingError::Kind::typeMismatch);
    EXPECT_EQ(failureOf(R"({"TotalTime":"00:00:01","Sectors":["1 s"]})"), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(failureOf(R"(["00:00:01"])"), DecodingError::Kind::typeMismatch);
}
