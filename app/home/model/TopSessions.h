#pragma once

#include "app/home/model/HomeLocale.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace keystrel {

// The state of the latest top sessions' load: nothing asked (offline or no service), asked, answered, failed.
enum class TopSessionsState { idle, loading, loaded, failed };

// What the card's list area shows. A failed load says so instead of claiming there are no top sessions.
enum class TopSessionsContent { offline, failed, empty, sessions, loading };

// A lost connection hides even a loaded list; a reload keeps the list shown until its answer arrives.
[[nodiscard]] TopSessionsContent topSessionsContent(bool isOnlineAvailable, TopSessionsState state,
                                                    bool hasSessions);

// The texts of one top session's row.
struct SessionRowTexts {
    // The speed rounded to whole words per minute: the figure, the avatar's speed level and the spoken label.
    int64_t wpm = 0;
    std::string rankText;
    std::string speedText;
    std::string accessibilityLabel;
    // The raced text's link exists only for a known text with a title.
    bool hasTextLink = false;
    std::string textLinkTooltip;
    std::string textLinkLabel;

    [[nodiscard]] static SessionRowTexts make(int64_t rank, std::string_view displayName, double wpm,
                                              bool hasTextID, std::string_view textTitle,
                                              const HomeLocale& locale);
};

} // namespace keystrel
