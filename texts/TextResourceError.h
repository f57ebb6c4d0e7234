#pragma once

#include <stdexcept>
#include <string>

namespace keystrel {

// The one failure of the text layer: a resource that the application ships (the language rules, the
// resource folder itself) is missing or unusable. Processing a text never throws it.
class TextResourceError : public std::runtime_error {
public:
    explicit TextResourceError(const std::string& description) : std::runtime_error(description) {}
};

} // namespace keystrel
