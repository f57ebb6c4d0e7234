#pragma once

#include "api/client/APIClient.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "data/db/Date.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// One page of a pull by continuation token: the races or texts that changed after the cursor.
template <class Item> struct SyncPage {
    std::vector<Item> items;
    std::optional<std::string> continuationToken;
    // Why each item that could not be read was left out, in page order. One bad record must not stop the
    // pull for ever, so it is skipped and the rest of the page counts as read.
    std::vector<std::string> skipped;

    [[nodiscard]] bool hasMore() const { return continuationToken && !continuationToken->empty(); }

    // Reads the answer's "data" with Item::decode for each element of "paginationItems".
    [[nodiscard]] static SyncPage decode(const nlohmann::json& data) {
        requireObject(data, "a sync page");
        SyncPage page;
        if (const auto* items = presentMember(data, "paginationItems")) {
            requireArray(*items, "\"paginationItems\"");
            page.items.reserve(items->size());
            for (const auto& item : *items) {
                ReadingStop::check();
                try {
                    page.items.push_back(Item::decode(item));
                } catch (const DecodingError& error) {
                    page.skipped.emplace_back(error.what());
                }
            }
        }
        page.continuationToken = optionalStringMember(data, "continuationToken");
        return page;
    }

    friend bool operator==(const SyncPage&, const SyncPage&) = default;
};

// The cursor of a pull as the "LastSyncDate" query item gives it.
struct SyncDate {
    // The first moment of year 1 (proleptic Gregorian, UTC): the cursor of a user who never synced.
    [[nodiscard]] static Date sentinel();
    // "0001-01-01T00:00:00Z" for the sentinel and anything before it, else the date with milliseconds.
    [[nodiscard]] static std::string queryText(Date date);
};

// "LastSyncDate", "PageSize" and, only when a token is given (even an empty one), "ContinuationToken".
[[nodiscard]] APIClient::Query
syncPageQuery(Date lastSync, const std::optional<std::string>& continuationToken, int64_t pageSize);

} // namespace keystrel
