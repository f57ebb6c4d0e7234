/*
 * Calls the album methods of AuthSession against a fake service and checks both directions: the
 * path, query and body that arrive, and the records or errors that come back. Canned answers are
 * set per path through content, faults are scripted through service, and the received requests are
 * read afterwards. The later tests follow a failing call further: which error it ends in, whether
 * the session signs in again and repeats it, and how a stop request ends a waiting call.
 */
#include "ContentServiceSupport.h"
#include "core/Cancelled.h"

#include <functional>
#include <future>

namespace keystrel {
namespace {

using namespace testing;

// Written in upper case while the paths below are in lower case, so a path built from the id's
// text without changing its case would not match.
const Uuid albumId = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
constexpr const char* albumPath = "api/v1/albums/3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* progressPath =
    "api/v1/usersprofile/album/3f2504e0-4f89-41d3-9a0c-0305e82c3301/progress";

// The smallest useful album for canned answers: the id is the one member a card cannot do without.
nlohmann::json card(const char* id) {
    return {{"id", id}, {"title", "Album"}};
}

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class AlbumEndpointsTest : public ContentFixture {};

TEST_F(AlbumEndpointsTest, SendsEachListingsQueryItemsByNameAndInOrder) {
    // Each row pairs a call with the path and the exact list of query items it must produce. Lists
    // are compared in order, so a reordered item fails just like a missing one.
    const struct {
        std::function<void(AuthSession&)> call;
        std::string path;
        QueryItems query;
    } cases[] = {
        {[](AuthSession& s) { (void)s.fetchStorefront("de", {}); },
         "api/v2/albums/storefront",
         {{"languageCode", "de"}}},
        {[](AuthSession& s) { (void)s.browseAlbums("en", AlbumSort::rating, false, 30, std::nullopt, {}); },
         "api/v2/albums/browse",
         {{"LanguageCode", "en"}, {"SortBy", "2"}, {"SortDirection", "1"}, {"PageSize", "30"}}},
        {[](AuthSession& s) { (void)s.browseAlbums("en", AlbumSort::rating, true, 30, "t2", {}); },
         "api/v2/albums/browse",
         {{"LanguageCode", "en"},
          {"SortBy", "2"},
          {"SortDirection", "0"},
          {"PageSize", "30"},
          {"ContinuationToken", "t2"}}},
        {[](AuthSession& s) {
             (void)s.searchAlbums("en", "", std::nullopt, std::nullopt, std::nullopt, AlbumSort::date, true,
                                  30, std::nullopt, {});
         },
         "api/v2/albums/search",
         {{"LanguageCode", "en"}, {"SortBy", "0"}, {"SortDirection", "0"}, {"PageSize", "30"}}},
        {[](AuthSession& s) {
             (void)s.searchAlbums("en", std::nullopt, "", std::nullopt, std::nullopt, AlbumSort::date, true,
                                  30, std::nullopt, {});
         },
         "api/v2/albums/search",
         {{"LanguageCode", "en"},
          {"SortBy", "0"},
          {"SortDirection", "0"},
          {"PageSize", "30"},
          {"Category", ""}}},
        {[](AuthSession& s) {
             (void)s.searchAlbums("es", "piano", "Music", AlbumPricing::paid, AlbumKind::challenging,
                                  AlbumSort::purchases, false, 10, "t3", {});
         },
         "api/v2/albums/search",
         {{"LanguageCode", "es"},
          {"SortBy", "3"},
          {"SortDirection", "1"},
          {"PageSize", "10"},
          {"Query", "piano"},
          {"Category", "Music"},
          {"PricingType", "1"},
          {"AlbumType", "1"},
          {"ContinuationToken", "t3"}}},
        {[](AuthSession& s) { (void)s.newestAlbums("de", 8, {}); },
         "api/v2/albums/search",
         {{"LanguageCode", "de"}, {"SortBy", "0"}, {"SortDirection", "1"}, {"PageSize", "8"}}},
        {[](AuthSession& s) { (void)s.featuredAlbums("de", 8, {}); },
         "api/v2/albums/search",
         {{"LanguageCode", "de"}, {"IsFeatured", "true"}, {"PageSize", "8"}}},
        {[](AuthSession& s) { (void)s.ownedAlbums("recent", "t4", {}); },
         "api/v1/albums/owned/recent",
         {{"continuationToken", "t4"}}},
        {[](AuthSession& s) { (void)s.ownedAlbums("recent", std::nullopt, {}); },
         "api/v1/albums/owned/recent",
         {}},
    };
    for (const auto& c : cases) {
        // Several rows share a path, and the service keeps the requests of earlier rows. The count
        // taken before the call shows that this row added exactly one.
        const auto before = service.requests(c.path).size();
        c.call(*session);
        const auto received = service.requests(c.path);
        // Has to stop the test on a mismatch, because back() below would otherwise show an earlier
        // row's request or read an empty list.
        ASSERT_EQ(received.size(), before + 1) << c.path;
        EXPECT_EQ(received.back().query, c.query) << c.path;
        EXPECT_EQ(received.back().method, "GET");
    }
}

TEST_F(AlbumEndpointsTest, EncodesQueryValuesAndPathSegmentsSoTheyArriveIntact) {
    (void)session->searchAlbums("en", "rock & roll #1", "50% = half", std::nullopt, std::nullopt,
                                AlbumSort::date, true, 30, "a+b/c==", {});
    const auto search = onlyRequest("api/v2/albums/search");
    // Compares the values after the service has decoded them. A raw & or # would have split or cut
    // the query, and a bare % would have been read as an escape.
    EXPECT_EQ(search.query, (QueryItems{{"LanguageCode", "en"},
                                        {"SortBy", "0"},
                                        {"SortDirection", "0"},
                                        {"PageSize", "30"},
                                        {"Query", "rock & roll #1"},
                                        {"Category", "50% = half"},
                                        {"ContinuationToken", "a+b/c=="}}));
    // Looks at the undecoded text as well, because a plain + is commonly read as a space in a
    // query. It has to travel as %2B and the equals signs as %3D, while the slash may stay as it
    // is.
    EXPECT_NE(search.rawQuery.find("ContinuationToken=a%2Bb/c%3D%3D"), std::string::npos) << search.rawQuery;

    // The language is put into the path as given. Unlike ids it is not lowered, so the answer is
    // stored under EN.
    content.setData("api/v1/albums/default/EN", card("11111111-1111-4111-8111-111111111111"));
    EXPECT_EQ(session->defaultAlbums("EN", {}).title, "Album");
    (void)session->ownedAlbums("a/b c?", std::nullopt, {});
    // A slash inside the value is sent as %2F, so it stays within one path segment, and the
    // question mark as %3F, so it does not begin a query.
    EXPECT_EQ(onlyRequest("api/v1/albums/owned/a%2Fb%20c%3F").method, "GET");
}

TEST_F(AlbumEndpointsTest, WritesIdsInLowerCaseInPaths) {
    // The answers are stored under lower-case paths while the ids inside them come from the id's
    // own text. A call with another spelling in its path would miss its answer and fail as not
    // found.
    content.setData(albumPath + std::string("/metadata"),
                    {{"metadata", {{"id", albumId.text()}}}, {"isOwned", true}});
    content.setData(albumPath,
                    {{"metadata", {{"id", albumId.text()}}}, {"typingTexts", nlohmann::json::array()}});
    // An empty object is a valid progress answer and decodes to the default progress.
    content.setData(progressPath, nlohmann::json::object());
    content.setData(
        "api/v2/albums/folders/3f2504e0-4f89-41d3-9a0c-0305e82c3301",
        {{"folder", {{"id", albumId.text()}}}, {"albums", {card("11111111-1111-4111-8111-111111111111")}}});
    EXPECT_TRUE(session->fetchAlbumPreview(albumId, {}).isOwned);
    EXPECT_EQ(session->downloadAlbum(albumId, {}).metadata.id, albumId);
    EXPECT_EQ(session->fetchAlbumProgress(albumId, {}), AlbumProgress{});
    EXPECT_EQ(session->folderContents(albumId, "en", {}).albums.size(), 1U);
    EXPECT_EQ(onlyRequest("api/v2/albums/folders/3f2504e0-4f89-41d3-9a0c-0305e82c3301").query,
              (QueryItems{{"languageCode", "en"}}));
    session->acquireAlbum(albumId, {});
    const auto acquire = onlyRequest(albumPath + std::string("/acquire"));
    EXPECT_EQ(acquire.method, "POST");
    // An action without content sends neither a body nor a Content-Type, instead of an empty JSON
    // object.
    EXPECT_EQ(acquire.body, "");
    EXPECT_EQ(acquire.header("Content-Type"), std::nullopt);
}

TEST_F(AlbumEndpointsTest, SendsTheAttemptWithUpperCaseIdsAndWithoutAbsentOptionals) {
    // Leaves the optional members unset, which the loop below depends on.
    AlbumAttemptUpload upload;
    upload.albumId = albumId;
    upload.stepAttempt.id = "bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb";
    upload.stepAttempt.albumRunId = *Uuid::parse("aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
    // 97.5 has an exact binary form, so the float survives the way through JSON and can be
    // compared directly with the double below.
    upload.stepAttempt.accuracy = 97.5F;
    upload.albumRun.id = "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";
    session->syncAlbumAttempt(upload, {});
    const auto sync = onlyRequest("api/v1/usersprofile/album/sync");
    EXPECT_EQ(sync.method, "POST");
    EXPECT_EQ(sync.header("Content-Type"), "application/json");
    const auto body = nlohmann::json::parse(sync.body);
    EXPECT_EQ(body["albumId"], "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    EXPECT_EQ(body["stepAttempt"]["albumRunId"], "AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA");
    // Stays in lower case because the run's own id is held as text and sent unchanged. The step's
    // albumRunId is a Uuid and is written in upper case, so the two spellings of one run differ in
    // the body.
    EXPECT_EQ(body["albumRun"]["id"], "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa");
    EXPECT_EQ(body["stepAttempt"]["accuracy"], 97.5);
    // An optional without a value must be absent from the object, not present as null, so contains
    // is checked rather than the value.
    for (const auto& [object, key] : {std::pair{"stepAttempt", "deviceId"},
                                      {"stepProgress", "passedAt"},
                                      {"stepProgress", "lastAttemptAt"},
                                      {"albumRun", "endedAt"},
                                      {"albumRun", "deviceId"}}) {
        EXPECT_FALSE(body[object].contains(key)) << object << "." << key;
    }
    // Changes only the accuracy of an upload that was accepted a moment ago, so the refusal can be
    // due to nothing else. The request count staying at 1 shows that it happened before sending.
    upload.stepAttempt.accuracy = std::nanf("");
    EXPECT_THROW(session->syncAlbumAttempt(upload, {}), std::invalid_argument);
    EXPECT_EQ(service.requests("api/v1/usersprofile/album/sync").size(), 1U);
}

TEST_F(AlbumEndpointsTest, ReadsTheRecordsTheServiceSends) {
    content.setData(
        "api/v2/albums/storefront",
        {{"sections",
          {{{"name", "New"}, {"layout", 1}, {"albums", {card("11111111-1111-4111-8111-111111111111")}}}}}});
    const auto storefront = session->storefront("en", {});
    ASSERT_EQ(storefront.sections.size(), 1U);
    // The layout arrives as the number 1 and is decoded to its named case.
    EXPECT_EQ(storefront.sections[0].layout, Storefront::Layout::spotlight);
    content.setData("api/v2/albums/search", {{"folders", {{{"id", albumId.text()}}}},
                                             {"items", {card("11111111-1111-4111-8111-111111111111")}},
                                             {"continuationToken", "next"}});
    EXPECT_EQ(session
                  ->searchAlbums("en", "x", std::nullopt, std::nullopt, std::nullopt, AlbumSort::date, true,
                                 30, std::nullopt, {})
                  .continuationToken,
              "next");
    // The newest and featured albums are the page's albums alone.
    EXPECT_EQ(session->newestAlbums("en", 8, {}).size(), 1U);
}

TEST_F(AlbumEndpointsTest, FailsWithTheAnswersErrorOrAnInvalidResponse) {
    // Pairs what the service does with the error the caller must see. A readable message gives a
    // server error with its status. A body without one, or a 200 that cannot be decoded, gives an
    // invalidResponse with the status, and a connection lost during the transfer counts as
    // offline. In the last row the data is present, but its metadata has an unusable id, and there
    // a preview cannot fall back to a default.
    const std::pair<Fault, APIError> cases[] = {
        {Fault::answer(404, R"({"errorMessage": "No such album."})"),
         APIError::server(404, "No such album.", {})},
        {Fault::answer(409, R"({"errorMessage": "Owned already."})"),
         APIError::server(409, "Owned already.", {})},
        {Fault::answer(429), APIError::invalidResponse(429)},
        {Fault::answer(503, R"({"title": "Busy."})"), APIError::server(503, "Busy.", {})},
        {Fault::answer(200, R"({"data": null})"), APIError::invalidResponse(200)},
        {Fault::answer(200, R"({})"), APIError::invalidResponse(200)},
        {Fault::malformedJson(), APIError::invalidResponse(200)},
        // A body cut off mid-way, whole at the transport and mid-way through the transfer.
        {Fault::answer(200, R"({"data": {"metadata": {"id": "3f2504e0-4f89-41d3)"),
         APIError::invalidResponse(200)},
        {Fault::droppedConnection(), APIError::offline()},
        // A preview without usable metadata.
        {Fault::answer(200, R"({"data": {"metadata": {"id": "album"}, "isOwned": true}})"),
         APIError::invalidResponse(200)},
    };
    for (const auto& [fault, expected] : cases) {
        // The fault is scripted anew for each row, since it is used up by the request it answers.
        service.script(albumPath + std::string("/metadata"), fault);
        EXPECT_EQ(failureOf([&] { (void)session->fetchAlbumPreview(albumId, {}); }), expected)
            << expected.what();
    }
    // A progress answer that is an empty object is no progress; one whose data is null fails.
    service.script(progressPath, Fault::answer(200, R"({"data": {}})"));
    EXPECT_EQ(session->fetchAlbumProgress(albumId, {}), AlbumProgress{});
    service.script(progressPath, Fault::answer(200, R"({"data": null})"));
    EXPECT_EQ(failureOf([&] { (void)session->fetchAlbumProgress(albumId, {}); }),
              APIError::invalidResponse(200));
    // No answer was stored for the album itself in this test, so the service's own 404 and its
    // message come through.
    EXPECT_EQ(failureOf([&] { (void)session->downloadAlbum(albumId, {}); }),
              APIError::server(404, "Not found.", {}));
    // None of these failures is a 401, so none of them may lead to a new sign-in.
    EXPECT_EQ(count(loginPath), 0U);
}

TEST_F(AlbumEndpointsTest, RecoversFromOneUnauthorizedAnswer) {
    // Only the first request gets the 401. The session signs in once and repeats the call, which
    // then gets the normal answer: two requests and one login in all.
    service.script("api/v2/albums/storefront", Fault::answer(401));
    EXPECT_TRUE(session->fetchStorefront("en", {}).sections.empty());
    EXPECT_EQ(service.requests("api/v2/albums/storefront").size(), 2U);
    EXPECT_EQ(count(loginPath), 1U);
    service.script(albumPath + std::string("/acquire"), Fault::answer(401));
    session->acquireAlbum(albumId, {});
    // A POST is repeated after a 401 just like a GET, so the recovery is not limited to calls that
    // only read.
    EXPECT_EQ(service.requests(albumPath + std::string("/acquire")).size(), 2U);
}

TEST_F(AlbumEndpointsTest, EndsAStalledAnswerAsCancellation) {
    // Keeps the request open without an answer, so the call can end only through the stop request.
    service.script("api/v2/albums/browse", Fault::hold());
    std::stop_source stop;
    // The call blocks until it is stopped, so it runs on its own thread while the test goes on to
    // stop it.
    auto call = std::async(std::launch::async, [&] {
        return session->browseAlbums("en", AlbumSort::date, true, 30, std::nullopt, stop.get_token());
    });
    // Waiting for the request to arrive makes sure the stop hits a call already under way.
    // Stopping earlier could end it before anything was sent, and the stalled answer would go
    // untested.
    ASSERT_TRUE(service.waitForRequests("api/v2/albums/browse", 1));
    stop.request_stop();
    // get() rethrows what the other thread threw. It must be Cancelled, not the offline error a
    // broken connection gives, so the caller can tell its own stop from a network failure.
    EXPECT_THROW(call.get(), Cancelled);
    // Comes after get(), so that the call cannot have ended because the service finally answered.
    service.releaseHeld();
    // Being stopped must not be taken for a rejected token, so no sign-in follows.
    EXPECT_EQ(count(loginPath), 0U);
}

} // namespace
} // namespace keystrel
