/*
 * Turns an Account into the JSON text kept in storage and back. accountJson writes the required
 * fields under fixed keys and adds the optional ones only when they hold a value; accountFromJson
 * reads the same keys and gives none instead of throwing when the text does not decode. The keys
 * tie the two together, so renaming a required one makes accounts stored earlier unreadable.
 */
#include "api/auth/Account.h"

#include "api/client/ServiceCoding.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>

namespace keystrel {

std::string accountJson(const Account& account) {
    nlohmann::json json{{"userId", account.userId.text()},
                        {"deviceId", account.deviceId},
                        {"email", account.email},
                        {"username", account.username},
                        {"displayName", account.displayName},
                        {"country", account.country},
                        {"isGuest", account.isGuest},
                        {"isOnServer", account.isOnServer},
                        {"needsSignIn", account.needsSignIn}};
    if (account.profilePicture) {
        json["profilePicture"] = *account.profilePicture;
    }
    // Absent and false differ here: a left-out key reads back as absent, while a stored false
    // reads back as false.
    if (account.showsDetails) {
        json["showsDetails"] = *account.showsDetails;
    }
    if (account.sendsUpdates) {
        json["sendsUpdates"] = *account.sendsUpdates;
    }
    return json.dump();
}

std::optional<Account> accountFromJson(std::string_view text) {
    try {
        const auto json = parseDocument(text, "The stored account");
        requireObject(json, "the stored account");
        auto userId = Uuid::parse(stringMember(json, "userId"));
        if (!userId) {
            return std::nullopt;
        }
        // The values follow the field order of Account, not the key order above: profilePicture
        // comes before needsSignIn. Two neighbouring strings swapped would still compile.
        return Account{*userId,
                       stringMember(json, "deviceId"),
                       stringMember(json, "email"),
                       stringMember(json, "username"),
                       stringMember(json, "displayName"),
                       stringMember(json, "country"),
                       booleanMember(json, "isGuest"),
                       booleanMember(json, "isOnServer"),
                       optionalStringMember(json, "profilePicture"),
                       booleanMember(json, "needsSignIn"),
                       optionalBooleanMember(json, "showsDetails"),
                       optionalBooleanMember(json, "sendsUpdates")};
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace keystrel
