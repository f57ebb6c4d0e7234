#pragma once

#include "api/albums/Storefront.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace keystrel {

// One block of the store page, drawn as a whole: the storefront's sections folded so that a spotlight
// carries the grid after it as tiles and neighbouring shelves share one row of columns.
struct StoreBlock {
    using Section = Storefront::Section;

    // Slides, tiles (a grid cut to four) or both; never neither.
    struct Spotlight {
        std::optional<Section> slides;
        std::optional<Section> tiles;
        friend bool operator==(const Spotlight&, const Spotlight&) = default;
    };
    struct Rail {
        Section section;
        friend bool operator==(const Rail&, const Rail&) = default;
    };
    // Never empty, in storefront order.
    struct Shelves {
        std::vector<Section> sections;
        friend bool operator==(const Shelves&, const Shelves&) = default;
    };
    struct Folders {
        Section section;
        friend bool operator==(const Folders&, const Folders&) = default;
    };

    static constexpr std::size_t tilesLimit = 4;

    std::variant<Spotlight, Rail, Shelves, Folders> payload;

    // Sections without items are skipped and do not part their neighbours.
    [[nodiscard]] static std::vector<StoreBlock> blocks(std::span<const Section> sections);

    // Built from the section names only, so two sections of the same name give equal ids.
    [[nodiscard]] std::string id() const;

    friend bool operator==(const StoreBlock&, const StoreBlock&) = default;
};

// Keys that tell repeated ids apart for the views: an id stays as it is the first time, and later
// occurrences get "#2", "#3" ... after it, so that every entry is drawn once and in order.
[[nodiscard]] std::vector<std::string> occurrenceKeys(std::span<const std::string> ids);

} // namespace keystrel
