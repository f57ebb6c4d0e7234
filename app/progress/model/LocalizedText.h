#pragma once

#include "texts/CustomTextIssue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace keystrel {

// A user-facing text as its English key, with %lld for a whole number and %@ for an inserted text, and
// the values to insert in their order. The translation layer looks the key up, so the plain figures can
// carry their sentences without knowing the interface language.
struct LocalizedText {
    using Argument = std::variant<int64_t, std::string>;

    std::string key;
    std::vector<Argument> arguments;

    // The translation of the key when `translate` has one, else the key, with the arguments inserted; whole
    // numbers as `number` writes them (in the interface language's digits), else in ASCII digits.
    [[nodiscard]] std::string resolved(const MessageTranslator& translate = {},
                                       const std::function<std::string(int64_t)>& number = {}) const;

    friend bool operator==(const LocalizedText&, const LocalizedText&) = default;
};

} // namespace keystrel
