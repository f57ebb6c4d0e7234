/*
 * Gives the service tests surroundings they control: time that moves on command, stores in memory
 * that can fail on demand, and a client speaking https to a fake service. FakeServiceFixture
 * starts the service and builds clients for it, and SessionFixture builds an AuthSession over such
 * a client and the stores. Service and session share one ManualClock, so they agree on when a
 * token expires. A test arranges failures first, then calls the session, then looks at the stores
 * and at the recorded requests.
 */
#pragma once

#include "api/APIError.h"
#include "api/auth/AccountStoring.h"
#include "api/auth/AuthSession.h"
#include "api/auth/CredentialStoreError.h"
#include "api/auth/CredentialStoring.h"
#include "api/client/APIClient.h"
#include "api/client/CurlTransport.h"
#include "telemetry/TelemetryTestSupport.h"
#include "tools/fake-service/FakeService.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace keystrel::testing {

using namespace std::chrono_literals;

// 14:07:09 UTC on 5 March 2024.
inline Date testNow() {
    using namespace std::chrono;
    return Date{sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9}};
}

// A clock that moves only when told, readable from any thread.
class ManualClock {
public:
    [[nodiscard]] Date now() const { return Date{std::chrono::milliseconds{milliseconds_.load()}}; }
    // The count carries no unit, so this relies on Date counting in milliseconds, which is how now
    // reads the number back.
    void set(Date moment) { milliseconds_ = moment.time_since_epoch().count(); }
    void advance(std::chrono::milliseconds by) { milliseconds_ += by.count(); }
    // The function holds a pointer to this clock, not a copy of its time. Holders therefore see
    // later moves, so after advancing one minute from the start they read 14:08:09, and the clock
    // must outlive them.
    [[nodiscard]] Clock clock() const {
        return [this] { return now(); };
    }

private:
    std::atomic<std::int64_t> milliseconds_{testNow().time_since_epoch().count()};
};

// Credentials in memory, with the failures of a real store on demand.
class MemoryCredentialStore final : public CredentialStoring {
public:
    std::optional<Credentials> load() override {
        std::scoped_lock guard(mutex_);
        ++loads_;
        if (unreachable_) {
            throw CredentialStoreError(*unreachable_, "the test keyring is locked");
        }
        return stored_;
    }
    void save(const Credentials& credentials) override {
        std::scoped_lock guard(mutex_);
        // Counted before the checks, so saves includes attempts that threw.
        ++saves_;
        if (unreachable_) {
            throw CredentialStoreError(*unreachable_, "the test keyring is locked");
        }
        // Here loading still works and just the write fails, while an unreachable store refuses
        // both. Unreachable is tested first and decides the kind of error when both are set.
        if (failsSaves_) {
            throw CredentialStoreError(CredentialStoreError::Kind::failed, "the test store refuses to write");
        }
        // Reached after both checks, so a failed save leaves the earlier credentials in place.
        stored_ = credentials;
    }
    // A removal that has no effect returns like one that worked. The caller gets no sign of it,
    // and a test has to look at stored to tell them apart.
    void remove() override {
        std::scoped_lock guard(mutex_);
        ++removals_;
        if (!unreachable_ && !keepsOnRemove_) {
            stored_.reset();
        }
    }

    // Bypasses the failures and the counters, so a test can plant or clear credentials in any
    // state of the store.
    void put(std::optional<Credentials> credentials) {
        std::scoped_lock guard(mutex_);
        stored_ = std::move(credentials);
    }
    // Shows what is held even while load would throw.
    [[nodiscard]] std::optional<Credentials> stored() const {
        std::scoped_lock guard(mutex_);
        return stored_;
    }
    // The contents are kept, and load returns them again after makeReachable.
    void makeUnreachable(CredentialStoreError::Kind kind = CredentialStoreError::Kind::unavailable) {
        std::scoped_lock guard(mutex_);
        unreachable_ = kind;
    }
    // The keyring unlocked again.
    void makeReachable() {
        std::scoped_lock guard(mutex_);
        unreachable_.reset();
    }
    // This has no counterpart that undoes it, so a test needing working saves must do them first.
    void failSaves() {
        std::scoped_lock guard(mutex_);
        failsSaves_ = true;
    }
    // A removal that silently fails, as one from a keyring that is not there.
    void keepOnRemove() {
        std::scoped_lock guard(mutex_);
        keepsOnRemove_ = true;
    }
    [[nodiscard]] int saves() const {
        std::scoped_lock guard(mutex_);
        return saves_;
    }
    [[nodiscard]] int removals() const {
        std::scoped_lock guard(mutex_);
        return removals_;
    }

private:
    // Mutable, so that the const getters can lock it too. The lock is not recursive: a method
    // holding it must not call another public one.
    mutable std::mutex mutex_;
    std::optional<Credentials> stored_;
    std::optional<CredentialStoreError::Kind> unreachable_;
    bool failsSaves_ = false;
    bool keepsOnRemove_ = false;
    int loads_ = 0;
    int saves_ = 0;
    int removals_ = 0;
};

// Unlike the credential store it has no failures to switch on, so a wrong account in it comes from
// the code that saved it.
class MemoryAccountStore final : public AccountStoring {
public:
    std::optional<Account> load() override {
        std::scoped_lock guard(mutex_);
        return stored_;
    }
    void save(const Account& account) override {
        std::scoped_lock guard(mutex_);
        stored_ = account;
        ++saves_;
    }
    void remove() override {
        std::scoped_lock guard(mutex_);
        stored_.reset();
    }
    [[nodiscard]] int saves() const {
        std::scoped_lock guard(mutex_);
        return saves_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<Account> stored_;
    int saves_ = 0;
};

// An access token naming `deviceId` (none: no device claim) that expires at `expires` (none: no "exp").
inline std::string testToken(std::optional<std::string> deviceId, std::optional<Date> expires,
                             bool isGuest = true) {
    // The claim is the text "True" or "False", not a JSON boolean, so a reader has to compare
    // strings.
    nlohmann::json claims{{"IsGuest", isGuest ? "True" : "False"}};
    if (deviceId) {
        claims["DeviceId"] = *deviceId;
    }
    if (expires) {
        // A token counts "exp" in whole seconds, and the cast cuts the rest: an expiry at
        // 14:07:09.999 becomes 14:07:09, up to a second early.
        claims["exp"] = std::chrono::duration_cast<std::chrono::seconds>(expires->time_since_epoch()).count();
    }
    return accessTokenText(claims);
}

// The ids are fixed, so two calls give equal accounts. The literal must stay a valid id, since the
// parsed optional is dereferenced unchecked.
inline Account testUser() {
    Account user;
    user.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    user.deviceId = "0b1e2a3c-4d5e-4f60-8172-a3b4c5d6e7f8";
    user.email = "ada@example.com";
    user.username = "ada@example.com";
    user.displayName = "Ada";
    user.country = "GB";
    user.isGuest = false;
    user.isOnServer = true;
    return user;
}

// The fake service on loopback https, a transport that trusts its certificate, and a client over both.
class FakeServiceFixture : public ::testing::Test {
protected:
    FakeServiceFixture() {
        service.setClock(clock.clock());
        // The transport takes its authorities from a path, so the certificate goes into a file.
        // The temporary stream closes here, before a client can read it.
        std::ofstream(folder.path() / "authorities.pem") << service.certificatePem();
    }

    // A test that changes an option should start from these, or its client lacks the authority
    // file that vouches for the service's certificate.
    [[nodiscard]] CurlTransport::Options transportOptions() const {
        CurlTransport::Options options;
        options.certificateAuthorities = folder.path() / "authorities.pem";
        return options;
    }

    // Each client gets a transport of its own. The language is fixed to en-US, so requests do not
    // depend on the locale of the machine.
    [[nodiscard]] APIClient makeClient(CurlTransport::Options options) const {
        return APIClient(APIEnvironment::production(service.baseURL()),
                         std::make_shared<CurlTransport>(std::move(options)),
                         [] { return std::string("en-US"); });
    }

    [[nodiscard]] APIClient makeClient() const { return makeClient(transportOptions()); }

    TemporaryFolder folder;
    // Declared before the service, which keeps a function pointing at it. Members are destroyed in
    // reverse order, so the service goes first.
    ManualClock clock;
    FakeService service;
};

// A session over the fake service with stores in memory.
class SessionFixture : public FakeServiceFixture {
protected:
    static constexpr auto mailDomain = "guests.example";
    // These paths are given to the service both to script an answer and to count requests, so they
    // are written without base address or leading slash.
    static constexpr auto loginPath = "api/v2/auth/login";
    static constexpr auto registerGuestPath = "api/v2/auth/register/guest";
    static constexpr auto registerUserPath = "api/v2/auth/register/user";
    static constexpr auto refreshPath = "api/v2/auth/refresh-token";
    static constexpr auto echoPath = "api/v1/echo";

    // Pass std::nullopt for a session without a client. The session uses the stores and clock of
    // this fixture in place, so it must not outlive the fixture, and a second session finds what
    // the first one saved.
    [[nodiscard]] std::unique_ptr<AuthSession> makeSession(std::optional<APIClient> client) {
        return std::make_unique<AuthSession>(std::move(client), credentials, accounts,
                                             GuestProfile{"Ada's PC", "GB"}, clock.clock(), mailDomain);
    }
    [[nodiscard]] std::unique_ptr<AuthSession> makeSession() { return makeSession(makeClient()); }

    // The number of requests the service has seen at `path`.
    [[nodiscard]] std::size_t count(std::string_view path) const { return service.requests(path).size(); }

    // Signs a registered user in and returns the session.
    [[nodiscard]] std::unique_ptr<AuthSession> signedInUser() {
        // The user must exist before the login, which the service would otherwise refuse.
        service.addUser("ada@example.com", "correct horse");
        auto session = makeSession();
        static_cast<void>(session->login("ada@example.com", "correct horse", {}));
        return session;
    }

    // The id that tests hand to restore for a guest made on this machine.
    const Uuid localUserId = *Uuid::parse("2C3D4E5F-6A7B-4C8D-9E0F-112233445566");
    MemoryCredentialStore credentials;
    MemoryAccountStore accounts;
};

} // namespace keystrel::testing
