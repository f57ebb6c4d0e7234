#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace keystrel {

// The search of the My Texts page: a title matches when it contains the query under the locale's collation
// at primary strength, so letter case and accents do not count. The query is the search text without spaces
// and tabs at either end (line breaks stay); an empty query matches every title.
class TitleSearch {
public:
    // `locale` is an ICU locale identifier ("de_AT") or a language tag.
    TitleSearch(std::string_view searchText, std::string_view locale);
    ~TitleSearch();
    TitleSearch(const TitleSearch&) = delete;
    TitleSearch& operator=(const TitleSearch&) = delete;

    [[nodiscard]] bool isEmpty() const noexcept { return query_.empty(); }
    [[nodiscard]] bool matches(std::string_view title) const;

    // The search text without spaces and tabs at either end.
    [[nodiscard]] static std::u16string query(std::string_view searchText);

private:
    struct Search;

    std::u16string query_;
    std::unique_ptr<Search> search_;
};

} // namespace keystrel
