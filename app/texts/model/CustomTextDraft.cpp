/*
 * Builds drafts with a fresh random id each time, so two drafts of the same text still compare as
 * different; only copies are marked as duplicates.
 */
#include "app/texts/model/CustomTextDraft.h"

#include <utility>

namespace keystrel {

CustomTextDraft CustomTextDraft::blank(std::string languageCode) {
    return {Uuid::random(), {}, {}, std::move(languageCode), false};
}

CustomTextDraft CustomTextDraft::copy(std::string title, std::string content, std::string languageCode) {
    return {Uuid::random(), std::move(title), std::move(content), std::move(languageCode), true};
}

} // namespace keystrel
