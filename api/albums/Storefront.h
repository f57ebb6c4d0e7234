#pragma once

#include "api/albums/AlbumCatalog.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace keystrel {

// The album store's front page: named sections, each laid out in one of five ways. Read leniently: an
// unreadable list is empty, and a storefront item that carries neither a usable album nor a folder is left
// out. Only a value that is not an object throws DecodingError.
struct Storefront {
    // How the store page draws a section: a shelf of cards, a sliding banner, tiles beside a spotlight, a
    // paged rail, a row of folder cards.
    enum class Layout { shelf, spotlight, grid, rail, folders };
    static constexpr std::array allLayouts{Layout::shelf, Layout::spotlight, Layout::grid, Layout::rail,
                                           Layout::folders};

    // An album card or a folder; known by the id of what it carries.
    using Item = std::variant<AlbumReference, AlbumFolder>;

    // Known on screen by its name.
    struct Section {
        std::string name;
        Layout layout = Layout::shelf;
        std::vector<Item> items;

        // Never fails for its content: any object is a section.
        [[nodiscard]] static Section decode(const nlohmann::json& json);

        friend bool operator==(const Section&, const Section&) = default;
    };

    std::vector<Section> sections;

    [[nodiscard]] static Storefront decode(const nlohmann::json& json);

    friend bool operator==(const Storefront&, const Storefront&) = default;
};

[[nodiscard]] const Uuid& itemId(const Storefront::Item& item);

// One page of a browse, search or owned-albums listing. Read leniently, as the storefront.
struct AlbumPage {
    std::vector<AlbumFolder> folders;
    // From "items" when that list reads, else from "albums".
    std::vector<AlbumReference> albums;
    // Handed back unchanged for the next page; none (an empty text too) when there is no further page.
    std::optional<std::string> continuationToken;

    [[nodiscard]] static AlbumPage decode(const nlohmann::json& json);

    friend bool operator==(const AlbumPage&, const AlbumPage&) = default;
};

// A store folder with all of its albums. Strict: a missing member, a bad folder or one bad card throws
// DecodingError, and the folder page gets nothing rather than part of the folder.
struct AlbumFolderContents {
    AlbumFolder folder;
    std::vector<AlbumReference> albums;

    [[nodiscard]] static AlbumFolderContents decode(const nlohmann::json& json);

    friend bool operator==(const AlbumFolderContents&, const AlbumFolderContents&) = default;
};

} // namespace keystrel
