/*
 * Checks two independent parts of the top sessions list: which content the area shows for a given
 * connection, load state and presence of sessions, and which texts a row carries. Both are plain
 * functions of their arguments, so the tests need no model or service.
 */
#include "HomeTestSupport.h"
#include "app/home/model/TopSessions.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(TopSessions, ListAreaContentByConnectionStateAndSessions) {
    using State = TopSessionsState;
    using Content = TopSessionsContent;
    struct Case {
        bool online;
        State state;
        bool sessions;
        Content content;
    };
    // Being offline outranks the rest, even sessions already loaded. Online, existing sessions
    // stay visible during a new load, and the loading content appears only while there are none.
    // An idle state without sessions counts as empty.
    const std::vector<Case> cases{
        {false, State::loaded, true, Content::offline},  {false, State::loading, false, Content::offline},
        {true, State::idle, false, Content::empty},      {true, State::loaded, false, Content::empty},
        {true, State::failed, false, Content::failed},   {true, State::loading, false, Content::loading},
        {true, State::loading, true, Content::sessions}, {true, State::loaded, true, Content::sessions},
    };
    for (const auto& [online, state, sessions, content] : cases) {
        EXPECT_EQ(topSessionsContent(online, state, sessions), content)
            << online << static_cast<int>(state) << sessions;
    }
}

TEST(TopSessions, RowTextsRoundTheSpeedAndGroupTheRank) {
    const HomeLocale locale = usEnglish();
    const auto row = SessionRowTexts::make(1234, "Ada", 72.5, true, "Fox", locale);
    EXPECT_EQ(row.wpm, 73);
    EXPECT_EQ(row.speedText, "73");
    EXPECT_EQ(row.rankText, "1,234");
    // The spoken label keeps the rank ungrouped, unlike the visible "1,234".
    EXPECT_EQ(row.accessibilityLabel, "Rank 1234, Ada, 73 WPM");
    EXPECT_TRUE(row.hasTextLink);
    EXPECT_EQ(row.textLinkTooltip, "Practice \u201cFox\u201d");
    EXPECT_EQ(row.textLinkLabel, "Practice Fox");

    EXPECT_EQ(SessionRowTexts::make(1, "Ada", 72.49, true, "Fox", locale).wpm, 72);
    // The link needs both the flag and a text title; either one missing removes it.
    EXPECT_FALSE(SessionRowTexts::make(1, "Ada", 72, false, "Fox", locale).hasTextLink);
    EXPECT_FALSE(SessionRowTexts::make(1, "Ada", 72, true, "", locale).hasTextLink);
    EXPECT_EQ(SessionRowTexts::make(1, "Ada", std::numeric_limits<double>::quiet_NaN(), true, "", locale).wpm,
              0);
}
