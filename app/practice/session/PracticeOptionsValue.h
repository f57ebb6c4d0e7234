/*
 * Wraps one PracticeOptions struct so that QML can read and write its fields as properties. The
 * getters and setters go straight to that struct, so no second copy has to be kept in step. The
 * text length is the exception in type: it crosses as a string and is converted on the way in and
 * out. C++ code wraps a struct with the explicit constructor and takes the edited one back through
 * options().
 */
#pragma once

#include "app/practice/model/PracticeOptions.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The practice options as a QML value: the settings form edits a copy and hands the whole copy over.
// The text length is its raw value; an unknown one is ignored.
class PracticeOptionsValue {
    // A gadget has a meta-object without being a QObject, so it can be copied; it has no signals,
    // hence properties without NOTIFY.
    Q_GADGET
    QML_VALUE_TYPE(practiceOptions)

    Q_PROPERTY(bool ignoreCasing READ ignoreCasing WRITE setIgnoreCasing)
    Q_PROPERTY(bool ignoreSpecialCharacters READ ignoreSpecialCharacters WRITE setIgnoreSpecialCharacters)
    Q_PROPERTY(bool stickyCorrect READ stickyCorrect WRITE setStickyCorrect)
    Q_PROPERTY(bool preventMultiSpaces READ preventMultiSpaces WRITE setPreventMultiSpaces)
    Q_PROPERTY(bool withTimer READ withTimer WRITE setWithTimer)
    Q_PROPERTY(QString textLength READ textLength WRITE setTextLength)
    Q_PROPERTY(bool withStartingLights READ withStartingLights WRITE setWithStartingLights)

public:
    PracticeOptionsValue() = default;
    explicit PracticeOptionsValue(PracticeOptions options) : options_(options) {}

    // The reference points into this value and is good only while the value lives; copy the struct
    // to keep it longer.
    [[nodiscard]] const PracticeOptions& options() const noexcept { return options_; }

    [[nodiscard]] bool ignoreCasing() const { return options_.ignoreCasing; }
    void setIgnoreCasing(bool on) { options_.ignoreCasing = on; }
    [[nodiscard]] bool ignoreSpecialCharacters() const { return options_.ignoreSpecialCharacters; }
    void setIgnoreSpecialCharacters(bool on) { options_.ignoreSpecialCharacters = on; }
    [[nodiscard]] bool stickyCorrect() const { return options_.stickyCorrect; }
    void setStickyCorrect(bool on) { options_.stickyCorrect = on; }
    [[nodiscard]] bool preventMultiSpaces() const { return options_.preventMultiSpaces; }
    void setPreventMultiSpaces(bool on) { options_.preventMultiSpaces = on; }
    [[nodiscard]] bool withTimer() const { return options_.withTimer; }
    void setWithTimer(bool on) { options_.withTimer = on; }
    [[nodiscard]] QString textLength() const;
    void setTextLength(const QString& raw);
    [[nodiscard]] bool withStartingLights() const { return options_.withStartingLights; }
    void setWithStartingLights(bool on) { options_.withStartingLights = on; }

    // Compares the wrapped struct, so a new option counts here as soon as that struct's own
    // comparison covers it.
    friend bool operator==(const PracticeOptionsValue&, const PracticeOptionsValue&) = default;

private:
    PracticeOptions options_;
};

} // namespace keystrel
