#include "api/ranked/ServerText.h"

#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"

namespace keystrel {

namespace {

// The nested language's code, when "languageCode" is missing; whatever is wrong with the nested object
// gives the empty code.
std::string nestedLanguageCode(const nlohmann::json& text) {
    const auto* language = presentMember(text, "language");
    if (!language || !language->is_object()) {
        return {};
    }
    const auto* code = presentMember(*language, "code");
    return code && code->is_string() ? code->get<std::string>() : std::string();
}

} // namespace

ServerText ServerText::decode(const nlohmann::json& json) {
    requireObject(json, "a text");
    ServerText text;
    text.id = requiredUuid(json, "id", "Not a text id");
    text.title = optionalString(json, "title").value_or("");
    text.text = optionalString(json, "text").value_or("");
    text.author = optionalString(json, "author").value_or("");
    if (auto code = optionalString(json, "languageCode")) {
        text.languageCode = std::move(*code);
    } else {
        text.languageCode = nestedLanguageCode(json);
    }
    text.timeInSeconds = optionalInteger(json, "timeInSeconds").value_or(0);
    text.isSingleWord = optionalBoolean(json, "isSingleWord").value_or(false);
    text.isForUser = optionalBoolean(json, "isForUser").value_or(false);
    text.isDeleted = optionalBoolean(json, "isDeleted").value_or(false);
    text.deletedAt = optionalDate(json, "deletedAt");
    text.createdAt = optionalDate(json, "createdAt");
    text.lastModifiedAt = optionalDate(json, "lastModifiedAt");
    text.syncDate = optionalDate(json, "syncDate");
    text.charactersCount = optionalInteger(json, "charactersCount");
    text.wordsCount = optionalInteger(json, "wordsCount");
    if (const auto* sectors = presentMember(json, "sectors")) {
        for (const auto& sector : requireArray(*sectors, "\"sectors\"")) {
            if (!sector.is_null()) {
                text.sectors.push_back(integerValue(sector, "sectors"));
            }
        }
    }
    text.importantWords = optionalStrings(json, "importantWords");
    return text;
}

} // namespace keystrel
