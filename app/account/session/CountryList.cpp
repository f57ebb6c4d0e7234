#include "CountryList.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

namespace keystrel {

CountryList::CountryList(QObject* parent) : QObject(parent) {}

const std::vector<Country>& CountryList::all() {
    static const std::vector<Country> countries = countriesNamedIn(QLocale().name().toStdString());
    return countries;
}

QVariantList CountryList::countries() const {
    static const QVariantList maps = [] {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(all().size()));
        for (const Country& country : all()) {
            list.append(QVariantMap{{QStringLiteral("code"), QString::fromStdString(country.code)},
                                    {QStringLiteral("name"), QString::fromStdString(country.name)}});
        }
        return list;
    }();
    return maps;
}

bool CountryList::contains(const QString& code) const {
    const std::string wanted = code.toStdString();
    return std::ranges::any_of(all(), [&](const Country& country) { return country.code == wanted; });
}

} // namespace keystrel
