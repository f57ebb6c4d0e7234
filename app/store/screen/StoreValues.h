/*
 * Holds the store's cards, spotlight entries, shelves and folders in the form QML reads them. The
 * constructors copy and convert what they need from the catalogue's items, so a value stays
 * complete after its item is gone. A card carries two stats values, one for each form of its line,
 * and a shelf carries its cards as a list of variants. Nothing changes after construction except
 * by assigning a whole new value, which is why the properties can be CONSTANT.
 */
#pragma once

#include "api/albums/AlbumCatalog.h"
#include "app/store/model/AlbumStats.h"
#include "app/store/model/StoreItems.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Which parts of a card's stats line show, in one of its two forms.
class StoreStatsValue {
    Q_GADGET
    QML_VALUE_TYPE(storeStats)
    QML_UNCREATABLE("the store's cards carry their stats lines")

    Q_PROPERTY(bool rating READ rating CONSTANT)
    Q_PROPERTY(bool separator READ separator CONSTANT)
    Q_PROPERTY(bool downloadText READ downloadText CONSTANT)
    Q_PROPERTY(bool downloadGroup READ downloadGroup CONSTANT)

public:
    StoreStatsValue() = default;
    // Copies the line, so the value doesn't depend on how long the argument lives.
    explicit StoreStatsValue(const AlbumStatsLine& line) : line_(line) {}

    [[nodiscard]] bool rating() const { return line_.rating; }
    [[nodiscard]] bool separator() const { return line_.separator; }
    [[nodiscard]] bool downloadText() const { return line_.downloadText; }
    [[nodiscard]] bool downloadGroup() const { return line_.downloadGroup; }

    friend bool operator==(const StoreStatsValue&, const StoreStatsValue&) = default;

private:
    AlbumStatsLine line_;
};

// One card of a rail or a shelf; a default card is empty and gets its entry.
class StoreCardValue {
    Q_GADGET
    QML_VALUE_TYPE(storeCard)
    QML_UNCREATABLE("the store's blocks model makes the cards")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QString coverURL READ coverURL CONSTANT)
    Q_PROPERTY(bool isFolder READ isFolder CONSTANT)
    Q_PROPERTY(bool isKept READ isKept CONSTANT)
    // "view", "open" or "get".
    Q_PROPERTY(QString action READ action CONSTANT)
    Q_PROPERTY(QString ratingText READ ratingText CONSTANT)
    Q_PROPERTY(QString downloadsText READ downloadsText CONSTANT)
    Q_PROPERTY(double folderAlbums READ folderAlbums CONSTANT)
    Q_PROPERTY(keystrel::StoreStatsValue full READ full CONSTANT)
    Q_PROPERTY(keystrel::StoreStatsValue compact READ compact CONSTANT)

public:
    StoreCardValue() = default;
    // The texts in the interface language's notation.
    explicit StoreCardValue(const StoreAlbumItem& item);

    [[nodiscard]] QString id() const { return id_; }
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString category() const { return category_; }
    [[nodiscard]] QString coverURL() const { return coverURL_; }
    [[nodiscard]] bool isFolder() const { return isFolder_; }
    [[nodiscard]] bool isKept() const { return isKept_; }
    [[nodiscard]] QString action() const { return action_; }
    [[nodiscard]] QString ratingText() const { return ratingText_; }
    [[nodiscard]] QString downloadsText() const { return downloadsText_; }
    [[nodiscard]] double folderAlbums() const { return folderAlbums_; }
    [[nodiscard]] StoreStatsValue full() const { return full_; }
    [[nodiscard]] StoreStatsValue compact() const { return compact_; }

    // Compares the finished texts along with the rest, so two cards for the same entry differ once
    // its rating text or download text is written differently.
    friend bool operator==(const StoreCardValue&, const StoreCardValue&) = default;

private:
    QString id_;
    QString title_;
    QString category_;
    // Empty when the entry has no cover: the constructor turns a missing address into an empty
    // text, so the two can't be told apart here.
    QString coverURL_;
    bool isFolder_ = false;
    bool isKept_ = false;
    // The same name that actionName() falls back to, so a default card still has one of the three
    // known actions.
    QString action_ = QStringLiteral("get");
    QString ratingText_;
    // Already shortened for display by compactCount(). The number itself isn't kept, so it can't
    // be worked out exactly from here.
    QString downloadsText_;
    // A double because that is what a QML number is. Whole counts stay exact up to
    // 9,007,199,254,740,992; 0 stands for an entry without a folder count.
    double folderAlbums_ = 0;
    // Says which parts to show, not what they read: the texts come from ratingText_ and
    // downloadsText_, which both forms share.
    StoreStatsValue full_;
    StoreStatsValue compact_;
};

// One slide of a spotlight banner or one of its tiles; a default one is empty.
class StoreSpotlightValue {
    Q_GADGET
    QML_VALUE_TYPE(storeSpotlight)
    QML_UNCREATABLE("the store's blocks model makes the spotlight entries")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString coverURL READ coverURL CONSTANT)
    Q_PROPERTY(bool isFolder READ isFolder CONSTANT)

public:
    StoreSpotlightValue() = default;
    explicit StoreSpotlightValue(const StoreSpotlightItem& item);

    [[nodiscard]] QString id() const { return id_; }
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString description() const { return description_; }
    [[nodiscard]] QString coverURL() const { return coverURL_; }
    [[nodiscard]] bool isFolder() const { return isFolder_; }

    friend bool operator==(const StoreSpotlightValue&, const StoreSpotlightValue&) = default;

private:
    QString id_;
    QString title_;
    QString description_;
    // Empty when the item has no cover, as on a card.
    QString coverURL_;
    bool isFolder_ = false;
};

// One shelf of a shelves block: its key, told apart from an equal name before it, its title and its cards
// (storeCard values).
class StoreShelfValue {
    Q_GADGET
    QML_VALUE_TYPE(storeShelf)
    QML_UNCREATABLE("the store's blocks model makes the shelves")

    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList items READ items CONSTANT)

public:
    StoreShelfValue() = default;
    // Takes its parts by value and moves them in, so a caller that gives up its list doesn't pay
    // for a copy. The key is stored as given; telling equal names apart has to be done before this
    // call.
    StoreShelfValue(QString key, QString title, QVariantList items)
        : key_(std::move(key)), title_(std::move(title)), items_(std::move(items)) {}

    [[nodiscard]] QString key() const { return key_; }
    [[nodiscard]] QString title() const { return title_; }
    // QML sees the list as a JavaScript array, and each element as the value type wrapped in its
    // variant.
    [[nodiscard]] QVariantList items() const { return items_; }

    // Comparing the lists compares their variants, and QVariant uses the held type's own
    // operator==. StoreCardValue therefore has to keep its comparison, or two shelves with equal
    // cards would no longer compare equal.
    friend bool operator==(const StoreShelfValue&, const StoreShelfValue&) = default;

private:
    QString key_;
    QString title_;
    QVariantList items_;
};

// One folder card of a folder row; a default one is empty.
class StoreFolderValue {
    Q_GADGET
    QML_VALUE_TYPE(storeFolder)
    QML_UNCREATABLE("the store's blocks model makes the folder cards")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double albumsCount READ albumsCount CONSTANT)
    Q_PROPERTY(QStringList coverURLs READ coverURLs CONSTANT)

public:
    StoreFolderValue() = default;
    explicit StoreFolderValue(const AlbumFolder& folder);

    [[nodiscard]] QString id() const { return id_; }
    [[nodiscard]] QString name() const { return name_; }
    [[nodiscard]] double albumsCount() const { return albumsCount_; }
    [[nodiscard]] QStringList coverURLs() const { return coverURLs_; }

    friend bool operator==(const StoreFolderValue&, const StoreFolderValue&) = default;

private:
    QString id_;
    QString name_;
    // A double for the same reason as a card's folder count.
    double albumsCount_ = 0;
    // Keeps the order of the folder's cover images, and is empty when the folder has none.
    QStringList coverURLs_;
};

} // namespace keystrel
