#pragma once

#include "AccountRowState.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// The passing state of a switch whose value lives on the service (the account's public details or its
// statistical updates): the value on its way, shown at once, and the problem of the last failed change. The
// account model stores what the service answers; a change that is still on its way when the row goes
// completes all the same and only stops reporting here.
class ServerToggle : public keystrel::AccountRowState {
    Q_OBJECT
    QML_ELEMENT

    // "showsDetails" or "sendsUpdates".
    Q_PROPERTY(QString flag READ flag WRITE setFlag NOTIFY changed)
    // Shown when the change failed for want of a connection.
    Q_PROPERTY(QString offlineProblem READ offlineProblem WRITE setOfflineProblem NOTIFY changed)
    // The value on its way while a change runs, else the account's.
    Q_PROPERTY(bool shownValue READ shownValue NOTIFY changed)
    Q_PROPERTY(bool isPending READ isPending NOTIFY changed)
    // While a change runs, and for no account, a local guest or an ended session.
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed)
    // Empty while there is none.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)

public:
    explicit ServerToggle(QObject* parent = nullptr);

    [[nodiscard]] QString flag() const;
    void setFlag(const QString& flag);
    [[nodiscard]] QString offlineProblem() const { return offlineProblem_; }
    void setOfflineProblem(const QString& text);
    [[nodiscard]] bool shownValue() const;
    [[nodiscard]] bool isPending() const noexcept { return pending_.has_value(); }
    [[nodiscard]] bool isLocked() const;
    [[nodiscard]] QString problem() const { return problem_; }

    // Asks the service for `value`; refused while a change runs or the switch is locked.
    Q_INVOKABLE void change(bool value);

signals:
    void changed();

private:
    enum class Flag { showsDetails, sendsUpdates };

    void finish(const std::exception_ptr& error);

    Flag flag_ = Flag::showsDetails;
    QString offlineProblem_;
    std::optional<bool> pending_;
    QString problem_;
};

} // namespace keystrel
