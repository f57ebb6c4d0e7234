/*
 * Builds reward records, maps them to and from their rows, and finds the highest speed among the
 * languages in the unlock figures.
 */
#include "data/rewards/UserEntitlement.h"

#include <algorithm>

namespace keystrel {

// The unlock time is cut down to whole seconds, so 12:00:05.900 becomes 12:00:05, while syncDate
// is kept as given. Reading a row passes through here too, and cutting a whole second again
// changes nothing.
UserEntitlement::UserEntitlement(Uuid id, Uuid userId, std::string itemType, std::string itemId,
                                 std::string source, Date unlockedAt, bool isSynced,
                                 std::optional<Date> syncDate)
    : id(id), userId(userId), itemType(std::move(itemType)), itemId(std::move(itemId)),
      source(std::move(source)), unlockedAt(std::chrono::floor<std::chrono::seconds>(unlockedAt)),
      isSynced(isSynced), syncDate(syncDate) {}

std::vector<ColumnValue> UserEntitlement::columnValues() const {
    return {{"id", toSql(id)},
            {"userId", toSql(userId)},
            {"itemType", toSql(itemType)},
            {"itemId", toSql(itemId)},
            {"source", toSql(source)},
            {"unlockedAt", toSql(unlockedAt)},
            {"isSynced", toSql(isSynced)},
            {"syncDate", toSql(syncDate)}};
}

UserEntitlement UserEntitlement::fromRow(const Row& row) {
    return UserEntitlement(row.get<Uuid>("id"), row.get<Uuid>("userId"), row.get<std::string>("itemType"),
                           row.get<std::string>("itemId"), row.get<std::string>("source"),
                           row.get<Date>("unlockedAt"), row.get<bool>("isSynced"),
                           row.optional<Date>("syncDate"));
}

double UnlockStats::topSpeed() const noexcept {
    // Starting from zero gives 0 when no language has a speed yet.
    double top = 0;
    for (const auto& [language, speed] : speedByLanguage) {
        top = std::max(top, speed);
    }
    return top;
}

} // namespace keystrel
