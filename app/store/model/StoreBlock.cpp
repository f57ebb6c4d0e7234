/*
 * Folds the storefront's sections into the blocks the page draws and gives those blocks names.
 * StoreBlock::blocks walks the sections once and decides by the block made last whether a section
 * joins it or starts a new one, so the order of the sections settles the result. id() then joins
 * section names behind a prefix for the kind of block. Since such ids can repeat, occurrenceKeys
 * turns a list of them into distinct keys of the same length and order.
 */
#include "StoreBlock.h"

#include <unordered_map>
#include <unordered_set>

namespace keystrel {
namespace {

// The cut keeps the name and layout, so a block's id is the same whether or not tiles were
// dropped.
StoreBlock::Section tilesOf(const StoreBlock::Section& grid) {
    if (grid.items.size() <= StoreBlock::tilesLimit) {
        return grid;
    }
    StoreBlock::Section cut{grid.name, grid.layout, {}};
    cut.items.assign(grid.items.begin(), grid.items.begin() + StoreBlock::tilesLimit);
    return cut;
}

} // namespace

std::vector<StoreBlock> StoreBlock::blocks(std::span<const Section> sections) {
    std::vector<StoreBlock> result;
    for (const Section& section : sections) {
        if (section.items.empty()) {
            continue;
        }
        // This points into `result` and is stale after the next push_back, so the cases below
        // either change the block through it or push a new one.
        StoreBlock* last = result.empty() ? nullptr : &result.back();
        switch (section.layout) {
        case Storefront::Layout::spotlight:
            result.push_back({Spotlight{section, std::nullopt}});
            break;
        case Storefront::Layout::grid: {
            auto* spotlight = last ? std::get_if<Spotlight>(&last->payload) : nullptr;
            // Spotlight A, grid B, grid C gives "spotlight:A+B" and "spotlight:+C": C finds the
            // tiles taken and gets a block of its own. That block has no slides, so a further grid
            // does not join it either.
            if (spotlight && spotlight->slides && !spotlight->tiles) {
                spotlight->tiles = tilesOf(section);
            } else {
                result.push_back({Spotlight{std::nullopt, tilesOf(section)}});
            }
            break;
        }
        case Storefront::Layout::rail:
            result.push_back({Rail{section}});
            break;
        case Storefront::Layout::folders:
            result.push_back({Folders{section}});
            break;
        case Storefront::Layout::shelf:
            if (auto* shelves = last ? std::get_if<Shelves>(&last->payload) : nullptr) {
                shelves->sections.push_back(section);
            } else {
                result.push_back({Shelves{{section}}});
            }
            break;
        }
    }
    return result;
}

std::string StoreBlock::id() const {
    struct Naming {
        std::string operator()(const Spotlight& block) const {
            return "spotlight:" + (block.slides ? block.slides->name : std::string()) + "+" +
                   (block.tiles ? block.tiles->name : std::string());
        }
        std::string operator()(const Rail& block) const { return "rail:" + block.section.name; }
        std::string operator()(const Shelves& block) const {
            std::string id = "shelves:";
            for (std::size_t index = 0; index < block.sections.size(); ++index) {
                id += (index > 0 ? "+" : "") + block.sections[index].name;
            }
            return id;
        }
        std::string operator()(const Folders& block) const { return "folders:" + block.section.name; }
    };
    return std::visit(Naming{}, payload);
}

std::vector<std::string> occurrenceKeys(std::span<const std::string> ids) {
    std::unordered_map<std::string, int> seen;
    // Holds the whole list from the start, so a made-up key cannot take an id that only comes
    // later.
    std::unordered_set<std::string> used(ids.begin(), ids.end());
    std::vector<std::string> keys;
    keys.reserve(ids.size());
    for (const std::string& id : ids) {
        int& count = seen[id];
        if (++count == 1) {
            keys.push_back(id);
            continue;
        }
        // A section may itself be named like a repeat ("New#2"): skip to a key nobody holds.
        std::string key = id + "#" + std::to_string(count);
        // For "New", "New", "New#2" the second entry finds "New#2" taken and becomes "New#3",
        // while the third keeps its own name. `count` is a reference into `seen`, so a further
        // "New" goes on at "New#4".
        while (!used.insert(key).second) {
            key = id + "#" + std::to_string(++count);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace keystrel
