#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace keystrel {

// Keeps Keystrel to one instance per user: the session bus name "com.keystrel.Keystrel" where there is a
// session bus, else an exclusive lock on a file in a folder of the user's alone (the runtime folder, else
// Keystrel's in the cache folder). A second launch asks the
// first to come to the front and ends; on Wayland it hands over an activation token (its launcher's, else one
// it asks the compositor for), without which the compositor lets no window take the focus.
class InstanceClaim : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.keystrel.Keystrel")

public:
    static constexpr const char* busName = "com.keystrel.Keystrel";
    static constexpr const char* objectPath = "/com/keystrel/Keystrel";
    // The action that opens the practice page (a clicked reminder's).
    static constexpr const char* practiceAction = "practice";

    // The claim, or none when another instance holds it (which was asked to come to the front).
    [[nodiscard]] static std::unique_ptr<InstanceClaim> claim();
    // The first of `candidates` that is a folder of this user's alone (theirs, mode 0700, and below folders
    // no other user can change); none when none is, with why each was refused in `refusals`.
    [[nodiscard]] static std::optional<QString> lockFolder(const QStringList& candidates, QString& refusals);
    ~InstanceClaim() override;

    // Lets another instance claim, as a relaunch needs; `reclaim` takes it back when that failed.
    void release();
    bool reclaim();

public slots:
    // Called over the bus by a second launch, with the activation token as "activation-token" in the
    // platform data where it has one (as org.freedesktop.Application's Activate takes it).
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    // Called over the bus as org.freedesktop.Application's ActivateAction; "practice" is the one action.
    Q_SCRIPTABLE void ActivateAction(const QString& action, const QVariantList& parameter,
                                     const QVariantMap& platformData);

signals:
    // `activationToken` is empty when none came, or when what came cannot be one.
    void activationRequested(const QString& activationToken);
    void practiceRequested(const QString& activationToken);

private:
    InstanceClaim() = default;
    bool claimBusName();
    bool lockFile();

    bool onBus_ = false;
    int lock_ = -1;
    QString lockPath_;
};

} // namespace keystrel
