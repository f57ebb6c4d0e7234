/*
 * Checks how storefront sections, album pages and folder contents are decoded from JSON, above all
 * what happens when a part is unreadable. Sections and pages are lenient: a bad list reads as
 * empty or gives way to another list, and only a root of the wrong type fails. Folder contents are
 * strict and fail as a whole. The constants pair raw JSON with its decoded form, so the tests can
 * feed in the one and expect the other.
 */
#include "RecordTestSupport.h"
#include "api/albums/Storefront.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* firstId = "11111111-1111-4111-8111-111111111111";
constexpr const char* secondId = "22222222-2222-4222-8222-222222222222";
constexpr const char* folderId = "33333333-3333-4333-8333-333333333333";

// In nlohmann::json a brace list of pairs that each start with a string becomes an object, as
// here; other lists, such as {first, second}, become arrays. The nested braces in the tests below
// depend on this.
nlohmann::json cardJson(const char* id, const char* title) {
    return {{"id", id}, {"title", title}};
}

const nlohmann::json first = cardJson(firstId, "First");
const nlohmann::json second = cardJson(secondId, "Second");
const nlohmann::json badCard = {{"title", "No id"}};
const nlohmann::json folderJson = {{"id", folderId}, {"name", "Classics"}};

// Decoded from the JSON constants above, which must stay above: globals of one file are
// initialised in the order of their definition.
const AlbumReference firstCard = AlbumReference::decode(first);
const AlbumReference secondCard = AlbumReference::decode(second);
const AlbumFolder folder = AlbumFolder::decode(folderJson);

Storefront::Section section(nlohmann::json members) {
    return Storefront::Section::decode(members);
}

TEST(Storefront, KeepsItsSectionsOnlyWhenEveryOneIsAnObject) {
    const auto storefront = Storefront::decode(
        {{"sections", {{{"name", "New"}, {"layout", 3}, {"albums", {first}}}, {{"name", "Top"}}}}});
    ASSERT_EQ(storefront.sections.size(), 2U);
    EXPECT_EQ(storefront.sections[0],
              (Storefront::Section{"New", Storefront::Layout::rail, {Storefront::Item{firstCard}}}));
    // Without a layout the section is a shelf, and without items or albums it is empty but still
    // kept.
    EXPECT_EQ(storefront.sections[1], (Storefront::Section{"Top", Storefront::Layout::shelf, {}}));
    // One null entry costs the readable "New" section beside it as well: the list is taken whole
    // or not at all.
    for (const char* sections :
         {R"({"sections": [{"name": "New"}, null]})", R"({"sections": {}})", "{}", R"({"sections": null})"}) {
        EXPECT_TRUE(Storefront::decode(json(sections)).sections.empty()) << sections;
    }
    EXPECT_TRUE(decodingFailure(Storefront::decode, json("[]")));
}

TEST(Storefront, ReadsTheLayoutCode) {
    // Code 3, the rail, is covered by the test above. Codes outside 0 to 4, a string and null fall
    // back to the shelf without failing the section, while 2.0 counts as 2.
    const std::pair<nlohmann::json, Storefront::Layout> layouts[] = {
        {0, Storefront::Layout::shelf},   {1, Storefront::Layout::spotlight},
        {2, Storefront::Layout::grid},    {4, Storefront::Layout::folders},
        {5, Storefront::Layout::shelf},   {-1, Storefront::Layout::shelf},
        {"2", Storefront::Layout::shelf}, {nullptr, Storefront::Layout::shelf},
        {2.0, Storefront::Layout::grid},
    };
    for (const auto& [code, layout] : layouts) {
        EXPECT_EQ(section({{"layout", code}}).layout, layout) << code;
    }
}

TEST(Storefront, TurnsRawItemsIntoAlbumsAndFolders) {
    // Six entries give four items. A folder is taken only under type 1; with another type or none,
    // or when type 1 brings no folder, the album is used. The type 0 entry has only a folder and
    // the last has nothing, so both drop out without harming the others.
    const auto items = section({{"items",
                                 {{{"type", 1}, {"folder", folderJson}},
                                  {{"type", 1}, {"album", first}},
                                  {{"album", second}},
                                  {{"type", 7}, {"album", first}, {"folder", folderJson}},
                                  {{"type", 0}, {"folder", folderJson}},
                                  nlohmann::json::object()}}})
                           .items;
    EXPECT_EQ(items, (std::vector<Storefront::Item>{folder, firstCard, secondCard, firstCard}));
    EXPECT_EQ(itemId(items[0]), folder.id);
    EXPECT_EQ(itemId(items[1]), firstCard.id);
}

TEST(Storefront, FallsBackToTheAlbumsWhenTheRawItemsAreUnreadableOrEmpty) {
    // Each list is read whole or not at all. Where a 3 stands beside a readable album, first is
    // lost with it and the section takes second from the albums. A type that is a string or a
    // fraction spoils the items in the same way, unlike a bad layout code, which only falls back.
    // The albums get no further fallback: one bad card there leaves the section empty.
    const struct {
        nlohmann::json items;
        nlohmann::json albums;
        std::vector<Storefront::Item> expected;
    } cases[] = {
        {nlohmann::json::array(), {first, second}, {firstCard, secondCard}},
        {{{{"album", badCard}}}, {first}, {firstCard}},
        {{{{"album", badCard}}}, nullptr, {}},
        {{{{"type", "1"}, {"folder", folderJson}}}, {second}, {secondCard}},
        {{{{"type", 1.5}, {"album", first}}}, {second}, {secondCard}},
        {{{{"album", first}}, 3}, {second}, {secondCard}},
        {nullptr, {first, badCard}, {}},
        // Raw items that all drop out leave the section empty: the albums are not read then.
        {{nlohmann::json::object()}, {first}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(section({{"items", c.items}, {"albums", c.albums}}).items, c.expected)
            << c.items << " / " << c.albums;
    }
}

TEST(AlbumPage, PrefersReadableItemsOverAlbums) {
    // An empty items array counts as an answer here and gives an empty page, whereas a section
    // with empty items goes on to its albums. Null items, or items with one bad card, are passed
    // over in favour of the whole albums list.
    const struct {
        nlohmann::json page;
        std::vector<AlbumReference> albums;
    } cases[] = {
        {{{"albums", {first, second}}, {"items", {second}}}, {secondCard}},
        {{{"albums", {first, second}}, {"items", nlohmann::json::array()}}, {}},
        {{{"albums", {first, second}}, {"items", nullptr}}, {firstCard, secondCard}},
        {{{"albums", {first, second}}, {"items", {second, badCard}}}, {firstCard, secondCard}},
        {{{"albums", {first, badCard}}}, {}},
        {{{"albums", "first"}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlbumPage::decode(c.page).albums, c.albums) << c.page;
    }
}

TEST(AlbumPage, ReadsFoldersAndTokenBesideUnreadableAlbums) {
    // The bad card empties only the albums. The token is opaque and must come through unchanged,
    // with its =, + and / intact.
    const auto page = AlbumPage::decode(
        {{"folders", {folderJson}}, {"albums", {badCard}}, {"continuationToken", "eyJwIjoyfQ==+/"}});
    EXPECT_EQ(page, (AlbumPage{{folder}, {}, "eyJwIjoyfQ==+/"}));
    // An empty token reads as none, so a caller does not take it for a further page.
    EXPECT_EQ(AlbumPage::decode({{"continuationToken", ""}}).continuationToken, std::nullopt);
    EXPECT_EQ(AlbumPage::decode({{"continuationToken", 5}}).continuationToken, std::nullopt);
    EXPECT_TRUE(AlbumPage::decode({{"folders", {folderJson, {{"id", "x"}}}}}).folders.empty());
    EXPECT_TRUE(decodingFailure(AlbumPage::decode, json("null")));
}

TEST(AlbumFolderContents, FailsOnAnyUnreadablePart) {
    EXPECT_EQ(AlbumFolderContents::decode({{"folder", folderJson}, {"albums", {first}}}),
              (AlbumFolderContents{folder, {firstCard}}));
    // An empty albums array is a valid, empty folder; only a missing or unreadable one fails, as
    // the cases below show.
    EXPECT_EQ(
        AlbumFolderContents::decode({{"folder", folderJson}, {"albums", nlohmann::json::array()}}).albums,
        std::vector<AlbumReference>{});
    // The fourth case gives a single card object where an array of cards is required.
    const nlohmann::json failing[] = {
        {{"folder", folderJson}},
        {{"folder", folderJson}, {"albums", nullptr}},
        {{"folder", folderJson}, {"albums", {first, badCard}}},
        {{"folder", folderJson}, {"albums", first}},
        {{"albums", {first}}},
        {{"folder", {{"id", "x"}}}, {"albums", {first}}},
    };
    for (const auto& contents : failing) {
        EXPECT_TRUE(decodingFailure(AlbumFolderContents::decode, contents)) << contents;
    }
}

} // namespace
} // namespace keystrel
