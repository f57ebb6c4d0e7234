#pragma once

#include "data/albums/AlbumResults.h"
#include "data/customization/UserCustomization.h"
#include "data/customtexts/CustomTexts.h"
#include "data/db/DatabaseWriter.h"
#include "data/db/StorageFault.h"
#include "data/queries/PracticeTexts.h"
#include "data/queries/ProfileReads.h"
#include "data/queries/RaceHistory.h"
#include "data/queries/RaceRecording.h"
#include "data/queries/Statistics.h"
#include "data/queries/TextSync.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TypingRace.h"
#include "data/rewards/UserEntitlement.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace keystrel {

// The one handle through which the application reaches its local database. Every query is a synchronous
// method that runs one read or one write transaction; a write reads the clock once, before it starts.
// Immutable after construction and safe to use from any thread.
class AppDatabase {
public:
    // Opens or creates "<name>.sqlite" in the folder "Keystrel" under the user's data folder
    // ($XDG_DATA_HOME, default ~/.local/share). When that file does not exist yet and "<legacyName>.sqlite"
    // does, the legacy content is imported first. Throws DatabaseError.
    static std::shared_ptr<AppDatabase> open(const std::string& name,
                                             const std::optional<std::string>& legacyName = std::nullopt);

    // A fresh, migrated in-memory database with its own local user.
    static std::shared_ptr<AppDatabase> inMemory(Clock now);

    // The start-up path: the file database, or, when it cannot be opened or written, an in-memory database
    // that says so through `temporaryReason` so the app can tell the user that nothing new will be kept.
    // A file that can still be read is copied into it, so the earlier runs stay on screen, when the copy is
    // small enough to hold in memory and needs no update; otherwise the earlier runs stay in the file,
    // unread (`earlierRuns`). Throws only when the in-memory database cannot be built either.
    static std::shared_ptr<AppDatabase> openOrFallBack(const std::string& name);
    // The largest file that a temporary database copies into memory.
    static constexpr int64_t copyBudgetBytes = 64 * 1024 * 1024;

    // Runs the missing migrations on `writer` and ensures the local user.
    AppDatabase(std::unique_ptr<DatabaseWriter> writer, Clock now);

    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // Races, history, statistics and sync bookkeeping.

    // Stores one run and, for a finished one, every figure derived from it, in one write transaction: the
    // text's session count and best and last times, the language profile, the user's totals and day
    // streak, the race's sync-queue item and, for an album step, the album attempt. A timed-out run
    // stores its race row alone. A finished run needs its text stored.
    RaceOutcome saveRace(const RaceRecording& recording) const;

    // Each change waits for the service account it was recorded under. `syncAs` makes the account the one
    // that syncs (every pass calls it first): what is written from now on is its own, and the queries of the
    // queue below see only its changes; the changes of other accounts wait until they sync again.
    void syncAs(const Uuid& accountID) const;
    // The user's sync-queue items of every kind still waiting to be pushed by the account that syncs now,
    // or by `accountID`.
    [[nodiscard]] int64_t pendingChangeCount() const;
    [[nodiscard]] int64_t pendingChangeCount(const Uuid& accountID) const;
    // The waiting changes by kind, and the races that the service refused (they stay on this computer).
    [[nodiscard]] SyncQueueCounts syncQueueCounts() const;
    // The oldest waiting races, at most `limit`. An item that names no race (its id is not a UUID, or its
    // race row is gone) can never be pushed and is marked failed instead.
    [[nodiscard]] std::vector<TypingRace> racesToPush(int64_t limit) const;
    // Accepted races lose their queue items and are marked synced; refused ones' items become failed.
    void markRacesPushed(const std::vector<Uuid>& accepted, const std::vector<Uuid>& refused) const;
    // Stores the races of one pulled page that are not stored yet and adds them to the figures they change
    // (the language profiles, the texts' run counts and best and last times, the user's totals) as recording
    // a run does; returns how many were stored.
    int64_t importPulledRaces(std::vector<TypingRace> races) const;

    // The pull cursors of the signed-in account (its service id); they only ever move forward.
    [[nodiscard]] std::optional<Date> raceCursor(const Uuid& accountID) const;
    void advanceRaceCursor(Date value, const Uuid& accountID) const;
    [[nodiscard]] std::optional<Date> textCursor(const Uuid& accountID) const;
    void advanceTextCursor(const Uuid& accountID, Date value) const;

    // The stored text with that id, after storing the given one when there was none.
    TypingText storeTextIfMissing(const TypingText& text) const;
    [[nodiscard]] TextTimings textTimings(const Uuid& textID) const;
    // The user's run that set the best time on the text.
    [[nodiscard]] std::optional<TypingRace> fastestRun(const Uuid& textID) const;
    // The latest finished runs of the text, at most `limit`.
    [[nodiscard]] std::vector<TypingRace> textRuns(const Uuid& textID, int64_t limit) const;
    [[nodiscard]] std::optional<LanguageProfile> languageProfile(const std::string& languageCode) const;
    // The user row, or a fresh unstored one when it is missing.
    [[nodiscard]] LocalUser localUser() const;

    // The user's finished runs of one language, by UTC day start, from the first day to the whole last day.
    [[nodiscard]] std::map<Date, int64_t> dailyRunCounts(const std::string& languageCode, Date firstDay,
                                                         Date lastDay) const;
    [[nodiscard]] bool hasRunsBefore(const std::string& languageCode, Date date, bool practiceOnly) const;
    // Finished practice runs finished in [lower, upper), oldest first.
    [[nodiscard]] std::vector<RunSummary>
    runSummaries(const std::string& languageCode, std::optional<Date> lower, std::optional<Date> upper) const;
    // The keystroke logs of the latest finished practice runs, newest first.
    [[nodiscard]] std::vector<RunKeystrokes> recentKeystrokes(const std::string& languageCode,
                                                              int64_t limit) const;
    // The latest finished runs, newest first: ranked races only, practice runs only, or both.
    [[nodiscard]] std::vector<RaceHistoryEntry> raceHistory(const std::string& languageCode,
                                                            std::optional<bool> ranked, int64_t limit) const;

    // A random practice text of the language and length, other than `avoiding` unless it is the only one.
    // The user's own, drill, album and deleted texts are never picked.
    [[nodiscard]] std::optional<TypingText> randomText(const std::string& languageCode, WordCountRange words,
                                                       const std::optional<Uuid>& avoiding) const;
    // The drill text of a word repeated `repetitions` times, created on first use.
    TypingText wordDrillText(const std::string& word, const std::string& languageCode,
                             int64_t repetitions) const;
    // Stores the texts whose ids are not stored yet, leaving stored ones as they are; returns how many.
    int64_t insertMissingTexts(const std::vector<TypingText>& texts) const;
    // Whether every one of the texts is stored, in one read; start-up skips building the shipped texts then.
    [[nodiscard]] bool hasTexts(const std::vector<Uuid>& ids) const;
    [[nodiscard]] std::optional<TypingText> fetchText(const Uuid& id) const;

    [[nodiscard]] HomeStats homeStats(const std::string& languageCode) const;
    // Finished runs of every language per UTC day over the last year.
    [[nodiscard]] PracticeCalendar practiceCalendar() const;
    [[nodiscard]] SpeedHistory speedHistory(const std::string& languageCode, SpeedRange range) const;

    // The user-text changes to send. Items with nothing to send are removed, and items that name no text
    // (an id that is not a UUID) are marked failed.
    TextsToPush textsToPush() const;
    void markTextsPushed(const std::vector<int64_t>& accepted, const std::vector<int64_t>& refused) const;
    // Merges one pulled page of texts; returns how many were new here.
    int64_t importPulledTexts(const std::vector<TypingText>& texts) const;

    [[nodiscard]] const Uuid& userID() const noexcept { return userID_; }
    [[nodiscard]] Date now() const { return now_(); }
    [[nodiscard]] DatabaseWriter& writer() const noexcept { return *writer_; }

    // One read transaction.
    template <class F> auto read(F&& body) const { return writer_->read(std::forward<F>(body)); }

    // One write transaction; `body` gets the connection and the one clock reading of this write.
    template <class F> auto write(F&& body) const {
        const Date now = now_();
        return writer_->write([&](Connection& db) { return body(db, now); });
    }

    // Kept albums and album progress.
    void keepAlbum(Album album, std::vector<TypingText> texts) const;
    [[nodiscard]] std::vector<KeptAlbum> keptAlbums(const std::string& languageCode) const;
    [[nodiscard]] std::optional<KeptAlbumProgress> albumProgress(const Uuid& albumID) const;
    [[nodiscard]] AlbumRunStats albumRunStats(const Uuid& runID) const;
    [[nodiscard]] std::optional<AlbumStepContext> albumStepContext(const Uuid& stepID) const;
    [[nodiscard]] std::optional<Album> album(const Uuid& albumID) const;

    // The album's active run, else its completed run, the one started last first; never an abandoned one.
    [[nodiscard]] static std::optional<AlbumRun> currentAlbumRun(Connection& db, const Uuid& albumID,
                                                                 const Uuid& userID);
    [[nodiscard]] static std::vector<AlbumRunStep> runSteps(Connection& db, const Uuid& runID);
    // A new active run with one step per album text, the first open.
    static AlbumRun startAlbumRun(Connection& db, const Uuid& albumID, const Uuid& userID, Date now);

    // Records a finished run on an album step as an attempt, inside the caller's write transaction (the
    // race recording's); absent, writing nothing, for a missing or locked step or a missing run.
    [[nodiscard]] static std::optional<AlbumAttemptOutcome> saveAlbumAttempt(Connection& db,
                                                                             const Uuid& stepID,
                                                                             const TypingRace& race,
                                                                             const Uuid& userID, Date now);
    // The same as a write transaction of its own.
    std::optional<AlbumAttemptOutcome> saveAlbumAttempt(const Uuid& stepID, const TypingRace& race) const;

    // Album resets and favourites.
    void resetAlbumStep(const Uuid& stepID) const;
    void resetAlbumProgress(const Uuid& albumID) const;
    void setTextFavorite(bool isFavorite, const Uuid& textID) const;
    void setAlbumFavorite(bool isFavorite, const Uuid& albumID) const;

    // Album progress sync bookkeeping.
    [[nodiscard]] std::vector<AlbumAttemptToPush> albumAttemptsToPush() const;
    void markAlbumAttemptsPushed(const std::vector<AlbumAttemptToPush>& pushed,
                                 const std::vector<int64_t>& failedQueueIDs) const;
    [[nodiscard]] std::vector<Uuid> albumIDsWithRuns() const;
    void mergeRemoteAlbumProgress(const Uuid& albumID, const RemoteAlbumProgress& progress) const;

    // Rewards.
    [[nodiscard]] UnlockStats unlockStats() const;
    [[nodiscard]] std::vector<UserEntitlement> entitlements() const;
    std::vector<UserEntitlement>
    unlockEntitlements(const std::vector<std::pair<std::string, std::string>>& items,
                       const std::string& itemType) const;
    [[nodiscard]] std::vector<EntitlementToPush> entitlementsToPush() const;
    void markEntitlementsPushed(const std::vector<EntitlementToPush>& pushed,
                                const std::vector<int64_t>& failedQueueIDs) const;
    std::vector<UserEntitlement> mergeRemoteEntitlements(const std::vector<RemoteEntitlement>& remote) const;

    // The user's own texts.
    [[nodiscard]] std::vector<CustomTextSummary> customTexts(const std::string& languageCode) const;
    [[nodiscard]] bool isCustomTitleTaken(const std::string& title, const std::string& languageCode) const;
    // Throws CustomTextError (duplicateTitle) when the title is taken, writing nothing.
    TypingText addCustomText(const NewCustomText& text) const;
    void deleteCustomText(const Uuid& textID) const;
    void setCustomTextHighlighted(bool isHighlighted, const Uuid& textID) const;

    // Card customization.
    [[nodiscard]] UserCustomization customization() const;
    UserCustomization saveCustomization(const std::optional<std::string>& avatarId,
                                        const std::optional<std::string>& cardStyleJson) const;
    UserCustomization markCustomizationSynced(const UserCustomization& sent,
                                              const std::optional<std::string>& keptAvatarId,
                                              const std::optional<std::string>& keptCardStyleJson) const;
    bool mergeRemoteCustomization(const std::optional<std::string>& avatarId,
                                  const std::optional<std::string>& cardStyleJson) const;

    // Present when this database stands in for a file that could not be opened: why it could not.
    [[nodiscard]] const std::optional<std::string>& temporaryReason() const noexcept {
        return temporaryReason_;
    }
    [[nodiscard]] bool isTemporary() const noexcept { return temporaryReason_.has_value(); }
    // What a temporary database holds of the runs in the file it stands in for.
    enum class EarlierRuns {
        none,           // no file, or one that cannot be read
        shown,          // read into memory, so on screen as they were; the file is untouched
        tooMany,        // left in the file: too many to hold in memory
        awaitingUpdate, // left in the file, which needs an update of this version that could not be made
    };
    // For a temporary database: what kept the file from being used, the file, and its earlier runs.
    [[nodiscard]] StorageFault temporaryFault() const noexcept { return temporaryFault_; }
    [[nodiscard]] const std::filesystem::path& fileInUse() const noexcept { return file_; }
    [[nodiscard]] EarlierRuns earlierRuns() const noexcept { return earlierRuns_; }
    // For a temporary database, whether something dated `at` (a run's finish, the latest of some figures)
    // came after it opened, so that it is lost at quit: what came before is in the file it was read from,
    // or on the service.
    [[nodiscard]] bool keepsOnlyInMemory(Date at) const noexcept {
        return inMemorySince_ && at >= *inMemorySince_;
    }

    // The folder that holds the database files: "Keystrel" under the user's data folder.
    [[nodiscard]] static std::filesystem::path folder();

    // Copies the whole content of `legacyFile` into a new file at `destination` through SQLite's online
    // backup. The copy is made beside it and renamed into place only once complete, so a failed import
    // leaves no file behind and is tried again at the next opening.
    static void importLegacy(const std::filesystem::path& legacyFile,
                             const std::filesystem::path& destination);

private:
    // A write that changes nothing, made once after opening: a file that opens but cannot take a write
    // (a full disk, a file made read-only behind SQLite's back) is found at start, not at the first run.
    void proveWritable() const;
    [[nodiscard]] static Uuid ensureLocalUser(Connection& db, Date now);
    [[nodiscard]] static bool isCustomTitleTaken(Connection& db, const Uuid& userID, const std::string& title,
                                                 const std::string& languageCode);

    std::unique_ptr<DatabaseWriter> writer_;
    Clock now_;
    Uuid userID_;
    std::optional<std::string> temporaryReason_;
    StorageFault temporaryFault_ = StorageFault::other;
    std::filesystem::path file_;
    EarlierRuns earlierRuns_ = EarlierRuns::none;
    std::optional<Date> inMemorySince_;
};

} // namespace keystrel
