#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace keystrel {

// Keeps Keystrel to one instance per user: the session bus name "com.keystrel.Keystrel" where there is a
// session bus, else an exclusive lock on a file in the user's runtime folder. A second launch asks the
// first to come to the front and ends.
class InstanceClaim : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.keystrel.Keystrel")

public:
    static constexpr const char* busName = "com.keystrel.Keystrel";

    // The claim, or none when another instance holds it (which was asked to come to the front).
    [[nodiscard]] static std::unique_ptr<InstanceClaim> claim();
    ~InstanceClaim() override;

    // Lets another instance claim, as a relaunch needs; `reclaim` takes it back when that failed.
    void release();
    bool reclaim();

public slots:
    // Called over the bus by a second launch.
    Q_SCRIPTABLE void Activate();

signals:
    void activationRequested();

private:
    InstanceClaim() = default;
    bool claimBusName();
    bool lockFile();

    bool m_onBus = false;
    int m_lock = -1;
    QString m_lockPath;
};

} // namespace keystrel
