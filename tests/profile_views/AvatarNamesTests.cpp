#include "ProfileTestSupport.h"
#include "app/profile/session/AvatarNames.h"
#include "app/profile/session/ShippedCatalogs.h"
#include "support/QmlValues.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>

namespace keystrel::testing {
namespace {

QString nameOf(const QVariantList& options, const QString& id) {
    for (const QVariant& option : options) {
        if (readAsQML(option, "id").toString() == id) {
            return readAsQML(option, "name").toString();
        }
    }
    return {};
}

// A name added to the shipped file without a place in the catalogue would stay English in every language.
TEST(AvatarNames, EveryShippedNameIsCatalogued) {
    ensureGuiApplication();
    QFile file(QStringLiteral(":/keystrel/Avatars/avatar-names.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto names = readAvatarNames(file.readAll().toStdString());
    ASSERT_FALSE(names.empty());
    const auto catalogued = cataloguedAvatarNames();
    for (const auto& [key, name] : names) {
        EXPECT_TRUE(std::ranges::any_of(catalogued, [&](const char* english) { return name == english; }))
            << key;
    }
}

// The picker and the achievements show the shipped names in the interface language and find them by it, and
// by the English name; any other text is shown as it is.
TEST(AvatarNames, ReadAndAreFoundInTheInterfaceLanguage) {
    ensureGuiApplication();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/profile_de.qm")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(nameOf(AvatarCatalogue::search({}), QStringLiteral("rocket")), QStringLiteral("Rakete"));
    EXPECT_EQ(nameOf(AvatarCatalogue::search(QStringLiteral("rakete")), QStringLiteral("rocket")),
              QStringLiteral("Rakete"));
    EXPECT_EQ(nameOf(AvatarCatalogue::search(QStringLiteral("rocket")), QStringLiteral("rocket")),
              QStringLiteral("Rakete"));
    EXPECT_EQ(
        readAsQML(QVariant::fromValue(AvatarCatalogue::achievement(QStringLiteral("first-ten"))), "name"),
        QStringLiteral("Die ersten zehn"));
    EXPECT_EQ(translatedAvatarName("Rocket Racer 7"), QStringLiteral("Rocket Racer 7"));
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(nameOf(AvatarCatalogue::search({}), QStringLiteral("rocket")), QStringLiteral("Rocket"));
}

} // namespace
} // namespace keystrel::testing
