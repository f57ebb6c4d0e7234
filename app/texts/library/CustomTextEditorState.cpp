/*
 * Keeps the title, content and language of one draft for a QML form, checks them as they change
 * and hands them to the model to save. A setter stores its value, calls edited() to drop the last
 * save's outcome, then runs the checks that depend on it. Content up to inlineCheckLimit is
 * checked on the spot, longer content through the model's work(), and both end in
 * publishContentChecks. The two generation values tell whether the published checks belong to the
 * present content; create() waits for that before finishCreate() saves. No check runs until the
 * component is complete and a model is set.
 */
#include "CustomTextEditorState.h"

#include "CustomTextValues.h"
#include "app/support/TextConversion.h"
#include "app/texts/model/LeftOutCharacters.h"
#include "texts/CustomTextValidator.h"

#include <algorithm>

namespace keystrel {

CustomTextEditorState::CustomTextEditorState(QObject* parent) : QObject(parent) {}

// An edit that the page's going away would end is kept in the model, so the editor shows it again.
CustomTextEditorState::~CustomTextEditorState() {
    // model_ is a QPointer, so it reads as null if the model was destroyed first.
    if (model_) {
        model_->keepEdits(draft());
    }
}

// QML assigns the initial properties before this call. Holding the checks back until now runs them
// once on the whole draft, not once per property.
void CustomTextEditorState::componentComplete() {
    isComplete_ = true;
    checkTitle();
    checkContent();
}

void CustomTextEditorState::setModel(CustomTextsModel* model) {
    if (model == model_) {
        return;
    }
    model_ = model;
    if (model_) {
        // The fields are assigned directly, not through the setters, so edited() and the checks do
        // not run on a half-copied draft. Without an open draft the fields stay as they are.
        if (const auto open = model_->editedDraft()) {
            draftID_ = open->id;
            isDuplicate_ = open->isDuplicate;
            title_ = qText(open->title);
            content_ = qText(open->content);
            languageCode_ = qText(open->languageCode);
        }
    }
    emit modelChanged();
    emit draftChanged();
    if (isComplete_) {
        checkTitle();
        checkContent();
    }
}

CustomTextDraft CustomTextEditorState::draft() const {
    return {draftID_, title_.toStdString(), content_.toStdString(), languageCode_.toStdString(),
            isDuplicate_};
}

void CustomTextEditorState::setTitle(const QString& title) {
    if (title == title_) {
        return;
    }
    title_ = title;
    edited();
    checkTitle();
}

void CustomTextEditorState::setContent(const QString& content) {
    if (content == content_) {
        return;
    }
    content_ = content;
    edited();
    checkContent();
}

void CustomTextEditorState::setLanguageCode(const QString& code) {
    if (code == languageCode_) {
        return;
    }
    languageCode_ = code;
    edited();
    // Both checks take the language as input, so both are repeated; a new title or content repeats
    // only its own.
    checkTitle();
    checkContent();
}

bool CustomTextEditorState::isRightToLeft() const {
    return isRightToLeftLanguage(languageCode_);
}

// Any change of the draft removes what the last save said and stands for a new Create.
void CustomTextEditorState::edited() {
    createsWhenChecked_ = false;
    emit draftChanged();
    setSaveOutcome({});
}

// Issues and checks.

void CustomTextEditorState::checkTitle() {
    if (!isComplete_ || !model_) {
        return;
    }
    // The issue is stored even while titleIssue() still hides it, because finishCreate() decides
    // by the stored value.
    titleIssue_ = keystrel::titleIssue(title_.toStdString(), languageCode_.toStdString(),
                                       [this](std::string_view title, const std::string& languageCode) {
                                           return model_->isTitleTaken(title, languageCode);
                                       });
    emit issuesChanged();
}

void CustomTextEditorState::checkContent() {
    if (!isComplete_ || !model_) {
        return;
    }
    // Has to precede the size test, so that a short content also outdates a running check. If long
    // content 4 is cut to a short 5, 5 is checked here and the late result for 4 is dropped.
    contentGeneration_.advance();
    if (content_.size() <= inlineCheckLimit) {
        const TextPipeline* pipeline = nullptr;
        try {
            pipeline = &model_->pipeline();
        } catch (const std::exception&) {
        }
        // Set before publishing, so whoever reacts to the signals already finds isChecking()
        // false.
        checkedGeneration_ = contentGeneration_.current();
        publishContentChecks(
            keystrel::checkContent(content_.toStdString(), languageCode_.toStdString(), pipeline));
        return;
    }
    // With a check running nothing needs starting: when it comes back, it finds its generation
    // outdated and starts the next one.
    if (!isContentCheckRunning_) {
        startContentCheck();
    }
}

// One check at a time: one that comes back for an older content is dropped and the latest content is checked
// next, so a burst of keys on a long text costs one check after another rather than one per key.
void CustomTextEditorState::startContentCheck() {
    const TextPipeline* pipeline = nullptr;
    try {
        pipeline = &model_->pipeline();
    } catch (const std::exception&) {
    }
    isContentCheckRunning_ = true;
    const Generation::Value generation = contentGeneration_.current();
    // The worker gets its own copies of content and language, as the fields may change meanwhile.
    // The pipeline goes as a plain pointer and has to stay alive until the work ends.
    model_->work().run(
        this,
        [content = content_, languageCode = languageCode_.toStdString(), pipeline] {
            return keystrel::checkContent(content.toStdString(), languageCode, pipeline);
        },
        [this, generation](WorkResult<ContentChecks> result) {
            // Cleared before any early return; left set, it would keep checkContent() from ever
            // starting another check.
            isContentCheckRunning_ = false;
            if (!model_) {
                return;
            }
            if (!contentGeneration_.isCurrent(generation)) {
                // False when the newer content was short and has already been checked inline; then
                // there is nothing left to do.
                if (isChecking()) {
                    startContentCheck();
                }
                return;
            }
            checkedGeneration_ = generation;
            // Nothing in the checks throws for a text; should it, the content simply shows no checks.
            publishContentChecks(result.succeeded() ? std::move(result.value()) : ContentChecks{});
            // Reached only for the latest content, and edited() clears the flag, so a waiting
            // Create never saves a draft changed after the press.
            if (createsWhenChecked_) {
                createsWhenChecked_ = false;
                finishCreate();
            }
        });
}

void CustomTextEditorState::publishContentChecks(ContentChecks checks) {
    // Compared before checks_ is overwritten, so issuesChanged is not emitted when only the counts
    // differ.
    const bool issuesChange = checks.issues != checks_.issues;
    checks_ = std::move(checks);
    emit checksChanged();
    if (issuesChange) {
        emit issuesChanged();
    }
}

std::optional<CustomTextIssue> CustomTextEditorState::titleIssue() const {
    // An empty title is not reported until Create has been tried, so a fresh form opens without
    // complaints.
    if (!triedToSave_ && title_.isEmpty()) {
        return std::nullopt;
    }
    return titleIssue_;
}

std::optional<CustomTextIssue> CustomTextEditorState::contentIssue() const {
    if ((!triedToSave_ && content_.isEmpty()) || checks_.issues.empty()) {
        return std::nullopt;
    }
    return checks_.issues.front();
}

QString CustomTextEditorState::message(CustomTextIssue issue) const {
    return qText(keystrel::message(issue, model_ ? model_->translator() : MessageTranslator{}));
}

QString CustomTextEditorState::titleIssueMessage() const {
    const auto issue = titleIssue();
    return issue ? message(*issue) : QString();
}

QString CustomTextEditorState::contentIssueMessage() const {
    const auto issue = contentIssue();
    return issue ? message(*issue) : QString();
}

QString CustomTextEditorState::invalidContentMessage() const {
    return std::ranges::count(save_.issues, CustomTextIssue::invalidContent) > 0
               ? message(CustomTextIssue::invalidContent)
               : QString();
}

int CustomTextEditorState::lengthLimit() {
    return static_cast<int>(CustomTextValidator::contentLength.upper);
}

QString CustomTextEditorState::leftOutList() const {
    return qText(keystrel::leftOutList(checks_.removedCharacters));
}

QString CustomTextEditorState::leftOutLanguage() const {
    return model_ ? qText(model_->languageName(languageCode_.toStdString())) : languageCode_;
}

// Create and Cancel.

void CustomTextEditorState::create() {
    if (!model_) {
        return;
    }
    if (!triedToSave_) {
        // The issues themselves are the same, but this flag reveals those hidden for empty fields,
        // hence issuesChanged as well.
        triedToSave_ = true;
        emit triedToSaveChanged();
        emit issuesChanged();
    }
    if (isChecking()) {
        createsWhenChecked_ = true;
        return;
    }
    finishCreate();
}

void CustomTextEditorState::finishCreate() {
    // The title is looked up again: another text may have taken it since the last key.
    checkTitle();
    if (titleIssue_ || !checks_.issues.empty()) {
        // With issues in both fields the title gets the focus first.
        emit focusRequested(titleIssue() ? QStringLiteral("title") : QStringLiteral("content"));
        return;
    }
    CustomTextSave outcome = model_->save(draft());
    if (outcome.stored()) {
        // The model ended the edit; the sheet closes.
        return;
    }
    setSaveOutcome(std::move(outcome));
    // A title taken meanwhile shows under the title field at once.
    checkTitle();
}

void CustomTextEditorState::setSaveOutcome(CustomTextSave outcome) {
    // edited() passes an empty outcome on each change; this test keeps that from emitting a signal
    // per key.
    if (outcome == save_) {
        return;
    }
    save_ = std::move(outcome);
    emit saveOutcomeChanged();
}

void CustomTextEditorState::cancel() {
    if (model_) {
        model_->setDraft(std::nullopt);
    }
}

// Reads the draft that setModel() copied in, so ask after the model is set; before that the title
// is empty and the answer is "title".
QString CustomTextEditorState::initialFocus() const {
    if (title_.isEmpty() || isDuplicate_) {
        return QStringLiteral("title");
    }
    return QStringLiteral("content");
}

} // namespace keystrel
