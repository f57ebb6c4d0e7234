/*
 * Runs a country change from the row: the choice goes to the account model, the row is marked as
 * saving, and the callback records a problem or none and ends the saving state. The selection is
 * read from the account each time and not kept here.
 */
#include "CountryChoice.h"

#include "ChangeProblem.h"

namespace keystrel {

CountryChoice::CountryChoice(QObject* parent) : AccountRowState(parent) {
    // The lock is computed from the saving flag and the account's session, so a change in either
    // has to announce it.
    connect(this, &CountryChoice::accountChanged, this, &CountryChoice::isLockedChanged);
    connect(this, &CountryChoice::isSavingChanged, this, &CountryChoice::isLockedChanged);
}

QString CountryChoice::selection() const {
    if (!account_ || !account_->account()) {
        return {};
    }
    return QString::fromStdString(account_->account()->country).toLower();
}

bool CountryChoice::isLocked() const {
    return isSaving_ || sessionEnded();
}

void CountryChoice::choose(const QString& code) {
    if (!account_ || isSaving_ || code == selection()) {
        return;
    }
    setProblem({});
    setSaving(true);
    // The row may be destroyed before the reply comes; the guarded pointer then makes the callback
    // do nothing.
    QPointer<CountryChoice> self(this);
    account_->changeCountry(code.toStdString(), [self](std::exception_ptr error) {
        if (!self) {
            return;
        }
        if (error) {
            self->setProblem(changeProblem(error, {}, tr("The country could not be changed. Try again.")));
        }
        self->setSaving(false);
    });
}

void CountryChoice::setProblem(const QString& problem) {
    if (problem != problem_) {
        problem_ = problem;
        emit problemChanged();
    }
}

void CountryChoice::setSaving(bool saving) {
    if (saving != isSaving_) {
        isSaving_ = saving;
        emit isSavingChanged();
    }
}

} // namespace keystrel
