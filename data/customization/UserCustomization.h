#pragma once

#include "data/db/RecordMapping.h"

#include <string>

namespace keystrel {

// The user's avatar and leaderboard card style. The style is JSON text from the card editor, stored and
// compared as opaque text.
struct UserCustomization {
    static constexpr const char* tableName = "userCustomization";
    static constexpr std::array primaryKey{"userId"};

    Uuid userId;
    std::optional<std::string> avatarId;
    std::optional<std::string> cardStyleJson;
    bool isSynced = true;
    std::optional<Date> modifiedAt;

    // Nothing chosen and nothing to send; returned for a user without a row, never stored by reading.
    [[nodiscard]] static UserCustomization defaults(const Uuid& userId);

    [[nodiscard]] bool holds(const std::optional<std::string>& avatar,
                             const std::optional<std::string>& style) const;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static UserCustomization fromRow(const Row& row);

    friend bool operator==(const UserCustomization&, const UserCustomization&) = default;
};

} // namespace keystrel
