#pragma once

#include "AccountRowState.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The passing state of the country row: a change on its way and the problem of the last failed one. The
// selection is always the stored account's, so a pending or failed change still shows the old country.
class CountryChoice : public keystrel::AccountRowState {
    Q_OBJECT
    QML_ELEMENT

    // The account's country in lower case; empty without an account.
    Q_PROPERTY(QString selection READ selection NOTIFY accountChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // While a change runs or the session has ended.
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)

public:
    explicit CountryChoice(QObject* parent = nullptr);

    [[nodiscard]] QString selection() const;
    [[nodiscard]] QString problem() const { return problem_; }
    [[nodiscard]] bool isSaving() const noexcept { return isSaving_; }
    [[nodiscard]] bool isLocked() const;

    // Sends the code unless it is the current one or a change runs.
    Q_INVOKABLE void choose(const QString& code);

signals:
    void problemChanged();
    void isSavingChanged();
    void isLockedChanged();

private:
    void setProblem(const QString& problem);
    void setSaving(bool saving);

    QString problem_;
    bool isSaving_ = false;
};

} // namespace keystrel
