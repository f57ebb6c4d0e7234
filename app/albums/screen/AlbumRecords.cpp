#include "AlbumRecords.h"

#include "app/support/TextConversion.h"

#include <QUrl>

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

QDateTime dateTime(Date date) {
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count(), Qt::UTC);
}

QString pricingName(AlbumPricing pricing) {
    return pricing == AlbumPricing::paid ? QStringLiteral("paid") : QStringLiteral("free");
}

QString kindName(AlbumKind kind) {
    return kind == AlbumKind::challenging ? QStringLiteral("challenging") : QStringLiteral("casual");
}

QVariantMap albumReferenceMap(const AlbumReference& album) {
    return {
        {QStringLiteral("id"), idText(album.id)},
        {QStringLiteral("title"), qText(album.title)},
        {QStringLiteral("coverURL"), urlText(album.coverImageURL)},
        {QStringLiteral("description"), qText(album.description)},
        {QStringLiteral("category"), qText(album.category)},
        {QStringLiteral("pricing"), pricingName(album.pricing)},
        {QStringLiteral("kind"), kindName(album.kind)},
        {QStringLiteral("textsCount"), QVariant::fromValue<qint64>(album.textsCount)},
        {QStringLiteral("reviewsCount"), QVariant::fromValue<qint64>(album.reviewsCount)},
        {QStringLiteral("averageRating"), album.averageRating},
        {QStringLiteral("purchasesCount"), QVariant::fromValue<qint64>(album.purchasesCount)},
    };
}

QVariantMap folderMap(const AlbumFolder& folder) {
    QStringList covers;
    for (const std::string& url : folder.coverImageURLs) {
        covers << qText(url);
    }
    return {
        {QStringLiteral("id"), idText(folder.id)},
        {QStringLiteral("name"), qText(folder.name)},
        {QStringLiteral("description"), qText(folder.description.value_or(""))},
        {QStringLiteral("hasDescription"), folder.description.has_value()},
        {QStringLiteral("albumsCount"), QVariant::fromValue<qint64>(folder.albumsCount)},
        {QStringLiteral("coverURLs"), covers},
    };
}

std::optional<AlbumFolder> folderFrom(const QVariantMap& map) {
    const auto id = idFrom(map.value(QStringLiteral("id")).toString());
    if (!id) {
        return std::nullopt;
    }
    AlbumFolder folder;
    folder.id = *id;
    folder.name = map.value(QStringLiteral("name")).toString().toStdString();
    if (map.value(QStringLiteral("hasDescription")).toBool()) {
        folder.description = map.value(QStringLiteral("description")).toString().toStdString();
    }
    folder.albumsCount = map.value(QStringLiteral("albumsCount")).toLongLong();
    for (const QString& url : map.value(QStringLiteral("coverURLs")).toStringList()) {
        folder.coverImageURLs.push_back(url.toStdString());
    }
    return folder;
}

QVariantMap sectionMap(const Storefront::Section& section) {
    static const char* const layouts[] = {"shelf", "spotlight", "grid", "rail", "folders"};
    QVariantList albums;
    QVariantList folders;
    for (const Storefront::Item& item : section.items) {
        if (const auto* album = std::get_if<AlbumReference>(&item)) {
            albums << albumReferenceMap(*album);
        } else if (const auto* folder = std::get_if<AlbumFolder>(&item)) {
            folders << folderMap(*folder);
        }
    }
    return {
        {QStringLiteral("name"), qText(section.name)},
        {QStringLiteral("layout"), QString::fromLatin1(layouts[static_cast<int>(section.layout)])},
        {QStringLiteral("albums"), albums},
        {QStringLiteral("folders"), folders},
    };
}

} // namespace keystrel
