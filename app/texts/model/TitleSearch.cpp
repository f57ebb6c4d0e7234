/*
 * Tests titles against one query, which the constructor trims once. It then builds a collator for
 * the locale and a string search that borrows it; when either cannot be made, search_ stays null
 * and matches compares UTF-16 units instead. Each call to matches puts its title into that one
 * search object, so although the method is const, calls on the same TitleSearch must not overlap.
 */
#include "app/texts/model/TitleSearch.h"

#include "core/IcuLocale.h"
#include "core/Utf16.h"

#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace keystrel {

namespace {

// A tab is a control character, not a space separator, so it needs its own test. Line breaks are
// in neither group and stay in the query.
bool isSpaceOrTab(UChar32 scalar) {
    return scalar == u'\t' || u_charType(scalar) == U_SPACE_SEPARATOR;
}

icu::UnicodeString unicode(std::u16string_view units) {
    return {units.data(), static_cast<int32_t>(units.size())};
}

} // namespace

struct TitleSearch::Search {
    // Declared before the search, which keeps a plain pointer to it, so that it is destroyed after
    // the search.
    std::unique_ptr<icu::RuleBasedCollator> collator;
    std::unique_ptr<icu::StringSearch> search;
};

std::u16string TitleSearch::query(std::string_view searchText) {
    const std::u16string units = toUnits(searchText);
    const auto size = static_cast<int32_t>(units.size());
    int32_t start = 0;
    // Steps by whole code points, so a surrogate pair is not split. " a b " moves start to 1 and
    // end to 4, which leaves "a b".
    while (start < size) {
        int32_t next = start;
        UChar32 scalar = 0;
        U16_NEXT(units.data(), next, size, scalar);
        if (!isSpaceOrTab(scalar)) {
            break;
        }
        start = next;
    }
    int32_t end = size;
    // Stopping at start makes a text of nothing but spaces give an empty query.
    while (end > start) {
        int32_t previous = end;
        UChar32 scalar = 0;
        U16_PREV(units.data(), 0, previous, scalar);
        if (!isSpaceOrTab(scalar)) {
            break;
        }
        end = previous;
    }
    return units.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

TitleSearch::TitleSearch(std::string_view searchText, std::string_view locale) : query_(query(searchText)) {
    if (query_.empty()) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icuLocale(locale), status));
    auto* ruleBased = dynamic_cast<icu::RuleBasedCollator*>(collator.get());
    if (U_FAILURE(status) || ruleBased == nullptr) {
        return;
    }
    // ruleBased points to the same object, so ownership is given up here and taken over by search_
    // below.
    collator.release();
    search_ = std::make_unique<Search>();
    search_->collator.reset(ruleBased);
    search_->collator->setStrength(icu::Collator::PRIMARY);
    // ICU wants some text to search at creation; each title replaces it.
    search_->search = std::make_unique<icu::StringSearch>(unicode(query_), icu::UnicodeString(u" "),
                                                          search_->collator.get(), nullptr, status);
    if (U_FAILURE(status)) {
        search_.reset();
    }
}

TitleSearch::~TitleSearch() = default;

bool TitleSearch::matches(std::string_view title) const {
    if (query_.empty()) {
        return true;
    }
    const std::u16string units = toUnits(title);
    // The query is not empty here, so an empty title cannot contain it.
    if (units.empty()) {
        return false;
    }
    if (!search_) {
        // Without the locale's collation only an exact part matches.
        return units.find(query_) != std::u16string::npos;
    }
    UErrorCode status = U_ZERO_ERROR;
    search_->search->setText(unicode(units), status);
    if (U_FAILURE(status)) {
        return false;
    }
    const int32_t found = search_->search->first(status);
    return U_SUCCESS(status) && found != USEARCH_DONE;
}

} // namespace keystrel
