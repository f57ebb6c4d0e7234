/*
 * Maps emoji to their code names and picture names through one constant table, and back again.
 * Going from an emoji to text indexes the table by the enumerator's value, while going from text
 * to an emoji searches it linearly. The listing of all emoji is derived from the same table at
 * compile time, so it follows the table's order.
 */
#include "app/ui/rules/Emoji.h"

#include <algorithm>
#include <array>

namespace keystrel::ui {
namespace {

// One table row. The views point at string literals, so the text handed out by the lookups stays
// valid for the whole run.
struct Entry {
    Emoji emoji;
    std::string_view name;
    std::string_view raw;
};

// Rows must stand in exactly the order of the enumerators, because caseName and rawValue use the
// enum value as the index: keycap4 has value 26 and must be row 26. Adding an emoji means adding
// its enumerator and row at the same position and raising the size here and in `order`; with too
// few rows the remainder would be filled with firstPlaceMedal and empty names. Picture names can't
// be derived from case names, as "high-speed_train_3d" and "personBiking" with its "_default"
// ending show.
constexpr std::array<Entry, 50> entries{{
    {Emoji::firstPlaceMedal, "firstPlaceMedal", "1st_place_medal_3d"},
    {Emoji::secondPlaceMedal, "secondPlaceMedal", "2nd_place_medal_3d"},
    {Emoji::thirdPlaceMedal, "thirdPlaceMedal", "3rd_place_medal_3d"},
    {Emoji::automobile, "automobile", "automobile_3d"},
    {Emoji::barChart, "barChart", "bar_chart_3d"},
    {Emoji::bell, "bell", "bell_3d"},
    {Emoji::blackCircle, "blackCircle", "black_circle_3d"},
    {Emoji::books, "books", "books_3d"},
    {Emoji::cardFileBox, "cardFileBox", "card_file_box_3d"},
    {Emoji::certificate, "certificate", "certificate_3d"},
    {Emoji::chequeredFlag, "chequeredFlag", "chequered_flag_3d"},
    {Emoji::cryingFace, "cryingFace", "crying_face_3d"},
    {Emoji::drum, "drum", "drum_3d"},
    {Emoji::eyes, "eyes", "eyes_3d"},
    {Emoji::faceExhaling, "faceExhaling", "face_exhaling_3d"},
    {Emoji::faceScreamingInFear, "faceScreamingInFear", "face_screaming_in_fear_3d"},
    {Emoji::faceWithSteamFromNose, "faceWithSteamFromNose", "face_with_steam_from_nose_3d"},
    {Emoji::fire, "fire", "fire_3d"},
    {Emoji::gameDie, "gameDie", "game_die_3d"},
    {Emoji::globeShowingAmericas, "globeShowingAmericas", "globe_showing_americas_3d"},
    {Emoji::greenCircle, "greenCircle", "green_circle_3d"},
    {Emoji::highSpeedTrain, "highSpeedTrain", "high-speed_train_3d"},
    {Emoji::horse, "horse", "horse_3d"},
    {Emoji::hotFace, "hotFace", "hot_face_3d"},
    {Emoji::hundredPoints, "hundredPoints", "hundred_points_3d"},
    {Emoji::inputLatinLetters, "inputLatinLetters", "input_latin_letters_3d"},
    {Emoji::keycap4, "keycap4", "keycap_4_3d"},
    {Emoji::keycap5, "keycap5", "keycap_5_3d"},
    {Emoji::laptop, "laptop", "laptop_3d"},
    {Emoji::locked, "locked", "locked_3d"},
    {Emoji::moneyBag, "moneyBag", "money_bag_3d"},
    {Emoji::noEntry, "noEntry", "no_entry_3d"},
    {Emoji::paintbrush, "paintbrush", "paintbrush_3d"},
    {Emoji::partyPopper, "partyPopper", "party_popper_3d"},
    {Emoji::partyingFace, "partyingFace", "partying_face_3d"},
    {Emoji::personBiking, "personBiking", "person_biking_3d_default"},
    {Emoji::raisedHand, "raisedHand", "raised_hand_3d_default"},
    {Emoji::redCircle, "redCircle", "red_circle_3d"},
    {Emoji::rocket, "rocket", "rocket_3d"},
    {Emoji::smilingFace, "smilingFace", "smiling_face_3d"},
    {Emoji::smilingFaceWithSunglasses, "smilingFaceWithSunglasses", "smiling_face_with_sunglasses_3d"},
    {Emoji::smirkingFace, "smirkingFace", "smirking_face_3d"},
    {Emoji::sparkles, "sparkles", "sparkles_3d"},
    {Emoji::sportsMedal, "sportsMedal", "sports_medal_3d"},
    {Emoji::starStruck, "starStruck", "star-struck_3d"},
    {Emoji::triangularFlag, "triangularFlag", "triangular_flag_3d"},
    {Emoji::unamusedFace, "unamusedFace", "unamused_face_3d"},
    {Emoji::watch, "watch", "watch_3d"},
    {Emoji::waterWave, "waterWave", "water_wave_3d"},
    {Emoji::yellowCircle, "yellowCircle", "yellow_circle_3d"},
}};

// Evaluated at compile time into static storage, which is why allEmoji can return a span over it
// without copying.
constexpr std::array<Emoji, 50> order = [] {
    std::array<Emoji, 50> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = entries[i].emoji;
    }
    return all;
}();

// `field` is a pointer to a member of Entry, so one search serves both names. The match is exact
// and case-sensitive, and unknown text gives nullopt.
template <typename Field> std::optional<Emoji> find(std::string_view text, Field field) {
    const auto* found = std::find_if(entries.begin(), entries.end(),
                                     [&](const Entry& entry) { return entry.*field == text; });
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->emoji;
}

} // namespace

std::span<const Emoji> allEmoji() {
    return order;
}

std::string_view caseName(Emoji emoji) {
    // The index isn't range-checked, so the argument must be a declared enumerator and not an
    // arbitrary cast integer.
    return entries[static_cast<std::size_t>(emoji)].name;
}

std::string_view rawValue(Emoji emoji) {
    return entries[static_cast<std::size_t>(emoji)].raw;
}

std::optional<Emoji> emojiFromRawValue(std::string_view raw) {
    return find(raw, &Entry::raw);
}

std::optional<Emoji> emojiFromCaseName(std::string_view name) {
    return find(name, &Entry::name);
}

} // namespace keystrel::ui
