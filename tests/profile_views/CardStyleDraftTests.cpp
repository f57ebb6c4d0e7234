#include "ProfileTestSupport.h"
#include "app/profile/session/CardStyleDraft.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

QStringList fontNames(const CardStyleDraft& draft) {
    QStringList names;
    for (const auto& option : draft.fontOptions(QStringLiteral("name"))) {
        names.push_back(option.toMap().value(QStringLiteral("title")).toString());
    }
    return names;
}

TEST(CardStyleDraft, AccentChoicesKeepTheirSettingsWhileNoneIsChosen) {
    CardStyleDraft draft;
    draft.selectAccent(QStringLiteral("wave"));
    draft.selectAccentColor(QStringLiteral("gold"));
    draft.setAccentThickness(3.5);
    draft.setAccentSize(QStringLiteral("long"));
    draft.selectAccent(QStringLiteral("none"));
    EXPECT_EQ(draft.style().accent.accentID, std::nullopt);
    draft.selectAccent(QStringLiteral("line"));
    EXPECT_EQ(draft.style().accent.colorID, "gold");
    EXPECT_EQ(draft.style().accent.thickness, 4);
    EXPECT_EQ(draft.style().accent.size, LeaderboardCardStyle::AccentSize::longSize);
    draft.clearAccentColor();
    EXPECT_EQ(draft.style().accent.colorID, std::nullopt);
    draft.setAccentThickness(12);
    EXPECT_EQ(draft.style().accent.thickness, 8);
}

QString choiceName(const QVariantList& choices, const QString& id) {
    for (const QVariant& choice : choices) {
        if (choice.toMap().value(QStringLiteral("id")).toString() == id) {
            return choice.toMap().value(QStringLiteral("name")).toString();
        }
    }
    return {};
}

TEST(CardStyleDraft, TheChipsAndSwatchesNamesReadInTheInterfaceLanguage) {
    testing::ensureGuiApplication();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/profile_de.qm")));
    QCoreApplication::installTranslator(&german);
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
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(choiceName(CardStyleDraft::accentChoices(), QStringLiteral("wave")), QStringLiteral("Wave"));
}

TEST(CardStyleDraft, DefaultsAreStoredAsNothing) {
    CardStyleDraft draft;
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("martel"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QString());
    EXPECT_EQ(draft.style().name.fontID, std::nullopt);
    draft.selectTheme(QStringLiteral("aurora"));
    EXPECT_EQ(draft.themeID(), QStringLiteral("aurora"));
    draft.selectTheme(QStringLiteral("default"));
    EXPECT_EQ(draft.style().themeID, std::nullopt);
    EXPECT_TRUE(draft.isDefault());
    EXPECT_TRUE(draft.jsonText().isEmpty());
}

TEST(CardStyleDraft, SwitchingColourModesKeepsBothChoices) {
    CardStyleDraft draft;
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("solidColorID"), QStringLiteral("cyan"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("colorMode"), QStringLiteral("gradient"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("gradientID"), QStringLiteral("ocean"));
    draft.setTextField(QStringLiteral("speed"), QStringLiteral("colorMode"), QStringLiteral("solid"));
    EXPECT_EQ(draft.style().speed.solidColorID, "cyan");
    EXPECT_EQ(draft.style().speed.gradientID, "ocean");
    EXPECT_EQ(draft.style().name, LeaderboardCardStyle::TextStyle{});
}

TEST(CardStyleDraft, AFontTheCatalogueDoesNotOfferStaysInTheMenu) {
    CardStyleDraft draft;
    EXPECT_EQ(fontNames(draft).size(), 13);
    EXPECT_EQ(fontNames(draft).front(), QStringLiteral("Default"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("best-racer"));
    EXPECT_EQ(fontNames(draft).back(), QStringLiteral("Best Racer (shown in the system font here)"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("moon-script"));
    EXPECT_EQ(fontNames(draft).back(), QStringLiteral("Moon Script (shown in the system font here)"));
    draft.setTextField(QStringLiteral("name"), QStringLiteral("fontID"), QStringLiteral("martel"));
    EXPECT_EQ(fontNames(draft).size(), 13);
}

TEST(CardStyleDraft, StartsFromTheStoredTextOrTheDefault) {
    CardStyleDraft draft;
    draft.start(QStringLiteral(R"({"themeId":"plum"})"));
    EXPECT_EQ(draft.themeID(), QStringLiteral("plum"));
    draft.start(QStringLiteral("not json"));
    EXPECT_TRUE(draft.isDefault());
}

} // namespace
} // namespace keystrel
