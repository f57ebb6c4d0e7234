/*
 * Carries out the user's commands on mode, language, options and text style. Commands that affect
 * the run end in a fresh text, a repeat of the current one or a newly dealt race. A language
 * change passes through setLanguage() and applyLanguage(), which bring the keyboard, font and key
 * guide into line before a text is picked.
 */
#include "KeyboardGuideModel.h"
#include "PracticeLog.h"
#include "PracticeModel.h"
#include "app/practice/model/TypingFont.h"

namespace keystrel {

void PracticeModel::switchMode() {
    if (albumStep_) {
        return;
    }
    track("SwitchModeRequested", {{"To", mode_ == Mode::ranked ? "Practice" : "Ranked"}});
    if (mode_ == Mode::ranked) {
        leaveRanked();
        pickNewText();
    } else if (canRace_) {
        // The mode comes first, since the answer to a deal is dropped unless the mode is ranked.
        setMode(Mode::ranked);
        dealRankedRace();
    }
}

void PracticeModel::repeatSession() {
    track("RepeatSessionRequested", {{"IsRanked", mode_ == Mode::ranked ? "True" : "False"}});
    repeatText();
}

void PracticeModel::changeLanguage(const QString& code) {
    const std::string wanted = code.toStdString();
    if (wanted == language_.code) {
        return;
    }
    if (albumStep_) {
        albumStep_.reset();
        emit albumStepChanged();
        emit runRulesChanged();
    }
    setLanguage(content_.language(wanted));
    defaults_->setValue("practice.language", wanted);
    if (mode_ == Mode::practice && typingText_) {
        typingText_.reset();
        emit typingTextChanged();
        emit runRulesChanged();
    }
    // The deal of a ranked race reads its speed from the profile, so the new language's stats must
    // be loaded before it.
    reloadStats();
    pickNewText();
    track("UserLanguageChanged", {{"Language", wanted}});
}

void PracticeModel::setLanguage(const TypingLanguage& language) {
    const bool changed = language != language_;
    applyLanguage(language);
    if (changed) {
        emit languageChanged();
    }
}

// language_ is set first because the font check reads it, and the keyboard gets its code before
// the key guide is taken from its layout.
void PracticeModel::applyLanguage(const TypingLanguage& language) {
    language_ = language;
    keyboard_->setLanguageCode(QString::fromStdString(language.code));
    emit keyboardLayoutChanged();
    resetUnsupportedFont();
    refreshKeyGuide();
}

void PracticeModel::resetUnsupportedFont() {
    if (TypingFont::isOffered(textStyle_.fontFamily, language_.code)) {
        return;
    }
    textStyle_.fontFamily.reset();
    emit textStyleChanged();
    applyTextStyle();
}

void PracticeModel::applyOptions(const PracticeOptions& options) {
    // Refers to options_ itself, so the comparisons are made before setOptions() runs.
    const PracticeOptions& current = options_;
    const PracticeTextLength previousLength = current.textLength;
    const bool restarts = options.ignoreCasing != current.ignoreCasing ||
                          options.ignoreSpecialCharacters != current.ignoreSpecialCharacters ||
                          options.stickyCorrect != current.stickyCorrect ||
                          options.preventMultiSpaces != current.preventMultiSpaces ||
                          options.withTimer != current.withTimer ||
                          options.withStartingLights != current.withStartingLights;
    setOptions(options);
    // A new length picks a new text, which also takes up the other changes; a text the user owns
    // is kept and at most repeated.
    if (options.textLength != previousLength && (!typingText_ || !typingText_->isUserOwned)) {
        pickNewText();
        return;
    }
    if (restarts) {
        repeatText();
    }
}

void PracticeModel::placeHand(HandSide side, double x, double y) {
    // The change is tried on a copy, so a refused placement leaves the current style as it was.
    TypingTextStyle style = textStyle_;
    (side == HandSide::right ? style.rightHand : style.leftHand) = HandPlacement{x, y};
    if (!style.isEncodable()) {
        qCWarning(practiceLog) << "A hand placement that is not a finite number was refused";
        return;
    }
    textStyle_ = style;
    emit textStyleChanged();
    applyTextStyle();
}

void PracticeModel::placeHand(const QString& side, double x, double y) {
    if (side == QLatin1String("left")) {
        placeHand(HandSide::left, x, y);
    } else if (side == QLatin1String("right")) {
        placeHand(HandSide::right, x, y);
    }
}

} // namespace keystrel
