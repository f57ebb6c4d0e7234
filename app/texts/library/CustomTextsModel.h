#pragma once

#include "CustomTextValues.h"
#include "CustomTextsServices.h"
#include "app/texts/model/CustomTextDraft.h"
#include "data/customtexts/CustomTexts.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

class PracticeModel;

// What a save of a draft came to: stored, refused for its issues, or failed in the database.
struct CustomTextSave {
    std::vector<CustomTextIssue> issues;
    bool failed = false;

    [[nodiscard]] bool stored() const noexcept { return issues.empty() && !failed; }
    bool operator==(const CustomTextSave&) const = default;
};

// The user's own texts: the list of the practice language with its figures, the search of the My Texts page,
// the draft that the editor sheet works on, the option to practise a new text at once, and every action on
// a text. Lives as long as the process on the main thread; its database calls are synchronous.
class CustomTextsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application builds the custom texts model with its services")

    // In the database's order.
    Q_PROPERTY(QList<keystrel::CustomTextItem> items READ itemValues NOTIFY itemsChanged)
    // The items whose title the search finds, in the same order.
    Q_PROPERTY(QList<keystrel::CustomTextItem> visibleItems READ visibleItemValues NOTIFY visibleItemsChanged)
    // Empty until a load succeeded.
    Q_PROPERTY(QString loadedLanguage READ loadedLanguageCode NOTIFY loadedLanguageChanged)
    Q_PROPERTY(bool failedToLoad READ failedToLoad NOTIFY failedToLoadChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(keystrel::CustomTextDraftValue draft READ draftValue NOTIFY draftChanged)
    Q_PROPERTY(bool practiceAfterCreation READ practiceAfterCreation WRITE setPracticeAfterCreation NOTIFY
                   practiceAfterCreationChanged)
    // The practice language: its code, its name in the interface language with a capital first letter, and
    // its name as running text.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString languageName READ languageDisplayName NOTIFY languageChanged)
    Q_PROPERTY(QString languageLocalizedName READ languageLocalizedName NOTIFY languageChanged)
    // The practice languages as practiceLanguage values, for the editor's picker.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    static constexpr std::string_view practiceAfterCreationKey = "customTexts.practiceAfterCreation";

    explicit CustomTextsModel(CustomTextsServices services, QObject* parent = nullptr);
    ~CustomTextsModel() override;

    // Called after a text was stored or deleted; the application recounts its pending changes there.
    void setOnChanged(std::function<void()> action) { onChanged_ = std::move(action); }

    [[nodiscard]] const std::vector<CustomTextSummary>& items() const noexcept { return items_; }
    [[nodiscard]] std::vector<CustomTextSummary> visibleItems() const;
    [[nodiscard]] const std::optional<std::string>& loadedLanguage() const noexcept {
        return loadedLanguage_;
    }
    [[nodiscard]] bool failedToLoad() const noexcept { return failedToLoad_; }
    [[nodiscard]] QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    [[nodiscard]] const std::optional<CustomTextDraft>& draft() const noexcept { return draft_; }
    [[nodiscard]] bool practiceAfterCreation() const noexcept { return practiceAfterCreation_; }
    // Stores the value at every assignment, also of an unchanged one.
    void setPracticeAfterCreation(bool practise);

    [[nodiscard]] QList<CustomTextItem> itemValues() const { return itemValues_; }
    [[nodiscard]] QList<CustomTextItem> visibleItemValues() const { return visibleValues_; }
    [[nodiscard]] QString loadedLanguageCode() const;
    [[nodiscard]] CustomTextDraftValue draftValue() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] QString languageDisplayName() const;
    [[nodiscard]] QString languageLocalizedName() const;
    [[nodiscard]] QVariantList languages() const;

    // The list of the practice language; a failure keeps the list and says so through failedToLoad.
    Q_INVOKABLE void load();
    // Shows the My Texts page with a new empty draft in the practice language. A draft that is open already
    // is kept with what was typed into it: only Cancel, Escape and a successful save end an edit.
    Q_INVOKABLE void newDraft();
    // None closes the editor; a draft opens it.
    void setDraft(std::optional<CustomTextDraft> draft);

    [[nodiscard]] std::vector<CustomTextIssue> validate(const CustomTextDraft& draft) const;
    [[nodiscard]] bool isTitleTaken(std::string_view title, const std::string& languageCode) const;
    CustomTextSave save(const CustomTextDraft& draft);
    // An open draft is kept, as for a new one.
    void duplicate(const TypingText& text);
    void toggleHighlight(const CustomTextSummary& item);
    // The text's deletion, confirmed by the user. Named so because `delete` is a keyword.
    void remove(const CustomTextSummary& item);
    void practise(const TypingText& text);

    // The same actions on the loaded item with that id; an id that names no loaded item does nothing.
    Q_INVOKABLE void duplicate(const QString& id);
    Q_INVOKABLE void toggleHighlight(const QString& id);
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void practise(const QString& id);
    // The loaded item with that id, or an invalid one.
    Q_INVOKABLE [[nodiscard]] keystrel::CustomTextItem item(const QString& id) const;

    // What the editor typed into the open draft, so that it survives the editor's page being left and shown
    // again; kept only for the open draft, and dropped with it.
    void keepEdits(const CustomTextDraft& edits);
    // The open draft as last edited.
    [[nodiscard]] std::optional<CustomTextDraft> editedDraft() const;

    // The name of a practice language in the interface language, as the language picker shows it
    // ("Arabisch" in German; the code itself for an unknown one).
    [[nodiscard]] std::string languageName(const std::string& code) const;
    [[nodiscard]] const TextPipeline& pipeline() const;
    [[nodiscard]] const std::shared_ptr<AppDatabase>& database() const noexcept { return database_; }
    [[nodiscard]] const BackgroundWork& work() const noexcept { return work_; }
    [[nodiscard]] const MessageTranslator& translator() const noexcept { return translate_; }

signals:
    void itemsChanged();
    void visibleItemsChanged();
    void loadedLanguageChanged();
    void failedToLoadChanged();
    void searchTextChanged();
    void draftChanged();
    void practiceAfterCreationChanged();
    void languageChanged();
    // A highlight or a deletion could not be stored; the application shows it as a toast.
    void actionFailed(const QString& title, const QString& message);

private:
    void setItems(std::vector<CustomTextSummary> items);
    // Publishes the visible items when they changed, or always when republishing.
    void refilter(bool republish = false);
    void setLoadedLanguage(std::optional<std::string> language);
    void setFailedToLoad(bool failed);
    void beginPractice(const TypingText& text);
    [[nodiscard]] const CustomTextSummary* findItem(const QString& id) const;
    void track(const std::string& event, TelemetryProperties properties = {}) const;
    // Logs "<sentence>: <error>" at error level and reports the error with the context.
    void reportFailure(const QString& sentence, const std::string& context,
                       const std::exception_ptr& error) const;

    std::shared_ptr<AppDatabase> database_;
    PracticeModel* practice_;
    std::function<void(Screen)> setScreen_;
    std::vector<TypingLanguage> languages_;
    std::shared_ptr<Preferences> defaults_;
    std::function<const TextPipeline&()> pipeline_;
    std::shared_ptr<Telemetry> telemetry_;
    BackgroundWork work_;
    std::string locale_;
    std::string interfaceLocale_;
    MessageTranslator translate_;
    std::function<void()> onChanged_;

    std::vector<CustomTextSummary> items_;
    QList<CustomTextItem> itemValues_;
    std::vector<size_t> visibleIndexes_;
    QList<CustomTextItem> visibleValues_;
    std::optional<std::string> loadedLanguage_;
    bool failedToLoad_ = false;
    QString searchText_;
    std::optional<CustomTextDraft> draft_;
    std::optional<CustomTextDraft> edits_;
    bool practiceAfterCreation_ = true;
};

} // namespace keystrel
