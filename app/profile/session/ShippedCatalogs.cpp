/*
 * Builds two catalogues from the JSON in the Qt resources and answers lookups on them: picture
 * addresses, achievement entries, search matches and tiers. Each catalogue is a function-local
 * static, and the achievements are read against the avatar catalogue, so asking for them first
 * builds both. Picture lookups, those of the leaderboard's rings included, go through
 * avatarPicture, which checks that the file ships before giving its address.
 */
#include "ShippedCatalogs.h"

#include "AchievementTexts.h"
#include "AvatarNames.h"
#include "app/leaderboard/views/RacerRings.h"
#include "app/profile/model/AvatarSearch.h"

#include <QFile>
#include <QQmlEngine>
#include <utility>

namespace keystrel {

namespace {

const QString folder = QStringLiteral(":/keystrel/Avatars/");

// A resource that cannot be opened gives an empty string, the same as an empty file would.
std::string resourceText(const QString& name) {
    QFile file(folder + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// The views pass an empty string for "none chosen", which the catalogue takes as nullopt.
std::optional<std::string> optionalID(const QString& id) {
    return id.isEmpty() ? std::nullopt : std::optional(id.toStdString());
}

QString tierName(AvatarTier tier) {
    return tier == AvatarTier::earned ? QStringLiteral("earned") : QStringLiteral("free");
}

// The options with their names in the interface language. The English name stays findable among the tags,
// as the tags themselves are English.
std::vector<AvatarOption> translatedOptions() {
    // A copy, so the shared catalogue keeps its English names.
    std::vector<AvatarOption> options = shippedAvatarCatalog().options();
    for (AvatarOption& option : options) {
        std::string translated = translatedAvatarName(option.name).toStdString();
        if (translated != option.name) {
            // The exchange puts the translation in place and hands back the English name, which
            // becomes one more tag.
            option.tags.push_back(std::exchange(option.name, std::move(translated)));
        }
    }
    return options;
}

} // namespace

const AvatarCatalog& shippedAvatarCatalog() {
    // Initialised once even when several threads ask first. The callback gets a picture's name
    // without folder or extension.
    static const AvatarCatalog catalog(
        resourceText(QStringLiteral("avatars.json")), resourceText(QStringLiteral("avatar-names.json")),
        [](const std::string& picture) {
            return QFile::exists(folder + QString::fromStdString(picture) + QStringLiteral(".png"));
        });
    return catalog;
}

const std::vector<Achievement>& shippedAchievements() {
    static const std::vector<Achievement> achievements =
        readAchievements(resourceText(QStringLiteral("avatars.json")), shippedAvatarCatalog());
    return achievements;
}

QUrl avatarPicture(const std::optional<std::string>& id, ui::SpeedLevel level, bool large) {
    const QString name =
        QString::fromStdString(shippedAvatarCatalog().imageName(id, level, large)) + QStringLiteral(".png");
    if (!QFile::exists(folder + name)) {
        return {};
    }
    // The same resource in its two spellings: QFile takes ":/", a QUrl needs the "qrc" scheme.
    return QUrl(QStringLiteral("qrc:/keystrel/Avatars/") + name);
}

void installAvatarRings() {
    RacerRings::setSource(avatarPicture);
}

AvatarCatalogue::AvatarCatalogue(QObject* parent) : QObject(parent) {}

// Parented to the engine, so it does not outlive it.
AvatarCatalogue* AvatarCatalogue::create(QQmlEngine* engine, QJSEngine*) {
    return new AvatarCatalogue(engine);
}

// The limit itself still gets the small picture: 80 is small, 80.5 is large.
QUrl AvatarCatalogue::picture(const QString& avatarID, qint64 wpm, double size) {
    return avatarPicture(optionalID(avatarID), ui::speedLevel(wpm), size > 80);
}

QUrl AvatarCatalogue::achievementPicture(const QString& id, double size) {
    return avatarPicture(optionalID(id), ui::SpeedLevel::average, size > 80);
}

AchievementEntryValue AvatarCatalogue::achievement(const QString& id) {
    for (const Achievement& achievement : shippedAchievements()) {
        if (achievement.id == id.toStdString()) {
            return {id, translatedAvatarName(achievement.name), ruleSummary(achievement.rule)};
        }
    }
    return {};
}

// Names are translated anew for each query, and filtered on a temporary list, so the matches copy
// what they need.
QVariantList AvatarCatalogue::search(const QString& query) {
    QVariantList matches;
    for (const AvatarOption& option : AvatarSearch::filter(translatedOptions(), query.toStdString())) {
        matches.push_back(QVariant::fromValue(
            AvatarMatchValue(QString::fromStdString(option.id), QString::fromStdString(option.name),
                             tierName(option.tier), QString::fromStdString(option.category))));
    }
    return matches;
}

// An id the catalogue has no option for counts as free.
QString AvatarCatalogue::tierOf(const QString& avatarID) {
    const AvatarOption* option = shippedAvatarCatalog().option(optionalID(avatarID));
    return tierName(option ? option->tier : AvatarTier::free);
}

} // namespace keystrel
