/*
 * Turns the notices' JSON into records, one decoder per element and one per list. The list
 * decoders pass the element decoder to `everyElement`.
 */
#include "api/notices/ServerNotices.h"

#include "api/albums/RecordReaders.h"

namespace keystrel {

ServerAlert ServerAlert::decode(const nlohmann::json& json) {
    requireObject(json, "an alert");
    // The values are matched to the fields by position, and neighbours share a type, so a swapped
    // pair would still compile; keep the order of the struct.
    return {lenientUuid(json, "id"),       lenientString(json, "text"),     lenientString(json, "ctaText"),
            lenientString(json, "ctaUrl"), lenientString(json, "severity"), lenientDate(json, "startDate"),
            lenientDate(json, "endDate")};
}

std::vector<ServerAlert> ServerAlert::decodeList(const nlohmann::json& json) {
    return everyElement(json, "the alerts", decode);
}

ServerAnnouncement ServerAnnouncement::decode(const nlohmann::json& json) {
    requireObject(json, "an announcement");
    // Also filled by position, in the struct's order.
    return {lenientString(json, "title"),     lenientString(json, "content"),
            lenientString(json, "imageURL"),  lenientString(json, "actionButtonName"),
            lenientString(json, "actionUrl"), lenientDate(json, "duration"),
            lenientDate(json, "createdAt")};
}

std::vector<ServerAnnouncement> ServerAnnouncement::decodeList(const nlohmann::json& json) {
    return everyElement(json, "the announcements", decode);
}

} // namespace keystrel
