/*
 * Sets up custom text models for QML tests, each in a world of its own that holds its database,
 * clock reading and record of visited screens. The fixture keeps every world until it is
 * destroyed, so earlier models stay usable after a new one is made. The methods that take no
 * model, for screens and for broken reads, act on the newest world only. Single items can also be
 * made directly from a map, without a world.
 */
#include "TextsFixtures.h"

#include "texts_app/CustomTextsWorld.h"

#include <QLocale>
#include <QQmlEngine>

namespace keystrel {

TextsFixtures::TextsFixtures(QObject* parent) : QObject(parent) {}

TextsFixtures::~TextsFixtures() = default;

CustomTextsModel* TextsFixtures::makeModel(const QVariantList& texts, const QString& practiceLanguage) {
    testing::CustomTextsWorld::Options options;
    options.practiceLanguage = practiceLanguage.toStdString();
    auto& world = *worlds_.emplace_back(std::make_unique<testing::CustomTextsWorld>(options));
    for (const QVariant& value : texts) {
        const QVariantMap text = value.toMap();
        // Missing keys are allowed: title and content become empty, the language "en" and the age
        // one hour.
        const auto stored = world.addText(
            text.value(QStringLiteral("title")).toString().toStdString(),
            text.value(QStringLiteral("content")).toString().toStdString(),
            text.value(QStringLiteral("language"), QStringLiteral("en")).toString().toStdString(),
            std::chrono::hours(text.value(QStringLiteral("ageHours"), 1).toInt()));
        if (text.value(QStringLiteral("highlighted")).toBool()) {
            world.database->setCustomTextHighlighted(true, stored.id);
        }
        int age = 0;
        const QVariantList runs = text.value(QStringLiteral("runs")).toList();
        for (const QVariant& run : runs) {
            // Runs are listed oldest first and end one minute before now: three runs fall 3, 2 and
            // 1 minutes ago. A null entry records a run without a speed.
            world.addRun(stored, run.isNull() ? std::nullopt : std::optional(run.toFloat()),
                         world.now - std::chrono::minutes(static_cast<int>(runs.size()) - age++));
        }
    }
    // The views own nothing: the model stays the fixture's.
    QQmlEngine::setObjectOwnership(world.model.get(), QQmlEngine::CppOwnership);
    return world.model.get();
}

QStringList TextsFixtures::screens() const {
    QStringList names;
    // Before the first makeModel there is no world, and the answer is an empty list.
    if (!worlds_.empty()) {
        for (const Screen screen : worlds_.back()->screens) {
            names.append(QString::fromUtf8(screenName(screen).data(),
                                           static_cast<qsizetype>(screenName(screen).size())));
        }
    }
    return names;
}

// Absent fields turn into an empty string, false, zero or an invalid date. The two speeds stay as
// raw variants, so an absent speed remains distinct from a speed of 0.
CustomTextItem TextsFixtures::item(const QVariantMap& fields) {
    return {.isValid = true,
            .id = fields.value(QStringLiteral("id")).toString(),
            .title = fields.value(QStringLiteral("title")).toString(),
            .content = fields.value(QStringLiteral("content")).toString(),
            .languageCode = fields.value(QStringLiteral("languageCode")).toString(),
            .isRightToLeft = fields.value(QStringLiteral("isRightToLeft")).toBool(),
            .totalWords = fields.value(QStringLiteral("totalWords")).toDouble(),
            .createdAt = fields.value(QStringLiteral("createdAt")).toDateTime(),
            .isHighlighted = fields.value(QStringLiteral("isHighlighted")).toBool(),
            .runs = fields.value(QStringLiteral("runs")).toDouble(),
            .bestWpm = fields.value(QStringLiteral("bestWpm")),
            .lastWpm = fields.value(QStringLiteral("lastWpm"))};
}

void TextsFixtures::breakTextReads() const {
    // Needs an earlier makeModel call, because back() on an empty list is undefined.
    worlds_.back()->breakTextReads();
}

} // namespace keystrel

namespace {

// Runs during the construction of QCoreApplication, so the locale and the singleton are in place
// before a test's QML is loaded.
void registerTextsFixtures() {
    // The figures are checked as an English reader sees them: 1,234.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qmlRegisterSingletonType<keystrel::TextsFixtures>(
        "Keystrel.TextsFixtures", 1, 0, "TextsFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::TextsFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerTextsFixtures)
