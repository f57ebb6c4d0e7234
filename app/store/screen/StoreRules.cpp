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

int clampedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::size_t entries(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

} // namespace

StoreRules::StoreRules(QObject* parent) : QObject(parent) {}

StoreRules* StoreRules::create(QQmlEngine* engine, QJSEngine*) {
    return new StoreRules(engine);
}

QColor StoreRules::placeholderColor() {
    return toQColor(coverPlaceholderColor());
}

QVariantMap StoreRules::spotlightArrangement(double width, bool hasSlides, int tiles) {
    const spotlight::Arrangement arrangement = spotlight::arrange(width, hasSlides, entries(tiles));
    return {{QStringLiteral("banner"), arrangement.banner},
            {QStringLiteral("tileColumns"), arrangement.tileColumns},
            {QStringLiteral("height"), arrangement.height},
            {QStringLiteral("tilesWidth"), arrangement.tilesWidth}};
}

QVariantMap StoreRules::bannerLayout(double width) {
    const spotlight::BannerLayout layout = spotlight::bannerLayout(width);
    return {{QStringLiteral("narrow"), layout.narrow},
            {QStringLiteral("titleSize"), layout.titleSize},
            {QStringLiteral("descriptionLines"), layout.descriptionLines},
            {QStringLiteral("columnMaxWidth"), layout.columnMaxWidth},
            {QStringLiteral("leadingPadding"), layout.leadingPadding},
            {QStringLiteral("shadowOpacity"), layout.shadowOpacity}};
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

QVariantMap StoreRules::selectShelfPage(int page, bool forward, int wanted, int pageCount) {
    const auto chosen = shelf::selectPage({page, forward}, wanted, pageCount);
    if (!chosen) {
        return {};
    }
    return {{QStringLiteral("page"), chosen->page}, {QStringLiteral("forward"), chosen->forward}};
}

int StoreRules::clampedShelfPage(int page, int pageCount) {
    return shelf::clampedPage(page, pageCount);
}

int StoreRules::railVisibleCount(double width, double cardWidth) {
    return clampedInt(rail::visibleCount(width, cardWidth));
}

QVariantMap StoreRules::railFlags(int leadingIndex, int visible, int count) {
    const rail::Flags flags = rail::flagsAt(leadingIndex, visible, count);
    return {{QStringLiteral("canScrollBack"), flags.canScrollBack},
            {QStringLiteral("canScrollForward"), flags.canScrollForward}};
}

int StoreRules::railStep(int leadingIndex, int step, int count, int visible) {
    return clampedInt(rail::steppedIndex(leadingIndex, step, count, visible));
}

QVariantMap StoreRules::railScrolled(double offsetX, double contentWidth, double containerWidth,
                                     double cardWidth, int count, int leadingIndex) {
    const rail::Scrolled scrolled =
        rail::applyScrollMetrics({offsetX, contentWidth, containerWidth}, cardWidth, count, leadingIndex);
    return {{QStringLiteral("canScrollBack"), scrolled.flags.canScrollBack},
            {QStringLiteral("canScrollForward"), scrolled.flags.canScrollForward},
            {QStringLiteral("leadingIndex"), clampedInt(scrolled.leadingIndex)}};
}

QColor StoreRules::darkColor(const QString& name) {
    const ui::Appearance dark{true, Palette::currentAppearance().highContrast};
    static const std::array<std::pair<const char*, ui::SystemColor>, 7> system{{
        {"label", ui::SystemColor::label},
        {"secondaryLabel", ui::SystemColor::secondaryLabel},
        {"tertiaryLabel", ui::SystemColor::tertiaryLabel},
        {"textBackground", ui::SystemColor::textBackground},
        {"separator", ui::SystemColor::separator},
        {"accent", ui::SystemColor::accent},
        {"windowBackground", ui::SystemColor::windowBackground},
    }};
    for (const auto& [key, color] : system) {
        if (name == QLatin1String(key)) {
            return toQColor(ui::resolve(color, dark));
        }
    }
    for (const ui::ColorToken token : ui::allColorTokens()) {
        if (const std::string_view tokenText = ui::tokenName(token);
            name == QLatin1String(tokenText.data(), static_cast<qsizetype>(tokenText.size()))) {
            return toQColor(ui::resolve(token, dark));
        }
    }
    return Qt::transparent;
}

} // namespace keystrel
