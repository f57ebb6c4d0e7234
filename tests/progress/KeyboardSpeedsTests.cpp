/*
 * Checks how typing logs become speeds per hand and per keyboard row, and how the keys of a row
 * are shaded against each other. Each test scripts a log of keystrokes with the delay before each,
 * turns it into a run with run(), and passes it to handSpeeds() or rowSpeeds() with one small
 * shared layout. Speeds are in words per minute at five keystrokes a word, so the expected figures
 * can be worked out from the delays.
 */
#include "KeystrokeLog.h"
#include "app/progress/model/KeyboardSpeeds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace keystrel {
namespace {

using namespace KeystrokeAnalysis;
using ::testing::DoubleEq;

// A layout whose keys print the character that they type.
KeyboardLayout layoutOf(std::initializer_list<std::tuple<std::string, std::string, Finger>> characters) {
    KeyboardLayout layout;
    // Fills both maps that the functions take: one from key id to the printed label, one from
    // character to key and finger. An entry that repeats a key or a character replaces the earlier
    // one.
    for (const auto& [character, keyID, finger] : characters) {
        layout.keys[keyID] = KeyboardLayout::Key{keyID, character, std::nullopt, 0, {}, {}};
        layout.characters[character] = KeyboardLayout::CharacterSpec{keyID, finger, {}, false, false, false};
    }
    return layout;
}

// Only nine keys, with at least one in each of the four rows and on each hand. Keys left out, such
// as "KeyW" and "KeyD", test what happens to a key the layout does not have.
const KeyboardLayout layout = layoutOf({{"`", "Backquote", Finger::leftPinky},
                                        {"1", "Digit1", Finger::leftPinky},
                                        {"q", "KeyQ", Finger::leftPinky},
                                        {"a", "KeyA", Finger::leftPinky},
                                        {"s", "KeyS", Finger::leftRing},
                                        {"j", "KeyJ", Finger::rightIndex},
                                        {"b", "KeyB", Finger::leftIndex},
                                        {"n", "KeyN", Finger::rightIndex},
                                        {" ", "Space", Finger::rightThumb}});

const RowSpeed& row(const std::vector<RowSpeed>& rows, KeyboardRow which) {
    // Relies on the rows coming in the order of the enum; the first test checks this by comparing
    // each entry's `row`.
    return rows[static_cast<size_t>(which)];
}

std::optional<double> ratio(const RowSpeed& speed, std::string_view keyID) {
    for (const RowKey& key : speed.keys) {
        if (key.id == keyID) {
            return key.speedRatio;
        }
    }
    // A key without a measured speed also gives nullopt, so a missing key fails the test here to
    // keep the two cases apart.
    ADD_FAILURE() << "no key " << keyID;
    return std::nullopt;
}

TEST(KeyboardSpeeds, WithoutKeystrokesEveryFigureIsZeroAndEveryKeyIsListed) {
    // A single keystroke has nothing before it to be timed from, so the run holds no delay at all.
    const std::vector<RunKeystrokes> runs{KeystrokeLog().type("a", 0).run("a")};
    EXPECT_EQ(handSpeeds(runs, layout.characters), (HandSpeeds{0, 0}));
    const auto rows = rowSpeeds(runs, layout.keys, layout.characters);
    ASSERT_EQ(rows.size(), 4U);
    for (const KeyboardRow which : allKeyboardRows) {
        const RowSpeed& speed = row(rows, which);
        EXPECT_EQ(speed.row, which);
        EXPECT_EQ(speed.wpm, 0);
        EXPECT_FALSE(speed.rank);
        ASSERT_EQ(speed.keys.size(), keyIDs(which).size());
        for (const RowKey& key : speed.keys) {
            EXPECT_FALSE(key.speedRatio) << key.id;
        }
    }
    EXPECT_EQ(row(rows, KeyboardRow::home).keys[0], (RowKey{"KeyA", "a", std::nullopt}));
    // A key the layout lacks keeps its place with an empty label.
    EXPECT_EQ(row(rows, KeyboardRow::top).keys[1], (RowKey{"KeyW", "", std::nullopt}));
}

TEST(KeyboardSpeeds, AHandNeedsFiveTimedKeystrokes) {
    // The first keystroke of a run has no delay, so five keystrokes give only four timed ones and
    // six give the five needed. Five in 500 ms are 600 a minute, or 120 WPM.
    EXPECT_EQ(handSpeeds({KeystrokeLog().type("aaaaa", 100).run("aaaaa")}, layout.characters).left, 0);
    EXPECT_THAT(handSpeeds({KeystrokeLog().type("aaaaaa", 100).run("aaaaaa")}, layout.characters).left,
                DoubleEq(120));
    // 60 keystrokes in 12 s: 300 keystrokes a minute.
    const std::string keys(61, 'j');
    EXPECT_EQ(handSpeeds({KeystrokeLog().type(keys, 200).run(keys)}, layout.characters), (HandSpeeds{0, 60}));
}

TEST(KeyboardSpeeds, ASpaceIsNeverTimedAndAnUnknownCharacterOnlyMovesTheClock) {
    // "b" carries the space before it (250 ms); "n" is timed from the emoji (100 ms); the mistake and its
    // removal are not timed, and "A" has no entry of its own.
    const auto log = KeystrokeLog()
                         .type("a", 0)
                         .type(" ", 100)
                         .type("b", 150)
                         .write("😀", 700, false)
                         .type("n", 100)
                         .mistype('x', 40)
                         .remove(60)
                         .write("A", 30, false);
    const auto rows = rowSpeeds({log.run("a b😀nA")}, layout.keys, layout.characters);
    const RowSpeed& bottom = row(rows, KeyboardRow::bottom);
    // "b" took 100 + 150 ms and "n" 100 ms: two keystrokes in 350 ms, about 68.6 WPM. Within the
    // row the slower key gets 0 and the faster one 1.
    EXPECT_THAT(bottom.wpm, DoubleEq(2 / (350.0 / 60'000) / 5));
    EXPECT_EQ(ratio(bottom, "KeyB"), 0.0);
    EXPECT_EQ(ratio(bottom, "KeyN"), 1.0);
    // The opening "a" has no delay and "A" is not in the layout, so nothing was timed in the home
    // row.
    EXPECT_EQ(row(rows, KeyboardRow::home).wpm, 0);
}

TEST(KeyboardSpeeds, KeysAreShadedWithinTheirRowAndRowsAreRankedBySpeed) {
    // Home row: "a" at 100 ms, "s" at 200 ms and 400 ms; top row: "q" alone at 200 ms; number row: "1"
    // and "`" as fast as the top row.
    const auto log = KeystrokeLog()
                         .type("a", 0)
                         .type("a", 100)
                         .type("s", 200)
                         .type("s", 400)
                         .type("q", 200)
                         .type("1", 200)
                         .type("`", 200);
    const auto rows = rowSpeeds({log.run("aassq1`")}, layout.keys, layout.characters);
    const RowSpeed& home = row(rows, KeyboardRow::home);
    // Three keystrokes in 100 + 200 + 400 = 700 ms, about 51.4 WPM. "s" averages 300 ms against
    // 100 ms for "a", which puts them at the two ends of the shading; "d" was not typed and gets
    // none.
    EXPECT_THAT(home.wpm, DoubleEq(3 / (700.0 / 60'000) / 5));
    EXPECT_EQ(ratio(home, "KeyA"), 1.0);
    EXPECT_EQ(ratio(home, "KeyS"), 0.0);
    EXPECT_EQ(ratio(home, "KeyD"), std::nullopt);
    // With one key, or with equally fast ones, there is no range to shade within, and the ratio is
    // the middle value.
    EXPECT_EQ(ratio(row(rows, KeyboardRow::top), "KeyQ"), 0.5);
    EXPECT_EQ(ratio(row(rows, KeyboardRow::number), "Digit1"), 0.5);
    EXPECT_EQ(ratio(row(rows, KeyboardRow::number), "Backquote"), 0.5);

    // Ranks start at 0 for the fastest. The number and top rows tie at 200 ms a key, 60 WPM, and
    // the tie goes to the row that comes first; a row without timed keys has no rank.
    EXPECT_EQ(row(rows, KeyboardRow::number).rank, 0);
    EXPECT_EQ(row(rows, KeyboardRow::top).rank, 1);
    EXPECT_EQ(home.rank, 2);
    EXPECT_EQ(row(rows, KeyboardRow::bottom).rank, std::nullopt);
}

TEST(KeyboardSpeeds, RowsHaveFixedKeysAndTitles) {
    // The keys of a row depend on the row alone and not on a layout, so these lists hold for
    // whatever layout is passed to rowSpeeds().
    EXPECT_EQ(keyIDs(KeyboardRow::number).size(), 13U);
    EXPECT_EQ(keyIDs(KeyboardRow::top).back(), "Backslash");
    EXPECT_EQ(keyIDs(KeyboardRow::home).size(), 11U);
    EXPECT_EQ(keyIDs(KeyboardRow::bottom).front(), "KeyZ");
    EXPECT_EQ(title(KeyboardRow::home), "Home row");
}

} // namespace
} // namespace keystrel
