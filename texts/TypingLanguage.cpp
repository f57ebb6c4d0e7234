#include "texts/TypingLanguage.h"

#include "texts/JsonFields.h"

namespace keystrel {

TypingLanguage TypingLanguage::fromJson(const nlohmann::json& value) {
    const auto& object = json::object(value, "a language");
    return TypingLanguage{.code = json::string(object, "code"), .name = json::string(object, "name")};
}

} // namespace keystrel
