#pragma once

#include "app/account/model/Countries.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// The countries that the country picker offers, built once per process in the interface language of the
// launch; a later change of language shows after the next launch, as everything else does.
class CountryList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // One map per country: code (lower case) and name, in the order of the names.
    Q_PROPERTY(QVariantList countries READ countries CONSTANT)

public:
    explicit CountryList(QObject* parent = nullptr);

    [[nodiscard]] static const std::vector<Country>& all();
    [[nodiscard]] QVariantList countries() const;
    // Whether a country of the list has exactly this code (letter case counts).
    Q_INVOKABLE [[nodiscard]] bool contains(const QString& code) const;
};

} // namespace keystrel
