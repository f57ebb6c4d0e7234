/*
 * Translates avatar names through a fixed table of English texts, which also marks them for the
 * translation tools. A name is first searched in the table, and only a match goes on to Qt's
 * translator.
 */
#include "AvatarNames.h"

#include <QCoreApplication>
#include <algorithm>

namespace keystrel {

namespace {

// The texts of resources/avatars/avatar-names.json, for the translation tools.
constexpr const char* catalogued[] = {
    QT_TRANSLATE_NOOP("AvatarName", "Speed Tyre"),    QT_TRANSLATE_NOOP("AvatarName", "Cool Racer"),
    QT_TRANSLATE_NOOP("AvatarName", "Rocket"),        QT_TRANSLATE_NOOP("AvatarName", "Race Car"),
    QT_TRANSLATE_NOOP("AvatarName", "Bullet Train"),  QT_TRANSLATE_NOOP("AvatarName", "Galloping Horse"),
    QT_TRANSLATE_NOOP("AvatarName", "Ocean Wave"),    QT_TRANSLATE_NOOP("AvatarName", "Lucky Die"),
    QT_TRANSLATE_NOOP("AvatarName", "Drum Roll"),     QT_TRANSLATE_NOOP("AvatarName", "Sparkles"),
    QT_TRANSLATE_NOOP("AvatarName", "First Ten"),     QT_TRANSLATE_NOOP("AvatarName", "Century"),
    QT_TRANSLATE_NOOP("AvatarName", "Word Hoard"),    QT_TRANSLATE_NOOP("AvatarName", "Key Crusher"),
    QT_TRANSLATE_NOOP("AvatarName", "Week on Fire"),  QT_TRANSLATE_NOOP("AvatarName", "Month of Stars"),
    QT_TRANSLATE_NOOP("AvatarName", "Ranked Rookie"), QT_TRANSLATE_NOOP("AvatarName", "Ranked Champion"),
    QT_TRANSLATE_NOOP("AvatarName", "Quick Fingers"), QT_TRANSLATE_NOOP("AvatarName", "English Flyer"),
    QT_TRANSLATE_NOOP("AvatarName", "Special Guest"),
};

} // namespace

QString translatedAvatarName(const std::string& name) {
    // Compares the characters, not the pointers, and exactly: "Rocket" is found, "rocket" is not.
    const auto* found = std::find_if(std::begin(catalogued), std::end(catalogued),
                                     [&](const char* english) { return name == english; });
    // Other names skip the translator and come back unchanged.
    if (found == std::end(catalogued)) {
        return QString::fromStdString(name);
    }
    // Qt returns the English text itself when no translation is installed for it.
    return QCoreApplication::translate("AvatarName", *found);
}

// The span points at a constant array with static storage, so it stays valid for the whole run and
// callers own nothing.
std::span<const char* const> cataloguedAvatarNames() {
    return catalogued;
}

} // namespace keystrel
