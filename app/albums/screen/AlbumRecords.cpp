/*
 * Turns catalog, storefront and route records into the strings, ints and lists that QML reads. The
 * value classes hold a copy of one record, and their getters convert it afresh on every read, so
 * nothing is cached or shared. Optional fields come out as empty strings, and the small functions
 * at the top do the conversions that several getters share.
 */
#include "AlbumRecords.h"

#include "app/support/TextConversion.h"

#include <algorithm>
#include <limits>

namespace keystrel {

namespace {

QString urlText(const std::optional<std::string>& url) {
    return url ? qText(*url) : QString();
}

} // namespace

QString idText(const Uuid& id) {
    return qText(id.text()).toLower();
}

std::optional<Uuid> idFrom(const QString& text) {
    return Uuid::parse(text.toStdString());
}

// Hands the raw tick count straight to Qt as milliseconds, so Date must keep counting in
// milliseconds since the epoch.
QDateTime dateTime(Date date) {
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count(), Qt::UTC);
}

// Saturates instead of wrapping: 3,000,000,000 comes out as 2,147,483,647 rather than a negative
// number.
int wholeNumber(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString pricingName(AlbumPricing pricing) {
    return pricing == AlbumPricing::paid ? QStringLiteral("paid") : QStringLiteral("free");
}

QString kindName(AlbumKind kind) {
    return kind == AlbumKind::challenging ? QStringLiteral("challenging") : QStringLiteral("casual");
}

QString AlbumReferenceValue::title() const {
    return qText(album_.title);
}

QString AlbumReferenceValue::coverURL() const {
    return urlText(album_.coverImageURL);
}

QString AlbumReferenceValue::description() const {
    return qText(album_.description);
}

QString AlbumReferenceValue::category() const {
    return qText(album_.category);
}

QString AlbumFolderValue::name() const {
    return qText(folder_.name);
}

QString AlbumFolderValue::description() const {
    return qText(folder_.description.value_or(""));
}

QStringList AlbumFolderValue::coverURLs() const {
    QStringList covers;
    for (const std::string& url : folder_.coverImageURLs) {
        covers << qText(url);
    }
    return covers;
}

QString AlbumSectionValue::name() const {
    return qText(section_.name);
}

QString AlbumSectionValue::layout() const {
    // Indexed by the enum's numeric value, so the names must stay in the order of the layout
    // enumerators, with one entry for each.
    static const char* const layouts[] = {"shelf", "spotlight", "grid", "rail", "folders"};
    return QString::fromLatin1(layouts[static_cast<int>(section_.layout)]);
}

// Splits the mixed item list by type together with folders(). Items A (album), F (folder), B
// (album) give albums A, B here and F there: order within a type is kept, the interleaving is not.
QVariantList AlbumSectionValue::albums() const {
    QVariantList albums;
    for (const Storefront::Item& item : section_.items) {
        if (const auto* album = std::get_if<AlbumReference>(&item)) {
            albums << QVariant::fromValue(AlbumReferenceValue(*album));
        }
    }
    return albums;
}

QVariantList AlbumSectionValue::folders() const {
    QVariantList folders;
    for (const Storefront::Item& item : section_.items) {
        if (const auto* folder = std::get_if<AlbumFolder>(&item)) {
            folders << QVariant::fromValue(AlbumFolderValue(*folder));
        }
    }
    return folders;
}

// A route without an album ID counts as a folder page.
QString AlbumRouteValue::kind() const {
    return route_.albumID() ? QStringLiteral("album") : QStringLiteral("folder");
}

QString AlbumRouteValue::albumID() const {
    const Uuid* album = route_.albumID();
    return album ? idText(*album) : QString();
}

AlbumFolderValue AlbumRouteValue::folder() const {
    const AlbumFolder* folder = route_.folderPage();
    return folder ? AlbumFolderValue(*folder) : AlbumFolderValue();
}

} // namespace keystrel
