/*
 * Maps a customization to and from its database row and decides whether two customizations have
 * the same content. Reading and writing share column names, so a renamed column must change in
 * both.
 */
#include "data/customization/UserCustomization.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// Texts equal as Unicode: the same after canonical composition.
bool canonicallyEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // Absent equals absent, but absent never equals an empty string.
    if (!a || !b) {
        return !a && !b;
    }
    // Identical bytes need no normalization, so the common case skips ICU.
    if (*a == *b) {
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return false;
    }
    const icu::UnicodeString left = nfc->normalize(icu::UnicodeString::fromUTF8(*a), status);
    const icu::UnicodeString right = nfc->normalize(icu::UnicodeString::fromUTF8(*b), status);
    // ICU functions do nothing once the status holds a failure, so one check covers both calls.
    // Text that can't be normalized counts as different.
    return U_SUCCESS(status) && left == right;
}

} // namespace

UserCustomization UserCustomization::defaults(const Uuid& userId) {
    UserCustomization customization;
    customization.userId = userId;
    return customization;
}

// Compares content alone, leaving out the sync flag and modification time, unlike the defaulted
// equality operator. An "é" stored as one scalar still matches "e" followed by a combining accent.
bool UserCustomization::holds(const std::optional<std::string>& avatar,
                              const std::optional<std::string>& style) const {
    return canonicallyEqual(avatarId, avatar) && canonicallyEqual(cardStyleJson, style);
}

std::vector<ColumnValue> UserCustomization::columnValues() const {
    return {{"userId", toSql(userId)},
            {"avatarId", toSql(avatarId)},
            {"cardStyleJson", toSql(cardStyleJson)},
            {"isSynced", toSql(isSynced)},
            {"modifiedAt", toSql(modifiedAt)}};
}

UserCustomization UserCustomization::fromRow(const Row& row) {
    UserCustomization customization;
    customization.userId = row.get<Uuid>("userId");
    customization.avatarId = row.optional<std::string>("avatarId");
    customization.cardStyleJson = row.optional<std::string>("cardStyleJson");
    customization.isSynced = row.get<bool>("isSynced");
    customization.modifiedAt = row.optional<Date>("modifiedAt");
    return customization;
}

} // namespace keystrel
