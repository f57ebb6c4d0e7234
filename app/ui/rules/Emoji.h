/*
 * Declares a fixed set of emoji and the conversions between each one, its name in code and its
 * picture name. Conversions from an emoji return text directly, while those from text return an
 * optional because the text may match nothing.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace keystrel::ui {

// The values run from 0 without gaps and serve as indices into the name table, so a new enumerator
// needs its table row at the same position.
enum class Emoji {
    firstPlaceMedal,
    secondPlaceMedal,
    thirdPlaceMedal,
    automobile,
    barChart,
    bell,
    blackCircle,
    books,
    cardFileBox,
    certificate,
    chequeredFlag,
    cryingFace,
    drum,
    eyes,
    faceExhaling,
    faceScreamingInFear,
    faceWithSteamFromNose,
    fire,
    gameDie,
    globeShowingAmericas,
    greenCircle,
    highSpeedTrain,
    horse,
    hotFace,
    hundredPoints,
    inputLatinLetters,
    keycap4,
    keycap5,
    laptop,
    locked,
    moneyBag,
    noEntry,
    paintbrush,
    partyPopper,
    partyingFace,
    personBiking,
    raisedHand,
    redCircle,
    rocket,
    smilingFace,
    smilingFaceWithSunglasses,
    smirkingFace,
    sparkles,
    sportsMedal,
    starStruck,
    triangularFlag,
    unamusedFace,
    watch,
    waterWave,
    yellowCircle,
};

// In enumerator order; the span refers to static data and never expires.
[[nodiscard]] std::span<const Emoji> allEmoji();

// The case name as written in code (rocket, keycap4 ...).
[[nodiscard]] std::string_view caseName(Emoji emoji);

// The name of the emoji's picture among the application's images.
[[nodiscard]] std::string_view rawValue(Emoji emoji);

[[nodiscard]] std::optional<Emoji> emojiFromRawValue(std::string_view raw);
[[nodiscard]] std::optional<Emoji> emojiFromCaseName(std::string_view name);

} // namespace keystrel::ui
