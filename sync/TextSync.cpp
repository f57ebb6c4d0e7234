#include "sync/TextSync.h"

namespace keystrel {

std::optional<TypingText> TextSync::makeLocalText(const ServerText& text,
                                                  const std::set<std::string, std::less<>>& languages,
                                                  Date now) {
    if (!languages.contains(text.languageCode) || text.isSingleWord) {
        return std::nullopt;
    }
    const Date createdAt = text.createdAt.value_or(now);
    return TypingText(text.id, text.title, text.author.empty() ? "Unknown" : text.author, text.text,
                      text.languageCode, text.sectors, text.importantWords, text.timeInSeconds,
                      text.isForUser, false, std::nullopt, 0, text.isDeleted, createdAt, false, std::nullopt,
                      text.lastModifiedAt.value_or(createdAt), text.deletedAt, std::nullopt, std::nullopt,
                      std::nullopt, false);
}

} // namespace keystrel
