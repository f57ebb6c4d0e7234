#pragma once

#include "app/profile/model/AchievementCatalog.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Generation.h"
#include "app/support/ToastQueue.h"
#include "telemetry/Telemetry.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace keystrel {

class AppDatabase;

// The user's achievements: every achievement's progress, the list the page shows under its filter, the
// owned avatars and the unlock gate; and the one write of the feature, granting what a recorded race
// earned as "avatar" reward rows, with a toast, a usage event and the reward push. One lives for the whole
// process, on the main thread. `reload` and the grant read the database on the main thread; `refresh`
// reads it on the worker, and a later load always wins over an earlier one.
class AchievementsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up makes the one achievements model.")

    // "all", "earned" or "inProgress"; every assignment, also of the same value, recomputes `visible`.
    Q_PROPERTY(QString filter READ filterName WRITE setFilterName NOTIFY filterChanged)
    // Of achievementProgress values, in page order.
    Q_PROPERTY(QVariantList progress READ progressValues NOTIFY loaded)
    Q_PROPERTY(QVariantList visible READ visibleValues NOTIFY visibleChanged)
    Q_PROPERTY(QStringList ownedIDs READ ownedIDList NOTIFY loaded)
    Q_PROPERTY(int completedSessions READ completedSessions NOTIFY loaded)
    Q_PROPERTY(int gateSize READ gateSize CONSTANT)
    Q_PROPERTY(int earnedCount READ earnedCount NOTIFY loaded)
    Q_PROPERTY(bool failedToLoad READ failedToLoad NOTIFY failedToLoadChanged)

public:
    enum class Filter { all, earned, inProgress };

    struct Services {
        std::shared_ptr<AppDatabase> database;
        std::vector<Achievement> catalog;
        // The toast queue: show one, and find the one with a key among the visible, then the waiting.
        std::function<void(Toast)> showToast;
        std::function<std::optional<Toast>(const std::string&)> findToast;
        // Switches the main window to the achievements screen.
        std::function<void()> showAchievements;
        BackgroundWork work;
        std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
    };

    static constexpr const char* toastKey = "avatars-unlocked";

    explicit AchievementsModel(Services services, QObject* parent = nullptr);

    // Run after a grant that stored at least one reward row (the reward push).
    void setOnGranted(std::function<void()> action) { onGranted_ = std::move(action); }

    [[nodiscard]] Filter filter() const noexcept { return filter_; }
    void setFilter(Filter filter);
    [[nodiscard]] const std::vector<AchievementProgress>& progress() const noexcept { return progress_; }
    [[nodiscard]] const std::vector<AchievementProgress>& visible() const noexcept { return visible_; }
    [[nodiscard]] const std::set<std::string>& ownedIDs() const noexcept { return owned_; }
    [[nodiscard]] AchievementGate gate() const noexcept { return gate_; }
    [[nodiscard]] bool failedToLoad() const noexcept { return failedToLoad_; }
    [[nodiscard]] int earnedCount() const;
    [[nodiscard]] int completedSessions() const;
    [[nodiscard]] static int gateSize() { return static_cast<int>(AchievementGate::size); }

    [[nodiscard]] QString filterName() const;
    void setFilterName(const QString& name);
    [[nodiscard]] QVariantList progressValues() const;
    [[nodiscard]] QVariantList visibleValues() const;
    [[nodiscard]] QStringList ownedIDList() const;

    Q_INVOKABLE void reload();
    // The same load on the worker; its result is dropped when another load began meanwhile.
    Q_INVOKABLE void refresh();
    // After every race recorded here: stores what is newly earned, announces it, then reloads.
    void grantNewlyEarned();
    // Shows the unlock toast, merged with the one still on screen or waiting.
    void showUnlockToast(const std::vector<Achievement>& achievements);
    [[nodiscard]] std::vector<Achievement> toastedAchievements() const;
    // The unlock toast's action: every achievement, on the achievements screen.
    Q_INVOKABLE void viewAchievements();

signals:
    void filterChanged();
    void loaded();
    void visibleChanged();
    void failedToLoadChanged();

private:
    struct Snapshot {
        std::vector<AchievementProgress> progress;
        std::set<std::string> owned;
        AchievementGate gate;
    };
    [[nodiscard]] static Snapshot read(const AppDatabase& database, const std::vector<Achievement>& catalog);
    void apply(Snapshot snapshot);
    void failLoading(const std::exception_ptr& error);
    void updateVisible();
    void setFailed(bool failed);
    [[nodiscard]] const Achievement* catalogEntry(const std::string& id) const;

    Services services_;
    std::function<void()> onGranted_;
    Filter filter_ = Filter::all;
    std::vector<AchievementProgress> progress_;
    std::vector<AchievementProgress> visible_;
    std::set<std::string> owned_;
    AchievementGate gate_;
    bool failedToLoad_ = false;
    Generation reloadGeneration_;
};

} // namespace keystrel
