#pragma once

#include "AvatarCatalog.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keystrel::AvatarSearch {

// The words of a text as the picker compares them: lower case, without diacritics, the dotless i and the
// Arabic letter variants folded, split at everything that is neither a letter nor a numeral.
[[nodiscard]] std::vector<std::string> tokens(std::string_view text);
// The name's tokens, and the tags' tokens with each kept at its first occurrence.
[[nodiscard]] std::pair<std::vector<std::string>, std::vector<std::string>>
haystack(const std::string& name, const std::vector<std::string>& tags);
// Per query token 3 for a whole name or tag word, 2 for the start of a name word, 1 for the start of a tag
// word; 0 as soon as one token matches nothing, and for no tokens at all.
[[nodiscard]] int64_t score(const std::vector<std::string>& query, const std::vector<std::string>& name,
                            const std::vector<std::string>& tags);
// The options every word of `query` matches, best first, equal scores in their given order; all of them,
// unchanged, for a query without words.
[[nodiscard]] std::vector<AvatarOption> filter(const std::vector<AvatarOption>& options,
                                               std::string_view query);

} // namespace keystrel::AvatarSearch
