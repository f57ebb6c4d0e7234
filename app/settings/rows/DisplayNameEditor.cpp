#include "DisplayNameEditor.h"

#include "ChangeProblem.h"
#include "app/account/session/AccountTexts.h"
#include "texts/UnicodeText.h"

namespace keystrel {

DisplayNameEditor::DisplayNameEditor(QObject* parent) : AccountRowState(parent) {}

void DisplayNameEditor::setDraft(const QString& text) {
    if (text != m_draft) {
        m_draft = text;
        emit draftChanged();
    }
    setProblem({});
}

void DisplayNameEditor::beginEditing() {
    if (!m_account || isLocked()) {
        return;
    }
    m_draft = m_account->displayName();
    emit draftChanged();
    setEditing(true);
}

void DisplayNameEditor::save() {
    if (!m_isEditing || m_isSaving || !m_account) {
        return;
    }
    if (const auto problem = validateDisplayName(m_draft)) {
        setProblem(*problem);
        return;
    }
    const std::string draft = m_draft.toStdString();
    if (QString::fromUtf8(trimSpacesAndTabs(draft)) == m_account->displayName()) {
        setEditing(false);
        return;
    }
    setProblem({});
    setSaving(true);
    QPointer<DisplayNameEditor> self(this);
    m_account->changeDisplayName(draft, [self](std::exception_ptr error) {
        if (self) {
            self->finish(error);
        }
    });
}

void DisplayNameEditor::finish(const std::exception_ptr& error) {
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

void DisplayNameEditor::stopEditing() {
    setEditing(false);
}

void DisplayNameEditor::setEditing(bool editing) {
    if (editing != m_isEditing) {
        m_isEditing = editing;
        emit isEditingChanged();
    }
}

void DisplayNameEditor::setProblem(const QString& problem) {
    if (problem != m_problem) {
        m_problem = problem;
        emit problemChanged();
    }
}

void DisplayNameEditor::setSaving(bool saving) {
    if (saving != m_isSaving) {
        m_isSaving = saving;
        emit isSavingChanged();
    }
}

} // namespace keystrel
