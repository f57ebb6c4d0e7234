/*
 * Changes who the session is signed in as, by login, by registering the current account, or by
 * sign-out to a new guest, and passes password resets on to the service. Login and registration
 * call the service first and take storing_ only to store the answer: credentials, then the
 * session's account, then the saved account. Sign-out works the other way round: it replaces the
 * local state first and only then asks for a token for the new guest.
 */
#include "api/auth/AccessToken.h"
#include "api/auth/AuthSession.h"
#include "api/client/AsciiText.h"

#include <exception>

namespace keystrel {

Account AuthSession::login(std::string_view email, std::string_view password, std::stop_token stop) {
    const AuthResponse answer = api().login(email, password, std::move(stop));
    const auto token = AccessToken::parse(answer.token);
    // The token is parsed before anything is stored, so an answer with an unreadable token leaves
    // the current account and credentials as they were.
    if (!token) {
        throw APIError::invalidResponse(200);
    }
    std::scoped_lock storing(storing_);
    const auto current = account();
    const std::string given(email);
    Account user;
    user.userId = answer.userId.value_or(token->userId.value_or(Uuid::random()));
    // The device comes from the token, else from the account signed in until now, else it is new.
    // Lower-casing gives one spelling: "AB-1" is kept as "ab-1".
    user.deviceId =
        asciiLowerCased(token->deviceId.value_or(current ? current->deviceId : Uuid::random().text()));
    user.email = token->email.value_or(given);
    user.username = token->username.value_or(given);
    user.displayName = token->displayName.value_or(given);
    user.country = token->country.value_or(profile_.country);
    user.isGuest = token->isGuest;
    user.isOnServer = true;
    user.profilePicture = answer.profilePicture;
    user.needsSignIn = false;
    // Saving the credentials can throw, so it goes first: on failure the account is not switched
    // to a user whose tokens were not kept.
    credentials_.save(credentialsFrom(answer));
    setAccount(user, true);
    accounts_.save(user);
    return user;
}

Account AuthSession::registerAccount(const NewAccount& newAccount, std::stop_token stop) {
    auto current = account();
    if (!current) {
        throw APIError::notSignedIn();
    }
    if (current->isGuest && !current->isOnServer) {
        // The token itself is not needed here. The call can change the account, so it is read
        // again before its deviceId is sent; stop is copied because registerUser still needs it.
        static_cast<void>(validAccessToken(stop));
        if (auto registered = account()) {
            current = std::move(registered);
        }
    }
    const AuthResponse answer = api().registerUser(newAccount, current->deviceId, std::move(stop));
    Account user = *current;
    user.email = newAccount.email;
    user.username = newAccount.username;
    user.displayName = newAccount.displayName;
    user.country = newAccount.country;
    user.isGuest = false;
    user.isOnServer = true;
    user.needsSignIn = false;
    // Without a picture in the answer, the one copied from the current account stays.
    if (answer.profilePicture) {
        user.profilePicture = answer.profilePicture;
    }
    std::scoped_lock storing(storing_);
    credentials_.save(credentialsFrom(answer));
    setAccount(user, true);
    accounts_.save(user);
    return user;
}

Account AuthSession::signOut(std::stop_token stop) {
    {
        // This block ends before validAccessToken is called, so storing_ is not held during that
        // call.
        std::scoped_lock storing(storing_);
        credentials_.remove();
        const Account guest = makeGuestAccount(Uuid::random());
        setAccount(guest, true);
        accounts_.save(guest);
    }
    try {
        static_cast<void>(validAccessToken(std::move(stop)));
    } catch (const std::exception&) {
        // Signing out never fails: a guest that could not be registered stays local until the next token.
    }
    return *account();
}

void AuthSession::requestPasswordReset(std::string_view email, std::stop_token stop) {
    api().requestPasswordReset(email, std::move(stop));
}

void AuthSession::resetPassword(std::string_view email, std::string_view resetCode,
                                std::string_view newPassword, std::stop_token stop) {
    api().resetPassword(email, resetCode, newPassword, std::move(stop));
}

} // namespace keystrel
