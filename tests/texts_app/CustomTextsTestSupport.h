#pragma once

#include "CustomTextsWorld.h"
#include "app/support/QSettingsPreferences.h"
#include "app/texts/library/CustomTextEditorState.h"
#include "practice/PracticeTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace keystrel::testing {

// A custom texts world whose background work waits for the test, with a telemetry client whose queue the
// test reads.
class CustomTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    CustomTextsTest() : world(worldOptions()) { settle(); }

    [[nodiscard]] CustomTextsModel& model() const { return *world.model; }
    [[nodiscard]] PracticeModel& practice() const { return *world.practice; }

    // Delivers whatever the background work gave.
    void settle() const {
        work->release();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] static CustomTextDraft draft(const std::string& title, const std::string& content,
                                               const std::string& language = "en") {
        auto made = CustomTextDraft::blank(language);
        made.title = title;
        made.content = content;
        return made;
    }

    // The events recorded so far with the properties the model gave them (those added to every item left
    // out), oldest first.
    [[nodiscard]] std::vector<std::pair<std::string, std::map<std::string, std::string>>> events() const {
        std::vector<std::pair<std::string, std::map<std::string, std::string>>> recorded;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            if (!envelope.data.baseData.name) {
                continue;
            }
            std::map<std::string, std::string> properties;
            if (envelope.data.baseData.properties) {
                properties.insert(envelope.data.baseData.properties->begin(),
                                  envelope.data.baseData.properties->end());
            }
            properties.erase("Platform");
            properties.erase("SessionId");
            recorded.emplace_back(*envelope.data.baseData.name, std::move(properties));
        }
        return recorded;
    }

    [[nodiscard]] std::vector<std::string> titles() const {
        std::vector<std::string> found;
        for (const auto& item : model().items()) {
            found.push_back(item.text.title);
        }
        return found;
    }

    // A well-formed content of five words.
    static constexpr const char* fiveWords = "one two three four five";

    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    std::shared_ptr<Telemetry> telemetry = quietTelemetry();
    CustomTextsWorld world;

private:
    [[nodiscard]] CustomTextsWorld::Options worldOptions() const {
        CustomTextsWorld::Options options;
        options.executor = work;
        options.telemetry = telemetry;
        return options;
    }
};

} // namespace keystrel::testing
