/*
 * Checks how AppSettings reads its preferences, writes them and passes a change on, using an
 * in-memory store, a Telemetry object and plain counters in place of the reminder and theme
 * effects. Tests build their settings through make(), whose callbacks write into the fixture's
 * cancels, reschedules and applied. Telemetry is reached as a shared instance, so SetUp installs
 * the fixture's own before a test body runs and TearDown replaces it. Tests seed and inspect
 * preferences.stored directly, which goes round the write hook.
 */
#include "app/settings/general/AppSettings.h"
#include "app/settings/model/AppVersion.h"
#include "support/QtTestApplication.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

// Preferences that tell each write to the test as it happens.
class WatchedPreferences final : public Preferences {
public:
    InMemoryPreferences stored;
    // Empty unless a test sets it, and writes then pass without a call. Removals do not report at
    // all.
    std::function<void(std::string_view)> onWrite;

    std::optional<PreferenceValue> value(std::string_view key) const override { return stored.value(key); }
    void setValue(std::string_view key, PreferenceValue value) override {
        // Stored before the hook runs, so a hook that reads the store already finds the new value.
        stored.setValue(key, std::move(value));
        if (onWrite) {
            onWrite(key);
        }
    }
    void removeValue(std::string_view key) override { stored.removeValue(key); }
};

class AppSettingsTest : public testing::TelemetryFixture {
protected:
    void SetUp() override {
        testing::ensureApplication<QGuiApplication>();
        telemetry = makeTelemetry();
        // make() hands the settings no telemetry, so their events can reach this queue only
        // through the shared instance.
        Telemetry::setShared(telemetry);
    }
    void TearDown() override { Telemetry::setShared(Telemetry::make(Secrets{}, nullptr, {}, std::nullopt)); }

    AppSettings make() {
        // AppSettings is a QObject and cannot be copied or moved; returning it unnamed builds it
        // right in the caller's variable. The callbacks hold this, so the settings must not
        // outlive the fixture.
        return AppSettings(preferences, {[this] { ++cancels; }, [this] { ++reschedules; }},
                           [this](AppTheme theme) { applied.push_back(theme); });
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            // An envelope without a name still adds an empty string, so it cannot slip past a
            // check of the count.
            names.push_back(envelope.data.baseData.name.value_or(""));
        }
        return names;
    }

    std::shared_ptr<Telemetry> telemetry;
    WatchedPreferences preferences;
    int cancels = 0;
    int reschedules = 0;
    // Themes in the order they were handed to the callback, repeats included.
    std::vector<AppTheme> applied;
};

TEST_F(AppSettingsTest, MissingOrMistypedValuesReadAsTheirDefaults) {
    {
        auto settings = make();
        EXPECT_EQ(settings.theme(), "system");
        EXPECT_TRUE(settings.animationsEnabled());
        EXPECT_TRUE(settings.shareUsageData());
        EXPECT_TRUE(settings.remindersEnabled());
    }
    // Three of these four are unusable: "Dark" differs from "dark" in case, and neither the text
    // "false" nor the integer 0 is a bool. Only usage data holds a real false, so only that one
    // leaves its default.
    preferences.stored.setValue(AppSettings::themeKey, std::string("Dark"));
    preferences.stored.setValue(AppSettings::animationsKey, std::string("false"));
    preferences.stored.setValue(AppSettings::shareUsageDataKey, false);
    preferences.stored.setValue(AppSettings::remindersKey, std::int64_t{0});
    auto settings = make();
    EXPECT_EQ(settings.theme(), "system");
    EXPECT_TRUE(settings.animationsEnabled());
    EXPECT_FALSE(settings.shareUsageData());
    EXPECT_TRUE(settings.remindersEnabled());
    // Building settings and reading them applies no theme, even with a value in the store.
    EXPECT_TRUE(applied.empty());
}

TEST_F(AppSettingsTest, ANewThemeIsRecordedBeforeItIsWrittenAndApplied) {
    preferences.stored.setValue(AppSettings::themeKey, std::string("light"));
    auto settings = make();
    std::size_t eventsAtWrite = 0;
    // Takes the queue's length at the moment of the write: 1 means that the event was already
    // recorded, 0 would mean that the write came first.
    preferences.onWrite = [&](std::string_view) { eventsAtWrite = telemetry->queuedEnvelopes().size(); };
    int changes = 0;
    QObject::connect(&settings, &AppSettings::themeChanged, [&] { ++changes; });

    settings.setTheme(QStringLiteral("dark"));
    EXPECT_EQ(eventsAtWrite, 1u);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"ThemeChanged"}));
    EXPECT_EQ(telemetry->queuedEnvelopes()[0].data.baseData.properties->at("Theme"), "dark");
    EXPECT_EQ(preferences.stored.stringValue(AppSettings::themeKey), "dark");

    // The same theme again: no event and no change, but written and applied once more.
    preferences.stored.removeValue(AppSettings::themeKey);
    // The key is gone at this point, so finding "dark" again proves a second write. That no event
    // follows shows that a change is judged by the theme the settings hold, not by the store.
    settings.setTheme(AppTheme::dark);
    EXPECT_EQ(eventNames().size(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(preferences.stored.stringValue(AppSettings::themeKey), "dark");
    EXPECT_EQ(applied, (std::vector<AppTheme>{AppTheme::dark, AppTheme::dark}));
}

TEST_F(AppSettingsTest, SwitchingUsageDataOffDiscardsTheQueueEveryTime) {
    auto settings = make();
    telemetry->track(TelemetryEnvelope::EventKind{"Earlier", {}});
    settings.setShareUsageData(false);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    EXPECT_EQ(preferences.stored.boolValue(AppSettings::shareUsageDataKey), false);
    telemetry->track(TelemetryEnvelope::EventKind{"Later", {}});
    // Sharing is off already, yet the call must not return early as unchanged: it has to leave the
    // queue empty again.
    settings.setShareUsageData(false);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(AppSettingsTest, RemindersAreWithdrawnWhenOffAndPlannedWhenOn) {
    auto settings = make();
    settings.setRemindersEnabled(false);
    // A repeated off is passed on as well, so two calls make two cancels.
    settings.setRemindersEnabled(false);
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(AppSettings::readRemindersEnabled(preferences));
    settings.setRemindersEnabled(true);
    EXPECT_EQ(reschedules, 1);
    EXPECT_TRUE(AppSettings::readRemindersEnabled(preferences));

    settings.setAnimationsEnabled(false);
    EXPECT_EQ(preferences.stored.boolValue(AppSettings::animationsKey), false);
}

TEST_F(AppSettingsTest, TheVersionLineNamesTheBuildOnlyWhereItHasALabel) {
    EXPECT_EQ(AppSettings::versionText(QStringLiteral("0.1.0"), QStringLiteral("42")),
              QStringLiteral("Version 0.1.0 (42)"));
    EXPECT_EQ(AppSettings::versionText(QStringLiteral("0.1.0"), QString()), QStringLiteral("Version 0.1.0"));
    // An empty version becomes an en dash, while an empty build drops its parentheses too.
    EXPECT_EQ(AppSettings::versionText(QString(), QString()), QStringLiteral("Version \u2013"));
    EXPECT_EQ(AppSettings::versionText(QString(), QStringLiteral("42")),
              QStringLiteral("Version \u2013 (42)"));
    EXPECT_EQ(AppSettings::versionText(),
              AppSettings::versionText(AppSettings::shortVersion(), AppSettings::buildVersion()));
    EXPECT_EQ(AppSettings::isPreRelease(), isPreRelease(AppSettings::shortVersion().toStdString()));
}

} // namespace
} // namespace keystrel
