/*
 * Builds the countries named in the language of the default QLocale, once as records and once as
 * picker options. Both lists are function-local statics, so each is made on first use and shared
 * by every instance; the code lookup reads the records.
 */
#include "CountryList.h"

#include <QLocale>
#include <algorithm>

namespace keystrel {

CountryList::CountryList(QObject* parent) : QObject(parent) {}

const std::vector<Country>& CountryList::all() {
    static const std::vector<Country> countries = countriesNamedIn(QLocale().name().toStdString());
    return countries;
}

QList<CountryOption> CountryList::countries() const {
    static const QList<CountryOption> options = [] {
        QList<CountryOption> list;
        list.reserve(static_cast<qsizetype>(all().size()));
        for (const Country& country : all()) {
            list.append({QString::fromStdString(country.code), QString::fromStdString(country.name)});
        }
        return list;
    }();
    return options;
}

QList<CountryOption> CountryList::entries(const QString& selection) const {
    if (selection.isEmpty() || contains(selection)) {
        return countries();
    }
    // Selecting "xx" when no country has that code puts {"xx", "XX", no flag} ahead of the
    // countries, so the picker can still show it.
    return QList<CountryOption>{{selection, selection.toUpper(), false}} + countries();
}

bool CountryList::contains(const QString& code) const {
    const std::string wanted = code.toStdString();
    return std::ranges::any_of(all(), [&](const Country& country) { return country.code == wanted; });
}

} // namespace keystrel
