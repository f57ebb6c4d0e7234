/*
 * Decodes the profile answers and builds the JSON text that name and country changes send.
 * Failures surface as DecodingError.
 */
#include "api/profile/ServerProfile.h"

#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "core/JsonWriter.h"

namespace keystrel {

ServerProfile ServerProfile::decode(const nlohmann::json& data) {
    requireObject(data, "a profile");
    // Filled by position. A missing name or country becomes empty, while the picture and the
    // switches stay absent, so that an unset switch can be told from one that is off.
    return {optionalUuidMember(data, "userId", "Not a user id"),
            optionalStringMember(data, "displayName").value_or(""),
            optionalStringMember(data, "country").value_or(""),
            optionalStringMember(data, "profilePicture"),
            optionalBooleanMember(data, "showMyDetailsGlobally"),
            optionalBooleanMember(data, "sendMeStatisticalUpdates")};
}

ProfileUpdate ProfileUpdate::decode(const nlohmann::json& data) {
    requireObject(data, "a profile update");
    return {optionalStringMember(data, "displayName"), optionalStringMember(data, "country")};
}

// The writer adds the quotes and escapes, so the code de becomes "de" with its quotes, with no
// object around it.
std::string bareJsonString(std::string_view text) {
    JsonWriter writer;
    writer.string(text);
    return std::move(writer).take();
}

std::string decodePictureAddress(const nlohmann::json& data) {
    if (!data.is_string()) {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            std::string("Expected a string for the picture address, found ") +
                                data.type_name());
    }
    return data.get<std::string>();
}

} // namespace keystrel
