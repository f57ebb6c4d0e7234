/*
 * Drives a PracticeModel through its settings: options, text style, language, mode and the album
 * auto-start switch. The tests put preferred languages, stored values and texts in place before
 * the first model() call, because they expect the model to start from them. They then change
 * settings through the model and check two things: what it reports, and the strings kept under the
 * practice.* keys. Reading the stored string back through decode or a JSON parser shows that a
 * change reached the store and not just memory.
 */
#include "PracticeTestSupport.h"
#include "app/support/QSettingsPreferences.h"

#include <QTemporaryDir>
#include <limits>
#include <nlohmann/json.hpp>

namespace keystrel::testing {
namespace {

class PracticeModelSettingsTest : public PracticeModelTest {};

// No built-in language matches fr-CA, so the search moves on to de-DE, which matches the plain
// code de; en-US comes later in the list and has no say. The German text must be there for the
// model to open on it.
TEST_F(PracticeModelSettingsTest, AFirstLaunchTakesTheDefaultsAndThePreferredBuiltInLanguage) {
    preferredLanguages = {"fr-CA", "de-DE", "en-US"};
    addText("Hallo", "hallo welt", {}, 60, "de");
    EXPECT_EQ(model().options(), PracticeOptions{});
    EXPECT_EQ(model().textStyle(), TypingTextStyle{});
    EXPECT_FALSE(model().albumAutoStartDisabled());
    EXPECT_EQ(model().language(), (TypingLanguage{"de", "Deutsch"}));
    EXPECT_EQ(model().languageDisplayName(), "German");
    EXPECT_FALSE(model().keyboardLayout().keys.empty());
    EXPECT_EQ(model().textTitle(), "Hallo");
    // The sounds are set up as the model starts, so the first recorded configuration already
    // carries the default style: sound on, full volume, creamy.
    EXPECT_EQ(sounds->configured.front(), (RecordingSounds::Configuration{true, 1.0, KeySoundTheme::creamy}));
    EXPECT_EQ(model().rating(), nullptr);
    // Starting on defaults writes nothing: the key stays absent until options are applied.
    EXPECT_FALSE(defaults->value("practice.options").has_value());
}

TEST_F(PracticeModelSettingsTest, DefaultLanguageIsEnglishWhenNoPreferredOneIsBuiltIn) {
    const std::vector<TypingLanguage> builtIn{{"en", "English"}, {"de", "Deutsch"}};
    // The region part is dropped before matching, and the order of the preferred list decides:
    // fr-CA finds nothing, then de matches.
    EXPECT_EQ(PracticeModel::defaultLanguageCode(builtIn, {"fr-CA", "de"}), "de");
    EXPECT_EQ(PracticeModel::defaultLanguageCode(builtIn, {"pt_BR", "ja"}), "en");
    // The last resort is the fixed code en, even though this list holds Spanish alone; the result
    // is therefore not bound to be a member of the list passed in.
    EXPECT_EQ(PracticeModel::defaultLanguageCode({{"es", "Español"}}, {}), "en");
    // A stored code wins over the preferred languages as long as it is built in. With zz-ZZ
    // stored, the choice goes back to the preferred list and gives de.
    EXPECT_EQ(PracticeModel::startLanguageCode(builtIn, {"de"}, "en"), "en");
    EXPECT_EQ(PracticeModel::startLanguageCode(builtIn, {"de"}, "zz-ZZ"), "de");
    EXPECT_EQ(PracticeModel::startLanguageCode(builtIn, {"fr"}, std::nullopt), "en");
}

// A stored language this copy does not ship would leave the page without texts or keyboard: the start takes
// the language it would take with none stored.
TEST_F(PracticeModelSettingsTest, UnreadableStoredValuesAndAnUnshippedLanguageFallBackSilently) {
    preferredLanguages = {"de-DE"};
    defaults->setValue("practice.options", std::string("{not json"));
    // This one is well-formed JSON, but bar names no caret style, so the style falls back to its
    // defaults just as unparsable text does.
    defaults->setValue("practice.textStyle", std::string(R"({"caret":"bar"})"));
    defaults->setValue("practice.language", std::string("zz-ZZ"));
    EXPECT_EQ(model().options(), PracticeOptions{});
    EXPECT_EQ(model().textStyle(), TypingTextStyle{});
    EXPECT_EQ(model().language(), (TypingLanguage{"de", "Deutsch"}));
    EXPECT_FALSE(model().keyboardLayout().keys.empty());
    // Falling back does not repair the store: the unreadable string stays as it was after the
    // model has started.
    EXPECT_EQ(defaults->stringValue("practice.options"), "{not json");
}

TEST_F(PracticeModelSettingsTest, AStoredFontTheLanguageCannotTypeIsClearedAndWrittenBack) {
    defaults->setValue("practice.language", std::string("ar"));
    // The font does not serve Arabic, but the size is valid. The correction has to clear the font
    // alone and keep 40 as extraLarge, rather than reset the style.
    defaults->setValue("practice.textStyle", std::string(R"({"fontFamily":"Sniglet-Regular","size":40})"));
    EXPECT_EQ(model().textStyle().fontFamily, std::nullopt);
    EXPECT_EQ(model().textStyle().size, TypingTextSize::extraLarge);
    // The cleaned style is written back at the start, so the stored string and the live style
    // agree without any call to setTextStyle.
    EXPECT_EQ(TypingTextStyle::decode(*defaults->stringValue("practice.textStyle")), model().textStyle());
}

TEST_F(PracticeModelSettingsTest, ChangingTheLanguageKeepsOnlyFontsItOffers) {
    addText("Hola", "hola mundo", {}, 60, "es");
    addText("Marhaba", "مرحبا بالعالم", {}, 60, "ar");
    TypingTextStyle latin;
    latin.fontFamily = "Sniglet-Regular";
    model().setTextStyle(latin);
    // Spanish offers the same font as the language before it, so the choice survives this change;
    // the change to Arabic below drops it, both in the model and in the store.
    model().changeLanguage("es");
    EXPECT_EQ(model().textStyle().fontFamily, "Sniglet-Regular");
    EXPECT_EQ(model().textTitle(), "Hola");
    EXPECT_EQ(lastEventProperties("UserLanguageChanged"),
              (std::map<std::string, std::string>{{"Language", "es"}}));
    model().changeLanguage("ar");
    EXPECT_EQ(model().textStyle().fontFamily, std::nullopt);
    EXPECT_EQ(TypingTextStyle::decode(*defaults->stringValue("practice.textStyle")).fontFamily, std::nullopt);
    EXPECT_EQ(defaults->stringValue("practice.language"), "ar");

    // Choosing the current language again must do nothing. Both entry points are tried, and
    // neither may log an event or start a new session, which would throw away the run in progress.
    const auto events = eventNames().size();
    const auto generation = model().sessionGeneration();
    model().changeLanguage("ar");
    model().switchLanguage("ar");
    EXPECT_EQ(eventNames().size(), events);
    EXPECT_EQ(model().sessionGeneration(), generation);
}

TEST_F(PracticeModelSettingsTest, OptionsRestartTheRunOnlyWhenACheckingSwitchChanged) {
    const auto first = addText("First", "first text here");
    const auto second = addText("Second", "second text here");
    model().beginText(first);

    // Applying equal options leaves the session alone but still writes them, so the key that is
    // absent after a first launch now holds the encoded defaults.
    auto generation = model().sessionGeneration();
    model().applyOptions(model().options());
    EXPECT_EQ(model().sessionGeneration(), generation);
    EXPECT_EQ(PracticeOptions::decode(*defaults->stringValue("practice.options")), PracticeOptions{});

    // Both texts have three words and so fit veryShort, which covers 1 to 13. The changed length
    // still moves on from the current text to the other one.
    PracticeOptions lengthOnly;
    lengthOnly.textLength = PracticeTextLength::veryShort;
    model().applyOptions(lengthOnly);
    EXPECT_EQ(model().typingText()->id, second.id);

    // Copied from lengthOnly so that the lights are the single difference. The run then starts
    // over on the same text, in the countdown phase, instead of picking a new one.
    PracticeOptions lights = lengthOnly;
    lights.withStartingLights = true;
    model().applyOptions(lights);
    EXPECT_EQ(model().typingText()->id, second.id);
    EXPECT_EQ(model().phase(), PracticeModel::Phase::startingLights);
    EXPECT_EQ(model().options(), lights);
}

TEST_F(PracticeModelSettingsTest, TheUsersOwnTextKeepsItsRunWhenOnlyTheLengthChanges) {
    model();
    TypingText own = practiceText("Mine", "my own words");
    own.isUserOwned = true;
    database->insertMissingTexts({own});
    model().beginText(own);
    EXPECT_TRUE(model().isCustomText());
    EXPECT_FALSE(model().canChooseTextLength());

    // A text length selects among texts, which has no meaning for a text the user supplied. The
    // new length is kept in the options, but the generation must not move.
    const auto generation = model().sessionGeneration();
    PracticeOptions longer;
    longer.textLength = PracticeTextLength::longLength;
    model().applyOptions(longer);
    EXPECT_EQ(model().sessionGeneration(), generation);
    EXPECT_EQ(model().options().textLength, PracticeTextLength::longLength);

    // Length and timer change together here. The timer switch forces a new run, yet the user's
    // text stays loaded despite the changed length, and the time limit disappears.
    PracticeOptions untimed = longer;
    untimed.textLength = PracticeTextLength::medium;
    untimed.withTimer = false;
    model().applyOptions(untimed);
    EXPECT_NE(model().sessionGeneration(), generation);
    EXPECT_EQ(model().typingText()->id, own.id);
    EXPECT_EQ(model().timeLimit(), std::nullopt);
}

TEST_F(PracticeModelSettingsTest, TheLanguagesReachQmlAsTypedValuesNamedInTheInterfaceLanguage) {
    std::vector<PracticeLanguageValue> languages;
    for (const auto& language : model().property("languages").toList()) {
        // ASSERT stops the test before value() is called, since converting a QVariant of another
        // type would yield a default-constructed value and hide the cause.
        ASSERT_TRUE(language.canConvert<PracticeLanguageValue>());
        languages.push_back(language.value<PracticeLanguageValue>());
    }
    // The names are the English ones, so Deutsch appears as German; the order is part of the
    // expectation too.
    EXPECT_EQ(languages,
              (std::vector<PracticeLanguageValue>{{"en", "English"}, {"de", "German"}, {"ar", "Arabic"}}));
}

// QML hands the caret over as a CaretStyle, which is stored as its raw value; a number that names no style
// leaves the style as it is.
TEST_F(PracticeModelSettingsTest, TheCaretTravelsTypedAndIsStoredAsItsRawValue) {
    const std::pair<CaretShape::Shape, std::string> shapes[] = {{CaretShape::Shape::Underline, "underline"},
                                                                {CaretShape::Shape::Block, "block"},
                                                                {CaretShape::Shape::Line, "line"}};
    for (const auto& [shape, raw] : shapes) {
        auto value = model().textStyleValue();
        value.setCaret(shape);
        model().setTextStyleValue(value);
        EXPECT_EQ(model().textStyleValue().caret(), shape) << raw;
        EXPECT_EQ(nlohmann::json::parse(*defaults->stringValue("practice.textStyle"))["caret"], raw);
    }
    // The loop ended on Line, so line is the caret that must survive the number 7, which matches
    // none of the three shapes.
    auto value = model().textStyleValue();
    value.setCaret(static_cast<CaretShape::Shape>(7));
    model().setTextStyleValue(value);
    EXPECT_EQ(model().textStyle().caret, CaretStyle::line);
}

TEST_F(PracticeModelSettingsTest, AStyleOrHandWithANumberThatIsNotFiniteIsRefused) {
    TypingTextStyle style;
    style.caret = CaretStyle::block;
    model().setTextStyle(style);
    // Taken after a valid style was saved, so that the comparison below proves neither refused
    // call wrote to the store.
    const auto stored = defaults->stringValue("practice.textStyle");
    // The rest of the style is valid, but one number that is not finite makes the model refuse all
    // of it. The keyboard size stays at 100 and the left hand stays at its default placement.
    style.keyboardSize = std::numeric_limits<double>::quiet_NaN();
    model().setTextStyle(style);
    model().placeHand(HandSide::left, std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(model().textStyle().caret, CaretStyle::block);
    EXPECT_EQ(model().textStyle().keyboardSize, 100.0);
    EXPECT_EQ(model().textStyle().leftHand, HandPlacement{});
    EXPECT_EQ(defaults->stringValue("practice.textStyle"), stored);

    // The hand can also be named by a string. Moving the right hand leaves the left one untouched
    // and is saved at once.
    model().placeHand("right", 12.5, -4);
    EXPECT_EQ(model().textStyle().rightHand, (HandPlacement{12.5, -4}));
    EXPECT_EQ(model().textStyle().leftHand, HandPlacement{});
    EXPECT_EQ(TypingTextStyle::decode(*defaults->stringValue("practice.textStyle")).rightHand,
              (HandPlacement{12.5, -4}));
    // Placing a hand does not disturb the sound setup: the latest configuration still has the
    // default values.
    EXPECT_EQ(sounds->configured.back(), (RecordingSounds::Configuration{true, 1.0, KeySoundTheme::creamy}));
}

// A free text offers no ranked mode, so the model stays in practice. The request is logged all the
// same, which means the event counts attempts and not completed switches.
TEST_F(PracticeModelSettingsTest, SwitchingToRankedNeedsARaceAndNoOpenAlbum) {
    addText("Free", "free text");
    model().switchMode();
    EXPECT_EQ(model().mode(), PracticeModel::Mode::practice);
    EXPECT_EQ(lastEventProperties("SwitchModeRequested"),
              (std::map<std::string, std::string>{{"To", "Ranked"}}));
}

TEST_F(PracticeModelSettingsTest, ARestartKeepsEverySettingInTheSettingsFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    addText("Hallo", "hallo welt", {}, 60, "de");
    {
        // The inner scope destroys the first model before the second opens the same file, so the
        // values checked below cannot come from the first object.
        PracticeModel first(services(std::make_shared<QSettingsPreferences>(file)));
        first.changeLanguage("de");
        PracticeOptions options;
        // Each value set in this block differs from its default, for example the timer going from
        // on to off and the volume from 1.0 to 0.4. A setting lost on the way would therefore show
        // up as its default.
        options.stickyCorrect = true;
        options.withTimer = false;
        first.applyOptions(options);
        TypingTextStyle style;
        style.soundTheme = KeySoundTheme::cherryBlue;
        style.soundVolume = 0.4;
        first.setTextStyle(style);
        first.setAlbumAutoStartDisabled(true);
    }
    const PracticeModel second(services(std::make_shared<QSettingsPreferences>(file)));
    EXPECT_EQ(second.language().code, "de");
    EXPECT_TRUE(second.options().stickyCorrect);
    EXPECT_FALSE(second.options().withTimer);
    EXPECT_EQ(second.textStyle().soundTheme, KeySoundTheme::cherryBlue);
    EXPECT_EQ(second.textStyle().soundVolume, 0.4);
    EXPECT_TRUE(second.albumAutoStartDisabled());
}

} // namespace
} // namespace keystrel::testing
