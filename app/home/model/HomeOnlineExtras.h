#pragma once

#include "app/home/model/TopSessions.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace keystrel {

// How a request of the home page's online load ended without an answer.
enum class OnlineFailure {
    // The load was cancelled: nothing is learnt from it.
    cancelled,
    // The service could not be reached, ran out of time, failed on its side (5xx) or asked for fewer
    // requests (429): worth asking again at the next online load.
    transient,
    // Any other failure counts as the service's answer.
    lasting,
};

// `cancelled` when the load's stop was requested, whatever the error says.
[[nodiscard]] OnlineFailure onlineFailure(const std::exception_ptr& error, bool cancelled);

template <class T> using OnlineAnswer = std::variant<T, OnlineFailure>;

// The service's extras of the home page (the starter album of the practice language, the store's newest
// albums and the latest top sessions) and the rules of their load. Each load is tagged with a generation;
// the answers of a load that a newer one superseded, or that was made for another language, are dropped.
template <class AlbumReference, class TopSession> class HomeOnlineExtras {
public:
    static constexpr int64_t newestAlbumsCount = 8;

    // What one online load asks the service for.
    struct Load {
        int64_t generation = 0;
        std::string languageCode;
        // Offline or without a loader nothing is asked; the extras are cleared instead.
        bool asksService = false;
        // At most once per language while the service stays usable, and never while an album is ongoing.
        bool asksStarterAlbum = false;
        TopSessionsState topSessionsBefore = TopSessionsState::idle;
    };

    struct Answers {
        OnlineAnswer<std::vector<AlbumReference>> newestAlbums;
        OnlineAnswer<std::vector<TopSession>> topSessions;
        // Only when the load asked for it.
        std::optional<OnlineAnswer<AlbumReference>> starterAlbum;
    };

    // Starts a load for the practice language. Without the service every extra is cleared; a cached starter
    // album of another language is forgotten.
    Load begin(const std::string& languageCode, bool canUseService, bool hasOngoingAlbum) {
        Load load{++generation_, languageCode, canUseService, false, topSessionsState_};
        if (!canUseService) {
            defaultAlbum_.reset();
            defaultAlbumLanguage_.reset();
            newestAlbums_.clear();
            isLoadingNewestAlbums_ = false;
            topSessions_.clear();
            topSessionsState_ = TopSessionsState::idle;
            return load;
        }
        if (defaultAlbumLanguage_ != languageCode) {
            defaultAlbum_.reset();
            defaultAlbumLanguage_.reset();
        }
        load.asksStarterAlbum = !hasOngoingAlbum && !defaultAlbumLanguage_;
        isLoadingNewestAlbums_ = true;
        topSessionsState_ = TopSessionsState::loading;
        return load;
    }

    // Applies a load's answers unless they are stale; answers whether they were applied. A failed newest
    // albums request keeps the albums shown. A starter album request remembers its outcome for the
    // language, except when it failed for a reason that may pass. A cancelled load concludes nothing from
    // its failures: the top sessions keep their list and state, and no starter outcome is remembered.
    bool finish(const Load& load, const std::string& currentLanguageCode, Answers answers) {
        if (!load.asksService || load.generation != generation_ || load.languageCode != currentLanguageCode) {
            return false;
        }
        isLoadingNewestAlbums_ = false;
        if (auto* albums = std::get_if<std::vector<AlbumReference>>(&answers.newestAlbums)) {
            newestAlbums_ = std::move(*albums);
        }
        if (load.asksStarterAlbum && answers.starterAlbum) {
            if (auto* album = std::get_if<AlbumReference>(&*answers.starterAlbum)) {
                defaultAlbum_ = std::move(*album);
                defaultAlbumLanguage_ = load.languageCode;
            } else {
                defaultAlbum_.reset();
                if (std::get<OnlineFailure>(*answers.starterAlbum) == OnlineFailure::lasting) {
                    defaultAlbumLanguage_ = load.languageCode;
                }
            }
        }
        if (auto* sessions = std::get_if<std::vector<TopSession>>(&answers.topSessions)) {
            topSessions_ = std::move(*sessions);
            topSessionsState_ = TopSessionsState::loaded;
        } else if (std::get<OnlineFailure>(answers.topSessions) == OnlineFailure::cancelled) {
            topSessionsState_ = load.topSessionsBefore;
        } else {
            topSessions_.clear();
            topSessionsState_ = TopSessionsState::failed;
        }
        return true;
    }

    [[nodiscard]] int64_t generation() const noexcept { return generation_; }
    [[nodiscard]] const std::optional<AlbumReference>& defaultAlbum() const noexcept { return defaultAlbum_; }
    // The language whose starter album was asked for, with whatever outcome is remembered.
    [[nodiscard]] const std::optional<std::string>& defaultAlbumLanguage() const noexcept {
        return defaultAlbumLanguage_;
    }
    [[nodiscard]] const std::vector<AlbumReference>& newestAlbums() const noexcept { return newestAlbums_; }
    [[nodiscard]] bool isLoadingNewestAlbums() const noexcept { return isLoadingNewestAlbums_; }
    [[nodiscard]] const std::vector<TopSession>& topSessions() const noexcept { return topSessions_; }
    [[nodiscard]] TopSessionsState topSessionsState() const noexcept { return topSessionsState_; }

private:
    int64_t generation_ = 0;
    std::optional<AlbumReference> defaultAlbum_;
    std::optional<std::string> defaultAlbumLanguage_;
    std::vector<AlbumReference> newestAlbums_;
    bool isLoadingNewestAlbums_ = false;
    std::vector<TopSession> topSessions_;
    TopSessionsState topSessionsState_ = TopSessionsState::idle;
};

} // namespace keystrel
