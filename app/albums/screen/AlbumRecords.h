#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/albums/Storefront.h"
#include "app/albums/model/AlbumRoute.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

namespace keystrel {

// The albums area's records as the views read them: ids as lower-case text, classifications by case name
// ("free", "challenging"), dates as QDateTime, counts as int.

[[nodiscard]] QString idText(const Uuid& id);
[[nodiscard]] std::optional<Uuid> idFrom(const QString& text);
[[nodiscard]] QDateTime dateTime(Date date);
// Counts as sent may be any 64-bit figure; QML reads whole numbers as int.
[[nodiscard]] int wholeNumber(int64_t value);

[[nodiscard]] QString pricingName(AlbumPricing pricing);
[[nodiscard]] QString kindName(AlbumKind kind);

// One store album as a section reads it.
class AlbumReferenceValue {
    Q_GADGET
    QML_VALUE_TYPE(albumReference)
    QML_UNCREATABLE("the albums model makes the store's albums")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString coverURL READ coverURL CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QString pricing READ pricing CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(int textsCount READ textsCount CONSTANT)
    Q_PROPERTY(int reviewsCount READ reviewsCount CONSTANT)
    Q_PROPERTY(double averageRating READ averageRating CONSTANT)
    Q_PROPERTY(int purchasesCount READ purchasesCount CONSTANT)

public:
    AlbumReferenceValue() = default;
    explicit AlbumReferenceValue(AlbumReference album) : album_(std::move(album)) {}

    [[nodiscard]] QString id() const { return idText(album_.id); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString coverURL() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString category() const;
    [[nodiscard]] QString pricing() const { return pricingName(album_.pricing); }
    [[nodiscard]] QString kind() const { return kindName(album_.kind); }
    [[nodiscard]] int textsCount() const { return wholeNumber(album_.textsCount); }
    [[nodiscard]] int reviewsCount() const { return wholeNumber(album_.reviewsCount); }
    [[nodiscard]] double averageRating() const { return album_.averageRating; }
    [[nodiscard]] int purchasesCount() const { return wholeNumber(album_.purchasesCount); }

    friend bool operator==(const AlbumReferenceValue&, const AlbumReferenceValue&) = default;

private:
    AlbumReference album_;
};

// One store folder as its card and its page read it.
class AlbumFolderValue {
    Q_GADGET
    QML_VALUE_TYPE(albumFolder)
    QML_UNCREATABLE("the albums model makes the store's folders")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool hasDescription READ hasDescription CONSTANT)
    Q_PROPERTY(int albumsCount READ albumsCount CONSTANT)
    Q_PROPERTY(QStringList coverURLs READ coverURLs CONSTANT)

public:
    AlbumFolderValue() = default;
    explicit AlbumFolderValue(AlbumFolder folder) : folder_(std::move(folder)) {}

    [[nodiscard]] const AlbumFolder& folder() const noexcept { return folder_; }
    [[nodiscard]] QString id() const { return idText(folder_.id); }
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] bool hasDescription() const { return folder_.description.has_value(); }
    [[nodiscard]] int albumsCount() const { return wholeNumber(folder_.albumsCount); }
    [[nodiscard]] QStringList coverURLs() const;

    friend bool operator==(const AlbumFolderValue&, const AlbumFolderValue&) = default;

private:
    AlbumFolder folder_;
};

// One section of the storefront: its albums and folders in the service's order.
class AlbumSectionValue {
    Q_GADGET
    QML_VALUE_TYPE(albumSection)
    QML_UNCREATABLE("the albums model makes the storefront's sections")

    Q_PROPERTY(QString name READ name CONSTANT)
    // "shelf", "spotlight", "grid", "rail" or "folders".
    Q_PROPERTY(QString layout READ layout CONSTANT)
    // Of albumReference values.
    Q_PROPERTY(QVariantList albums READ albums CONSTANT)
    // Of albumFolder values.
    Q_PROPERTY(QVariantList folders READ folders CONSTANT)

public:
    AlbumSectionValue() = default;
    explicit AlbumSectionValue(Storefront::Section section) : section_(std::move(section)) {}

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString layout() const;
    [[nodiscard]] QVariantList albums() const;
    [[nodiscard]] QVariantList folders() const;

    friend bool operator==(const AlbumSectionValue&, const AlbumSectionValue&) = default;

private:
    Storefront::Section section_;
};

// One page over the tabs; `key` tells a page apart from an equal one pushed again.
class AlbumRouteValue {
    Q_GADGET
    QML_VALUE_TYPE(albumRoute)
    QML_UNCREATABLE("the albums model makes the path")

    Q_PROPERTY(QString key READ key CONSTANT)
    // "album" or "folder".
    Q_PROPERTY(QString kind READ kind CONSTANT)
    // Empty on a folder page.
    Q_PROPERTY(QString albumID READ albumID CONSTANT)
    // Not a folder's on an album page.
    Q_PROPERTY(keystrel::AlbumFolderValue folder READ folder CONSTANT)

public:
    AlbumRouteValue() = default;
    AlbumRouteValue(AlbumRoute route, std::uint64_t key) : route_(std::move(route)), key_(key) {}

    [[nodiscard]] QString key() const { return QString::number(key_); }
    [[nodiscard]] QString kind() const;
    [[nodiscard]] QString albumID() const;
    [[nodiscard]] AlbumFolderValue folder() const;

    friend bool operator==(const AlbumRouteValue&, const AlbumRouteValue&) = default;

private:
    AlbumRoute route_;
    std::uint64_t key_ = 0;
};

} // namespace keystrel
