#pragma once

#include "app/account/model/Countries.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// A country of the picker: its lower-case code and its name; a code that names no country has no flag.
class CountryOption {
    Q_GADGET
    QML_VALUE_TYPE(countryOption)
    QML_UNCREATABLE("made by CountryList")
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool hasFlag MEMBER hasFlag CONSTANT)

public:
    friend bool operator==(const CountryOption&, const CountryOption&) = default;

    QString code;
    QString name;
    bool hasFlag = true;
};

// The countries that the country picker offers, built once per process in the interface language of the
// launch; a later change of language shows after the next launch, as everything else does.
class CountryList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // In the order of the names.
    Q_PROPERTY(QList<keystrel::CountryOption> countries READ countries CONSTANT)

public:
    explicit CountryList(QObject* parent = nullptr);

    [[nodiscard]] static const std::vector<Country>& all();
    [[nodiscard]] QList<CountryOption> countries() const;
    // The countries, after an entry of its own for a selection that names none of them (in upper case).
    Q_INVOKABLE [[nodiscard]] QList<keystrel::CountryOption> entries(const QString& selection) const;
    // Whether a country of the list has exactly this code (letter case counts).
    Q_INVOKABLE [[nodiscard]] bool contains(const QString& code) const;
};

} // namespace keystrel
