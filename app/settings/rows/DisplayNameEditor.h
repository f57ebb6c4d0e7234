#pragma once

#include "AccountRowState.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The passing state of the display-name row: the draft while the name is edited, the problem beneath the
// row, and a change on its way. The name is checked and compared as the account model sends it (spaces and
// tabs trimmed, line breaks kept). A change still completes when the row goes; it only stops reporting here.
class DisplayNameEditor : public keystrel::AccountRowState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isEditing READ isEditing NOTIFY isEditingChanged)
    // Every edit replaces it and clears the problem.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // Empty while there is none.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // An ended session cannot be edited.
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY accountChanged)

public:
    explicit DisplayNameEditor(QObject* parent = nullptr);

    [[nodiscard]] bool isEditing() const noexcept { return isEditing_; }
    [[nodiscard]] QString draft() const { return draft_; }
    void setDraft(const QString& text);
    [[nodiscard]] QString problem() const { return problem_; }
    [[nodiscard]] bool isSaving() const noexcept { return isSaving_; }
    [[nodiscard]] bool isLocked() const { return sessionEnded(); }

    // The draft starts as the current name; a problem shown stays.
    Q_INVOKABLE void beginEditing();
    // Checks the draft and sends it when it differs from the name; an unchanged name closes the editor.
    Q_INVOKABLE void save();
    // Closes the editor and clears the problem.
    Q_INVOKABLE void cancel();
    // Closes the editor and keeps the problem (Escape).
    Q_INVOKABLE void stopEditing();

signals:
    void isEditingChanged();
    void draftChanged();
    void problemChanged();
    void isSavingChanged();

private:
    void setEditing(bool editing);
    void setProblem(const QString& problem);
    void setSaving(bool saving);
    void finish(const std::exception_ptr& error);

    bool isEditing_ = false;
    QString draft_;
    QString problem_;
    bool isSaving_ = false;
};

} // namespace keystrel
