// The store page folds the storefront into blocks and cards again whenever the storefront or the kept
// albums change: a large storefront of 24 sections of 40 items, a third of its albums kept.
#include "app/store/model/StoreBlock.h"
#include "app/store/model/StoreItems.h"

#include <benchmark/benchmark.h>

namespace {

using keystrel::AlbumReference;
using keystrel::Storefront;

// Besides returning the sections, this adds to the caller's `kept` the ids of items 0, 3, ... 39
// of each section: 14 of 40, so 336 of the 960 albums. The ids are random on every call, so a set
// is only useful with the sections built alongside it.
std::vector<Storefront::Section> largeStorefront(std::unordered_set<keystrel::Uuid>& kept) {
    // Shelf stands in the cycle twice, so the 24 sections hold eight shelves and four of each
    // other layout.
    static constexpr Storefront::Layout layouts[] = {
        Storefront::Layout::spotlight, Storefront::Layout::grid,  Storefront::Layout::rail,
        Storefront::Layout::shelf,     Storefront::Layout::shelf, Storefront::Layout::folders};
    std::vector<Storefront::Section> sections;
    for (int index = 0; index < 24; ++index) {
        Storefront::Section section{"Section " + std::to_string(index), layouts[index % 6], {}};
        for (int item = 0; item < 40; ++item) {
            AlbumReference album;
            album.id = keystrel::Uuid::random();
            album.title = "Album " + std::to_string(item);
            album.coverImageURL = "https://covers.example/" + std::to_string(item) + ".png";
            if (item % 3 == 0) {
                kept.insert(album.id);
            }
            // The move must come after the id has been read for `kept`, because it gives up the
            // contents of `album`.
            section.items.emplace_back(std::move(album));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

void StoreBlocksAndCards(benchmark::State& state) {
    std::unordered_set<keystrel::Uuid> kept;
    // Built once before the timed loop, so that random ids and string building do not count
    // towards the result.
    const std::vector<Storefront::Section> sections = largeStorefront(kept);
    for (auto _ : state) {
        const std::vector<keystrel::StoreBlock> blocks = keystrel::StoreBlock::blocks(sections);
        std::size_t cards = 0;
        for (const Storefront::Section& section : sections) {
            cards += keystrel::albumItems(section, kept).size();
        }
        // Nothing else reads the two results, so without these calls the compiler could drop the
        // work being measured.
        benchmark::DoNotOptimize(blocks.data());
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(StoreBlocksAndCards)->Unit(benchmark::kMicrosecond);

} // namespace
