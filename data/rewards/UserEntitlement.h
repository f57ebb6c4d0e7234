#pragma once

#include "data/db/RecordMapping.h"

#include <map>
#include <string>

namespace keystrel {

// A reward the user earned (every reward in use is an avatar); at most one per user, item type and item.
struct UserEntitlement {
    static constexpr const char* tableName = "userEntitlement";
    static constexpr std::array primaryKey{"id"};
    static constexpr const char* avatarItemType = "avatar";

    // Takes every field in table order; `unlockedAt` is cut to whole seconds, toward the past.
    UserEntitlement(Uuid id, Uuid userId, std::string itemType, std::string itemId, std::string source,
                    Date unlockedAt, bool isSynced, std::optional<Date> syncDate);

    Uuid id;
    Uuid userId;
    std::string itemType;
    std::string itemId;
    std::string source; // for a local grant the rule's type, ":" and its target
    Date unlockedAt;
    bool isSynced = false;
    std::optional<Date> syncDate;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static UserEntitlement fromRow(const Row& row);

    friend bool operator==(const UserEntitlement&, const UserEntitlement&) = default;
};

// The figures that the achievement rules test.
struct UnlockStats {
    int64_t totalRaces = 0;
    int64_t rankedRaces = 0;
    int64_t streak = 0; // the longest run of practice days, not the current one
    int64_t wordsTyped = 0;
    int64_t charactersTyped = 0;
    std::map<std::string, double> speedByLanguage;

    [[nodiscard]] double topSpeed() const noexcept;

    friend bool operator==(const UnlockStats&, const UnlockStats&) = default;
};

struct EntitlementToPush {
    int64_t queueID = 0;
    UserEntitlement entitlement;

    friend bool operator==(const EntitlementToPush&, const EntitlementToPush&) = default;
};

// One reward as the service lists it.
struct RemoteEntitlement {
    std::string itemType;
    std::string itemId;
    std::string source;
    std::optional<Date> unlockedAt;
};

} // namespace keystrel
