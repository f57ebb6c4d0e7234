/*
 * Drives the progress model's history export from the filtered runs to the saver and back to its
 * signals. The runs go into the fixture's database, the background work runs at settle, and the
 * fixture's saver keeps each file offered until the test answers through pending. The export
 * counts as running until that answer, which carries a failure, a path, or neither for a cancel.
 */
#include "ProgressModelTest.h"
#include "app/progress/views/SavePanelRaceHistorySaver.h"

#include <QSignalSpy>

namespace keystrel::testing {
namespace {

class ProgressModelExport : public ProgressModelTest {};

TEST_F(ProgressModelExport, SavesTheFilteredRunsUnderADatedNameOneExportAtATime) {
    storeRun(utc(2025, 3, 6, 9), false, 40, "Practice");
    storeRun(utc(2025, 3, 6, 10), true, 72.5F, "Ranked, once");
    progress().setHistoryFilterName(QStringLiteral("ranked"));
    work->holding = true;
    progress().exportHistory();
    EXPECT_TRUE(progress().isExportingHistory());
    // This second request comes while the first is still held, so it is dropped: one save arrives
    // below, not two.
    progress().exportHistory();
    settle();

    ASSERT_EQ(saver->saves.size(), 1U);
    EXPECT_EQ(saver->saves[0].suggestedName, QStringLiteral("races-history-2025-03-06-en"));
    // The practice run is filtered out, and the title is quoted because it holds a comma. The
    // run's 72.5 words and 362.5 characters a minute are written as 72 and 362.
    EXPECT_EQ(saver->saves[0].text.toStdString(),
              "Title,Type,WPM,CPM,TopWPM,MinWPM,Accuracy,TotalTimeSeconds,Mistakes,PracticedAt\r\n"
              "\"Ranked, once\",Ranked,72,362,0,0,97.5,60,0,2025-03-06 10:00\r\n");
    EXPECT_TRUE(progress().isExportingHistory());
    QSignalSpy exported(&progress(), &ProgressModel::historyExported);
    // No failure and an empty path mean that the user cancelled.
    saver->pending(nullptr, QString());
    EXPECT_FALSE(progress().isExportingHistory());
    EXPECT_EQ(exported.count(), 0) << "a cancelled export says nothing";

    progress().exportHistory();
    settle();
    ASSERT_EQ(saver->saves.size(), 2U);
    saver->pending(nullptr, QStringLiteral("/home/ada/Documents/races.csv"));
    EXPECT_FALSE(progress().isExportingHistory());
    ASSERT_EQ(exported.count(), 1);
    EXPECT_EQ(exported[0][0].toString(), QStringLiteral("Your races were exported"));
    EXPECT_EQ(exported[0][1].toString(), QStringLiteral("Saved as races.csv in /home/ada/Documents"));
}

TEST_F(ProgressModelExport, AFailedSaveIsToldAndAFilterWithoutRunsOffersNoFile) {
    storeRun(utc(2025, 3, 6, 9));
    QSignalSpy failed(&progress(), &ProgressModel::exportFailed);
    progress().exportHistory();
    settle();
    ASSERT_EQ(saver->saves.size(), 1U);
    saver->pending(std::make_exception_ptr(RaceHistorySaveError("Permission denied")), QString());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][1].toString(), QStringLiteral("Permission denied"));
    EXPECT_FALSE(progress().isExportingHistory());
    // A failed save is both shown to the user and reported to telemetry.
    EXPECT_EQ(reportedContexts(), std::vector<std::string>{"RacesListWidget CSV export failed"});

    // The only run is a practice run, so this filter leaves nothing to write. The export must then
    // end by itself, since no saver answer will come to clear its flag.
    progress().setHistoryFilterName(QStringLiteral("ranked"));
    progress().exportHistory();
    settle();
    EXPECT_EQ(saver->saves.size(), 1U);
    EXPECT_FALSE(progress().isExportingHistory());
    EXPECT_EQ(failed.count(), 1);
}

} // namespace
} // namespace keystrel::testing
