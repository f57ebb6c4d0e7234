/*
 * Holds cached copies of the stored customization row and turns changes to them into signals. Rows
 * reach the cache through take, whether they come from a reload, a local save or an answer of the
 * service. A local change goes through keep, which saves the row, takes the result and then starts
 * a sync. A sync is a chain of callbacks, from runPass to pushStep, an optional pullStep and
 * finishPass. running_ stays set until that chain ends, so a step has to call its done callback on
 * failure as well as on success.
 */
#include "CustomizationModel.h"

#include "AchievementTexts.h"
#include "CardStyleDraft.h"
#include "ProfileLog.h"
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"
#include "app/profile/model/AchievementCatalog.h"
#include "app/support/FailureReport.h"
#include "app/support/WorkResult.h"
#include "data/AppDatabase.h"

#include <QCoreApplication>

namespace keystrel {

namespace {

// No style comes back both for an absent text and for one that does not parse; a caller cannot
// tell the two apart.
std::optional<LeaderboardCardStyle> parsedStyle(const std::optional<std::string>& text) {
    return text ? LeaderboardCardStyle::parse(std::string_view(*text)) : std::nullopt;
}

std::optional<std::string> textOf(const std::optional<LeaderboardCardStyle>& style) {
    return style ? std::optional(style->jsonText()) : std::nullopt;
}

} // namespace

CustomizationModel::CustomizationModel(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    reload();
}

// Calls still on the worker hold their own reference to the loader, so it stays alive for them
// after this model is gone.
CustomizationModel::~CustomizationModel() {
    stop_.request_stop();
}

QString CustomizationModel::avatarIDText() const {
    return QString::fromStdString(avatarID_.value_or(""));
}

QString CustomizationModel::cardStyleText() const {
    return QString::fromStdString(textOf(cardStyle_).value_or(""));
}

QString CustomizationModel::sheetName() const {
    if (!sheet_) {
        return {};
    }
    return *sheet_ == Sheet::avatars ? QStringLiteral("avatars") : QStringLiteral("cardStyle");
}

void CustomizationModel::report(const char* context, const std::exception_ptr& error) const {
    reportFailure(customizationLog(), services_.telemetry.get(), context, error);
}

// Compares before it assigns, so a row that changes nothing emits nothing.
void CustomizationModel::take(const UserCustomization& row) {
    if (row.avatarId != avatarID_) {
        avatarID_ = row.avatarId;
        emit avatarChanged();
    }
    // Kept without a comparison, because two different texts can parse to equal styles: no signal
    // is due then, but the next avatar change must write back the newer text.
    cardStyleJson_ = row.cardStyleJson;
    auto style = parsedStyle(row.cardStyleJson);
    if (style != cardStyle_) {
        cardStyle_ = std::move(style);
        emit cardStyleChanged();
    }
}

CardTextStyle CustomizationModel::nameStyle() const {
    return CardTextStyle(cardStyle_ ? std::optional(LeaderboardStyleCatalog::resolve(*cardStyle_).name)
                                    : std::nullopt);
}

CardTextStyle CustomizationModel::speedStyle() const {
    return CardTextStyle(cardStyle_ ? std::optional(LeaderboardStyleCatalog::resolve(*cardStyle_).speed)
                                    : std::nullopt);
}

CardAccent CustomizationModel::nameAccent() const {
    return CardAccent(cardStyle_ ? LeaderboardStyleCatalog::resolve(*cardStyle_).accent : std::nullopt);
}

// A failed read leaves the former avatar and style in place, and the speed is still read
// afterwards.
void CustomizationModel::reload() {
    try {
        // An avatar of a newer build stays stored; the views draw it as the tyre.
        take(services_.database->customization());
    } catch (...) {
        report("Reading the customization failed", std::current_exception());
    }
    updateCurrentWpm();
}

void CustomizationModel::updateCurrentWpm() {
    int wpm = 0;
    try {
        // The clamp comes before the narrowing cast: -5 becomes 0, and 3000000000 becomes the
        // largest int instead of wrapping round.
        wpm = static_cast<int>(std::clamp<int64_t>(wholeSpeed(services_.database->unlockStats().topSpeed()),
                                                   0, std::numeric_limits<int>::max()));
    } catch (...) {
        wpm = 0;
    }
    if (wpm != currentWpm_) {
        currentWpm_ = wpm;
        emit currentWpmChanged();
    }
}

void CustomizationModel::setAvatar(const QString& id) {
    // The empty id and the default avatar's id both become nullopt, so choosing the default while
    // none is stored ends at the next test without a write.
    const std::optional<std::string> chosen =
        id.isEmpty() || id == QLatin1String(AvatarCatalog::defaultAvatarID) ? std::nullopt
                                                                            : std::optional(id.toStdString());
    if (chosen == avatarID_ || !services_.isKnownAvatar || !services_.isKnownAvatar(chosen)) {
        return;
    }
    if (!keep(chosen, cardStyleJson_)) {
        tellStoreFailed(QCoreApplication::translate("Customization", "Your avatar could not be changed"));
    }
}

// Compares with the text of the parsed style, not with the stored text, so wearing the same style
// again succeeds without a write and without a push.
bool CustomizationModel::setCardStyle(const LeaderboardCardStyle& style) {
    const auto wanted = style.isDefault() ? std::nullopt : std::optional(style.jsonText());
    if (wanted == textOf(cardStyle_)) {
        return true;
    }
    return keep(avatarID_, wanted);
}

bool CustomizationModel::setCardStyle(CardStyleDraft* draft) {
    return draft != nullptr && setCardStyle(draft->style());
}

// Takes the row that the database returns, not the arguments, so the cache follows what was
// stored. After a failure the cache is as it was and storeFailure_ holds the sentence to show; the
// next success clears it.
bool CustomizationModel::keep(const std::optional<std::string>& avatarID,
                              const std::optional<std::string>& cardStyleJson) {
    try {
        take(services_.database->saveCustomization(avatarID, cardStyleJson));
    } catch (...) {
        const auto error = std::current_exception();
        report("Keeping the customization failed", error);
        storeFailure_ =
            QCoreApplication::translate("Customization", "Keystrel could not store the change: %1")
                .arg(QString::fromStdString(describeFailure(error)));
        return false;
    }
    storeFailure_.clear();
    sync(false);
    return true;
}

// Shows storeFailure_ as the message, so it belongs directly after a keep that returned false.
void CustomizationModel::tellStoreFailed(const QString& title) {
    if (!services_.showToast) {
        return;
    }
    Toast toast;
    toast.kind = ToastKind::error;
    toast.title = title.toStdString();
    toast.message = storeFailure_.toStdString();
    services_.showToast(std::move(toast));
}

// An unknown name closes the sheet just as the empty one does.
void CustomizationModel::setSheet(const QString& name) {
    if (name == QLatin1String("avatars")) {
        setSheet(Sheet::avatars);
    } else if (name == QLatin1String("cardStyle")) {
        setSheet(Sheet::cardStyle);
    } else {
        setSheet(std::nullopt);
    }
}

void CustomizationModel::setSheet(std::optional<Sheet> sheet) {
    if (sheet == sheet_) {
        return;
    }
    sheet_ = sheet;
    emit sheetChanged();
}

void CustomizationModel::sync(bool pull) {
    if (!loader_) {
        return;
    }
    if (running_) {
        pending_.again = true;
        // A pull once asked for is not lost: sync(false), sync(true) and sync(false) during one
        // run leave again and pull both true, so one more run follows and it pulls.
        pending_.pull = pending_.pull || pull;
        return;
    }
    // Set before the signal, so a slot that asks for a sync while handling it is noted in pending_
    // instead of starting a second chain.
    running_ = true;
    pending_ = {};
    emit syncingChanged();
    runPass(pull);
}

// Calls back at once when nothing runs; otherwise the callback also waits for the runs that
// pending requests add.
void CustomizationModel::whenFinished(std::function<void()> done) {
    if (!running_) {
        done();
        return;
    }
    waiting_.push_back(std::move(done));
}

void CustomizationModel::runPass(bool pull) {
    // The push goes first so that a local change is sent before the service's copy is fetched. A
    // failed push still calls back, so the pull is tried all the same.
    pushStep([this, pull] {
        if (pull) {
            pullStep([this] { finishPass(); });
        } else {
            finishPass();
        }
    });
}

void CustomizationModel::finishPass() {
    // running_ stays true between two runs, so isSyncing does not flicker. The pull flag is copied
    // before pending_ is cleared for requests made during the new run.
    if (pending_.again) {
        const bool pull = pending_.pull;
        pending_ = {};
        runPass(pull);
        return;
    }
    running_ = false;
    emit syncingChanged();
    // The list is emptied before the callbacks run, so one that starts a sync and waits for it
    // adds to a fresh list, not to the one being walked.
    for (auto& done : std::exchange(waiting_, {})) {
        done();
    }
}

void CustomizationModel::pushStep(std::function<void()> done) {
    UserCustomization row;
    try {
        row = services_.database->customization();
    } catch (...) {
        report("Reading the customization failed", std::current_exception());
        done();
        return;
    }
    // Nothing waits to be sent, so the service is not called and onPushed_ does not run.
    if (row.isSynced) {
        done();
        return;
    }
    services_.work.run(
        this,
        [loader = loader_, sent = ServerCustomization{row.avatarId, row.cardStyleJson},
         stop = stop_.get_token()] { return loader->saveCustomization(sent, stop); },
        [this, row, done = std::move(done)](WorkResult<ServerCustomization> result) {
            if (!result.succeeded()) {
                report("Sending the customization failed", result.error());
                done();
                return;
            }
            const ServerCustomization& answer = result.value();
            try {
                // Passes the row as it was read before the send, so the database can tell which
                // state the answer belongs to, even if the user changed something meanwhile.
                const UserCustomization stored =
                    services_.database->markCustomizationSynced(row, answer.avatarId, answer.cardStyleJson);
                qCInfo(customizationLog).noquote()
                    << QStringLiteral("The server took avatar %1, card style kept: %2")
                           .arg(QString::fromStdString(answer.avatarId.value_or("default")))
                           .arg(answer.cardStyleJson ? 1 : 0);
                take(stored);
            } catch (...) {
                report("Sending the customization failed", std::current_exception());
                done();
                return;
            }
            if (onPushed_) {
                onPushed_();
            }
            done();
        });
}

void CustomizationModel::pullStep(std::function<void()> done) {
    services_.work.run(
        this, [loader = loader_, stop = stop_.get_token()] { return loader->fetchCustomization(stop); },
        [this, done = std::move(done)](WorkResult<ServerCustomization> result) {
            if (!result.succeeded()) {
                report("Pulling the customization failed", result.error());
                done();
                return;
            }
            // An avatar this build cannot draw is a newer build's: it is kept as the service has it.
            try {
                const ServerCustomization& answer = result.value();
                // The row is read again only when the merge returns true; otherwise the cache
                // stays as it is.
                if (services_.database->mergeRemoteCustomization(answer.avatarId, answer.cardStyleJson)) {
                    take(services_.database->customization());
                }
            } catch (...) {
                report("Pulling the customization failed", std::current_exception());
            }
            done();
        });
}

} // namespace keystrel
