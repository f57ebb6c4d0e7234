/*
 * Pins down what the decoder takes for a release: an object with a dotted version and a download
 * page comes back with both texts unchanged, while the malformed documents end in a DecodingError.
 */
#include "app/shell/model/ReleaseFeed.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(ReleaseFeed, ReadsTheNewestRelease) {
    const auto feed =
        ReleaseFeed::decode(R"({"version": "0.3.1", "downloadPage": "https://keystrel.com/x"})");
    EXPECT_EQ(feed.version, "0.3.1");
    EXPECT_EQ(feed.downloadPage, "https://keystrel.com/x");
}

TEST(ReleaseFeed, RefusesWhatIsNoFeed) {
    for (std::string document :
         {std::string("[]"), std::string("{\"version\": \"1.0\"}"),
          std::string("{\"version\": 2, \"downloadPage\": \"https://a.b\"}"),
          std::string("{\"version\": \"soon\", \"downloadPage\": \"https://a.b\"}"), std::string("not json"),
          "{\"version\": \"1.0\", \"downloadPage\": \"" + std::string(70'000, 'a') + "\"}"}) {
        // The message is cut to 60 characters, so a failure on the page of 70,000 letters stays
        // readable.
        EXPECT_THROW(static_cast<void>(ReleaseFeed::decode(document)), DecodingError)
            << document.substr(0, 60);
    }
}

} // namespace
} // namespace keystrel
