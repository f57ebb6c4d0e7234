/*
 * Wraps the plain results of the store's spotlight, shelf and rail rules as value types that QML
 * can read. Each class holds its model data by value and answers its properties straight from it,
 * so no rule is worked out here. StoreRules builds the values and returns them to the views, since
 * QML itself can't create them. The properties are CONSTANT and send no change signal, so a new
 * width or scroll position reaches a view as a whole new value from another call.
 */
#pragma once

#include "app/store/model/RailScrolling.h"
#include "app/store/model/ShelfPaging.h"
#include "app/store/model/Spotlight.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// How a spotlight block fills its row, as the row reads it.
class SpotlightArrangementValue {
    Q_GADGET
    QML_VALUE_TYPE(spotlightArrangement)
    QML_UNCREATABLE("the store's rules arrange the spotlight")

    Q_PROPERTY(bool banner READ banner CONSTANT)
    Q_PROPERTY(int tileColumns READ tileColumns CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double tilesWidth READ tilesWidth CONSTANT)

public:
    SpotlightArrangementValue() = default;
    explicit SpotlightArrangementValue(spotlight::Arrangement arrangement) : arrangement_(arrangement) {}

    [[nodiscard]] bool banner() const { return arrangement_.banner; }
    [[nodiscard]] int tileColumns() const { return arrangement_.tileColumns; }
    [[nodiscard]] double height() const { return arrangement_.height; }
    [[nodiscard]] double tilesWidth() const { return arrangement_.tilesWidth; }

    // The defaulted comparison goes member by member, so spotlight::Arrangement needs an
    // operator== of its own for this one to exist. The other values here depend on their model
    // structs in the same way.
    friend bool operator==(const SpotlightArrangementValue&, const SpotlightArrangementValue&) = default;

private:
    // Has no initialiser here, so what a default value holds is decided by the struct's own
    // defaults.
    spotlight::Arrangement arrangement_;
};

// The spotlight banner's text column and title at its width.
class BannerLayoutValue {
    Q_GADGET
    QML_VALUE_TYPE(bannerLayout)
    QML_UNCREATABLE("the store's rules lay the banner out")

    Q_PROPERTY(bool narrow READ narrow CONSTANT)
    Q_PROPERTY(double titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int descriptionLines READ descriptionLines CONSTANT)
    Q_PROPERTY(double columnMaxWidth READ columnMaxWidth CONSTANT)
    Q_PROPERTY(double leadingPadding READ leadingPadding CONSTANT)
    Q_PROPERTY(double shadowOpacity READ shadowOpacity CONSTANT)

public:
    BannerLayoutValue() = default;
    explicit BannerLayoutValue(spotlight::BannerLayout layout) : layout_(layout) {}

    [[nodiscard]] bool narrow() const { return layout_.narrow; }
    [[nodiscard]] double titleSize() const { return layout_.titleSize; }
    [[nodiscard]] int descriptionLines() const { return layout_.descriptionLines; }
    [[nodiscard]] double columnMaxWidth() const { return layout_.columnMaxWidth; }
    [[nodiscard]] double leadingPadding() const { return layout_.leadingPadding; }
    [[nodiscard]] double shadowOpacity() const { return layout_.shadowOpacity; }

    friend bool operator==(const BannerLayoutValue&, const BannerLayoutValue&) = default;

private:
    spotlight::BannerLayout layout_;
};

// The shelf page the dots chose; not a change when the choice changes nothing.
class ShelfPageValue {
    Q_GADGET
    QML_VALUE_TYPE(shelfPage)
    QML_UNCREATABLE("the store's rules choose the shelf pages")

    Q_PROPERTY(bool isChange READ isChange CONSTANT)
    Q_PROPERTY(int page READ page CONSTANT)
    Q_PROPERTY(bool forward READ forward CONSTANT)

public:
    ShelfPageValue() = default;
    // Keeps an empty optional as it is, so that "nothing changes" stays distinct from a real
    // choice of page 0.
    explicit ShelfPageValue(std::optional<shelf::PageState> state) : state_(state) {}

    [[nodiscard]] bool isChange() const { return state_.has_value(); }
    // Without a change this gives 0, and forward() gives true. These are fallbacks and not the
    // page on show, so read isChange() first. A held state of page 2 going back gives 2 and false.
    [[nodiscard]] int page() const { return state_ ? state_->page : 0; }
    [[nodiscard]] bool forward() const { return state_ ? state_->forward : true; }

    friend bool operator==(const ShelfPageValue&, const ShelfPageValue&) = default;

private:
    std::optional<shelf::PageState> state_;
};

// Which way a rail can still scroll, and the card at its leading edge.
class RailPositionValue {
    Q_GADGET
    QML_VALUE_TYPE(railPosition)
    QML_UNCREATABLE("the store's rules place the rails")

    Q_PROPERTY(bool canScrollBack READ canScrollBack CONSTANT)
    Q_PROPERTY(bool canScrollForward READ canScrollForward CONSTANT)
    Q_PROPERTY(int leadingIndex READ leadingIndex CONSTANT)

public:
    RailPositionValue() = default;
    // Not explicit, unlike the one-argument constructors above, because StoreRules returns this
    // value as a braced pair of flags and index.
    RailPositionValue(rail::Flags flags, int leadingIndex) : flags_(flags), leadingIndex_(leadingIndex) {}

    [[nodiscard]] bool canScrollBack() const { return flags_.canScrollBack; }
    [[nodiscard]] bool canScrollForward() const { return flags_.canScrollForward; }
    [[nodiscard]] int leadingIndex() const { return leadingIndex_; }

    friend bool operator==(const RailPositionValue&, const RailPositionValue&) = default;

private:
    rail::Flags flags_;
    int leadingIndex_ = 0;
};

} // namespace keystrel
