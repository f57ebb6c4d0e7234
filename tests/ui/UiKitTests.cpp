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
    };
    for (const auto& [name, initials] : cases) {
        EXPECT_EQ(UiKit::initials(name), initials) << name.toStdString();
    }
}

TEST(KeyCaps, SplitsIntoUserPerceivedCharacters) {
    EXPECT_EQ(UiKit::graphemes("aa"), QStringList({"a", "a"}));
    EXPECT_TRUE(UiKit::graphemes("").isEmpty());
    EXPECT_EQ(UiKit::graphemes(QString::fromUtf8("e\u0301x")).size(), 2);
}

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
