/*
 * Keeps the achievements page's state in memory and grants newly earned avatars in the database. A
 * load goes through read into a Snapshot and ends in apply, or in failLoading when it throws. Each
 * load first advances reloadGeneration_, so a worker result that a later load has overtaken is
 * dropped. The visible list is derived from progress_ and filter_ by updateVisible, which runs
 * after either of them changes. A grant stores its rows first, then sends the events, the toast
 * and the push, and reloads last.
 */
#include "AchievementsModel.h"

#include "AchievementTexts.h"
#include "AchievementValues.h"
#include "AvatarNames.h"
#include "ProfileLog.h"
#include "app/support/FailureReport.h"
#include "data/AppDatabase.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace keystrel {

namespace {

using namespace std::chrono_literals;

// Builds a new list on each call, so every QML read of a list property wraps all its entries
// again.
QVariantList valuesOf(const std::vector<AchievementProgress>& entries) {
    QVariantList values;
    for (const auto& entry : entries) {
        values.push_back(QVariant::fromValue(AchievementProgressValue(entry)));
    }
    return values;
}

} // namespace

// Loads nothing: the lists stay empty and the gate keeps its initial value until reload, refresh
// or a grant runs.
AchievementsModel::AchievementsModel(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

void AchievementsModel::setFilter(Filter filter) {
    // Compared before the assignment, which would otherwise hide the difference. filterChanged
    // goes out before the list is rebuilt, so a handler that reads visible there still gets the
    // old entries; visibleChanged follows with the new ones.
    const bool changed = filter != filter_;
    filter_ = filter;
    if (changed) {
        emit filterChanged();
    }
    updateVisible();
}

QString AchievementsModel::filterName() const {
    switch (filter_) {
    case Filter::earned:
        return QStringLiteral("earned");
    case Filter::inProgress:
        return QStringLiteral("inProgress");
    case Filter::all:
        break;
    }
    // Reached for Filter::all, and it gives the function a result on every path.
    return QStringLiteral("all");
}

void AchievementsModel::setFilterName(const QString& name) {
    if (name == QLatin1String("earned")) {
        setFilter(Filter::earned);
    } else if (name == QLatin1String("inProgress")) {
        setFilter(Filter::inProgress);
    } else {
        // Any unknown name, the empty one included, selects the full list instead of being
        // refused.
        setFilter(Filter::all);
    }
}

// Counts over progress_, not visible_, so the number does not depend on the filter.
int AchievementsModel::earnedCount() const {
    return static_cast<int>(
        std::count_if(progress_.begin(), progress_.end(), [](const auto& entry) { return entry.isOwned; }));
}

int AchievementsModel::completedSessions() const {
    // Clamped as a 64-bit number before the cast: 3000000000 reads as 2147483647 and a negative
    // count as 0, where a bare cast could give a wrong value.
    return static_cast<int>(std::clamp<int64_t>(gate_.completedSessions, 0, std::numeric_limits<int>::max()));
}

QVariantList AchievementsModel::progressValues() const {
    return valuesOf(progress_);
}

QVariantList AchievementsModel::visibleValues() const {
    return valuesOf(visible_);
}

QStringList AchievementsModel::ownedIDList() const {
    QStringList ids;
    // owned_ is a std::set, so the ids come out sorted and without duplicates.
    for (const auto& id : owned_) {
        ids.push_back(QString::fromStdString(id));
    }
    return ids;
}

// Static and fed only by its parameters, so refresh can run it on the worker without touching the
// model's fields. One fetch of the rows serves both the progress and the owned ids, which
// therefore agree with each other.
AchievementsModel::Snapshot AchievementsModel::read(const AppDatabase& database,
                                                    const std::vector<Achievement>& catalog) {
    const UnlockStats stats = database.unlockStats();
    const auto rows = database.entitlements();
    return {achievementProgress(catalog, stats, rows), ownedAvatarIDs(rows), {stats.totalRaces}};
}

void AchievementsModel::apply(Snapshot snapshot) {
    progress_ = std::move(snapshot.progress);
    owned_ = std::move(snapshot.owned);
    gate_ = snapshot.gate;
    // Emitted once progress, owned ids and gate are all replaced, so a handler sees them from the
    // same load. The visible list is still the previous one here and follows with updateVisible.
    emit loaded();
    setFailed(false);
    updateVisible();
}

// Leaves progress_, owned_ and gate_ as the last good load set them, so the page can keep showing
// older data next to the failure flag. loaded is not emitted.
void AchievementsModel::failLoading(const std::exception_ptr& error) {
    reportFailure(achievementsLog(), services_.telemetry.get(), "Loading the achievements failed", error);
    setFailed(true);
    updateVisible();
}

void AchievementsModel::reload() {
    // Advanced before reading, so a refresh still under way cannot later overwrite this newer
    // result.
    reloadGeneration_.advance();
    try {
        apply(read(*services_.database, services_.catalog));
    } catch (...) {
        failLoading(std::current_exception());
    }
}

void AchievementsModel::refresh() {
    reloadGeneration_.advance();
    services_.work.run(
        this, reloadGeneration_,
        [database = services_.database, catalog = services_.catalog] { return read(*database, catalog); },
        [this](WorkResult<Snapshot> result) {
            if (!result.succeeded()) {
                failLoading(result.error());
                return;
            }
            apply(std::move(result.value()));
        });
}

void AchievementsModel::grantNewlyEarned() {
    try {
        const UnlockStats stats = services_.database->unlockStats();
        // Owned means an "avatar" row, as on the page: a reward of another type with the same id does not
        // hold the avatar back.
        const auto owned = ownedAvatarIDs(services_.database->entitlements());
        const auto earned = newlyEarned(services_.catalog, stats, owned);
        // With nothing to grant the progress may still have moved, so the model reloads all the
        // same.
        if (earned.empty()) {
            reload();
            return;
        }
        std::vector<std::pair<std::string, std::string>> claims;
        for (const auto& achievement : earned) {
            claims.emplace_back(achievement.id, achievement.rule.source());
        }
        // Only achievements whose id is among the returned rows count as granted. If A and B are
        // earned but only B comes back, only B gets an event and a place in the toast.
        const auto inserted = services_.database->unlockEntitlements(claims, UserEntitlement::avatarItemType);
        std::vector<Achievement> granted;
        for (const auto& achievement : earned) {
            if (std::any_of(inserted.begin(), inserted.end(),
                            [&](const UserEntitlement& row) { return row.itemId == achievement.id; })) {
                granted.push_back(achievement);
            }
        }
        if (!granted.empty()) {
            for (const auto& achievement : granted) {
                if (services_.telemetry) {
                    services_.telemetry->track(TelemetryEnvelope::EventKind{"UserAvatarUnlocked", {}},
                                               {{"AvatarId", achievement.id}});
                }
            }
            showUnlockToast(granted);
            // Calling an empty std::function throws, and the catch below would then log a failed
            // unlock although the rows were stored.
            if (onGranted_) {
                onGranted_();
            }
        }
    } catch (...) {
        // Only reported: failedToLoad_ stays as it is, and the reload below decides it from its
        // own read.
        reportFailure(achievementsLog(), services_.telemetry.get(), "Unlocking achievements failed",
                      std::current_exception());
    }
    reload();
}

// The pointer refers into services_.catalog, which this class does not change after construction.
// It is null for an unknown id.
const Achievement* AchievementsModel::catalogEntry(const std::string& id) const {
    const auto found = std::find_if(services_.catalog.begin(), services_.catalog.end(),
                                    [&](const Achievement& achievement) { return achievement.id == id; });
    return found == services_.catalog.end() ? nullptr : &*found;
}

std::vector<Achievement> AchievementsModel::toastedAchievements() const {
    std::vector<Achievement> shown;
    const auto toast = services_.findToast ? services_.findToast(toastKey) : std::nullopt;
    if (!toast || !toast->content) {
        return shown;
    }
    // Ids missing from the catalogue are skipped; the others keep the toast's order.
    for (const auto& id : toast->content->avatars) {
        if (const Achievement* achievement = catalogEntry(id)) {
            shown.push_back(*achievement);
        }
    }
    return shown;
}

void AchievementsModel::showUnlockToast(const std::vector<Achievement>& achievements) {
    // Earlier achievements come first and duplicates are left out: a toast with A and B plus a
    // grant of B and C gives A, B, C.
    auto merged = toastedAchievements();
    for (const auto& achievement : achievements) {
        if (std::none_of(merged.begin(), merged.end(),
                         [&](const Achievement& shown) { return shown.id == achievement.id; })) {
            merged.push_back(achievement);
        }
    }
    QStringList names;
    ToastContent content;
    for (const auto& achievement : merged) {
        names.push_back(translatedAvatarName(achievement.name));
        // The message holds translated names, but the content holds ids, which toastedAchievements
        // needs to find the entries again at the next merge.
        content.avatars.push_back(achievement.id);
    }
    Toast toast;
    toast.kind = ToastKind::success;
    // The size is that of the merged list, so one new avatar added to one still showing takes the
    // second title.
    toast.title = (merged.size() == 1 ? QCoreApplication::translate("Achievements", "Avatar unlocked")
                                      : QCoreApplication::translate("Achievements", "Achievement unlocked"))
                      .toStdString();
    toast.message =
        QCoreApplication::translate("Achievements", "Unlocked: %1").arg(andList(names)).toStdString();
    toast.content = std::move(content);
    toast.action = ToastAction{QCoreApplication::translate("Achievements", "View Achievements").toStdString(),
                               [model = QPointer<AchievementsModel>(this)] {
                                   if (model) {
                                       model->viewAchievements();
                                   }
                               }};
    // Must be the key toastedAchievements searches for, or the next grant could not find this
    // toast to merge with.
    toast.key = toastKey;
    toast.duration = 6s;
    toast.isDurationSet = true;
    if (services_.showToast) {
        services_.showToast(std::move(toast));
    }
}

void AchievementsModel::viewAchievements() {
    // The filter is reset before the screen is shown, so it opens on the full list.
    setFilter(Filter::all);
    if (services_.showAchievements) {
        services_.showAchievements();
    }
}

void AchievementsModel::updateVisible() {
    std::vector<AchievementProgress> shown;
    std::copy_if(progress_.begin(), progress_.end(), std::back_inserter(shown), [this](const auto& entry) {
        // For earned the left side is true and keeps owned entries; for inProgress it is false and
        // keeps those not owned.
        return filter_ == Filter::all || (filter_ == Filter::earned) == entry.isOwned;
    });
    visible_ = std::move(shown);
    emit visibleChanged();
}

void AchievementsModel::setFailed(bool failed) {
    // Signals only a real change, so repeated good loads stay quiet.
    if (failed == failedToLoad_) {
        return;
    }
    failedToLoad_ = failed;
    emit failedToLoadChanged();
}

} // namespace keystrel
