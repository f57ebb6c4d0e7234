/*
 * Lets the user edit a display name as a draft and send it to the account model. Editing starts
 * from the current name; saving checks the draft locally, skips the request if nothing changed,
 * and otherwise waits for the reply in finish. Editing and saving are separate flags, so the field
 * stays open while a change is under way.
 */
#include "DisplayNameEditor.h"

#include "ChangeProblem.h"
#include "app/account/session/AccountTexts.h"
#include "texts/UnicodeText.h"

namespace keystrel {

DisplayNameEditor::DisplayNameEditor(QObject* parent) : AccountRowState(parent) {}

void DisplayNameEditor::setDraft(const QString& text) {
    if (text != draft_) {
        draft_ = text;
        emit draftChanged();
    }
    // Runs even for an unchanged text, so any assignment clears the last problem.
    setProblem({});
}

void DisplayNameEditor::beginEditing() {
    if (!account_ || isLocked()) {
        return;
    }
    draft_ = account_->displayName();
    emit draftChanged();
    setEditing(true);
}

void DisplayNameEditor::save() {
    if (!isEditing_ || isSaving_ || !account_) {
        return;
    }
    if (const auto problem = validateDisplayName(draft_)) {
        setProblem(*problem);
        return;
    }
    const std::string draft = draft_.toStdString();
    // Compares without outer spaces and tabs: for the name "Robin", the draft " Robin " closes the
    // editor without a request.
    if (QString::fromUtf8(trimSpacesAndTabs(draft)) == account_->displayName()) {
        setEditing(false);
        return;
    }
    setProblem({});
    setSaving(true);
    QPointer<DisplayNameEditor> self(this);
    account_->changeDisplayName(draft, [self](std::exception_ptr error) {
        if (self) {
            self->finish(error);
        }
    });
}

void DisplayNameEditor::finish(const std::exception_ptr& error) {
    // On failure editing stays on and the draft is kept, so the user can correct it or try again.
    if (error) {
        setProblem(changeProblem(error, {}, tr("The name could not be changed. Try again.")));
    } else {
        setEditing(false);
    }
    setSaving(false);
}

void DisplayNameEditor::cancel() {
    setEditing(false);
    setProblem({});
}

// Unlike cancel, this leaves the problem text in place.
void DisplayNameEditor::stopEditing() {
    setEditing(false);
}

void DisplayNameEditor::setEditing(bool editing) {
    if (editing != isEditing_) {
        isEditing_ = editing;
        emit isEditingChanged();
    }
}

void DisplayNameEditor::setProblem(const QString& problem) {
    if (problem != problem_) {
        problem_ = problem;
        emit problemChanged();
    }
}

void DisplayNameEditor::setSaving(bool saving) {
    if (saving != isSaving_) {
        isSaving_ = saving;
        emit isSavingChanged();
    }
}

} // namespace keystrel
