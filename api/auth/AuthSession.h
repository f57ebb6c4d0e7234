#pragma once

#include "api/albums/AlbumProgress.h"
#include "api/albums/AlbumsLoading.h"
#include "api/auth/Account.h"
#include "api/auth/AccountStoring.h"
#include "api/auth/AuthAPI.h"
#include "api/auth/CredentialStoring.h"
#include "api/auth/GuestProfile.h"
#include "api/client/APIClient.h"
#include "api/customization/EntitlementClaim.h"
#include "api/customization/ServerCustomization.h"
#include "api/formats/SyncPage.h"
#include "api/leaderboards/Leaderboard.h"
#include "api/notices/ServerNotices.h"
#include "api/races/PulledRace.h"
#include "api/races/RacePushResult.h"
#include "api/races/RaceUpload.h"
#include "api/ranked/RankedRaceDealing.h"
#include "api/ranked/ServerText.h"
#include "api/texts/TextUpload.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

namespace keystrel {

// The one object through which the application reaches the service as a known account. It owns the current
// `Account` and keeps the stored `Credentials` in step with the service: it restores the account or makes a
// local guest, registers a guest when a token is first needed, hands every authorized call a valid token,
// renews it once for all callers that need it at the same time, and ends a user's session when the service
// no longer takes the refresh token.
//
// Every operation is synchronous and safe to call from any thread; each takes a stop token and throws
// `Cancelled` once it is triggered. One mutex guards the account and the renewal in flight and is never held
// across a network call or a keyring wait. The renewal runs on the session's own thread: a caller that stops
// waiting leaves without stopping it, and every waiter receives its outcome. Without a client (no service
// configured) nothing connects: calls fail with `APIError::offline` and the account stays a local guest.
//
// Failures: `APIError`, `CredentialStoreError` (the credential store could not be reached or written),
// `Cancelled`, and `std::invalid_argument` for a request body that cannot be encoded. Nothing is logged here,
// and no token, password or device id ever reaches an error text.
class AuthSession : public AlbumsLoading, public RankedRaceDealing {
public:
    // A token is used only while its expiry lies at least this far ahead.
    static constexpr std::chrono::seconds refreshMargin{300};
    // The most races of one push, and the pages that the race and text pulls ask for.
    static constexpr std::size_t racePushBatchSize = 99;
    static constexpr int64_t syncPageSize = 100;
    static constexpr int64_t textSyncPageSize = 100;

    AuthSession(std::optional<APIClient> client, CredentialStoring& credentials, AccountStoring& accounts,
                GuestProfile profile, Clock now, std::string guestMailDomain);
    // Stops a renewal in flight and waits for its thread.
    ~AuthSession();

    AuthSession(const AuthSession&) = delete;
    AuthSession& operator=(const AuthSession&) = delete;

    [[nodiscard]] bool isServiceConfigured() const noexcept { return api_.has_value(); }
    [[nodiscard]] std::optional<Account> account() const;
    // Told whenever the account changes, also on the session's own way (a guest registered by a token
    // request, a session that the service ended), on whatever thread changed it: it must return at once.
    // Setting another one, or none, waits for a call in progress.
    void setAccountObserver(std::function<void()> observer);

    // Makes a local guest for `localUserId` when no account is stored, then asks for a token, which registers
    // that guest, renews an expiring token, or ends a session whose refresh token has run out. Never fails.
    Account restore(const Uuid& localUserId, std::stop_token stop);
    // The stored access token while it is good for `refreshMargin` and names this account's device; otherwise
    // that of a renewal.
    [[nodiscard]] std::string validAccessToken(std::stop_token stop);
    // A forced renewal.
    void refresh(std::stop_token stop);
    // Joins the renewal in flight, whatever its `force`, or starts one.
    Credentials refreshCredentials(bool force, std::stop_token stop);

    Account login(std::string_view email, std::string_view password, std::stop_token stop);
    // Converts the current account (registering a local guest first) into a user.
    Account registerAccount(const NewAccount& newAccount, std::stop_token stop);
    // Deletes the credentials and starts over as a new guest, registered when the service can be reached.
    // Never fails.
    Account signOut(std::stop_token stop);
    void requestPasswordReset(std::string_view email, std::stop_token stop);
    void resetPassword(std::string_view email, std::string_view resetCode, std::string_view newPassword,
                       std::stop_token stop);

    // The authorized call: a valid token, the request, and after a 401 one forced renewal and one resend.
    // This form reads the answer's "data" with `decode`.
    template <typename Decode>
    auto authorizedSend(APIClient::Method method, std::string_view path, const APIClient::Query& query,
                        const std::optional<nlohmann::json>& body, Decode&& decode, std::stop_token stop) {
        return authorized(
            [&](const std::string& token, std::stop_token attempt) {
                return client().send(method, path, query, body, token, decode, std::move(attempt));
            },
            std::move(stop));
    }

    // The authorized call whose answer carries no value.
    void authorizedSend(APIClient::Method method, std::string_view path,
                        const std::optional<nlohmann::json>& body, std::stop_token stop);

    // The authorized call with a body that is JSON text already, whose whole answer is handed back, for a
    // reader that streams it.
    [[nodiscard]] std::string authorizedSendText(APIClient::Method method, std::string_view path,
                                                 const APIClient::Query& query,
                                                 const std::optional<JsonText>& body, std::stop_token stop);

    // The authorized call with a JSON text body, whose answer's "data" is read by `decode`.
    template <typename Decode>
    auto authorizedSend(APIClient::Method method, std::string_view path, const APIClient::Query& query,
                        const JsonText& body, Decode&& decode, std::stop_token stop) {
        return decodedPayload(authorizedSendText(method, path, query, body, stop),
                              std::forward<Decode>(decode), stop);
    }

    // The authorized call with a JSON text body whose answer carries no value.
    void authorizedSend(APIClient::Method method, std::string_view path, const JsonText& body,
                        std::stop_token stop);

    // The authorized multipart upload of one file, whose answer's "data" is read by `decode`.
    template <typename Decode>
    auto authorizedUpload(APIClient::Method method, std::string_view path, const MultipartFile& file,
                          Decode&& decode, std::stop_token stop) {
        return authorized(
            [&](const std::string& token, std::stop_token attempt) {
                return client().sendMultipart(method, path, file, token, decode, std::move(attempt));
            },
            std::move(stop));
    }

    // The album store, album pages, downloads and progress (api/albums/AlbumEndpoints.cpp).
    [[nodiscard]] Storefront fetchStorefront(const std::string& languageCode, std::stop_token stop);
    [[nodiscard]] Storefront storefront(const std::string& languageCode, std::stop_token stop) override {
        return fetchStorefront(languageCode, std::move(stop));
    }
    [[nodiscard]] AlbumPage browseAlbums(const std::string& languageCode, AlbumSort sort, bool ascending,
                                         int64_t pageSize,
                                         const std::optional<std::string>& continuationToken,
                                         std::stop_token stop) override;
    [[nodiscard]] AlbumPage
    searchAlbums(const std::string& languageCode, const std::optional<std::string>& query,
                 const std::optional<std::string>& category, std::optional<AlbumPricing> pricing,
                 std::optional<AlbumKind> kind, AlbumSort sort, bool ascending, int64_t pageSize,
                 const std::optional<std::string>& continuationToken, std::stop_token stop) override;
    [[nodiscard]] std::vector<AlbumReference> featuredAlbums(const std::string& languageCode,
                                                             int64_t pageSize, std::stop_token stop);
    [[nodiscard]] std::vector<AlbumReference> newestAlbums(const std::string& languageCode, int64_t pageSize,
                                                           std::stop_token stop);
    [[nodiscard]] AlbumReference defaultAlbums(const std::string& languageCode, std::stop_token stop);
    [[nodiscard]] AlbumFolderContents folderContents(const Uuid& folderId, const std::string& languageCode,
                                                     std::stop_token stop) override;
    [[nodiscard]] AlbumPreview fetchAlbumPreview(const Uuid& albumId, std::stop_token stop);
    [[nodiscard]] AlbumPreview albumPreview(const Uuid& albumId, std::stop_token stop) override {
        return fetchAlbumPreview(albumId, std::move(stop));
    }
    [[nodiscard]] AlbumDownload downloadAlbum(const Uuid& albumId, std::stop_token stop) override;
    void acquireAlbum(const Uuid& albumId, std::stop_token stop) override;
    [[nodiscard]] AlbumPage ownedAlbums(const std::string& segment,
                                        const std::optional<std::string>& continuationToken,
                                        std::stop_token stop);
    [[nodiscard]] AlbumProgress fetchAlbumProgress(const Uuid& albumId, std::stop_token stop);
    void syncAlbumAttempt(const AlbumAttemptUpload& upload, std::stop_token stop);

    // Album reviews (api/reviews/ReviewEndpoints.cpp).
    [[nodiscard]] AlbumReviewPage fetchReviews(const Uuid& albumId, int64_t pageSize,
                                               const std::optional<std::string>& continuationToken,
                                               std::stop_token stop) override;
    void saveReview(const Uuid& albumId, int64_t rating, const std::string& title, const std::string& body,
                    std::stop_token stop) override;
    void deleteReview(const Uuid& albumId, std::stop_token stop) override;

    // Leaderboards and the profile's country (api/leaderboards/LeaderboardEndpoints.cpp).
    [[nodiscard]] LeaderboardPage fetchLeaderboard(LeaderboardMode mode, const std::string& languageCode,
                                                   LeaderboardPeriod period,
                                                   const std::optional<std::string>& country,
                                                   int64_t pageNumber, int64_t pageSize,
                                                   std::stop_token stop);
    [[nodiscard]] SessionLeaderboard fetchSessionLeaderboard(const std::string& languageCode,
                                                             std::stop_token stop);
    [[nodiscard]] std::string fetchProfile(std::stop_token stop);

    // The card customization and rewards (api/customization/CustomizationEndpoints.cpp).
    [[nodiscard]] ServerCustomization fetchCustomization(std::stop_token stop);
    [[nodiscard]] ServerCustomization saveCustomization(const ServerCustomization& customization,
                                                        std::stop_token stop);
    [[nodiscard]] std::vector<ServerEntitlement> fetchEntitlements(std::stop_token stop);
    void claimEntitlement(const EntitlementClaim& claim, std::stop_token stop);

    // Alerts, read without a token, and announcements (api/notices/NoticeEndpoints.cpp).
    [[nodiscard]] std::vector<ServerAlert> fetchAlerts(std::stop_token stop);
    [[nodiscard]] std::vector<ServerAnnouncement> fetchAnnouncements(std::stop_token stop);

    // The race push and pull (api/races/RaceEndpoints.cpp). A race whose upload cannot be written is named
    // in `unwritable` and not sent; nothing is posted when no race can be.
    [[nodiscard]] RacePushOutcome pushRaces(const std::vector<RaceUpload>& uploads, std::stop_token stop);
    [[nodiscard]] SyncPage<PulledRace> pullRaces(Date lastSync,
                                                 const std::optional<std::string>& continuationToken,
                                                 int64_t pageSize, std::stop_token stop);

    // The user's texts (api/texts/TextEndpoints.cpp).
    [[nodiscard]] SyncPage<ServerText> pullTexts(Date lastSync,
                                                 const std::optional<std::string>& continuationToken,
                                                 int64_t pageSize, std::stop_token stop);
    void uploadText(const TextUpload& upload, std::stop_token stop);
    void deleteText(const Uuid& textId, Date deletedAt, std::stop_token stop);

    // A ranked race dealt by the service (api/ranked/RankedEndpoints.cpp).
    [[nodiscard]] RankedSession startRankedSession(const std::string& languageCode, float wpm,
                                                   std::stop_token stop) override;

    // The user's profile (api/profile/ProfileEndpoints.cpp). Each returns the account as it stands after the
    // answer; `APIError::notSignedIn` when the session holds no account by then.
    Account syncProfile(std::stop_token stop);
    Account updateDisplayName(const std::string& displayName, std::stop_token stop);
    Account updateCountry(const std::string& countryCode, std::stop_token stop);
    Account toggleProfileVisibility(std::stop_token stop);
    Account toggleStatisticalDigest(std::stop_token stop);
    Account uploadProfilePicture(std::string bytes, const std::string& fileName, const std::string& mimeType,
                                 std::stop_token stop);

private:
    struct Renewal;
    struct Snapshot {
        std::optional<Account> account;
        std::uint64_t generation = 0;
    };

    template <typename Attempt> auto authorized(Attempt&& attempt, std::stop_token stop) {
        static_cast<void>(client());
        const std::string token = validAccessToken(stop);
        try {
            return attempt(token, stop);
        } catch (const APIError& error) {
            if (error.kind() != APIError::Case::unauthorized) {
                throw;
            }
        }
        const Credentials renewed = refreshCredentials(true, stop);
        return attempt(renewed.accessToken, stop);
    }

    // Both throw `APIError::offline` when no service is configured.
    [[nodiscard]] const APIClient& client() const;
    [[nodiscard]] const AuthAPI& api() const;

    [[nodiscard]] Snapshot snapshot() const;
    // Replaces the current account; `replaced` marks a new owner (sign-in, registration, sign-out), which
    // makes a renewal that was made for the old one store nothing.
    void setAccount(const Account& account, bool replaced);
    // Runs `change` under the store lock when no sign-in, registration or sign-out replaced the account since
    // `generation`; false when one did.
    template <typename Change> bool commit(std::uint64_t generation, Change&& change);
    // Applies a profile answer to the account held now and stores the result when it differs. An account
    // that a sign-in, registration or sign-out put in place since `generation` is returned untouched: the
    // answer was about the account before it.
    Account changeAccount(std::uint64_t generation, const std::function<void(Account&)>& change);

    [[nodiscard]] bool isUsable(const Credentials& credentials, const Account& account) const;
    void runRenewals(std::stop_token stop);
    Credentials performRefresh(bool force, std::stop_token stop);
    std::optional<Credentials> renewGuest(const Account& guest, std::uint64_t generation,
                                          std::stop_token stop);
    std::optional<Credentials> renewUser(const std::optional<Credentials>& stored, std::uint64_t generation,
                                         std::stop_token stop);
    AuthResponse signInGuest(const Account& guest, std::stop_token stop);
    void endSession();
    void tellAccountObserver();
    [[nodiscard]] Account makeGuestAccount(const Uuid& userId) const;

    std::optional<AuthAPI> api_;
    CredentialStoring& credentials_;
    AccountStoring& accounts_;
    GuestProfile profile_;
    Clock now_;
    std::string guestMailDomain_;

    mutable std::mutex mutex_;
    std::optional<Account> account_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<Renewal> refreshing_;
    std::mutex observing_;
    std::function<void()> accountObserver_;
    std::condition_variable_any renewalAsked_;
    // Serializes the writes to the two stores, so that what a renewal stores can be checked against the
    // generation first. It is held across store waits but never across a network call.
    std::mutex storing_;

    // Last, so that it stops before anything it uses goes away.
    std::jthread renewals_;
};

} // namespace keystrel
