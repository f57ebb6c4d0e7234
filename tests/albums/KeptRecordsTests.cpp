/*
 * Checks how a downloaded album becomes the records kept in the database. makeKeptRecords()
 * filters, orders and converts the texts; checkedKeptRecords() refuses a download that does not
 * fit and gives a reason. Both tests start from a valid download of English texts and change what
 * they need.
 */
#include "AlbumsTestSupport.h"
#include "app/albums/model/KeptRecords.h"

#include <cmath>
#include <limits>

namespace keystrel::testing {
namespace {

const std::set<std::string, std::less<>> builtIn{"en", "de"};

TEST(KeptRecords, KeepTheAlbumAndItsPractisableTextsInStepOrder) {
    const Uuid id = Uuid::random();
    AlbumDownload download = albumDownload(id, 4);
    download.metadata.pricing = AlbumPricing::paid;
    download.metadata.kind = AlbumKind::challenging;
    // The sequences are 3, 1, 3, 2, and the text at 2 is French and so dropped. The rest come out
    // as texts[1], texts[0], texts[2]: by sequence, and by download order where two share the 3.
    download.texts[0].sequence = 3;
    download.texts[1].sequence = 1;
    download.texts[2].sequence = 3;
    download.texts[3].sequence = 2;
    download.texts[3].text.languageCode = "fr";
    // Conditions made of zeros are kept as none, while one value above zero keeps the whole set,
    // with the accuracy narrowed to a 32-bit float.
    download.texts[1].conditions = {0, 0, 0};
    download.texts[0].conditions = {0, 0, 0.5};
    download.texts[2].conditions = {3, 40, 95};
    const Date now = systemNow();
    const KeptRecords records = makeKeptRecords(download, builtIn, now);
    EXPECT_EQ(records.album.id, id);
    EXPECT_EQ(records.album.pricing, 1);
    EXPECT_EQ(records.album.kind, 1);
    EXPECT_EQ(records.album.downloadedAt, now);
    EXPECT_FALSE(records.album.isFavorite);
    ASSERT_EQ(records.texts.size(), 3U);
    EXPECT_EQ(records.texts[0].id, download.texts[1].text.id);
    EXPECT_EQ(records.texts[1].id, download.texts[0].text.id);
    EXPECT_EQ(records.texts[2].id, download.texts[2].text.id);
    EXPECT_EQ(records.texts[0].albumConditions, std::nullopt);
    EXPECT_EQ(records.texts[1].albumConditions, (StepConditions{0, 0, 0.5F}));
    EXPECT_EQ(records.texts[2].albumConditions, (StepConditions{3, 40, 95}));
    EXPECT_EQ(records.texts[2].albumSequence, 3);
    EXPECT_EQ(records.texts[0].albumId, id);
}

TEST(KeptRecords, RefuseADownloadThatCannotBeKeptWhole) {
    const Uuid id = Uuid::random();
    using Reason = AlbumDownloadRefused::Reason;
    // Each case makes one change to a valid download of two texts, so the refusal comes from that
    // change.
    const auto changed = [&](const std::function<void(AlbumDownload&)>& change) {
        AlbumDownload download = albumDownload(id, 2);
        change(download);
        return download;
    };
    // NaN fails ordered comparisons, so a plain range test for 0 to 100 could let it through.
    // 1e300 is a valid double, but a 32-bit float ends near 3.4e38.
    const struct {
        const char* what;
        AlbumDownload download;
        Reason reason;
    } cases[] = {
        {"another album", changed([](AlbumDownload& d) { d.metadata.id = Uuid::random(); }),
         Reason::malformed},
        {"a repeated text", changed([](AlbumDownload& d) { d.texts[1].text.id = d.texts[0].text.id; }),
         Reason::malformed},
        {"an empty text", changed([](AlbumDownload& d) { d.texts[1].text.text.clear(); }), Reason::malformed},
        {"an accuracy that is no number",
         changed([](AlbumDownload& d) { d.texts[0].conditions.minimumAccuracy = std::nan(""); }),
         Reason::malformed},
        {"an accuracy beyond a 32-bit float",
         changed([](AlbumDownload& d) { d.texts[0].conditions.minimumAccuracy = 1e300; }), Reason::malformed},
        {"an accuracy above 100",
         changed([](AlbumDownload& d) { d.texts[0].conditions.minimumAccuracy = 101; }), Reason::malformed},
        {"a negative accuracy", changed([](AlbumDownload& d) { d.texts[0].conditions.minimumAccuracy = -1; }),
         Reason::malformed},
        {"only other languages", changed([](AlbumDownload& d) {
             // Well-formed texts that the filter drops leave nothing to practise, which has its
             // own reason, apart from malformed.
             for (auto& text : d.texts) {
                 text.text.languageCode = "fr";
             }
         }),
         Reason::noPractisableTexts},
        {"only single words", changed([](AlbumDownload& d) {
             for (auto& text : d.texts) {
                 text.text.isSingleWord = true;
             }
         }),
         Reason::noPractisableTexts},
        {"no texts", changed([](AlbumDownload& d) { d.texts.clear(); }), Reason::noPractisableTexts},
    };
    for (const auto& example : cases) {
        try {
            static_cast<void>(checkedKeptRecords(example.download, id, builtIn, systemNow()));
            // Reached when nothing was thrown; an exception of another type is not caught here and
            // fails the test.
            ADD_FAILURE() << example.what << " was kept";
        } catch (const AlbumDownloadRefused& refused) {
            EXPECT_EQ(refused.reason(), example.reason) << example.what;
        }
    }
    // The unchanged download is kept with both texts, which shows that the base of the cases is
    // valid.
    EXPECT_EQ(checkedKeptRecords(albumDownload(id, 2), id, builtIn, systemNow()).texts.size(), 2U);
}

} // namespace
} // namespace keystrel::testing
