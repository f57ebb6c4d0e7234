#pragma once

#include "ProgressTexts.h"
#include "ProgressValues.h"
#include "RaceHistorySaving.h"
#include "SavePanelRaceHistorySaver.h"
#include "app/progress/model/ProgressCards.h"
#include "app/progress/model/RaceHistoryExport.h"
#include "app/progress/model/RaceHistoryFilter.h"
#include "app/progress/model/ReloadSnapshot.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Generation.h"
#include "data/AppDatabase.h"
#include "telemetry/Telemetry.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace keystrel {

class PracticeModel;

// What the progress model is built from; the second group has working defaults that tests replace.
struct ProgressServices {
    std::shared_ptr<AppDatabase> database;
    // The saver of exports; without one the model makes the file chooser saver.
    std::shared_ptr<RaceHistorySaving> saver;

    BackgroundWork work;
    Clock now = systemNow;
    // The user's calendar and language; the interface language's when absent.
    std::optional<ProgressTexts> texts;
    std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
};

// The state of the progress page: the week and the day on show, the speed progress, the five keystroke
// widgets and the race history with its filter, paging and export, for the practice language. Made at
// start-up, filled only when the page asks: `load` computes every card on the worker and applies them at
// once; `reload` ("Retry", races pulled by the sync) does the same card by card, logging each card that
// fails. Both take the place of any load still on its way. Week and day steps are small reads on the
// main thread. Main thread only.
class ProgressModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application builds the progress model")

    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
    Q_PROPERTY(keystrel::WeeklyValue weekly READ weeklyData NOTIFY weeklyChanged)
    Q_PROPERTY(bool canGoToPreviousWeek READ canGoToPreviousWeek NOTIFY canGoToPreviousWeekChanged)
    Q_PROPERTY(bool canGoToNextWeek READ canGoToNextWeek NOTIFY weeklyChanged)
    Q_PROPERTY(keystrel::TrainingDayValue trainingDay READ trainingDayData NOTIFY trainingDayChanged)
    Q_PROPERTY(bool canGoToPreviousDay READ canGoToPreviousDay NOTIFY canGoToPreviousDayChanged)
    Q_PROPERTY(bool canGoToNextDay READ canGoToNextDay NOTIFY trainingDayChanged)
    Q_PROPERTY(keystrel::SpeedProgressValue speed READ speedData NOTIFY speedChanged)
    Q_PROPERTY(int keystrokeRuns READ keystrokeRuns NOTIFY keystrokeRunsChanged)
    Q_PROPERTY(QVariantList slowestCharacters READ slowestCharactersData NOTIFY slowestCharactersChanged)
    Q_PROPERTY(QVariantList slowestPairs READ slowestPairsData NOTIFY slowestPairsChanged)
    Q_PROPERTY(QVariantList wordDrops READ wordDropsData NOTIFY wordDropsChanged)
    Q_PROPERTY(keystrel::HandSpeedsValue hands READ handsData NOTIFY handsChanged)
    Q_PROPERTY(QVariantList rows READ rowsData NOTIFY rowsChanged)
    Q_PROPERTY(bool failedToLoad READ failedToLoad NOTIFY failedToLoadChanged)
    // The rows of the history under the filter, newest first.
    Q_PROPERTY(QVariantList filteredHistory READ filteredHistoryData NOTIFY filteredHistoryChanged)
    // "all", "ranked" or "practice"; every assignment shows 10 rows again.
    Q_PROPERTY(
        QString historyFilter READ historyFilterName WRITE setHistoryFilterName NOTIFY historyFilterChanged)
    // The filters in their order, as choiceOption values.
    Q_PROPERTY(QVariantList historyFilters READ historyFilters CONSTANT)
    Q_PROPERTY(int historyShown READ historyShown WRITE setHistoryShown NOTIFY historyShownChanged)
    Q_PROPERTY(bool isExportingHistory READ isExportingHistory NOTIFY isExportingHistoryChanged)
    // The file chooser saver, whose dialog the page shows; null for any other saver.
    Q_PROPERTY(keystrel::SavePanelRaceHistorySaver* saver READ saverObject CONSTANT)

public:
    static constexpr int historyPage = 10;

    ProgressModel(PracticeModel& practice, ProgressServices services, QObject* parent = nullptr);
    ~ProgressModel() override;

    // Wiring the application sets after construction: shows the practice screen after a word drill began.
    void setShowPractice(std::function<void()> action) { showPractice_ = std::move(action); }

    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] QString languageName() const;

    [[nodiscard]] const std::optional<WeeklyPractice>& weekly() const noexcept { return weekly_; }
    [[nodiscard]] bool canGoToPreviousWeek() const noexcept { return canGoToPreviousWeek_; }
    [[nodiscard]] bool canGoToNextWeek() const noexcept { return weekly_ && !weekly_->isCurrentWeek; }
    [[nodiscard]] const std::optional<TrainingDay>& trainingDay() const noexcept { return trainingDay_; }
    [[nodiscard]] bool canGoToPreviousDay() const noexcept { return canGoToPreviousDay_; }
    [[nodiscard]] bool canGoToNextDay() const;
    [[nodiscard]] const std::optional<SpeedProgress>& speed() const noexcept { return speed_; }
    [[nodiscard]] const KeystrokeData& keystrokes() const noexcept { return keystrokes_; }
    [[nodiscard]] int keystrokeRuns() const noexcept { return static_cast<int>(keystrokes_.runs); }
    [[nodiscard]] bool failedToLoad() const noexcept { return failedToLoad_; }
    [[nodiscard]] const std::vector<RaceHistoryEntry>& history() const noexcept { return history_; }
    [[nodiscard]] std::vector<RaceHistoryEntry> filteredHistory() const;
    [[nodiscard]] RaceHistoryFilter historyFilter() const noexcept { return historyFilter_; }
    void setHistoryFilter(RaceHistoryFilter filter);
    [[nodiscard]] int historyShown() const noexcept { return historyShown_; }
    void setHistoryShown(int shown);
    [[nodiscard]] bool isExportingHistory() const noexcept { return isExportingHistory_; }
    [[nodiscard]] Generation::Value reloadGeneration() const noexcept { return reloadGeneration_.current(); }

    [[nodiscard]] WeeklyValue weeklyData() const;
    [[nodiscard]] TrainingDayValue trainingDayData() const;
    [[nodiscard]] SpeedProgressValue speedData() const;
    [[nodiscard]] QVariantList slowestCharactersData() const;
    [[nodiscard]] QVariantList slowestPairsData() const;
    [[nodiscard]] QVariantList wordDropsData() const;
    [[nodiscard]] HandSpeedsValue handsData() const;
    [[nodiscard]] QVariantList rowsData() const;
    [[nodiscard]] QVariantList filteredHistoryData() const;
    [[nodiscard]] QString historyFilterName() const;
    void setHistoryFilterName(const QString& name);
    [[nodiscard]] static QVariantList historyFilters();
    [[nodiscard]] SavePanelRaceHistorySaver* saverObject() const;

    // Every card of the current week and today, computed on the worker and applied at once.
    Q_INVOKABLE void load();
    // Drops the result of a load still on its way: its page went away.
    Q_INVOKABLE void cancelLoad();
    // The same cards one by one, each failure logged and reported on its own.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void moveWeek(int by);
    Q_INVOKABLE void moveDay(int by);
    Q_INVOKABLE void showMoreHistory();
    // Saves up to 5,000 runs of the filter as a comma-separated file where the user chooses.
    Q_INVOKABLE void exportHistory();
    // A short drill of the word, then the practice screen.
    Q_INVOKABLE void practiceWord(const QString& word);

signals:
    void languageChanged();
    void weeklyChanged();
    void canGoToPreviousWeekChanged();
    void trainingDayChanged();
    void canGoToPreviousDayChanged();
    void speedChanged();
    void keystrokeRunsChanged();
    void slowestCharactersChanged();
    void slowestPairsChanged();
    void wordDropsChanged();
    void handsChanged();
    void rowsChanged();
    void failedToLoadChanged();
    void filteredHistoryChanged();
    void historyFilterChanged();
    void historyShownChanged();
    void isExportingHistoryChanged();
    // An export could not be written or read: the title and the reason, translated, for a toast.
    void exportFailed(const QString& title, const QString& message);
    // An export was written: the title and where the file went, translated, for a toast.
    void historyExported(const QString& title, const QString& message);

private:
    // The inputs of a computation on the worker, copied on the main thread.
    struct Inputs {
        std::shared_ptr<AppDatabase> database;
        std::string languageCode;
        KeyboardLayout layout;
        Date now;
        UserCalendar calendar;
    };
    struct ReloadedCards;

    [[nodiscard]] Inputs inputs() const;
    [[nodiscard]] std::string code() const;

    void applySnapshot(const ReloadSnapshot& snapshot);
    void applyCards(ReloadedCards cards);
    void setWeek(const WeekCard& card);
    void setDay(const DayCard& card);
    void setSpeed(const SpeedProgress& speed);
    void setKeystrokes(const KeystrokeData& keystrokes);
    void setHistory(std::vector<RaceHistoryEntry> history);
    void setFailedToLoad(bool failed);
    void setExporting(bool exporting);
    // Runs a card's reads and writes; a failure is logged, reported and flagged.
    void loadCard(const char* name, const std::function<void()>& body);
    // Logs the sentence with the error's description and records the error under the context.
    void reportFailure(const QString& sentence, std::string_view context,
                       const std::exception_ptr& error) const;
    void reportCardFailure(const char* name, const std::exception_ptr& error) const;
    void exportFailedWith(const std::exception_ptr& error);
    void saveFile(const RaceHistoryFile& file);

    PracticeModel& practice_;
    std::shared_ptr<AppDatabase> database_;
    std::shared_ptr<RaceHistorySaving> saver_;
    BackgroundWork work_;
    Clock now_;
    ProgressTexts texts_;
    std::shared_ptr<Telemetry> telemetry_;
    std::function<void()> showPractice_;

    std::optional<WeeklyPractice> weekly_;
    bool canGoToPreviousWeek_ = false;
    std::optional<TrainingDay> trainingDay_;
    bool canGoToPreviousDay_ = false;
    std::optional<SpeedProgress> speed_;
    KeystrokeData keystrokes_;
    bool failedToLoad_ = false;
    std::vector<RaceHistoryEntry> history_;
    RaceHistoryFilter historyFilter_ = RaceHistoryFilter::all;
    int historyShown_ = historyPage;
    bool isExportingHistory_ = false;
    Generation reloadGeneration_;
    // The generation of the load whose snapshot is still awaited; none once it came or was cancelled.
    std::optional<Generation::Value> awaitedLoad_;
};

} // namespace keystrel
