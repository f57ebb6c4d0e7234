/*
 * Carries out the actions on a text: save, copy, highlight, delete and practise. Each change goes
 * to the database first, and the model's state, telemetry and onChanged_ follow only once that has
 * succeeded. A failed save is returned to the caller, whereas a failed highlight or deletion is
 * announced through actionFailed. The overloads that take an id look the item up and pass it to
 * the overload that does the work.
 */
#include "CustomTextsModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/TextConversion.h"
#include "texts/CustomTextValidator.h"

#include <algorithm>
#include <variant>

namespace keystrel {

// Works in three stages: prepare the text, store it, then bring the model up to date. A return
// from the first two leaves the draft open with its edits, so the user can correct it or try
// again.
CustomTextSave CustomTextsModel::save(const CustomTextDraft& draft) {
    std::optional<PreparedCustomText> prepared;
    try {
        auto result =
            CustomTextValidator::prepare(draft.title, draft.content, draft.languageCode, pipeline());
        // Issues found in the text are an ordinary result for the editor to show, so they are
        // neither logged nor marked as failed.
        if (auto* failure = std::get_if<PreparationFailure>(&result)) {
            return {failure->issues, false};
        }
        prepared = std::move(std::get<PreparedCustomText>(result));
    } catch (const std::exception&) {
        // The language rules could not be read: nothing can be cleaned, so nothing is stored.
        reportFailure(QStringLiteral("Saving a custom text failed"), "Saving a custom text failed",
                      std::current_exception());
        return {{}, true};
    }
    std::optional<TypingText> stored;
    try {
        stored = database_->addCustomText({prepared->title, prepared->text, prepared->languageCode,
                                           prepared->sectors, prepared->importantWords,
                                           prepared->allowedTimeInSeconds});
    } catch (const CustomTextError&) {
        // A CustomTextError from the insert is answered as a title already in use, which the user
        // can correct, and is not reported as a failure.
        return {{CustomTextIssue::duplicateTitle}, false};
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("Saving a custom text failed"), "Saving a custom text failed",
                      std::current_exception());
        return {{}, true};
    }
    track("CustomText_Created", {{"Language", stored->languageCode}});
    if (onChanged_) {
        onChanged_();
    }
    // The draft parameter may refer to draft_ itself, since draft() returns a reference, so it
    // must not be read from here on.
    setDraft(std::nullopt);
    // A search left in place could hide the text just stored.
    setSearchText(QString());
    if (practiceAfterCreation_) {
        beginPractice(*stored);
    } else if (stored->languageCode != practice_->language().code) {
        practice_->changeLanguage(qText(stored->languageCode));
    }
    // load asks for the practice language, so it must follow the branch above, which may change
    // it. If it fails, the save still counts as stored and failedToLoad tells of the rest.
    load();
    return {};
}

void CustomTextsModel::duplicate(const TypingText& text) {
    if (draft_) {
        setScreen_(Screen::customTexts);
        return;
    }
    // A text titled "Essay" opens as a draft titled "Essay (Copy)"; nothing is stored until that
    // draft is saved.
    setDraft(CustomTextDraft::copy(tr("%1 (Copy)").arg(qText(text.title)).toStdString(), text.text,
                                   text.languageCode));
}

void CustomTextsModel::toggleHighlight(const CustomTextSummary& item) {
    // The new state is the opposite of the one in the item passed in; the database is not asked
    // for the current one.
    const bool highlighted = !item.text.isHighlighted;
    try {
        database_->setCustomTextHighlighted(highlighted, item.text.id);
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("Highlighting %1 failed").arg(qText(item.text.id.text())),
                      "Highlighting a custom text failed", std::current_exception());
        emit actionFailed(highlighted ? tr("The text could not be highlighted")
                                      : tr("The highlight could not be removed"),
                          tr("Nothing was changed. Please try again."));
        return;
    }
    track("CustomText_ToggleHighlighted", {{"IsHighlighted", highlighted ? "True" : "False"}});
    // Reads the list again, so that its values and order are the database's.
    load();
}

void CustomTextsModel::remove(const CustomTextSummary& item) {
    const Uuid id = item.text.id;
    try {
        database_->deleteCustomText(id);
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("Deleting %1 failed").arg(qText(id.text())),
                      "Deleting a custom text failed", std::current_exception());
        emit actionFailed(tr("The text could not be deleted"),
                          tr("It is still in your texts. Please try again."));
        return;
    }
    // The text is taken out of a copy of the list instead of loading again. The other items stay
    // as they were, and no second query can fail after the deletion.
    auto kept = items_;
    std::erase_if(kept, [&](const CustomTextSummary& summary) { return summary.text.id == id; });
    setItems(std::move(kept));
    track("CustomText_Deleted");
    if (onChanged_) {
        onChanged_();
    }
}

void CustomTextsModel::practise(const TypingText& text) {
    beginPractice(text);
}

// The language is switched before the text begins, and the screen is shown last, when the session
// already has its text.
void CustomTextsModel::beginPractice(const TypingText& text) {
    practice_->leaveRanked();
    practice_->switchLanguage(qText(text.languageCode));
    practice_->beginText(text);
    setScreen_(Screen::practice);
}

void CustomTextsModel::duplicate(const QString& id) {
    if (const CustomTextSummary* found = findItem(id)) {
        // No copy is needed here, unlike below, because duplicating does not replace items_.
        duplicate(found->text);
    }
}

void CustomTextsModel::toggleHighlight(const QString& id) {
    if (const CustomTextSummary* found = findItem(id)) {
        // The copy outlives the reload at the end of the action, which replaces the list that
        // found points into.
        toggleHighlight(CustomTextSummary(*found));
    }
}

void CustomTextsModel::remove(const QString& id) {
    if (const CustomTextSummary* found = findItem(id)) {
        remove(CustomTextSummary(*found));
    }
}

void CustomTextsModel::practise(const QString& id) {
    if (const CustomTextSummary* found = findItem(id)) {
        // Switching the language can set off a reload through languageChanged, so the text is
        // copied before practice begins.
        practise(TypingText(found->text));
    }
}

} // namespace keystrel
