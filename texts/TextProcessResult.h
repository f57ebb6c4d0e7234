#pragma once

#include <string>
#include <vector>

namespace keystrel {

// The outcome of cleaning one text for a practice language.
struct TextProcessResult {
    bool isSuccess = false;
    // The cleaned text; on failure the input unchanged.
    std::string text{};
    std::vector<std::string> errors{};
    // In order of first occurrence.
    std::vector<std::string> importantWords{};
    // Each reported character once, as a text of its one scalar, in order of first removal.
    std::vector<std::string> removedCharacters{};
    // Every removed character once, in order of first removal: the reported ones and those removed without
    // a report (controls, format characters, marks and the invisible ones), for a list that hides none.
    std::vector<std::string> leftOutCharacters{};

    bool operator==(const TextProcessResult&) const = default;
};

} // namespace keystrel
