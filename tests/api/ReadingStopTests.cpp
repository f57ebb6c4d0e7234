/*
 * Checks that decoding an answer ends early with Cancelled once its call is stopped. A ReadingStop
 * puts a stop token in force for its scope, and ReadingStop::check, called with no argument,
 * throws if that token has been stopped. The tests cover the parser, the list readers, and scopes
 * that are nested or absent.
 */
#include "api/albums/AlbumProgress.h"
#include "api/albums/RecordReaders.h"
#include "api/client/ReadingStop.h"
#include "api/client/ServiceCoding.h"
#include "api/formats/ServiceJson.h"
#include "api/reviews/AlbumReview.h"
#include "core/Cancelled.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {
namespace {

// {"data":{"<list>":[{},{},...]}}: a list of records none of which reads.
std::string emptyObjects(const char* list, int count) {
    std::string answer = std::string(R"({"data":{")") + list + R"(":[)";
    for (int at = 0; at < count; ++at) {
        answer += at == 0 ? "{}" : ",{}";
    }
    return answer + "]}}";
}

TEST(ReadingStop, EndsTheParseOfAnAnswerOnceItsCallIsCancelled) {
    // At three characters an element this is about 300,000 characters, long enough for the parser
    // to look at the token before the end. None of the elements reads, and without a stop that
    // gives an empty list, not an error.
    const std::string answer = emptyObjects("stepProgresses", 100'000);
    std::stop_source stop;
    EXPECT_TRUE(decodedPayload(answer, AlbumProgress::decode, stop.get_token()).steps.empty());
    stop.request_stop();
    EXPECT_THROW(static_cast<void>(decodedPayload(answer, AlbumProgress::decode, stop.get_token())),
                 Cancelled);
    // A short answer may be read whole before the parser looks.
    EXPECT_NO_THROW(static_cast<void>(
        decodedPayload(R"({"data":{"stepProgresses":[]}})", AlbumProgress::decode, stop.get_token())));
}

TEST(ReadingStop, IsLookedAtBetweenTheElementsOfEveryKindOfList) {
    const nlohmann::json values = nlohmann::json::array({1, 2, 3, 4, 5, 6});
    const auto object = nlohmann::json{{"list", values}};
    std::stop_source stop;
    int reads = 0;
    // Asks for the stop while reading the third element: the fourth is never read.
    const auto stopAtThird = [&](const nlohmann::json& value) {
        if (++reads == 3) {
            stop.request_stop();
        }
        return value.get<int>();
    };
    const auto optionalAtThird = [&](const nlohmann::json& value) {
        return std::optional(stopAtThird(value));
    };
    const std::function<void()> lists[] = {
        [&] { static_cast<void>(readableElements(values, optionalAtThird)); },
        [&] { static_cast<void>(wholeList(object, "list", stopAtThird)); },
        [&] { static_cast<void>(everyElement(values, "the list", stopAtThird)); },
        [&] { static_cast<void>(optionalListMember(object, "list", stopAtThird)); },
    };
    for (const auto& list : lists) {
        // A stop request cannot be taken back, so each reader needs a new source. The lambdas hold
        // stop by reference and therefore stop the new one.
        stop = std::stop_source();
        // Must come after the new source is assigned, or the scope would watch the old, already
        // stopped one.
        const ReadingStop fresh(stop.get_token());
        reads = 0;
        EXPECT_THROW(list(), Cancelled);
        EXPECT_EQ(reads, 3);
    }
}

TEST(ReadingStop, LeavesReadersOutsideAnAnswerAndNestedScopesAlone) {
    std::stop_source stopped;
    stopped.request_stop();
    // The source is stopped, but no scope has put its token in force yet, so the check passes.
    EXPECT_NO_THROW(ReadingStop::check());
    {
        const ReadingStop outer(stopped.get_token());
        {
            // The inner token replaces the outer one instead of adding to it, so the outer stop
            // goes unseen here. Leaving the block puts the outer token back.
            const ReadingStop inner(std::stop_source().get_token());
            EXPECT_NO_THROW(ReadingStop::check());
        }
        EXPECT_THROW(ReadingStop::check(), Cancelled);
    }
    EXPECT_NO_THROW(ReadingStop::check());
}

} // namespace
} // namespace keystrel
