#include "texts/TypingLanguage.h"

#include "core/JsonFields.h"

namespace keystrel {

TypingLanguage TypingLanguage::fromJson(const nlohmann::json& value) {
    const auto& object = requireObject(value, "a language");
    return TypingLanguage{.code = stringMember(object, "code"), .name = stringMember(object, "name")};
}

} // namespace keystrel
