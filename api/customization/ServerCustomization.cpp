/*
 * Converts customizations and rewards from the service's JSON, and customizations back into it.
 * Decoding insists on an object first and then reads each member as optional, so an empty object
 * gives a record with every field absent.
 */
#include "api/customization/ServerCustomization.h"

#include "api/albums/RecordReaders.h"
#include "api/formats/ServiceJson.h"
#include "core/JsonFields.h"

namespace keystrel {

ServerCustomization ServerCustomization::decode(const nlohmann::json& json) {
    requireObject(json, "a customization");
    return {optionalStringMember(json, "avatarId"), optionalStringMember(json, "cardStyleJson")};
}

void writeJson(JsonWriter& writer, const ServerCustomization& customization) {
    writer.beginObject();
    if (customization.avatarId) {
        writer.key("avatarId");
        writer.string(*customization.avatarId);
    }
    if (customization.cardStyleJson) {
        writer.key("cardStyleJson");
        writer.string(*customization.cardStyleJson);
    }
    // With both fields absent the result is {}, still a valid object.
    writer.endObject();
}

ServerEntitlement ServerEntitlement::decode(const nlohmann::json& json) {
    requireObject(json, "a reward");
    return {optionalStringMember(json, "itemType"), optionalStringMember(json, "itemId"),
            optionalStringMember(json, "source"), optionalDateMember(json, "unlockedAt")};
}

std::vector<ServerEntitlement> ServerEntitlement::decodeList(const nlohmann::json& json) {
    // Each element goes through `ServerEntitlement::decode`, whose exception on one bad element
    // leaves the caller without a partial list.
    return everyElement(json, "the rewards", decode);
}

} // namespace keystrel
