/*
 * Takes texts through upload, deletion and pull between a session and the fake service. The
 * requests that the service records show what was sent, and the pulled pages show what it kept.
 * Each pull starts from the sentinel date, so it covers everything stored so far, and the tests
 * vary only the continuation token.
 */
#include "SyncServiceSupport.h"

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* pullPath = "api/v2/typingtexts/sync";
constexpr const char* textsPath = "api/v1/typingtexts";

const Date written = Date{sys_days{2024y / May / 1}} + hours{12};

// Gives an equal text on each call, so the tests compare with a fresh upload() instead of keeping
// a copy.
TextUpload upload() {
    TextUpload text;
    text.id = *Uuid::parse("ABCDEF01-2345-4678-89AB-CDEF01234567");
    text.title = "Lighthouse";
    text.text = "The keeper climbs the stairs.";
    text.author = "Me";
    text.languageCode = "en";
    text.timeInSeconds = 40;
    // The counts are those of the text above: 29 characters with spaces and full stop, in five
    // words.
    text.charactersCount = 29;
    text.wordsCount = 5;
    text.sectors = {10, 20};
    text.importantWords = {"keeper"};
    text.userId = *Uuid::parse("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");
    text.createdAt = written;
    return text;
}

class TextEndpointsTest : public SyncServiceFixture {
protected:
    SyncPage<ServerText> pull(const std::optional<std::string>& token = std::nullopt) {
        return session->pullTexts(SyncDate::sentinel(), token, AuthSession::textSyncPageSize, {});
    }
};

TEST_F(TextEndpointsTest, UploadsDeletesAndPullsBackTheUsersTexts) {
    session->uploadText(upload(), {});
    const auto sent = onlyRequest(textsPath);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // The id was parsed from upper case but is sent in lower case, as the body's first key.
    EXPECT_TRUE(sent.body.starts_with(R"({"id":"abcdef01-2345-4678-89ab-cdef01234567","title":)"))
        << sent.body;

    auto page = pull();
    ASSERT_EQ(page.items.size(), 1U);
    EXPECT_EQ(page.items[0].id, upload().id);
    EXPECT_EQ(page.items[0].text, upload().text);
    EXPECT_EQ(page.items[0].sectors, upload().sectors);
    EXPECT_EQ(page.items[0].createdAt, written);
    EXPECT_FALSE(page.items[0].isDeleted);
    // Without a token the query holds only the sync date and the page size.
    EXPECT_EQ(service.requests(pullPath).back().query.size(), 2U);

    session->deleteText(upload().id, written + hours{1}, {});
    const auto deletion = service.requests(textsPath).back();
    EXPECT_EQ(deletion.method, "DELETE");
    EXPECT_EQ(nlohmann::json::parse(deletion.body),
              nlohmann::json::parse(R"({"textId":"abcdef01-2345-4678-89ab-cdef01234567",)"
                                    R"("deletedAt":"2024-05-01T13:00:00Z"})"));
    // A deleted text does not vanish from the pull: it stays as an item marked deleted, with the
    // time given in the request, 12:00 plus one hour.
    page = pull();
    ASSERT_EQ(page.items.size(), 1U);
    EXPECT_TRUE(page.items[0].isDeleted);
    EXPECT_EQ(page.items[0].deletedAt, written + hours{1});

    // A deletion the service cannot match is its refusal, passed on.
    EXPECT_EQ(failureOf([&] { session->deleteText(Uuid::random(), written, {}); }),
              APIError::server(404, "There is no such text.", {}));
}

TEST_F(TextEndpointsTest, SkipsAPulledTextThatDoesNotReadAndFollowsTheToken) {
    // One text more than a page holds. Text 3 has a number for its title and cannot be read, but
    // it still takes a place: the first page's 100 entries give 99 items and one skipped, and one
    // text is left for the second page.
    for (int i = 0; i < 101; ++i) {
        nlohmann::json text{{"id", lowerCaseText(Uuid::random())},
                            {"title", std::string("T").append(std::to_string(i))}};
        if (i == 3) {
            text["title"] = 42;
        }
        // Each text is dated one second after the one before, so no two share a time.
        sync.addPulledText(guestEmail(), text, written + seconds{i});
    }
    const auto first = pull();
    EXPECT_EQ(first.items.size(), 99U);
    EXPECT_EQ(first.skipped.size(), 1U);
    ASSERT_TRUE(first.hasMore());
    const auto second = pull(first.continuationToken);
    EXPECT_EQ(second.items.size(), 1U);
    EXPECT_EQ(service.requests(pullPath).back().query.back(),
              (std::pair<std::string, std::string>{"ContinuationToken", *first.continuationToken}));
    EXPECT_FALSE(second.hasMore());
}

} // namespace
} // namespace keystrel
