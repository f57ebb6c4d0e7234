#pragma once

#include "CustomTextsModel.h"
#include "app/support/Generation.h"
#include "app/texts/model/DraftValidation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// The state of one opening of the editor sheet: its own copy of the draft, whether Create was pressed, what
// the last save said, and the checks of the draft as it stands. The checks run once per change of the
// draft; a content too long to check between two keystrokes is checked on a worker, and only the checks of
// the latest content are shown.
class CustomTextEditorState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // Set once; the editor starts from the model's open draft as last edited.
    Q_PROPERTY(keystrel::CustomTextsModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY draftChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY draftChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY draftChanged)
    Q_PROPERTY(bool isDuplicate READ isDuplicate NOTIFY draftChanged)
    Q_PROPERTY(bool isRightToLeft READ isRightToLeft NOTIFY draftChanged)
    Q_PROPERTY(bool triedToSave READ triedToSave NOTIFY triedToSaveChanged)
    // The messages shown under the fields; empty for none.
    Q_PROPERTY(QString titleIssue READ titleIssueMessage NOTIFY issuesChanged)
    Q_PROPERTY(QString contentIssue READ contentIssueMessage NOTIFY issuesChanged)
    // The message of `invalidContent` while the last save returned it; empty otherwise.
    Q_PROPERTY(QString invalidContent READ invalidContentMessage NOTIFY saveOutcomeChanged)
    // The last save failed in the database; the text is still here to save again.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveOutcomeChanged)
    // The content's length in UTF-16 units, and the validator's limit for it.
    Q_PROPERTY(int length READ length NOTIFY draftChanged)
    Q_PROPERTY(int lengthLimit READ lengthLimit CONSTANT)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY checksChanged)
    // The left-out warning: how many characters the language removes, the list shown of them and the
    // language's stored name.
    Q_PROPERTY(int leftOutCount READ leftOutCount NOTIFY checksChanged)
    Q_PROPERTY(QString leftOutList READ leftOutList NOTIFY checksChanged)
    Q_PROPERTY(QString leftOutLanguage READ leftOutLanguage NOTIFY checksChanged)

public:
    // Contents up to this many UTF-16 units are checked at once on the main thread (a few milliseconds);
    // longer ones on a worker.
    static constexpr int inlineCheckLimit = 20'000;

    explicit CustomTextEditorState(QObject* parent = nullptr);
    ~CustomTextEditorState() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] CustomTextsModel* model() const { return model_; }
    void setModel(CustomTextsModel* model);

    // The draft as it stands in the fields.
    [[nodiscard]] CustomTextDraft draft() const;
    [[nodiscard]] QString title() const { return title_; }
    void setTitle(const QString& title);
    [[nodiscard]] QString content() const { return content_; }
    void setContent(const QString& content);
    [[nodiscard]] QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    [[nodiscard]] bool isDuplicate() const noexcept { return isDuplicate_; }
    [[nodiscard]] bool isRightToLeft() const;
    [[nodiscard]] bool triedToSave() const noexcept { return triedToSave_; }

    [[nodiscard]] std::optional<CustomTextIssue> titleIssue() const;
    [[nodiscard]] std::optional<CustomTextIssue> contentIssue() const;
    [[nodiscard]] QString titleIssueMessage() const;
    [[nodiscard]] QString contentIssueMessage() const;
    [[nodiscard]] const std::vector<CustomTextIssue>& saveIssues() const noexcept { return save_.issues; }
    [[nodiscard]] QString invalidContentMessage() const;
    [[nodiscard]] bool saveFailed() const noexcept { return save_.failed; }
    [[nodiscard]] int length() const { return static_cast<int>(content_.size()); }
    [[nodiscard]] static int lengthLimit();
    [[nodiscard]] int wordCount() const { return static_cast<int>(checks_.wordCount); }
    [[nodiscard]] int leftOutCount() const { return static_cast<int>(checks_.removedCharacters.size()); }
    [[nodiscard]] QString leftOutList() const;
    [[nodiscard]] QString leftOutLanguage() const;
    // A worker is still checking the latest content.
    [[nodiscard]] bool isChecking() const noexcept {
        return checkedGeneration_ != contentGeneration_.current();
    }

    // Create: shows the issues and focuses their field, or saves; the model then ends the edit. Pressed
    // while a long content is being checked, it acts once the checks are in.
    Q_INVOKABLE void create();
    // Cancel and Escape: ends the edit, storing nothing.
    Q_INVOKABLE void cancel();
    // "title" or "content".
    Q_INVOKABLE [[nodiscard]] QString initialFocus() const;

signals:
    void modelChanged();
    void draftChanged();
    void triedToSaveChanged();
    void issuesChanged();
    void saveOutcomeChanged();
    void checksChanged();
    // "title" or "content".
    void focusRequested(const QString& field);

private:
    void edited();
    void checkTitle();
    void checkContent();
    void startContentCheck();
    void publishContentChecks(ContentChecks checks);
    void setSaveOutcome(CustomTextSave outcome);
    void finishCreate();
    [[nodiscard]] QString message(CustomTextIssue issue) const;

    QPointer<CustomTextsModel> model_;
    bool isComplete_ = false;
    Uuid draftID_;
    bool isDuplicate_ = false;
    // As the fields gave them: a long content is turned into the checks' text on the worker, not per key.
    QString title_;
    QString content_;
    QString languageCode_;
    bool triedToSave_ = false;
    CustomTextSave save_;
    std::optional<CustomTextIssue> titleIssue_;
    ContentChecks checks_;
    Generation contentGeneration_;
    Generation::Value checkedGeneration_ = 0;
    bool isContentCheckRunning_ = false;
    bool createsWhenChecked_ = false;
};

} // namespace keystrel
