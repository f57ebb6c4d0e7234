/*
 * Makes store cards and spotlight slides with fixed figures, so a test can predict each text from
 * the index it passes. Items get ids derived from that index, and are then wrapped in the value
 * types the views read.
 */
#include "StoreViewFixtures.h"

#include "app/store/screen/StoreValues.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <string>

namespace keystrel {
namespace {

// Ids that tell the entries apart: "00000000-0000-4000-8000-0000000000NN".
Uuid fixtureId(int number) {
    std::string digits = std::to_string(number);
    // Pads to two digits, so 7 becomes "07" and 12 stays. The min keeps the unsigned subtraction
    // from wrapping for longer numbers. Numbers must lie within 0 to 99, since the result of parse
    // is dereferenced unchecked.
    digits.insert(0, 2 - std::min<std::size_t>(digits.size(), 2), '0');
    return *Uuid::parse("00000000-0000-4000-8000-0000000000" + digits);
}

} // namespace

QVariant StoreViewFixtures::card(int index, const QString& action) const {
    StoreAlbumItem item;
    // The offset keeps cards apart from slides in one test: card 1 gets 11 and slide 1 gets 01,
    // which holds for slides below 10.
    item.id = fixtureId(10 + index);
    item.title = "Album " + std::to_string(index);
    item.category = "Speed";
    item.rating = 4.3F;
    item.reviews = 12;
    item.downloads = 1200;
    if (action == QStringLiteral("view")) {
        item.folderAlbums = 4;
    }
    item.isKept = action == QStringLiteral("open");
    return QVariant::fromValue(StoreCardValue(item));
}

QVariant StoreViewFixtures::slide(int index, bool folder, const QString& title) const {
    StoreSpotlightItem item;
    item.id = fixtureId(index);
    item.title = title.isEmpty() ? "Slide " + std::to_string(index) : title.toStdString();
    // Slide 2 has no description, so one set of slides covers both layouts.
    item.description = index == 2 ? "" : "About slide " + std::to_string(index);
    item.isFolder = folder;
    return QVariant::fromValue(StoreSpotlightValue(item));
}

} // namespace keystrel

namespace {

void registerStoreViewFixtures() {
    qmlRegisterSingletonType<keystrel::StoreViewFixtures>(
        "Keystrel.StoreViewFixtures", 1, 0, "StoreViewFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::StoreViewFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerStoreViewFixtures)
