#pragma once

#include "app/support/BackgroundWork.h"
#include "app/support/Screen.h"
#include "core/Preferences.h"
#include "data/AppDatabase.h"
#include "telemetry/Telemetry.h"
#include "texts/CustomTextIssue.h"
#include "texts/TextPipeline.h"
#include "texts/TypingLanguage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace keystrel {

class PracticeModel;

// What the custom texts model is built from. The application fills the first group; the second has working
// defaults that tests and previews replace.
struct CustomTextsServices {
    std::shared_ptr<AppDatabase> database;
    // Must outlive the model.
    PracticeModel* practice = nullptr;
    // Shows a screen of the main window: the navigation's setScreen.
    std::function<void(Screen)> setScreen;
    // The practice languages of the built-in content, whose stored names the editor's warning shows.
    std::vector<TypingLanguage> languages;
    std::shared_ptr<Preferences> defaults;

    // The language rules. Reading them can fail (TextResourceError); they are asked for at each use, so that
    // rules that could not be read at start-up are tried again.
    std::function<const TextPipeline&()> pipeline = []() -> const TextPipeline& {
        return TextPipeline::shared();
    };
    std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
    // Where the editor checks a draft too long to check between two keystrokes.
    BackgroundWork work;
    // The user's locale (an ICU name such as "de_AT") for the search and the dates; QLocale's when empty.
    std::string locale;
    // The interface's locale for language names; the user's locale when empty.
    std::string interfaceLocale;
    // The issues' messages in the interface language; English without one.
    MessageTranslator translate;
};

} // namespace keystrel
