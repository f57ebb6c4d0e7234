/*
 * Keeps the loaded texts, their search result and the open draft, and publishes each through
 * change signals. A load fills items_ through setItems, which builds the QML values and then has
 * refilter pick the visible ones; a new search text runs refilter alone. The practice language
 * belongs to PracticeModel and is read from there at each use, so the loaded list can be of
 * another language until load is called again. The setters return early on an unchanged value,
 * which spares the views needless updates.
 */
#include "CustomTextsModel.h"

#include "CustomTextValues.h"
#include "CustomTextsLog.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/FailureReport.h"
#include "app/support/TextConversion.h"
#include "app/texts/model/DraftValidation.h"
#include "app/texts/model/TitleSearch.h"
#include "texts/BuiltInContent.h"

#include <QLocale>
#include <algorithm>

namespace keystrel {

// interfaceLocale_ falls back to locale_, which works because locale_ is declared, and so
// initialised, before it. With both service locales empty, both take the name of QLocale(), for
// example "de_AT".
CustomTextsModel::CustomTextsModel(CustomTextsServices services, QObject* parent)
    : QObject(parent), database_(std::move(services.database)), practice_(services.practice),
      setScreen_(std::move(services.setScreen)), languages_(std::move(services.languages)),
      defaults_(std::move(services.defaults)), pipeline_(std::move(services.pipeline)),
      telemetry_(std::move(services.telemetry)), work_(std::move(services.work)),
      locale_(services.locale.empty() ? QLocale().name().toStdString() : std::move(services.locale)),
      interfaceLocale_(services.interfaceLocale.empty() ? locale_ : std::move(services.interfaceLocale)),
      translate_(std::move(services.translate)) {
    // The option counts as on until the user has stored a choice.
    practiceAfterCreation_ = defaults_->boolValue(practiceAfterCreationKey).value_or(true);
    // Passes the signal on for the language properties only; the list is not reloaded here.
    connect(practice_, &PracticeModel::languageChanged, this, &CustomTextsModel::languageChanged);
}

CustomTextsModel::~CustomTextsModel() = default;

// Properties.

std::vector<CustomTextSummary> CustomTextsModel::visibleItems() const {
    // The indexes are positions in items_, so the copies come out in the list's order.
    std::vector<CustomTextSummary> visible;
    visible.reserve(visibleIndexes_.size());
    for (const size_t index : visibleIndexes_) {
        visible.push_back(items_[index]);
    }
    return visible;
}

void CustomTextsModel::setSearchText(const QString& text) {
    if (text == searchText_) {
        return;
    }
    // Listeners of searchTextChanged run before the filter does and still see the previous visible
    // items.
    searchText_ = text;
    emit searchTextChanged();
    refilter();
}

void CustomTextsModel::setPracticeAfterCreation(bool practise) {
    // Written before the comparison because the default is true: choosing true for the first time
    // changes nothing in memory but must still be recorded.
    defaults_->setValue(practiceAfterCreationKey, practise);
    if (practise == practiceAfterCreation_) {
        return;
    }
    practiceAfterCreation_ = practise;
    emit practiceAfterCreationChanged();
}

QString CustomTextsModel::loadedLanguageCode() const {
    return loadedLanguage_ ? qText(*loadedLanguage_) : QString();
}

CustomTextDraftValue CustomTextsModel::draftValue() const {
    return draft_ ? CustomTextDraftValue::of(*draft_) : CustomTextDraftValue();
}

QString CustomTextsModel::languageCode() const {
    return practice_->languageCode();
}

QString CustomTextsModel::languageDisplayName() const {
    return qText(practice_->language().displayName(interfaceLocale_));
}

QString CustomTextsModel::languageLocalizedName() const {
    return qText(practice_->language().localizedName(interfaceLocale_));
}

QVariantList CustomTextsModel::languages() const {
    return practice_->languages();
}

std::string CustomTextsModel::languageName(const std::string& code) const {
    return BuiltInContent{languages_, {}}.language(code).displayName(interfaceLocale_);
}

const TextPipeline& CustomTextsModel::pipeline() const {
    return pipeline_();
}

// The list and its search.

void CustomTextsModel::setItems(std::vector<CustomTextSummary> items) {
    // itemValues_ is rebuilt in step with items_, one value for each item at the same position,
    // because refilter uses one index for both.
    items_ = std::move(items);
    itemValues_.clear();
    itemValues_.reserve(static_cast<qsizetype>(items_.size()));
    for (const CustomTextSummary& item : items_) {
        itemValues_.append(CustomTextItem::of(item));
    }
    emit itemsChanged();
    // Every value may have changed, so the visible list is published again even with the same rows.
    refilter(true);
}

void CustomTextsModel::refilter(bool republish) {
    const TitleSearch search(searchText_.toStdString(), locale_);
    std::vector<size_t> indexes;
    for (size_t index = 0; index < items_.size(); ++index) {
        if (search.matches(items_[index].text.title)) {
            indexes.push_back(index);
        }
    }
    // If three texts are loaded and the search finds the first and the third, indexes is {0, 2}.
    // Another letter that still finds these two gives {0, 2} again, and nothing is published.
    if (!republish && indexes == visibleIndexes_) {
        return;
    }
    visibleIndexes_ = std::move(indexes);
    visibleValues_.clear();
    visibleValues_.reserve(static_cast<qsizetype>(visibleIndexes_.size()));
    for (const size_t index : visibleIndexes_) {
        visibleValues_.append(itemValues_[static_cast<qsizetype>(index)]);
    }
    emit visibleItemsChanged();
}

void CustomTextsModel::setLoadedLanguage(std::optional<std::string> language) {
    if (language == loadedLanguage_) {
        return;
    }
    loadedLanguage_ = std::move(language);
    emit loadedLanguageChanged();
}

void CustomTextsModel::setFailedToLoad(bool failed) {
    if (failed == failedToLoad_) {
        return;
    }
    failedToLoad_ = failed;
    emit failedToLoadChanged();
}

void CustomTextsModel::load() {
    // Taken once, so that the query and loadedLanguage_ name the same language.
    const std::string language = practice_->language().code;
    try {
        // The query comes before any change of state. If it throws, items_ and loadedLanguage_
        // still belong together and only failedToLoad_ changes.
        auto loaded = database_->customTexts(language);
        setItems(std::move(loaded));
        setLoadedLanguage(language);
        setFailedToLoad(false);
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("Loading the custom texts failed"), "Loading the custom texts failed",
                      std::current_exception());
        setFailedToLoad(true);
    }
}

// The pointer leads into items_ and is invalid once setItems replaces the list. Text that does not
// parse as an id finds nothing.
const CustomTextSummary* CustomTextsModel::findItem(const QString& id) const {
    const auto wanted = Uuid::parse(id.toStdString());
    if (!wanted) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(items_, [&](const CustomTextSummary& item) { return item.text.id == *wanted; });
    return found == items_.end() ? nullptr : &*found;
}

CustomTextItem CustomTextsModel::item(const QString& id) const {
    const CustomTextSummary* found = findItem(id);
    return found ? CustomTextItem::of(*found) : CustomTextItem();
}

// Drafts.

void CustomTextsModel::newDraft() {
    // Comes before the check for an open draft, so that the command leads to the page in both
    // cases.
    setScreen_(Screen::customTexts);
    if (draft_) {
        return;
    }
    setDraft(CustomTextDraft::blank(practice_->language().code));
}

// Opening or closing a draft drops the edits of the previous one. Setting a draft equal to the
// open one returns early and keeps them.
void CustomTextsModel::setDraft(std::optional<CustomTextDraft> draft) {
    if (draft == draft_) {
        return;
    }
    draft_ = std::move(draft);
    edits_.reset();
    emit draftChanged();
}

void CustomTextsModel::keepEdits(const CustomTextDraft& edits) {
    // The ids are compared so that a late call from an editor of an earlier draft cannot attach
    // its text to the present one. No signal is sent: the draft property keeps showing the draft
    // as it was opened.
    if (draft_ && draft_->id == edits.id) {
        edits_ = edits;
    }
}

std::optional<CustomTextDraft> CustomTextsModel::editedDraft() const {
    return edits_ ? edits_ : draft_;
}

std::vector<CustomTextIssue> CustomTextsModel::validate(const CustomTextDraft& draft) const {
    // The title check is handed in as a callback, which leaves the database access to this model.
    return validateDraft(draft, [this](std::string_view title, const std::string& languageCode) {
        return isTitleTaken(title, languageCode);
    });
}

bool CustomTextsModel::isTitleTaken(std::string_view title, const std::string& languageCode) const {
    // The namespace is needed because the member of the same name hides the free function.
    return keystrel::isTitleTaken(*database_, title, languageCode);
}

// Telemetry and failures.

void CustomTextsModel::track(const std::string& event, TelemetryProperties properties) const {
    telemetry_->track(TelemetryEnvelope::EventKind{event, {}}, properties);
}

void CustomTextsModel::reportFailure(const QString& sentence, const std::string& context,
                                     const std::exception_ptr& error) const {
    keystrel::reportFailure(customTextsLog(), telemetry_.get(), sentence, context, error);
}

} // namespace keystrel
