/*
 * Builds the query items that ask the service for one page of changes since a cursor date, and
 * defines the cursor's lowest value and its text form.
 */
#include "api/formats/SyncPage.h"

#include <chrono>

namespace keystrel {

Date SyncDate::sentinel() {
    using namespace std::chrono;
    return Date{sys_days{year{1} / January / 1}};
}

std::string SyncDate::queryText(Date date) {
    if (date <= sentinel()) {
        return "0001-01-01T00:00:00Z";
    }
    // The stored form already has the milliseconds: "yyyy-MM-dd HH:mm:ss.SSS".
    std::string text = dateText(date);
    // Position 10 is the space between date and time: "2024-08-01 10:15:30.250" becomes
    // "2024-08-01T10:15:30.250Z".
    text[10] = 'T';
    text += 'Z';
    return text;
}

APIClient::Query syncPageQuery(Date lastSync, const std::optional<std::string>& continuationToken,
                               int64_t pageSize) {
    APIClient::Query items{{"LastSyncDate", SyncDate::queryText(lastSync)},
                           {"PageSize", std::to_string(pageSize)}};
    if (continuationToken) {
        items.push_back({"ContinuationToken", *continuationToken});
    }
    return items;
}

} // namespace keystrel
