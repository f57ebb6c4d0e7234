/*
 * Decodes the fake service's storefront with the application's own model and checks that it hangs
 * together. The sections are grouped into blocks whose ids must match in order, then each item is
 * followed to what the service offers for it: a cover and a detail entry for an album, a detail
 * entry for a folder.
 */
#include "app/store/model/StoreBlock.h"
#include "tools/fake-service/StorefrontFixture.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace keystrel::testing {
namespace {

std::string lowerId(const Uuid& id) {
    std::string text = id.text();
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The fake service's storefront must read as every kind of block, or the pictures taken against it show
// less than they claim.
TEST(StorefrontFixture, ReadsAsEveryKindOfBlockWithARepeatedNameAndCoversItServes) {
    // The address is only a prefix for the cover links, and the same one must be used when the
    // served set is built below.
    const nlohmann::json content = StorefrontFixture::content("http://127.0.0.1:1");
    const Storefront storefront = Storefront::decode(content.at("api/v2/albums/storefront"));
    std::vector<std::string> ids;
    for (const StoreBlock& block : StoreBlock::blocks(storefront.sections)) {
        ids.push_back(block.id());
    }
    // Neighbouring sections that share a block join their names with a plus sign. The second
    // Popular rail must stay a block of its own.
    EXPECT_EQ(ids, (std::vector<std::string>{"spotlight:Featured+New This Week", "rail:Popular",
                                             "shelves:Classics+Short Texts+Poems", "folders:Collections",
                                             "rail:Popular"}));

    std::set<std::string> served;
    for (const auto& [path, svg] : StorefrontFixture::covers()) {
        served.insert("http://127.0.0.1:1/" + path);
    }
    for (const Storefront::Section& section : storefront.sections) {
        for (const Storefront::Item& item : section.items) {
            if (const auto* album = std::get_if<AlbumReference>(&item)) {
                // This has to stop the test, since the next line reads the optional's value.
                ASSERT_TRUE(album->coverImageURL);
                EXPECT_TRUE(served.contains(*album->coverImageURL)) << *album->coverImageURL;
                EXPECT_TRUE(content.contains("api/v1/albums/" + lowerId(album->id)));
            } else {
                const auto& folder = std::get<AlbumFolder>(item);
                EXPECT_TRUE(content.contains("api/v2/albums/folders/" + lowerId(folder.id)));
            }
        }
    }
}

} // namespace
} // namespace keystrel::testing
