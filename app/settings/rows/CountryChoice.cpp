#include "CountryChoice.h"

#include "ChangeProblem.h"

namespace keystrel {

CountryChoice::CountryChoice(QObject* parent) : AccountRowState(parent) {
    connect(this, &CountryChoice::accountChanged, this, &CountryChoice::isLockedChanged);
    connect(this, &CountryChoice::isSavingChanged, this, &CountryChoice::isLockedChanged);
}

QString CountryChoice::selection() const {
    if (!m_account || !m_account->account()) {
        return {};
    }
    return QString::fromStdString(m_account->account()->country).toLower();
}

bool CountryChoice::isLocked() const {
    return m_isSaving || sessionEnded();
}

void CountryChoice::choose(const QString& code) {
    if (!m_account || m_isSaving || code == selection()) {
        return;
    }
    setProblem({});
    setSaving(true);
    QPointer<CountryChoice> self(this);
    m_account->changeCountry(code.toStdString(), [self](std::exception_ptr error) {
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
    if (problem != m_problem) {
        m_problem = problem;
        emit problemChanged();
    }
}

void CountryChoice::setSaving(bool saving) {
    if (saving != m_isSaving) {
        m_isSaving = saving;
        emit isSavingChanged();
    }
}

} // namespace keystrel
