#include "api/formats/SyncPage.h"

#include "api/formats/ServiceDates.h"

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
    return serviceDateTextWithMilliseconds(date);
}

std::vector<std::pair<std::string, std::string>>
syncPageQuery(Date lastSync, const std::optional<std::string>& continuationToken, int64_t pageSize) {
    std::vector<std::pair<std::string, std::string>> items{{"LastSyncDate", SyncDate::queryText(lastSync)},
                                                           {"PageSize", std::to_string(pageSize)}};
    if (continuationToken) {
        items.emplace_back("ContinuationToken", *continuationToken);
    }
    return items;
}

} // namespace keystrel
