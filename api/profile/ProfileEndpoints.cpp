/*
 * Reads and changes the user's profile on the service, then carries the result over into the
 * stored account. Each public operation notes the account's generation, sends its request without
 * holding `storing_`, and passes a small change to `changeAccount`, which applies it only if the
 * generation is still the same.
 */
#include "api/auth/AuthSession.h"
#include "api/client/AsciiText.h"
#include "api/profile/ServerProfile.h"
#include "texts/UnicodeText.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view profilePath = "api/v1/usersprofile";
constexpr std::string_view displayNamePath = "api/v1/usersprofile/displayname";
constexpr std::string_view countryPath = "api/v1/usersprofile/country";
constexpr std::string_view visibilityPath = "api/v1/usersprofile/leaderboard/profile/visibility";
constexpr std::string_view digestPath = "api/v1/usersprofile/statistical-digest";
constexpr std::string_view picturePath = "api/v1/usersprofile/picture";

// An unset switch counts as on.
std::optional<bool> flipped(const std::optional<bool>& value) {
    // Unset and true both give false, and false gives true, so a flipped switch is always set.
    return !value.value_or(true);
}

// What the service's profile says that the account should take over; a field it leaves empty keeps the
// account's.
void merge(Account& account, const ServerProfile& profile) {
    // A name of nothing but spaces and tabs trims to empty and is passed over; any other is stored
    // trimmed.
    if (const auto name = trimSpacesAndTabs(profile.displayName); !name.empty()) {
        account.displayName = std::string(name);
    }
    if (!profile.country.empty()) {
        account.country = asciiLowerCased(profile.country);
    }
    if (profile.profilePicture && !profile.profilePicture->empty()) {
        account.profilePicture = profile.profilePicture;
    }
    // The test is for presence, not for the value: a false that was sent replaces the account's
    // true.
    if (profile.showMyDetailsGlobally) {
        account.showsDetails = profile.showMyDetailsGlobally;
    }
    if (profile.sendMeStatisticalUpdates) {
        account.sendsUpdates = profile.sendMeStatisticalUpdates;
    }
}

} // namespace

// The lock is held from the snapshot to the save, so two changes made through here cannot both
// start from the same account and lose one another's fields. The change works on a copy, so
// nothing is stored if it throws.
Account AuthSession::changeAccount(std::uint64_t generation, const std::function<void(Account&)>& change) {
    std::scoped_lock storing(storing_);
    const Snapshot now = snapshot();
    if (!now.account) {
        throw APIError::notSignedIn();
    }
    // The account was replaced while the request ran, so the answer belongs to the earlier one;
    // the present account is returned untouched.
    if (now.generation != generation) {
        return *now.account;
    }
    Account changed = *now.account;
    change(changed);
    // A change that alters nothing is neither set nor saved, as when a sync brings the values
    // already held.
    if (changed != *now.account) {
        setAccount(changed, false);
        accounts_.save(changed);
    }
    return changed;
}

Account AuthSession::syncProfile(std::stop_token stop) {
    // Must be read before the request: read afterwards, it would match whatever account is there
    // by then.
    const auto generation = snapshot().generation;
    const ServerProfile profile =
        authorizedSend(Method::get, profilePath, {}, std::nullopt, ServerProfile::decode, std::move(stop));
    return changeAccount(generation, [&](Account& account) { merge(account, profile); });
}

Account AuthSession::updateDisplayName(const std::string& displayName, std::stop_token stop) {
    const auto generation = snapshot().generation;
    const ProfileUpdate answer =
        authorizedSend(Method::patch, displayNamePath, {}, JsonText{bareJsonString(displayName)},
                       ProfileUpdate::decode, std::move(stop));
    return changeAccount(generation, [&](Account& account) {
        // The service's version of the name wins; the name sent is used only when the answer has
        // none.
        account.displayName = answer.displayName.value_or(displayName);
    });
}

Account AuthSession::updateCountry(const std::string& countryCode, std::stop_token stop) {
    const auto generation = snapshot().generation;
    // Lowered once for both the request and the fallback: "DE" is sent as "de", and stored as "de"
    // if the answer names no country.
    const std::string code = asciiLowerCased(countryCode);
    const ProfileUpdate answer =
        authorizedSend(Method::patch, countryPath, {}, JsonText{bareJsonString(code)}, ProfileUpdate::decode,
                       std::move(stop));
    return changeAccount(generation, [&](Account& account) {
        account.country = asciiLowerCased(answer.country.value_or(code));
    });
}

Account AuthSession::toggleProfileVisibility(std::stop_token stop) {
    const auto generation = snapshot().generation;
    // Neither the request nor its result carries the new state, so it is derived from the
    // account's own switch once the request has succeeded.
    authorizedSend(Method::patch, visibilityPath, std::nullopt, std::move(stop));
    return changeAccount(generation,
                         [](Account& account) { account.showsDetails = flipped(account.showsDetails); });
}

Account AuthSession::toggleStatisticalDigest(std::stop_token stop) {
    const auto generation = snapshot().generation;
    authorizedSend(Method::patch, digestPath, std::nullopt, std::move(stop));
    return changeAccount(generation,
                         [](Account& account) { account.sendsUpdates = flipped(account.sendsUpdates); });
}

Account AuthSession::uploadProfilePicture(std::string bytes, const std::string& fileName,
                                          const std::string& mimeType, std::stop_token stop) {
    const auto generation = snapshot().generation;
    const MultipartFile file{"file", fileName, mimeType, std::move(bytes)};
    const std::string address =
        authorizedUpload(Method::patch, picturePath, file, decodePictureAddress, std::move(stop));
    return changeAccount(generation, [&](Account& account) { account.profilePicture = address; });
}

} // namespace keystrel
