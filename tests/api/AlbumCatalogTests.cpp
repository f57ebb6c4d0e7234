/*
 * Checks how album and folder records are decoded from JSON that may be incomplete or mistyped.
 * Only the id is required: the other members fall back to a default when missing or of the wrong
 * type, so one bad member does not cost the whole record. The helpers card and folder supply a
 * valid id, which lets a test state just the members it is about. Further tests cover the rules
 * for numbers, classification codes and cover addresses, and the strict lookup of listed codes.
 */
#include "RecordTestSupport.h"
#include "api/albums/AlbumCatalog.h"
#include "api/albums/CodedCase.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* albumId = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

// Overwrites any id in the given members, so tests about the id itself have to call decode
// directly.
AlbumReference card(nlohmann::json members) {
    members["id"] = albumId;
    return AlbumReference::decode(members);
}

AlbumFolder folder(nlohmann::json members) {
    members["id"] = albumId;
    return AlbumFolder::decode(members);
}

TEST(AlbumReference, ReadsEveryMember) {
    // The id comes in upper case and must equal the lower-case constant. The member "unknown"
    // shows that extra members are ignored.
    const auto album = AlbumReference::decode(json(R"({
        "id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "title": "Home row", "description": "Start here",
        "category": "Basics", "coverImageUrl": "https://covers.example/home.png", "albumType": 1,
        "difficulty": 2, "pricingType": 1, "textsCount": 12, "reviewsCount": 3, "averageRating": 4.5,
        "purchasesCount": 40, "isFeatured": true, "isForKids": true, "unknown": [1]})"));
    // Filled by position, so a change in the order of the record's fields changes what these
    // values mean. The neighbouring counts and flags would still compile when swapped.
    const AlbumReference expected{*Uuid::parse(albumId),
                                  "Home row",
                                  "https://covers.example/home.png",
                                  "Start here",
                                  "Basics",
                                  AlbumKind::challenging,
                                  AlbumDifficulty::hard,
                                  AlbumPricing::paid,
                                  12,
                                  3,
                                  4.5F,
                                  40,
                                  true,
                                  true};
    EXPECT_EQ(album, expected);
}

TEST(AlbumReference, FallsBackForEveryMemberButTheId) {
    // The expected fallback is simply a default record with its id set, so the field defaults in
    // the type are what decides the outcome.
    AlbumReference empty;
    empty.id = *Uuid::parse(albumId);
    EXPECT_EQ(card(json("{}")), empty);
    // Values that look convertible are not converted: the text "12" is no count, 1.5 no integer,
    // and 1 no boolean.
    EXPECT_EQ(card(json(R"({"title": 1, "description": null, "category": [], "coverImageUrl": 5,
        "albumType": "1", "difficulty": "2", "pricingType": true, "textsCount": "12", "reviewsCount": 1.5,
        "averageRating": "4", "purchasesCount": {}, "isFeatured": 1, "isForKids": "true"})")),
              empty);
}

// A number that does not fit its field is a value of the wrong type, and a whole float is an integer.
TEST(AlbumReference, ReadsNumbersThatFitTheirFieldsOnly) {
    EXPECT_EQ(card(json(R"({"textsCount": 2.0})")).textsCount, 2);
    EXPECT_EQ(card(json(R"({"textsCount": 2.5})")).textsCount, 0);
    // The largest 64-bit value is kept, and one more falls back to 0 instead of wrapping round to
    // a negative count.
    EXPECT_EQ(card(json(R"({"purchasesCount": 9223372036854775807})")).purchasesCount, INT64_MAX);
    EXPECT_EQ(card(json(R"({"purchasesCount": 9223372036854775808})")).purchasesCount, 0);
    EXPECT_EQ(card(json(R"({"purchasesCount": 1e30})")).purchasesCount, 0);
    EXPECT_EQ(card(json(R"({"averageRating": 4})")).averageRating, 4.0F);
    // Fits a double but not a float, whose largest value is about 3.4e38, so it falls back to 0
    // rather than becoming infinity. The same goes for -1e39 below.
    EXPECT_EQ(card(json(R"({"averageRating": 1e300})")).averageRating, 0.0F);
    EXPECT_EQ(card(json(R"({"averageRating": -1e39})")).averageRating, 0.0F);
    EXPECT_EQ(card(json(R"({"difficulty": 2.0})")).difficulty, AlbumDifficulty::hard);
}

TEST(AlbumReference, MapsTheClassificationCodes) {
    // Unknown codes are treated differently by field. An unlisted kind or difficulty becomes
    // casual or easy, but an unlisted integer for pricing, such as 2 or -5, becomes paid. A
    // pricing that is null or not a number is treated like a missing one and gives free.
    const struct {
        const char* members;
        AlbumKind kind;
        AlbumDifficulty difficulty;
        AlbumPricing pricing;
    } cases[] = {
        {R"({"albumType": 0, "difficulty": 0, "pricingType": 0})", AlbumKind::casual, AlbumDifficulty::easy,
         AlbumPricing::free},
        {R"({"albumType": 1, "difficulty": 1, "pricingType": 1})", AlbumKind::challenging,
         AlbumDifficulty::medium, AlbumPricing::paid},
        {R"({"albumType": 2, "difficulty": 7, "pricingType": null})", AlbumKind::casual,
         AlbumDifficulty::easy, AlbumPricing::free},
        // An album not known to be free is never offered as free.
        {R"({"albumType": -1, "difficulty": -1, "pricingType": 2})", AlbumKind::casual, AlbumDifficulty::easy,
         AlbumPricing::paid},
        {R"({"pricingType": -5})", AlbumKind::casual, AlbumDifficulty::easy, AlbumPricing::paid},
        {R"({"pricingType": "1"})", AlbumKind::casual, AlbumDifficulty::easy, AlbumPricing::free},
    };
    for (const auto& c : cases) {
        const auto album = card(json(c.members));
        EXPECT_EQ(album.kind, c.kind) << c.members;
        EXPECT_EQ(album.difficulty, c.difficulty) << c.members;
        EXPECT_EQ(album.pricing, c.pricing) << c.members;
    }
}

TEST(AlbumReference, KeepsOnlyACoverThatIsAnAddress) {
    // Being a non-empty text is not enough: a relative path and a scheme without a host are
    // refused as well. The cover is then absent, and the card still decodes.
    for (const char* address : {"", "not a url", "covers/home.png", "https://"}) {
        EXPECT_FALSE(card({{"coverImageUrl", address}}).coverImageURL) << address;
    }
    // The address is kept exactly as sent. Decoding the %20 or dropping the query would point to
    // another picture.
    EXPECT_EQ(card(json(R"({"coverImageUrl": "https://covers.example/a%20b.png?size=2"})")).coverImageURL,
              "https://covers.example/a%20b.png?size=2");
}

TEST(AlbumCatalog, RejectsARecordOnlyForItsId) {
    // Missing, mistyped and malformed ids all end in the same error, so callers cannot tell them
    // apart. An id in braces is refused even though the id inside is valid.
    for (const char* id : {R"({})", R"({"id": null})", R"({"id": 7})", R"({"id": ""})",
                           R"({"id": "album-1"})", R"({"id": "{3f2504e0-4f89-41d3-9a0c-0305e82c3301}"})"}) {
        EXPECT_EQ(decodingFailure(AlbumReference::decode, json(id)),
                  (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not an album id"}))
            << id;
        EXPECT_EQ(decodingFailure(AlbumFolder::decode, json(id)),
                  (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not a folder id"}))
            << id;
    }
    // A value that is no object fails before its id is looked for, and therefore with a type
    // mismatch. A bare id text is no substitute for a record.
    for (const char* value : {"[]", "null", R"("3f2504e0-4f89-41d3-9a0c-0305e82c3301")"}) {
        EXPECT_EQ(decodingFailure(AlbumReference::decode, json(value))->kind,
                  DecodingError::Kind::typeMismatch);
        EXPECT_EQ(decodingFailure(AlbumFolder::decode, json(value))->kind, DecodingError::Kind::typeMismatch);
    }
}

TEST(AlbumFolder, ReadsItsMembersAndCoverList) {
    EXPECT_EQ(folder(json(R"({"name": "Classics", "description": "Old texts", "albumsCount": 4,
        "coverImageUrls": ["https://covers.example/1.png", "", "https://covers.example/2.png"]})")),
              (AlbumFolder{*Uuid::parse(albumId),
                           "Classics",
                           "Old texts",
                           4,
                           {"https://covers.example/1.png", "https://covers.example/2.png"}}));
    // Two levels of tolerance: one element that is not a text empties the whole list, even if a
    // good address came before it, while a text that is no address is dropped alone.
    const struct {
        const char* members;
        std::vector<std::string> covers;
    } lists[] = {
        {R"({"coverImageUrls": ["https://covers.example/1.png", 5]})", {}},
        {R"({"coverImageUrls": ["https://covers.example/1.png", null]})", {}},
        {R"({"coverImageUrls": "https://covers.example/1.png"})", {}},
        {R"({"coverImageUrls": ["no address", "https://covers.example/1.png"]})",
         {"https://covers.example/1.png"}},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(folder(json(list.members)).coverImageURLs, list.covers) << list.members;
    }
    // An empty description is a value and is kept. Null or a wrong type means none, whereas a
    // mistyped name becomes an empty text.
    EXPECT_EQ(folder(json(R"({"description": ""})")).description, "");
    EXPECT_EQ(folder(json(R"({"description": null})")).description, std::nullopt);
    EXPECT_EQ(folder(json(R"({"description": 3, "name": false, "albumsCount": "4"})")),
              (AlbumFolder{*Uuid::parse(albumId), "", std::nullopt, 0, {}}));
}

TEST(AlbumFolder, HashesEqualFoldersAlike) {
    const auto a = folder(json(R"({"name": "A", "coverImageUrls": ["https://covers.example/1.png"]})"));
    auto b = a;
    // Equal folders must hash alike for unordered containers to find them. For the changed copy
    // below only inequality is checked, because different folders may share a hash.
    EXPECT_EQ(std::hash<AlbumFolder>{}(a), std::hash<AlbumFolder>{}(b));
    b.coverImageURLs.clear();
    EXPECT_NE(a, b);
}

TEST(AlbumCatalog, BuildsCasesOnlyFromListedCodes) {
    EXPECT_EQ(caseOfCode(allAlbumSorts, 2), AlbumSort::rating);
    EXPECT_EQ(caseOfCode(allAlbumSorts, 5), std::nullopt);
    // The lookup itself gives nothing for an unlisted code. Card decoding reads the same -1 as
    // paid, so that fallback belongs to the decoding and not here.
    EXPECT_EQ(caseOfCode(allAlbumPricings, -1), std::nullopt);
    EXPECT_EQ(codeOf(AlbumSort::reviews), 4);
    EXPECT_EQ(codeOf(AlbumDifficulty::medium), 1);
}

} // namespace
} // namespace keystrel
