/*
 * Decodes small hand-built JSON values into album metadata, conditions, previews and downloads,
 * and compares them with expected records. The helpers fill in the ids and texts a decode needs,
 * so each case states just the members it is about. Metadata gives defaults for members that do
 * not read but insists on its id, and a preview or download fails when its metadata does. Inside a
 * preview or download one unreadable text empties the list of texts, while the metadata is kept.
 */
#include "RecordTestSupport.h"
#include "api/albums/AlbumPreview.h"
#include "api/formats/ServiceJson.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* albumId = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* ownerId = "44444444-4444-4444-8444-444444444444";

// The id is written last and replaces one passed in, so a case that needs a bad id has to hand its
// JSON straight to decode. Called without members it gives metadata with nothing but a readable
// id.
nlohmann::json metadataJson(nlohmann::json members = nlohmann::json::object()) {
    members["id"] = albumId;
    return members;
}

AlbumMetadata metadata(nlohmann::json members) {
    return AlbumMetadata::decode(metadataJson(std::move(members)));
}

// The index must be a single digit: the literal ends in eleven zeros and the digit completes the
// group of twelve, so 10 would no longer give a valid id. The sequence is taken as JSON so that a
// case can pass a fraction such as 1.5.
nlohmann::json previewText(int index, nlohmann::json sequence) {
    return {{"id", "00000000-0000-4000-8000-00000000000" + std::to_string(index)},
            {"title", "Text " + std::to_string(index)},
            {"sequence", std::move(sequence)},
            {"conditions", {{"minimumAttempts", 3}, {"minimumWpm", 30}, {"minimumAccuracy", 95.5}}}};
}

// A download carries its content under "text", and title, sequence and conditions are left to the
// caller. The id and text are assigned after the caller's members and win over them.
nlohmann::json downloadText(int index, nlohmann::json members) {
    members["id"] = "00000000-0000-4000-8000-00000000000" + std::to_string(index);
    members["text"] = "Text " + std::to_string(index);
    return members;
}

std::vector<std::string> titles(const AlbumPreview& preview) {
    std::vector<std::string> result;
    for (const auto& text : preview.texts) {
        result.push_back(text.title);
    }
    return result;
}

std::vector<std::string> contents(const AlbumDownload& download) {
    std::vector<std::string> result;
    for (const auto& text : download.texts) {
        // The entry holds a whole text record beside its sequence and conditions, and the content
        // is a member of that record.
        result.push_back(text.text.text);
    }
    return result;
}

TEST(AlbumMetadata, ReadsEveryMember) {
    const auto read = metadata(json(R"({
        "title": "Home row", "description": "Start here", "owner": {"id": "44444444-4444-4444-8444-444444444444",
        "name": "Ada"}, "coverImageUrl": "https://covers.example/a.png", "category": "Basics",
        "tags": ["easy", "short"], "language": {"code": "de"}, "albumType": 1, "difficulty": 1,
        "pricingType": 0, "textsCount": 5, "completionsCount": 9, "reviewsCount": 2, "averageRating": 3.5,
        "purchasesCount": 11, "createdAt": "2024-05-01T12:00:00.1234567Z"})"));
    // The fields are matched by position, so this list has to follow the declared order of the
    // members. The codes 1, 1 and 0 become challenging, medium and free, and the fraction .1234567
    // of a second is cut to 123 milliseconds.
    const AlbumMetadata expected{*Uuid::parse(albumId),
                                 "Home row",
                                 "Start here",
                                 Uuid::parse(ownerId),
                                 "Ada",
                                 "https://covers.example/a.png",
                                 "Basics",
                                 {"easy", "short"},
                                 "de",
                                 AlbumKind::challenging,
                                 AlbumDifficulty::medium,
                                 AlbumPricing::free,
                                 5,
                                 9,
                                 2,
                                 3.5F,
                                 11,
                                 Date{sys_days{2024y / May / 1} + hours{12} + milliseconds{123}}};
    EXPECT_EQ(read, expected);
    // With just the id set, the other fields stand at their defaults, which is what an otherwise
    // empty document must decode to.
    AlbumMetadata empty;
    empty.id = *Uuid::parse(albumId);
    EXPECT_EQ(metadata(json("{}")), empty);
    EXPECT_EQ(metadata(json(R"({"pricingType": 3})")).pricing, AlbumPricing::paid);
}

TEST(AlbumMetadata, ReadsItsNestedOwnerLanguageAndTagsLeniently) {
    // A text that is not a valid id costs the id alone, but a member of the wrong type costs the
    // whole owner: the number 5 as id also loses "Ada", and 5 as name also loses the valid id. A
    // member that is simply absent leaves the other one readable.
    const struct {
        const char* members;
        std::optional<Uuid> ownerID;
        std::string ownerName;
    } owners[] = {
        {R"({"owner": {"name": "Ada"}})", std::nullopt, "Ada"},
        {R"({"owner": {"id": "not an id", "name": "Ada"}})", std::nullopt, "Ada"},
        {R"({"owner": {"id": 5, "name": "Ada"}})", std::nullopt, ""},
        {R"({"owner": {"id": "44444444-4444-4444-8444-444444444444", "name": 5}})", std::nullopt, ""},
        {R"({"owner": "Ada"})", std::nullopt, ""},
        {R"({"owner": {"id": "44444444-4444-4444-8444-444444444444"}})", Uuid::parse(ownerId), ""},
    };
    for (const auto& owner : owners) {
        const auto read = metadata(json(owner.members));
        EXPECT_EQ(read.ownerID, owner.ownerID) << owner.members;
        EXPECT_EQ(read.ownerName, owner.ownerName) << owner.members;
    }
    EXPECT_EQ(metadata(json(R"({"language": "de"})")).languageCode, "");
    EXPECT_EQ(metadata(json(R"({"language": {"code": 7}})")).languageCode, "");
    // The tags are read as one unit, so the number 5 also takes the readable "easy" with it.
    EXPECT_EQ(metadata(json(R"({"tags": ["easy", 5]})")).tags, std::vector<std::string>{});
    EXPECT_EQ(metadata(json(R"({"createdAt": "yesterday"})")).createdAt, std::nullopt);
    // A time without a zone is read as UTC.
    EXPECT_EQ(metadata(json(R"({"createdAt": "2024-05-01T12:00:00"})")).createdAt,
              Date{sys_days{2024y / May / 1} + hours{12}});
    // The helper would overwrite the id, so decode is given the raw document here.
    EXPECT_EQ(decodingFailure(AlbumMetadata::decode, json(R"({"id": "x"})")),
              (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not an album id"}));
}

TEST(AlbumConditions, ReadsEachBoundOnItsOwn) {
    // The bound "30" is a string and becomes 0, while 2 and 90 on either side of it are kept.
    EXPECT_EQ(
        AlbumConditions::decode(json(R"({"minimumAttempts": 2, "minimumWpm": "30", "minimumAccuracy": 90})")),
        (AlbumConditions{2, 0, 90.0}));
    // A count must be whole, so 2.5 becomes 0. The accuracy 1e300 survives unchanged, which it
    // could not do if it were narrowed to a float.
    EXPECT_EQ(AlbumConditions::decode(json(R"({"minimumAttempts": 2.5, "minimumAccuracy": 1e300})")),
              (AlbumConditions{0, 0, 1e300}));
    EXPECT_EQ(AlbumConditions::decode(json("{}")), AlbumConditions{});
    // Defaults stand in for members, not for the document: an array in place of the object is a
    // failure.
    EXPECT_TRUE(decodingFailure(AlbumConditions::decode, json("[]")));
}

TEST(AlbumConditions, WritesItsBoundsInOrderAndReadsThemBack) {
    const AlbumConditions conditions{3, 40, 97.25};
    // Comparing the text pins the key order, which a comparison of parsed objects would not
    // notice.
    EXPECT_EQ(jsonText(conditions), R"({"minimumAttempts":3,"minimumWpm":40,"minimumAccuracy":97.25})");
    EXPECT_EQ(AlbumConditions::decode(nlohmann::json::parse(jsonText(conditions))), conditions);
    EXPECT_EQ(jsonText(AlbumConditions{}), R"({"minimumAttempts":0,"minimumWpm":0,"minimumAccuracy":0.0})");
    // JSON has no form for NaN, so writing it must throw. The cast discards the result on purpose.
    EXPECT_THROW(static_cast<void>(jsonText(AlbumConditions{1, 1, std::nan("")})), std::invalid_argument);
}

TEST(AlbumPreview, ListsItsTextsInAlbumOrderKeepingTiesInArrivalOrder) {
    // The sequences 3, 1, 2, 2, -1 sort to -1, 1, 2, 2, 3. Texts 3 and 4 share the 2 and must stay
    // in arrival order, so the sort has to be stable.
    const auto preview = AlbumPreview::decode(
        {{"metadata", metadataJson()},
         {"isOwned", true},
         {"texts",
          {previewText(1, 3), previewText(2, 1), previewText(3, 2), previewText(4, 2), previewText(5, -1)}}});
    EXPECT_TRUE(preview.isOwned);
    EXPECT_EQ(titles(preview), (std::vector<std::string>{"Text 5", "Text 2", "Text 3", "Text 4", "Text 1"}));
    EXPECT_EQ(preview.texts[0].conditions, (AlbumConditions{3, 30, 95.5}));
}

TEST(AlbumPreview, DropsEveryTextWhenOneIsUnreadableAndKeepsTheRest) {
    auto noTitle = previewText(2, 2);
    noTitle.erase("title");
    auto noConditions = previewText(2, 2);
    noConditions.erase("conditions");
    auto badId = previewText(2, 2);
    badId["id"] = "text-2";
    auto emptyConditions = previewText(2, 2);
    emptyConditions["conditions"] = nlohmann::json::object();
    // The first text is readable in each case, so a count of 0 shows that the second one took it
    // away too. Conditions may be an empty object, giving zero bounds, but may not be missing.
    const struct {
        nlohmann::json second;
        std::size_t count;
    } cases[] = {{noTitle, 0}, {noConditions, 0},   {badId, 0}, {previewText(2, 1.5), 0},
                 {7, 0},       {emptyConditions, 2}};
    for (const auto& c : cases) {
        // The string "yes" is not a boolean, so ownership falls back to false without failing the
        // preview.
        const auto preview = AlbumPreview::decode(
            {{"metadata", metadataJson()}, {"isOwned", "yes"}, {"texts", {previewText(1, 1), c.second}}});
        EXPECT_EQ(preview.texts.size(), c.count) << c.second;
        EXPECT_FALSE(preview.isOwned);
        EXPECT_EQ(preview.metadata.id, *Uuid::parse(albumId));
    }
    EXPECT_TRUE(AlbumPreview::decode({{"metadata", metadataJson()}, {"texts", "none"}}).texts.empty());
}

TEST(AlbumPreview, FailsWithoutReadableMetadata) {
    for (const char* preview : {R"({"isOwned": true})", R"({"metadata": null})", R"({"metadata": {"id": 1}})",
                                R"({"metadata": []})", "[]"}) {
        EXPECT_TRUE(decodingFailure(AlbumPreview::decode, json(preview))) << preview;
        EXPECT_TRUE(decodingFailure(AlbumDownload::decode, json(preview))) << preview;
    }
}

TEST(AlbumDownload, ReadsWholeTextsWithTheirPlaceAndConditions) {
    // Text 2 has no sequence, takes 0 and so moves ahead of text 1 with its 2. Its conditions are
    // a string and fall back to the defaults, and the "fast" of text 1 costs that one bound.
    const auto download = AlbumDownload::decode(
        {{"metadata", metadataJson()},
         {"typingTexts",
          {downloadText(1,
                        {{"sequence", 2}, {"conditions", {{"minimumAttempts", 2}, {"minimumWpm", "fast"}}}}),
           downloadText(2, {{"title", "Second"}, {"conditions", "none"}})}}});
    EXPECT_EQ(contents(download), (std::vector<std::string>{"Text 2", "Text 1"}));
    EXPECT_EQ(download.texts[0].sequence, 0);
    EXPECT_EQ(download.texts[0].conditions, AlbumConditions{});
    EXPECT_EQ(download.texts[0].text.title, "Second");
    EXPECT_EQ(download.texts[1].conditions, (AlbumConditions{2, 0, 0}));
}

// A download is all or nothing: one unreadable text leaves no texts at all, never part of an album.
TEST(AlbumDownload, HasNoTextsWhenOneTextIsUnreadable) {
    // The id is spoiled after the helper has run, because the helper would write a good one over
    // it.
    auto badId = downloadText(2, nlohmann::json::object());
    badId["id"] = "text-2";
    // A title may be absent from a download text but not mistyped. An unreadable date spoils the
    // text here, whereas in the metadata it merely leaves the date empty.
    for (const auto& bad : {badId, downloadText(2, {{"title", 5}}), downloadText(2, {{"createdAt", "soon"}}),
                            nlohmann::json("Text 2")}) {
        const auto download =
            AlbumDownload::decode({{"metadata", metadataJson()},
                                   {"typingTexts", {downloadText(1, nlohmann::json::object()), bad}}});
        EXPECT_TRUE(download.texts.empty()) << bad;
    }
}

} // namespace
} // namespace keystrel
