/*
 * Hands QML tests a ready-made profile value through a singleton that is registered while the
 * application object is being constructed. A call fills a plain progress entry from its arguments,
 * then wraps it while the wanted catalogue is installed for that moment only.
 */
#include "ProfileFixtures.h"

#include "app/profile/model/AchievementCatalog.h"
#include "app/profile/session/AchievementValues.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

namespace keystrel {

QVariant ProfileFixtures::progress(const QString& name, const QString& category, const QString& rule,
                                   int target, const QString& scope, int current,
                                   const QString& language) const {
    AchievementProgress entry;
    // An unknown category name falls back to the value-initialised category instead of failing,
    // and an empty scope becomes no scope at all.
    entry.achievement = {
        "fixture",
        name.toStdString(),
        achievementCategoryFromRawValue(category.toStdString()).value_or(AchievementCategory{}),
        0,
        {rule.toStdString(), target, scope.isEmpty() ? std::nullopt : std::optional(scope.toStdString())}};
    entry.current = current;
    QTranslator translator;
    const bool translated = !language.isEmpty() &&
                            translator.load(QStringLiteral(":/i18n/profile_%1.qm").arg(language)) &&
                            QCoreApplication::installTranslator(&translator);
    // The value is built between install and removal, so texts it translates while being
    // constructed come from the chosen catalogue.
    QVariant value = QVariant::fromValue(AchievementProgressValue(entry));
    // Later calls must not inherit this language, so the local translator is taken out again.
    if (translated) {
        QCoreApplication::removeTranslator(&translator);
    }
    return value;
}

} // namespace keystrel

namespace {

void registerProfileFixtures() {
    qmlRegisterSingletonType<keystrel::ProfileFixtures>(
        "Keystrel.ProfileFixtures", 1, 0, "ProfileFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::ProfileFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProfileFixtures)
