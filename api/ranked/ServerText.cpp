/*
 * Reads one JSON object of the service into a ServerText, member by member. Only the id must be
 * there: the other members pass through optional readers, whose empty result becomes a default or
 * stays absent. The language code has a second source, the nested language object, which is read
 * far more leniently than the rest.
 */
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
    // A code of the wrong kind gives the empty text here, while a wrong "languageCode" beside it
    // fails the whole text.
    return code && code->is_string() ? code->get<std::string>() : std::string();
}

} // namespace

ServerText ServerText::decode(const nlohmann::json& json) {
    requireObject(json, "a text");
    ServerText text;
    text.id = requiredUuid(json, "id", "Not a text id");
    text.title = optionalStringMember(json, "title").value_or("");
    text.text = optionalStringMember(json, "text").value_or("");
    text.author = optionalStringMember(json, "author").value_or("");
    // Presence decides, not content: an empty "languageCode" that is present still keeps the
    // nested code from being read.
    if (auto code = optionalStringMember(json, "languageCode")) {
        text.languageCode = std::move(*code);
    } else {
        text.languageCode = nestedLanguageCode(json);
    }
    text.timeInSeconds = optionalIntegerMember(json, "timeInSeconds").value_or(0);
    text.isSingleWord = optionalBooleanMember(json, "isSingleWord").value_or(false);
    text.isForUser = optionalBooleanMember(json, "isForUser").value_or(false);
    text.isDeleted = optionalBooleanMember(json, "isDeleted").value_or(false);
    text.deletedAt = optionalDateMember(json, "deletedAt");
    text.createdAt = optionalDateMember(json, "createdAt");
    text.lastModifiedAt = optionalDateMember(json, "lastModifiedAt");
    text.syncDate = optionalDateMember(json, "syncDate");
    // The counts stay optional, so a count that was not sent can be told from a count of 0.
    text.charactersCount = optionalIntegerMember(json, "charactersCount");
    text.wordsCount = optionalIntegerMember(json, "wordsCount");
    if (const auto* sectors = presentMember(json, "sectors")) {
        for (const auto& sector : requireArray(*sectors, "\"sectors\"")) {
            // Null elements are dropped and the later ones move up: [120, null, 260] gives {120,
            // 260}.
            if (!sector.is_null()) {
                text.sectors.push_back(integerValue(sector, "sectors"));
            }
        }
    }
    text.importantWords = optionalStringsMember(json, "importantWords");
    return text;
}

} // namespace keystrel
