#pragma once

#include "api/customization/CustomizationLoading.h"
#include "app/leaderboard/model/RacerRow.h"
#include "app/leaderboard/style/LeaderboardCardStyle.h"
#include "app/shell/model/SyncPass.h"
#include "app/shell/model/ToastQueue.h"
#include "app/shell/support/BackgroundWork.h"
#include "data/customization/UserCustomization.h"
#include "telemetry/Telemetry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace keystrel {

class AppDatabase;
class CardStyleDraft;

// What the user wears on the leaderboard, one avatar and one card style, kept in the user's customization
// row and synchronised with the service; and which customization sheet the main window shows. One lives for
// the whole process, on the main thread. Local changes are stored first and pushed afterwards; the
// service's copy is pulled on every full sync and taken only while no local change waits. A sync runs as
// one task: requests made while it runs are served by one more run, which pulls when any of them asked.
// The service calls run on the worker and are stopped when the model goes.
//
// Where this keeps more than the plain design: an avatar id this build cannot draw (a newer build's) is
// kept and drawn as the tyre, never replaced by no avatar; wearing an avatar stores the kept card style
// text byte for byte, so that members of a newer writer survive; and a failed store tells the user.
class CustomizationModel final : public QObject, public Synchronising {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up makes the one customization model.")

    // Empty when the default avatar is worn.
    Q_PROPERTY(QString avatarID READ avatarIDText NOTIFY avatarChanged)
    // The worn style's card style text, empty for the default style.
    Q_PROPERTY(QString cardStyleJson READ cardStyleText NOTIFY cardStyleChanged)
    // The worn style resolved as the cards draw it: the name's and the speed's text styles and the name's
    // accent; invalid for the default style.
    Q_PROPERTY(keystrel::CardTextStyle nameStyle READ nameStyle NOTIFY cardStyleChanged)
    Q_PROPERTY(keystrel::CardTextStyle speedStyle READ speedStyle NOTIFY cardStyleChanged)
    Q_PROPERTY(keystrel::CardAccent nameAccent READ nameAccent NOTIFY cardStyleChanged)
    Q_PROPERTY(int currentWpm READ currentWpm NOTIFY currentWpmChanged)
    // "", "avatars" or "cardStyle".
    Q_PROPERTY(QString sheet READ sheetName NOTIFY sheetChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY syncingChanged)

public:
    enum class Sheet { avatars, cardStyle };

    struct Services {
        std::shared_ptr<AppDatabase> database;
        // Tells the user that a change could not be stored.
        std::function<void(Toast)> showToast;
        // Whether this build can draw an avatar id.
        std::function<bool(const std::optional<std::string>&)> isKnownAvatar;
        BackgroundWork work;
        std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
    };

    explicit CustomizationModel(Services services, QObject* parent = nullptr);
    ~CustomizationModel() override;

    // Absent until the service session exists; nothing syncs without it.
    void setLoader(std::shared_ptr<CustomizationLoading> loader) { loader_ = std::move(loader); }
    // Run after every successful push (the leaderboard's reload).
    void setOnPushed(std::function<void()> action) { onPushed_ = std::move(action); }

    [[nodiscard]] const std::optional<std::string>& avatarID() const noexcept { return avatarID_; }
    [[nodiscard]] const std::optional<LeaderboardCardStyle>& cardStyle() const noexcept { return cardStyle_; }
    [[nodiscard]] std::optional<Sheet> sheet() const noexcept { return sheet_; }
    [[nodiscard]] bool isSyncing() const noexcept { return running_; }
    [[nodiscard]] int currentWpm() const noexcept { return currentWpm_; }

    [[nodiscard]] QString avatarIDText() const;
    [[nodiscard]] QString cardStyleText() const;
    [[nodiscard]] QString sheetName() const;
    [[nodiscard]] CardTextStyle nameStyle() const;
    [[nodiscard]] CardTextStyle speedStyle() const;
    [[nodiscard]] CardAccent nameAccent() const;

    // Reads the stored row again (after a change of account) and the current speed.
    Q_INVOKABLE void reload();
    // Reads the user's speed again, after a recorded race.
    void updateCurrentWpm();
    // Wears an avatar ("speed-dynamic" is the default); an id this build cannot draw is refused.
    Q_INVOKABLE void setAvatar(const QString& id);
    // Wears a style; false, with `storeFailure`, when it could not be stored. The default style is kept
    // as no style.
    bool setCardStyle(const LeaderboardCardStyle& style);
    Q_INVOKABLE bool setCardStyle(keystrel::CardStyleDraft* draft);
    // The sentence of the last failed store.
    [[nodiscard]] Q_INVOKABLE QString storeFailure() const { return storeFailure_; }
    // "avatars", "cardStyle", or "" to close the sheet.
    Q_INVOKABLE void setSheet(const QString& name);
    void setSheet(std::optional<Sheet> sheet);

    // A push and, when `pull`, a pull after it.
    void sync(bool pull);
    // The full sync's and a local change's requests, and waiting for the running task.
    void sync() override { sync(true); }
    void push() override { sync(false); }
    void whenFinished(std::function<void()> done) override;

signals:
    void avatarChanged();
    void cardStyleChanged();
    void currentWpmChanged();
    void sheetChanged();
    void syncingChanged();

private:
    bool keep(const std::optional<std::string>& avatarID, const std::optional<std::string>& cardStyleJson);
    void take(const UserCustomization& row);
    void runPass(bool pull);
    void finishPass();
    void pushStep(std::function<void()> done);
    void pullStep(std::function<void()> done);
    void report(const char* context, const std::exception_ptr& error) const;
    void tellStoreFailed(const QString& title);

    Services services_;
    std::shared_ptr<CustomizationLoading> loader_;
    std::function<void()> onPushed_;
    std::optional<std::string> avatarID_;
    std::optional<LeaderboardCardStyle> cardStyle_;
    // The stored text as it is, which the parsed style may not hold in full.
    std::optional<std::string> cardStyleJson_;
    int currentWpm_ = 0;
    std::optional<Sheet> sheet_;
    bool running_ = false;
    struct Pending {
        bool pull = false;
        bool again = false;
    } pending_;
    std::vector<std::function<void()>> waiting_;
    QString storeFailure_;
    std::stop_source stop_;
};

} // namespace keystrel
