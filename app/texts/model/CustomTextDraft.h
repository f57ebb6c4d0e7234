#pragma once

#include "data/db/Uuid.h"

#include <string>

namespace keystrel {

// The text being written in the editor sheet. Its id tells one opening of the editor from the next; the
// stored text gets an id of its own.
struct CustomTextDraft {
    Uuid id;
    std::string title;
    std::string content;
    std::string languageCode;
    bool isDuplicate = false;

    bool operator==(const CustomTextDraft&) const = default;

    // A new empty draft in the language.
    [[nodiscard]] static CustomTextDraft blank(std::string languageCode);
    // A new draft holding a copy of a stored text; `title` is the copy's title.
    [[nodiscard]] static CustomTextDraft copy(std::string title, std::string content,
                                              std::string languageCode);
};

} // namespace keystrel
