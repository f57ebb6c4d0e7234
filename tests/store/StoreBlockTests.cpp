/*
 * Checks how a flat list of storefront sections turns into the blocks the store draws, and how
 * those blocks are named. Spotlights pair with a grid that follows, neighbouring shelves merge,
 * and sections without items vanish before any of this. Block ids are built from section names
 * alone and may repeat; occurrenceKeys then makes them distinct.
 */
#include "StoreFixtures.h"
#include "app/store/model/StoreBlock.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using testing::section;
using Layout = Storefront::Layout;

// Reduces blocks to their ids, which spell out kind and sections, so a single comparison covers
// grouping and order.
std::vector<std::string> ids(const std::vector<StoreBlock>& blocks) {
    std::vector<std::string> result;
    for (const StoreBlock& block : blocks) {
        result.push_back(block.id());
    }
    return result;
}

TEST(StoreBlocks, GroupsSectionsIntoBlocksNamedByTheirSections) {
    const auto spot = [](const std::string& name) { return section(name, Layout::spotlight, 3); };
    const auto grid = [](const std::string& name) { return section(name, Layout::grid, 2); };
    const auto rail = [](const std::string& name) { return section(name, Layout::rail, 2); };
    const auto shelf = [](const std::string& name) { return section(name, Layout::shelf, 2); };
    const auto folders = [](const std::string& name) { return section(name, Layout::folders, 1); };
    const auto empty = [](Layout layout) { return section("Empty", layout, 0); };
    // A spotlight id reads "spotlight:slides+tiles", with an empty side where a part is absent.
    // For A, B, New, the second spotlight closes A without tiles, giving "A+" and "B+New". A rail
    // in between also ends the pairing, whereas an empty section does not, as it is dropped first.
    // Shelves merge under the same rule, but two folder sections stay two blocks.
    const struct {
        std::vector<Storefront::Section> sections;
        std::vector<std::string> ids;
    } cases[] = {
        {{}, {}},
        {{empty(Layout::rail), empty(Layout::shelf)}, {}},
        {{spot("Featured"), grid("New")}, {"spotlight:Featured+New"}},
        {{grid("New")}, {"spotlight:+New"}},
        {{spot("Featured")}, {"spotlight:Featured+"}},
        {{spot("Featured"), grid("New"), grid("Top")}, {"spotlight:Featured+New", "spotlight:+Top"}},
        {{grid("New"), grid("Top")}, {"spotlight:+New", "spotlight:+Top"}},
        {{spot("A"), spot("B"), grid("New")}, {"spotlight:A+", "spotlight:B+New"}},
        {{spot("A"), rail("Hot"), grid("New")}, {"spotlight:A+", "rail:Hot", "spotlight:+New"}},
        {{spot("A"), empty(Layout::folders), grid("New")}, {"spotlight:A+New"}},
        {{shelf("Classics"), shelf("Short texts"), shelf("Poems")}, {"shelves:Classics+Short texts+Poems"}},
        {{shelf("A"), rail("Hot"), shelf("B")}, {"shelves:A", "rail:Hot", "shelves:B"}},
        {{shelf("A"), empty(Layout::rail), shelf("B")}, {"shelves:A+B"}},
        {{folders("F"), folders("G")}, {"folders:F", "folders:G"}},
        // Names are the only identity the service gives: equal names give equal ids.
        {{rail("Hot"), rail("Hot")}, {"rail:Hot", "rail:Hot"}},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(ids(StoreBlock::blocks(example.sections)), example.ids);
    }
}

TEST(StoreBlocks, AGridBecomesAtMostFourTilesOfItsFirstItems) {
    const Storefront::Section slides = section("Featured", Layout::spotlight, 2);
    // One count above the limit and one below it: 9 items are cut to 4, and 3 stay 3.
    for (const std::size_t count : {9u, 3u}) {
        const Storefront::Section grid = section("New", Layout::grid, count);
        const auto blocks = StoreBlock::blocks(std::vector{slides, grid});
        // Slides and grid share one block, which the lines below rely on when they take blocks[0]
        // as a spotlight.
        ASSERT_EQ(blocks.size(), 1u);
        const auto& spotlight = std::get<StoreBlock::Spotlight>(blocks[0].payload);
        ASSERT_TRUE(spotlight.tiles);
        const std::size_t kept = std::min<std::size_t>(count, 4);
        // Compares with the head of the original list, so both the choice of items and their order
        // are fixed.
        EXPECT_EQ(spotlight.tiles->items,
                  std::vector(grid.items.begin(), grid.items.begin() + static_cast<std::ptrdiff_t>(kept)));
        EXPECT_EQ(spotlight.tiles->name, "New");
        EXPECT_EQ(spotlight.slides, slides);
    }
}

TEST(StoreBlocks, OccurrenceKeysTellRepeatedIdsApartInOrder) {
    // The second "rail:Hot" would become "rail:Hot#2", but that text is itself an id in the list,
    // so it takes #3 and the next one #4. The first occurrence and ids that occur once stay as
    // they are.
    const std::vector<std::string> ids{"rail:Hot", "shelves:A", "rail:Hot", "rail:Hot#2", "rail:Hot"};
    EXPECT_EQ(occurrenceKeys(ids),
              (std::vector<std::string>{"rail:Hot", "shelves:A", "rail:Hot#3", "rail:Hot#2", "rail:Hot#4"}));
}

} // namespace
} // namespace keystrel
