/*
 * Edits a leaderboard card style through CardStyleDraft the way the editor does, with string ids
 * and field names, and checks the style that results. The draft turns default choices into unset
 * values, and keeps settings that are hidden for the moment. Further tests read the lists of
 * choices and the draft's values by property name, as QML does, some of them with the German
 * translation installed.
 */
#include "ProfileTestSupport.h"
#include "app/profile/session/CardStyleDraft.h"
#include "support/QmlValues.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

// The titles in the font menu for the name field, in menu order. The menu depends on the draft,
// since a chosen font it does not offer is added.
QStringList fontNames(const CardStyleDraft& draft) {
    QStringList names;
    for (const auto& option : draft.fontOptions(QStringLiteral("name"))) {
        names.push_back(testing::readAsQML(option, "title").toString());
    }
    return names;
}

TEST(CardStyleDraft, AccentChoicesKeepTheirSettingsWhileNoneIsChosen) {
    CardStyleDraft draft;
    draft.selectAccent(QStringLiteral("wave"));
    draft.selectAccentColor(QStringLiteral("gold"));
    draft.setAccentThickness(3.5);
    draft.setAccentSize(QStringLiteral("long"));
    // Clears the accent's id alone. Colour, thickness and size stay in the draft, so choosing
    // "line" next picks them up again.
    draft.selectAccent(QStringLiteral("none"));
    EXPECT_EQ(draft.style().accent.accentID, std::nullopt);
    draft.selectAccent(QStringLiteral("line"));
    EXPECT_EQ(draft.style().accent.colorID, "gold");
    // Thickness is kept as a whole number: 3.5 was rounded to 4.
    EXPECT_EQ(draft.style().accent.thickness, 4);
    EXPECT_EQ(draft.style().accent.size, LeaderboardCardStyle::AccentSize::longSize);
    draft.clearAccentColor();
    EXPECT_EQ(draft.style().accent.colorID, std::nullopt);
    // Beyond the range, so the draft stores the upper limit of 8 rather than 12.
    draft.setAccentThickness(12);
    EXPECT_EQ(draft.style().accent.thickness, 8);
}

// Gives an empty string for an id that is not in the list, so a missing choice fails the
// comparison with its expected name.
QString choiceName(const QVariantList& choices, const QString& id) {
    for (const QVariant& choice : choices) {
        if (testing::readAsQML(choice, "id").toString() == id) {
            return testing::readAsQML(choice, "name").toString();
        }
    }
    return {};
}

TEST(CardStyleDraft, TheChipsAndSwatchesNamesReadInTheInterfaceLanguage) {
    // Translators are installed on the application object, so it has to exist first.
    testing::ensureGuiApplication();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/profile_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Each check asks for the list again while the translator is installed.
    EXPECT_EQ(choiceName(CardStyleDraft::accentChoices(), QStringLiteral("wave")), QStringLiteral("Welle"));
    EXPECT_EQ(choiceName(CardStyleDraft::accentChoices(), QStringLiteral("none")), QStringLiteral("Keiner"));
    EXPECT_EQ(choiceName(CardStyleDraft::themeChoices(), QStringLiteral("sunset")),
              QStringLiteral("Sonnenuntergang"));
    EXPECT_EQ(choiceName(CardStyleDraft::themeChoices(), QStringLiteral("volcano")),
              QStringLiteral("Vulkan"));
    EXPECT_EQ(choiceName(CardStyleDraft::solidColorPresets(), QStringLiteral("light-grey")),
              QStringLiteral("Hellgrau"));
    // The colour, not the font weight of the same English name.
    EXPECT_EQ(choiceName(CardStyleDraft::solidColorPresets(), QStringLiteral("black")),
              QStringLiteral("Schwarz"));
    EXPECT_EQ(choiceName(CardStyleDraft::gradientPresets(), QStringLiteral("rose-gold")),
              QStringLiteral("Roségold"));
    // Takes the translator out before the last check, which shows that the German names were not
    // kept from the earlier calls.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(choiceName(CardStyleDraft::accentChoices(), QStringLiteral("wave")), QStringLiteral("Wave"));
}

// Returns the whole entry, or an invalid QVariant for an unknown id, so that a test can read
// properties other than the name.
QVariant choice(const QVariantList& choices, const QString& id) {
    for (const QVariant& entry : choices) {
        if (testing::readAsQML(entry, "id").toString() == id) {
            return entry;
        }
    }
    return {};
}

// What each chip draws: one colour for a solid colour and its stops for a gradient, no stroke for no
// accent, and no theme for the default card look.
TEST(CardStyleDraft, TheChipsCarryWhatTheyDraw) {
    using testing::readAsQML;
    // Comparing with a list of one string checks both the colour and that there is no second stop.
    EXPECT_EQ(readAsQML(choice(CardStyleDraft::solidColorPresets(), QStringLiteral("black")), "colors"),
              QStringList{QStringLiteral("#111827")});
    EXPECT_GT(readAsQML(choice(CardStyleDraft::gradientPresets(), QStringLiteral("rose-gold")), "colors")
                  .toStringList()
                  .size(),
              1);
    EXPECT_EQ(readAsQML(choice(CardStyleDraft::accentChoices(), QStringLiteral("none")), "path"), QString());
    EXPECT_NE(readAsQML(choice(CardStyleDraft::accentChoices(), QStringLiteral("wave")), "path"), QString());
    // The theme property holds a CardTheme in either case; its validity tells whether the chip has
    // a theme to draw.
    const auto theme = [](const char* id) {
        return readAsQML(choice(CardStyleDraft::themeChoices(), QString::fromLatin1(id)), "theme")
            .value<CardTheme>()
            .isValid();
    };
    EXPECT_FALSE(theme("default"));
    EXPECT_TRUE(theme("sunset"));
}

TEST(CardStyleDraft, DefaultsAreStoredAsNothing) {
    CardStyleDraft draft;
    // A font is set first so that the empty id has something to clear. The field must go back to
    // unset and not hold an empty string.
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("martel"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QString());
    EXPECT_EQ(draft.style().name.fontID, std::nullopt);
    draft.selectTheme(QStringLiteral("aurora"));
    EXPECT_EQ(draft.themeID(), QStringLiteral("aurora"));
    // "default" is a choice in the list but not a stored theme: it turns the id back to unset.
    draft.selectTheme(QStringLiteral("default"));
    EXPECT_EQ(draft.style().themeID, std::nullopt);
    EXPECT_TRUE(draft.isDefault());
    // With nothing set, the draft gives empty text instead of an empty JSON object.
    EXPECT_TRUE(draft.jsonText().isEmpty());
}

TEST(CardStyleDraft, SwitchingColourModesKeepsBothChoices) {
    CardStyleDraft draft;
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("solidColorID"), QStringLiteral("cyan"));
    // Changing the mode must not clear the solid colour, nor the change back the gradient, so the
    // user can compare the two without choosing again.
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("colorMode"), QStringLiteral("gradient"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("gradientID"), QStringLiteral("ocean"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("colorMode"), QStringLiteral("solid"));
    EXPECT_EQ(draft.style().speed.solidColorID, "cyan");
    EXPECT_EQ(draft.style().speed.gradientID, "ocean");
    // The first argument picks which text is edited, so changes to the speed must leave the name
    // as it was.
    EXPECT_EQ(draft.style().name, LeaderboardCardStyle::TextStyle{});
}

// The editor's controls read the draft's text styles and accent by these names, each id empty for none and
// the accent "none" while there is none.
TEST(CardStyleDraft, TheControlsReadTheDraftByName) {
    CardStyleDraft draft;
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("colorMode"), QStringLiteral("gradient"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("gradientID"), QStringLiteral("ocean"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("weight"), QStringLiteral("semiBold"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("textCase"), QStringLiteral("upper"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("style"), QStringLiteral("smallCaps"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("fontID"), QStringLiteral("martel"));
    // Taken after the edits above, with the untouched name style beside it to show what unset
    // fields read as.
    const QVariant speed = QVariant::fromValue(draft.speedStyle());
    const QVariant name = QVariant::fromValue(draft.nameStyle());
    // The mode is gradient and no solid colour was chosen, so solidColorID is expected as an empty
    // string.
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, const char*>>{{"fontID", "martel"},
                                                          {"weight", "semiBold"},
                                                          {"style", "smallCaps"},
                                                          {"textCase", "upper"},
                                                          {"colorMode", "gradient"},
                                                          {"solidColorID", ""},
                                                          {"gradientID", "ocean"}}) {
        EXPECT_EQ(testing::readAsQML(speed, field), QString::fromUtf8(value)) << field;
        // An empty string is still a valid QVariant, so this asks that the property can be read,
        // not that it has a value.
        EXPECT_TRUE(testing::readAsQML(name, field).isValid()) << field;
    }
    EXPECT_EQ(testing::readAsQML(name, "fontID"), QString());

    // Nothing is chosen yet. The unset id reads as "none", which is also the id of the chip for no
    // accent.
    EXPECT_EQ(testing::readAsQML(QVariant::fromValue(draft.accentValues()), "accentID"),
              QStringLiteral("none"));
    draft.selectAccent(QStringLiteral("wave"));
    draft.selectAccentColor(QStringLiteral("gold"));
    draft.setAccentThickness(3.5);
    draft.setAccentSize(QStringLiteral("long"));
    // Fetched again, after the changes to the accent.
    const QVariant accent = QVariant::fromValue(draft.accentValues());
    EXPECT_EQ(testing::readAsQML(accent, "accentID"), QStringLiteral("wave"));
    EXPECT_EQ(testing::readAsQML(accent, "colorID"), QStringLiteral("gold"));
    // The control gets the rounded thickness, 4 for the 3.5 that was set.
    EXPECT_EQ(testing::readAsQML(accent, "thickness"), 4);
    EXPECT_EQ(testing::readAsQML(accent, "size"), QStringLiteral("long"));
}

TEST(CardStyleDraft, AFontTheCatalogueDoesNotOfferStaysInTheMenu) {
    CardStyleDraft draft;
    // The count includes the "Default" entry at the front.
    EXPECT_EQ(fontNames(draft).size(), 13);
    EXPECT_EQ(fontNames(draft).front(), QStringLiteral("Default"));
    // An id outside the menu gets an entry at the end, with a title made from the id: "best-racer"
    // becomes "Best Racer", followed by the note on the system font.
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("best-racer"));
    EXPECT_EQ(fontNames(draft).back(), QStringLiteral("Best Racer (shown in the system font here)"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("moon-script"));
    EXPECT_EQ(fontNames(draft).back(), QStringLiteral("Moon Script (shown in the system font here)"));
    // With a font the menu already holds, the additional entry goes away and the count is 13
    // again.
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("martel"));
    EXPECT_EQ(fontNames(draft).size(), 13);
}

TEST(CardStyleDraft, StartsFromTheStoredTextOrTheDefault) {
    CardStyleDraft draft;
    draft.start(QStringLiteral(R"({"themeId":"plum"})"));
    EXPECT_EQ(draft.themeID(), QStringLiteral("plum"));
    // Text that cannot be parsed resets the draft; the "plum" of the previous start must not
    // remain.
    draft.start(QStringLiteral("not json"));
    EXPECT_TRUE(draft.isDefault());
}

} // namespace
} // namespace keystrel
