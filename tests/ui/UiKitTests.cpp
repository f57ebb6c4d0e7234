/*
 * Checks the text helpers of the user interface kit: the initials shown for a name, and the
 * splitting of text into characters and of shortcuts into key labels. Tables of input and expected
 * output cover blank, non-Latin and combined characters.
 */
#include "app/ui/UiKit.h"

#include <gtest/gtest.h>

using keystrel::UiKit;

TEST(Avatar, Initials) {
    const std::vector<std::pair<QString, QString>> cases{
        {"ada lovelace", "AL"},
        {"  grace \t brewster\n hopper  ", "GB"},
        {QString::fromUtf8("émile zola"), QString::fromUtf8("ÉZ")},
        {QString::fromUtf8("ßon"), "SS"},
        {"", "?"},
        {" \t ", "?"},
        {"cher", "C"},
        // Initials are letters: what stands before a word's first letter is passed over.
        {"<Sam smith", "SS"},
        {"(ada) - lovelace", "AL"},
        {"007 bond", "B"},
        {"<> !!", "?"},
        {QString::fromUtf8("\u00bfqui\u00e9n? \U0001D400bc"), QString::fromUtf8("Q\U0001D400")},
    };
    for (const auto& [name, initials] : cases) {
        EXPECT_EQ(UiKit::initials(name), initials) << name.toStdString();
    }
}

// An e followed by a combining accent is one character to the reader, so the string of three code
// points gives two pieces.
TEST(KeyCaps, SplitsIntoUserPerceivedCharacters) {
    EXPECT_EQ(UiKit::graphemes("aa"), QStringList({"a", "a"}));
    EXPECT_TRUE(UiKit::graphemes("").isEmpty());
    EXPECT_EQ(UiKit::graphemes(QString::fromUtf8("e\u0301x")).size(), 2);
}

// A plus sign separates keys unless it is itself the key, as in the last place of Ctrl++ or alone.
// Text without a separator is split into characters, so Tab gives three caps.
TEST(KeyCaps, SplitsCombinationsIntoKeyNames) {
    const std::vector<std::pair<QString, QStringList>> cases{
        {"Ctrl+Shift+M", {"Ctrl", "Shift", "M"}},
        {"Ctrl+,", {"Ctrl", ","}},
        {"Ctrl++", {"Ctrl", "+"}},
        {"+", {"+"}},
        {"ll", {"l", "l"}},
        {"Tab", {"T", "a", "b"}},
        {"", {}},
    };
    for (const auto& [text, caps] : cases) {
        EXPECT_EQ(UiKit::keyCapLabels(text), caps) << text.toStdString();
    }
}
