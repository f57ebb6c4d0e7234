/*
 * Sets up an albums model that a test can drive step by step. Queued answers feed the scripted
 * service; the fixture holds its calls until settle() releases them, and the results then reach
 * the model through the Qt event loop. Small builders make the values to answer with or to store.
 * The model reaches the fixture's members through pointers and callbacks, so a changed language or
 * screen takes effect in a model that already exists.
 */
#pragma once

#include "app/albums/model/KeptRecords.h"
#include "app/albums/screen/AlbumRecords.h"
#include "app/albums/screen/AlbumsModel.h"
#include "core/Cancelled.h"
#include "data/DataFolder.h"
#include "practice/PracticeTestSupport.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel::testing {

// The album service as a test scripts it: each operation answers with the next of its queued answers (an
// operation without one fails offline) and notes how it was asked. A call whose stop was requested ends
// with `Cancelled`, as the real session's does.
class ScriptedAlbums final : public AlbumsLoading {
public:
    // Functions instead of values, so an answer can also throw, and operations that return nothing
    // can use the same queue type.
    template <class T> using Answers = std::deque<std::function<T()>>;

    Storefront storefront(const std::string& languageCode, std::stop_token stop) override {
        return answer(storefronts, "storefront " + languageCode, stop);
    }
    // Shares the `pages` queue with searchAlbums(), so answers go out in call order whichever of
    // the two is asked. The note holds the sort as its number, and "-" when there is no token.
    AlbumPage browseAlbums(const std::string& languageCode, AlbumSort sort, bool ascending, int64_t pageSize,
                           const std::optional<std::string>& token, std::stop_token stop) override {
        return answer(pages,
                      "browse " + languageCode + " " + std::to_string(static_cast<int>(sort)) + " " +
                          (ascending ? "up" : "down") + " " + std::to_string(pageSize) + " " +
                          token.value_or("-"),
                      stop);
    }
    // The unnamed filters are not written to the note, and a missing query reads '' just like an
    // empty one, so `calls` cannot tell those cases apart.
    AlbumPage searchAlbums(const std::string& languageCode, const std::optional<std::string>& query,
                           const std::optional<std::string>&, std::optional<AlbumPricing>,
                           std::optional<AlbumKind>, AlbumSort sort, bool ascending, int64_t pageSize,
                           const std::optional<std::string>& token, std::stop_token stop) override {
        return answer(pages,
                      "search " + languageCode + " '" + query.value_or("") + "' " +
                          std::to_string(static_cast<int>(sort)) + " " + (ascending ? "up" : "down") + " " +
                          std::to_string(pageSize) + " " + token.value_or("-"),
                      stop);
    }
    AlbumFolderContents folderContents(const Uuid& folderId, const std::string& languageCode,
                                       std::stop_token stop) override {
        return answer(folders, "folder " + folderId.text() + " " + languageCode, stop);
    }
    AlbumPreview albumPreview(const Uuid& albumId, std::stop_token stop) override {
        return answer(previews, "preview " + albumId.text(), stop);
    }
    AlbumDownload downloadAlbum(const Uuid& albumId, std::stop_token stop) override {
        return answer(downloads, "download " + albumId.text(), stop);
    }
    void acquireAlbum(const Uuid& albumId, std::stop_token stop) override {
        answer(acquisitions, "acquire " + albumId.text(), stop);
    }
    AlbumReviewPage fetchReviews(const Uuid& albumId, int64_t pageSize,
                                 const std::optional<std::string>& token, std::stop_token stop) override {
        return answer(
            reviewPages,
            "reviews " + albumId.text() + " " + std::to_string(pageSize) + " " + token.value_or("-"), stop);
    }
    void saveReview(const Uuid& albumId, int64_t rating, const std::string& title, const std::string& body,
                    std::stop_token stop) override {
        answer(saves,
               "save " + albumId.text() + " " + std::to_string(rating) + " '" + title + "' '" + body + "'",
               stop);
    }
    void deleteReview(const Uuid& albumId, std::stop_token stop) override {
        answer(deletions, "delete " + albumId.text(), stop);
    }

    Answers<Storefront> storefronts;
    Answers<AlbumPage> pages;
    Answers<AlbumFolderContents> folders;
    Answers<AlbumPreview> previews;
    Answers<AlbumDownload> downloads;
    Answers<void> acquisitions;
    Answers<AlbumReviewPage> reviewPages;
    Answers<void> saves;
    Answers<void> deletions;
    std::vector<std::string> calls;

private:
    // Notes the call first, so stopped and failed calls are counted too. The stop is checked
    // before the queue: a cancelled call leaves its answer for the next one.
    template <class T> T answer(Answers<T>& queue, std::string call, std::stop_token stop) {
        calls.push_back(std::move(call));
        if (stop.stop_requested()) {
            throw Cancelled();
        }
        if (queue.empty()) {
            throw APIError::offline();
        }
        // Taken off the queue before it runs, so an answer that throws is used up like one that
        // returns. With T as void, `return next()` is still valid.
        auto next = std::move(queue.front());
        queue.pop_front();
        return next();
    }
};

// Answers that give a value, or throw.
template <class T> std::function<T()> gives(T value) {
    return [value] { return value; };
}
// The records of a list the views read, as their own type.
template <class Value> std::vector<Value> valuesOf(const QVariantList& list) {
    std::vector<Value> values;
    for (const QVariant& value : list) {
        // An EXPECT, since ASSERT needs a function that returns void. A record of the wrong type
        // fails the test and comes out default-constructed, so the list keeps its length.
        EXPECT_TRUE(value.canConvert<Value>());
        values.push_back(value.value<Value>());
    }
    return values;
}

inline std::function<void()> succeeds() {
    return [] {};
}
template <class T = void> std::function<T()> fails(APIError error) {
    // The return type is spelled out because a body that just throws would be deduced as void,
    // which does not fit a std::function that must return a T.
    return [error]() -> T { throw error; };
}

// The default id is drawn anew at each call, so two cards with the same title are still different
// albums.
inline AlbumReference albumCard(const std::string& title, Uuid id = Uuid::random()) {
    AlbumReference album;
    album.id = id;
    album.title = title;
    return album;
}

inline AlbumPage albumPage(std::vector<AlbumReference> albums,
                           std::optional<std::string> token = std::nullopt) {
    return {{}, std::move(albums), std::move(token)};
}

inline AlbumReview review(const std::string& name, Uuid id = Uuid::random()) {
    AlbumReview made;
    made.id = id;
    made.displayName = name;
    made.rating = 4;
    return made;
}

// A download of `count` English texts, sequences 1 up.
inline AlbumDownload albumDownload(const Uuid& albumID, size_t count, const std::string& language = "en") {
    AlbumDownload download;
    download.metadata.id = albumID;
    download.metadata.title = "Home Row";
    download.metadata.languageCode = language;
    for (size_t index = 0; index < count; ++index) {
        AlbumDownload::Text item;
        item.text.id = Uuid::random();
        item.text.title = "Text " + std::to_string(index + 1);
        item.text.text = "asdf jkl";
        item.text.languageCode = language;
        item.sequence = static_cast<int64_t>(index + 1);
        download.texts.push_back(item);
    }
    return download;
}

// The albums model over a real database file, the scripted service, work that runs when the test says so,
// time moved by hand and the telemetry client's queue.
class AlbumsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    AlbumsTest() : database(AppDatabase::open("albums-tests")) { work->holding = true; }

    // The callbacks capture the fixture and read its members when called. Without a loader the
    // services describe an album service that cannot be used.
    AlbumsServices services(bool withLoader = true) {
        AlbumsServices made;
        made.database = database;
        made.practice.language = [this] { return language; };
        made.practice.languageCodes = {"en", "de"};
        made.practice.openAlbumStep = [this](const Uuid& step) { openedSteps.push_back(step); };
        made.navigation.screen = [this] { return screen; };
        made.navigation.setScreen = [this](Screen chosen) {
            screen = chosen;
            screens.push_back(chosen);
        };
        if (withLoader) {
            made.loader = loader;
        }
        made.pullProgress = [this](const Uuid& album, std::stop_token) { pulled.push_back(album); };
        made.work = BackgroundWork(work);
        made.scheduler = scheduler;
        made.clock = &clock;
        made.telemetry = telemetry;
        return made;
    }

    // Built on first use, so a test can store albums or change members beforehand. It is made
    // available here, which makeModel() leaves to the caller.
    AlbumsModel& model() {
        if (!model_) {
            model_ = std::make_unique<AlbumsModel>(services());
            model_->setAvailable(true);
        }
        return *model_;
    }

    // Replaces the model, so pointers to pages of the earlier one must not be used afterwards.
    void makeModel(AlbumsServices made) { model_ = std::make_unique<AlbumsModel>(std::move(made)); }

    // Runs the held service calls and delivers what they gave, until nothing more is held.
    void settle() {
        // Releasing one call may lead to another being held, hence the loop. Events are processed
        // once, after it, so a call started by a delivered result waits for the next settle().
        while (work->heldCount() > 0) {
            work->release();
        }
        QCoreApplication::processEvents();
    }

    void advance(std::chrono::milliseconds step) { scheduler->advance(step); }

    // Keeps an album of `count` texts, as a download would.
    Uuid keepAlbum(size_t count, Uuid id = Uuid::random()) {
        // Goes through the checks on downloads, so a count of 0 throws, as there is no practisable
        // text, and nothing is stored.
        auto records = checkedKeptRecords(albumDownload(id, count), id, {"en"}, systemNow());
        database->keepAlbum(records.album, records.texts);
        return id;
    }

    [[nodiscard]] int64_t storedAlbums() const {
        return database->read([](Connection& db) {
            return db.fetchOne("SELECT COUNT(*) AS n FROM album", {})->get<int64_t>("n");
        });
    }

    [[nodiscard]] std::vector<std::string> eventNames() const { return queuedEventNames(*telemetry); }

    // Members are built in this order and destroyed in reverse, so the folder is in place before
    // the database is opened and goes after the fixture lets go of it.
    DataFolder folder;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ScriptedAlbums> loader = std::make_shared<ScriptedAlbums>();
    TypingLanguage language{"en", "English"};
    Screen screen = Screen::albums;
    std::vector<Screen> screens;
    std::vector<Uuid> openedSteps;
    std::vector<Uuid> pulled;
    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    // Declared before the scheduler, which is built on it; advancing the scheduler moves this
    // clock.
    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<ManualScheduling> scheduler = std::make_shared<ManualScheduling>(clock);
    std::shared_ptr<Telemetry> telemetry = quietTelemetry();

private:
    // Last, so the model is destroyed first, while the clock and the members its callbacks read
    // still exist.
    std::unique_ptr<AlbumsModel> model_;
};

} // namespace keystrel::testing
