/*
 * Keeps one account and its tokens usable while several threads ask for them. A call that wants a
 * token gets the stored one if it is still good; otherwise it waits on a shared Renewal, which the
 * session's own thread works off through performRefresh, by guest sign-in or registration or with
 * a user's refresh token. Network calls run without these locks, so each result is stored through
 * commit, which drops it when the account's generation has moved on. Locks are taken in the order
 * storing_, then mutex_ or observing_, and mutex_ is released before the observer is called.
 */
#include "api/auth/AuthSession.h"

#include "api/auth/AccessToken.h"
#include "api/client/AsciiText.h"
#include "core/Cancelled.h"

#include <ctime>
#include <exception>

namespace keystrel {

// One renewal of the credentials and everyone waiting for it.
struct AuthSession::Renewal {
    explicit Renewal(bool force) : force(force) {}

    // Throws what the renewal threw, or `Cancelled` when `stop` ends this caller's wait first.
    Credentials outcome(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // The wait ends with the value of done, so a caller whose stop comes when the outcome is
        // already there still receives it.
        if (!ended.wait(lock, stop, [this] { return done; })) {
            throw Cancelled();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        return *credentials;
    }

    void finish(std::optional<Credentials> renewed, std::exception_ptr error) {
        {
            std::scoped_lock guard(mutex);
            credentials = std::move(renewed);
            failure = std::move(error);
            done = true;
        }
        ended.notify_all();
    }

    const bool force;
    // Guarded by the session's mutex.
    bool started = false;

    std::mutex mutex;
    std::condition_variable_any ended;
    bool done = false;
    std::optional<Credentials> credentials;
    std::exception_ptr failure;
};

namespace {

// "yyMMddHHmmss" in the computer's time zone.
std::string localTimestamp(Date moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

bool namesOtherDevice(const AccessToken& token, const Account& account) {
    // Only the token's side is lowered: AB-1 in the token matches ab-1 in the account. A token
    // without a device id never counts as another device's.
    return token.deviceId && asciiLowerCased(*token.deviceId) != account.deviceId;
}

} // namespace

AuthSession::AuthSession(std::optional<APIClient> client, CredentialStoring& credentials,
                         AccountStoring& accounts, GuestProfile profile, Clock now,
                         std::string guestMailDomain)
    : api_(client ? std::optional<AuthAPI>(std::in_place, std::move(*client)) : std::nullopt),
      credentials_(credentials), accounts_(accounts), profile_(std::move(profile)), now_(std::move(now)),
      guestMailDomain_(std::move(guestMailDomain)), account_(accounts.load()),
      renewals_([this](std::stop_token stop) { runRenewals(std::move(stop)); }) {}

AuthSession::~AuthSession() = default;

const APIClient& AuthSession::client() const {
    return api().client();
}

const AuthAPI& AuthSession::api() const {
    if (!api_) {
        throw APIError::offline();
    }
    return *api_;
}

std::optional<Account> AuthSession::account() const {
    std::scoped_lock guard(mutex_);
    return account_;
}

AuthSession::Snapshot AuthSession::snapshot() const {
    std::scoped_lock guard(mutex_);
    return {account_, generation_};
}

void AuthSession::setAccount(const Account& account, bool replaced) {
    {
        std::scoped_lock guard(mutex_);
        account_ = account;
        if (replaced) {
            ++generation_;
        }
    }
    tellAccountObserver();
}

void AuthSession::setAccountObserver(std::function<void()> observer) {
    std::scoped_lock guard(observing_);
    accountObserver_ = std::move(observer);
}

// The observer runs under observing_, so it must not call setAccountObserver itself: that would
// lock the same mutex twice.
void AuthSession::tellAccountObserver() {
    std::scoped_lock guard(observing_);
    if (accountObserver_) {
        accountObserver_();
    }
}

// Holding storing_ across the check and the change keeps them one step, provided that whoever
// raises the generation holds storing_ too. An exception from change leaves through here with the
// lock released, and the steps it had finished stay done.
template <typename Change> bool AuthSession::commit(std::uint64_t generation, Change&& change) {
    std::scoped_lock storing(storing_);
    if (snapshot().generation != generation) {
        return false;
    }
    change();
    return true;
}

// The expiry is compared with the current time plus 300 seconds: a token with 299 seconds left is
// refused, one with exactly 300 is taken. One that cannot be parsed or whose expiry is unknown is
// refused too.
bool AuthSession::isUsable(const Credentials& credentials, const Account& account) const {
    const auto token = AccessToken::parse(credentials.accessToken);
    return token && !token->expires(refreshMargin, now_()) && !namesOtherDevice(*token, account);
}

std::optional<Account> AuthSession::accountFromCredentials() {
    std::optional<Credentials> stored;
    try {
        stored = credentials_.recover();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto token = stored ? AccessToken::parse(stored->accessToken) : std::nullopt;
    // A guest's device id is also its password, so a guest token without one could not lead to an
    // account that can sign in again; a user's token may lack it and gets a random one below.
    if (!token || !token->userId || !token->email || token->email->empty() ||
        (token->isGuest && (!token->deviceId || token->deviceId->empty()))) {
        return std::nullopt;
    }
    Account account;
    account.userId = *token->userId;
    account.deviceId = token->deviceId.value_or(asciiLowerCased(Uuid::random().text()));
    account.email = *token->email;
    account.username = token->username.value_or(*token->email);
    account.displayName = token->displayName.value_or(profile_.displayName);
    account.country = token->country.value_or(profile_.country);
    account.isGuest = token->isGuest;
    // A token was issued, so the service knows this account, and a guest's renewal must sign in,
    // not register.
    account.isOnServer = true;
    return account;
}

// isOnServer keeps its default of false, so the first renewal registers this guest.
Account AuthSession::makeGuestAccount(const Uuid& userId) const {
    Account guest;
    guest.userId = userId;
    guest.deviceId = asciiLowerCased(Uuid::random().text());
    // The name has 27 characters: guest-, 12 digits of local time, a hyphen and the first 8
    // characters of the device id, which tell apart guests made in the same second.
    guest.username = "guest-" + localTimestamp(now_()) + "-" + guest.deviceId.substr(0, 8);
    guest.email = guest.username + "@" + guestMailDomain_;
    guest.displayName = profile_.displayName;
    guest.country = profile_.country;
    return guest;
}

Account AuthSession::restore(const Uuid& localUserId, std::stop_token stop) {
    {
        std::scoped_lock storing(storing_);
        std::optional<Account> created;
        // Read outside the lock: the credential store may be a keyring on the session bus.
        const std::optional<Account> recovered = account() ? std::nullopt : accountFromCredentials();
        {
            std::scoped_lock guard(mutex_);
            if (!account_) {
                account_ = recovered ? *recovered : makeGuestAccount(localUserId);
                created = account_;
            }
        }
        if (created) {
            accounts_.save(*created);
        }
    }
    // A token that names another device is never used: asking for one drops it and renews.
    try {
        static_cast<void>(validAccessToken(std::move(stop)));
    } catch (const std::exception&) {
        // Restore never fails: the application starts with whatever account the session holds now.
    }
    return *account();
}

std::string AuthSession::validAccessToken(std::stop_token stop) {
    if (const auto current = account()) {
        if (const auto stored = credentials_.load(); stored && isUsable(*stored, *current)) {
            return stored->accessToken;
        }
    }
    // performRefresh looks at the store again, so if another caller's renewal has just finished,
    // its token is taken instead of a further one.
    return refreshCredentials(false, std::move(stop)).accessToken;
}

void AuthSession::refresh(std::stop_token stop) {
    static_cast<void>(refreshCredentials(true, std::move(stop)));
}

Credentials AuthSession::refreshCredentials(bool force, std::stop_token stop) {
    std::shared_ptr<Renewal> renewal;
    {
        std::scoped_lock guard(mutex_);
        if (!refreshing_) {
            refreshing_ = std::make_shared<Renewal>(force);
            renewalAsked_.notify_one();
        }
        renewal = refreshing_;
    }
    return renewal->outcome(std::move(stop));
}

void AuthSession::runRenewals(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<Renewal> renewal;
        {
            std::unique_lock lock(mutex_);
            // The wait returns the predicate's value even after a stop, so a renewal already asked
            // for is still taken up, with a token that is already stopped, and its waiters get an
            // outcome.
            if (!renewalAsked_.wait(lock, stop, [this] { return refreshing_ && !refreshing_->started; })) {
                if (refreshing_) {
                    refreshing_->finish(std::nullopt, std::make_exception_ptr(Cancelled()));
                }
                return;
            }
            renewal = refreshing_;
            renewal->started = true;
        }
        std::optional<Credentials> renewed;
        std::exception_ptr failure;
        // The token passed on is the thread's own, so a caller's stop does not reach the renewal.
        // Whatever is thrown is kept for the waiters, as an exception leaving the thread would end
        // the program.
        try {
            renewed = performRefresh(renewal->force, stop);
        } catch (...) {
            failure = std::current_exception();
        }
        // Cleared before the outcome is out, so that a caller who comes after it starts a renewal of its own.
        {
            std::scoped_lock guard(mutex_);
            refreshing_.reset();
        }
        renewal->finish(std::move(renewed), std::move(failure));
    }
}

Credentials AuthSession::performRefresh(bool force, std::stop_token stop) {
    for (;;) {
        const auto [current, generation] = snapshot();
        if (!current) {
            throw APIError::notSignedIn();
        }
        auto stored = credentials_.load();
        if (stored) {
            const auto token = AccessToken::parse(stored->accessToken);
            if (token && namesOtherDevice(*token, *current)) {
                // When the owner has changed, the stored token may already be the new account's,
                // so nothing is removed and the round starts over with a fresh snapshot.
                if (!commit(generation, [this] { credentials_.remove(); })) {
                    continue;
                }
                // With no credentials left, a guest signs in or registers below, while a user's
                // session ends in renewUser.
                stored.reset();
            }
        }
        if (!force && stored && isUsable(*stored, *current)) {
            return *stored;
        }
        const auto renewed =
            current->isGuest ? renewGuest(*current, generation, stop) : renewUser(stored, generation, stop);
        if (renewed) {
            return *renewed;
        }
        // A sign-in, registration or sign-out replaced the account meanwhile: what was had for the old one is
        // dropped, and the waiters get the new account's credentials, renewed only if they must be.
        force = false;
    }
}

std::optional<Credentials> AuthSession::renewGuest(const Account& guest, std::uint64_t generation,
                                                   std::stop_token stop) {
    // The guest's email is sent as the username, and signInGuest later logs in with that email and
    // the device id as the password.
    const AuthResponse answer = guest.isOnServer
                                    ? signInGuest(guest, stop)
                                    : api().registerGuest(guest.userId, guest.email, guest.displayName,
                                                          guest.country, guest.deviceId, stop);
    std::optional<Credentials> renewed;
    const bool stored = commit(generation, [&] {
        Account registered = guest;
        registered.isOnServer = true;
        if (answer.profilePicture) {
            registered.profilePicture = answer.profilePicture;
        }
        // The account is saved before the tokens: if saving the tokens throws, isOnServer is
        // already true and the next renewal signs in instead of registering again. The owner is
        // the same, so the generation stays.
        setAccount(registered, false);
        accounts_.save(registered);
        renewed = credentialsFrom(answer);
        credentials_.save(*renewed);
    });
    return stored ? renewed : std::nullopt;
}

std::optional<Credentials> AuthSession::renewUser(const std::optional<Credentials>& stored,
                                                  std::uint64_t generation, std::stop_token stop) {
    // Ends the session by throwing; it returns none only when the account was replaced meanwhile,
    // which makes performRefresh go round again.
    const auto end = [&]() -> std::optional<Credentials> {
        if (!commit(generation, [this] { endSession(); })) {
            return std::nullopt;
        }
        throw APIError::notSignedIn();
    };
    // No margin here: a refresh token that expires exactly now is already too old.
    if (!stored || stored->refreshTokenExpires <= now_()) {
        return end();
    }
    AuthResponse answer;
    // A thrown Cancelled is not caught here, so stopping a renewal leaves the session and its
    // credentials in place.
    try {
        answer = api().refresh(stored->refreshToken, stop);
    } catch (const APIError& error) {
        // A busy or unreachable service says nothing about the refresh token: the session stays.
        if (error.isTemporary()) {
            throw;
        }
        return end();
    }
    std::optional<Credentials> renewed;
    const bool kept = commit(generation, [&] {
        renewed = credentialsFrom(answer);
        credentials_.save(*renewed);
    });
    return kept ? renewed : std::nullopt;
}

AuthResponse AuthSession::signInGuest(const Account& guest, std::stop_token stop) {
    try {
        return api().login(guest.email, guest.deviceId, stop);
    } catch (const APIError& error) {
        // Only a service that says it does not know the guest is answered with a new registration; any other
        // refusal would register a second guest for a passing fault.
        if (error.kind() != APIError::Case::server || error.status() != 404) {
            throw;
        }
    }
    return api().registerGuest(guest.userId, guest.email, guest.displayName, guest.country, guest.deviceId,
                               stop);
}

// Runs inside commit, with storing_ held. The account keeps its data and gains only needsSignIn; a
// guest is left unmarked because renewGuest can sign it in without the user.
void AuthSession::endSession() {
    credentials_.remove();
    std::optional<Account> ended;
    {
        std::scoped_lock guard(mutex_);
        if (account_ && !account_->isGuest) {
            account_->needsSignIn = true;
            ended = account_;
        }
    }
    if (ended) {
        accounts_.save(*ended);
        tellAccountObserver();
    }
}

std::string AuthSession::authorizedSendText(APIClient::Method method, std::string_view path,
                                            const APIClient::Query& query,
                                            const std::optional<JsonText>& body, std::stop_token stop) {
    const auto contentType = body ? std::optional<std::string_view>("application/json") : std::nullopt;
    // A view into body, which outlives both attempts: the call is synchronous, and the resend
    // after a 401 sends the same text.
    const auto text = body ? std::optional<std::string_view>(body->text) : std::nullopt;
    return authorized(
        [&](const std::string& token, std::stop_token attempt) {
            return client().perform(method, path, query, contentType, text, token, std::move(attempt));
        },
        std::move(stop));
}

void AuthSession::authorizedSend(APIClient::Method method, std::string_view path, const JsonText& body,
                                 std::stop_token stop) {
    static_cast<void>(authorizedSendText(method, path, {}, body, std::move(stop)));
}

void AuthSession::authorizedSend(APIClient::Method method, std::string_view path,
                                 const std::optional<nlohmann::json>& body, std::stop_token stop) {
    // The token is a parameter, not a capture, because the resend after a 401 carries the renewed
    // one.
    authorized([&](const std::string& token,
                   std::stop_token attempt) { client().send(method, path, body, token, std::move(attempt)); },
               std::move(stop));
}

} // namespace keystrel
