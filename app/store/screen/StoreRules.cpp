/*
 * Turns calls from QML into calls on the plain store model functions, and their results into types
 * QML can hold. The spotlight, shelf and rail methods keep no state: the view passes in its index,
 * page, width or count each time and keeps what comes back. Spotlight and shelf entry counts pass
 * through entries() on the way in, and a missing index becomes -1 on the way out. The colour
 * methods resolve palette entries instead.
 */
#include "StoreRules.h"

#include "app/store/model/CoverBackdrop.h"
#include "app/store/model/RailScrolling.h"
#include "app/store/model/ShelfPaging.h"
#include "app/store/model/Spotlight.h"
#include "app/ui/Palette.h"
#include "app/ui/rules/Palette.h"

#include <QQmlEngine>
#include <algorithm>
#include <array>
#include <utility>

namespace keystrel {
namespace {

// Stops at the ends of the int range instead of letting the cast change the value: 3,000,000,000
// becomes 2,147,483,647.
int clampedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// A negative int cast to std::size_t would turn into a huge count, so it is raised to 0 first: -1
// gives 0, 12 stays 12.
std::size_t entries(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

} // namespace

StoreRules::StoreRules(QObject* parent) : QObject(parent) {}

StoreRules* StoreRules::create(QQmlEngine* engine, QJSEngine*) {
    // The engine becomes the parent, so the object is deleted with it at the latest.
    return new StoreRules(engine);
}

QColor StoreRules::placeholderColor() {
    return toQColor(coverPlaceholderColor());
}

SpotlightArrangementValue StoreRules::spotlightArrangement(double width, bool hasSlides, int tiles) {
    return SpotlightArrangementValue(spotlight::arrange(width, hasSlides, entries(tiles)));
}

BannerLayoutValue StoreRules::bannerLayout(double width) {
    return BannerLayoutValue(spotlight::bannerLayout(width));
}

int StoreRules::currentSlide(int index, int count) {
    const auto slide = spotlight::currentSlide(index, entries(count));
    return slide ? static_cast<int>(*slide) : -1;
}

int StoreRules::nextSlide(int index, int count) {
    return spotlight::nextSlide(index, entries(count));
}

bool StoreRules::carouselAdvances(int count, bool hovered, bool motionReduced) {
    return spotlight::advances(entries(count), hovered, motionReduced);
}

int StoreRules::shelfColumnCount(double width) {
    return shelf::columnCount(width);
}

int StoreRules::shelfPageCount(int count, double width) {
    return shelf::pageCount(entries(count), width);
}

int StoreRules::shelfEntryAt(int page, int column, int row, int count, double width) {
    const auto entry = shelf::entryAt(page, column, row, entries(count), width);
    return entry ? static_cast<int>(*entry) : -1;
}

ShelfPageValue StoreRules::selectShelfPage(int page, bool forward, int wanted, int pageCount) {
    // The braces join the view's page and direction into the current shelf::PageState, as the view
    // holds the two apart.
    return ShelfPageValue(shelf::selectPage({page, forward}, wanted, pageCount));
}

int StoreRules::clampedShelfPage(int page, int pageCount) {
    return shelf::clampedPage(page, pageCount);
}

int StoreRules::railVisibleCount(double width, double cardWidth) {
    return clampedInt(rail::visibleCount(width, cardWidth));
}

RailPositionValue StoreRules::railFlags(int leadingIndex, int visible, int count) {
    return {rail::flagsAt(leadingIndex, visible, count), leadingIndex};
}

int StoreRules::railStep(int leadingIndex, int step, int count, int visible) {
    return clampedInt(rail::steppedIndex(leadingIndex, step, count, visible));
}

RailPositionValue StoreRules::railScrolled(double offsetX, double contentWidth, double containerWidth,
                                           double cardWidth, int count, int leadingIndex) {
    const rail::Scrolled scrolled =
        rail::applyScrollMetrics({offsetX, contentWidth, containerWidth}, cardWidth, count, leadingIndex);
    // Returns the index from the scroll result, not the one passed in, because scrolling can bring
    // another card to the leading edge.
    return {scrolled.flags, clampedInt(scrolled.leadingIndex)};
}

QColor StoreRules::darkColor(const QString& name) {
    // High contrast is read anew on each call, so a colour fetched earlier keeps its old contrast
    // until the view asks again.
    const ui::Appearance dark{true, Palette::currentAppearance().highContrast};
    // The platform colours that can be asked for by name. A new entry also needs the array's size
    // raised.
    static const std::array<std::pair<const char*, ui::SystemColor>, 7> system{{
        {"label", ui::SystemColor::label},
        {"secondaryLabel", ui::SystemColor::secondaryLabel},
        {"tertiaryLabel", ui::SystemColor::tertiaryLabel},
        {"textBackground", ui::SystemColor::textBackground},
        {"separator", ui::SystemColor::separator},
        {"accent", ui::SystemColor::accent},
        {"windowBackground", ui::SystemColor::windowBackground},
    }};
    // Platform colours are tried first, so they win if a token has the same name.
    for (const auto& [key, color] : system) {
        if (name == QLatin1String(key)) {
            return toQColor(ui::resolve(color, dark));
        }
    }
    for (const ui::ColorToken token : ui::allColorTokens()) {
        // A string_view need not end in a null character, so its length is passed along.
        if (const std::string_view tokenText = ui::tokenName(token);
            name == QLatin1String(tokenText.data(), static_cast<qsizetype>(tokenText.size()))) {
            return toQColor(ui::resolve(token, dark));
        }
    }
    return Qt::transparent;
}

} // namespace keystrel
