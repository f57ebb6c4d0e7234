/*
 * Paints the calendar's day squares and supplies the labels, measures and tooltip laid around
 * them. A new calendar value goes through setCalendar, which rebuilds the grid when the key
 * differs; the grid's week count and the content width then give the metrics. Painting, month
 * labels and hit testing all read that same grid and metrics, so they agree on where a day lies.
 * Pointer moves turn into a hovered day, which the tooltip getters and the painting read.
 */
#include "CalendarCanvas.h"

#include "app/support/TextConversion.h"
#include "app/ui/Palette.h"

#include <QHoverEvent>
#include <QPainter>
#include <QPainterPath>

namespace keystrel {

namespace {

constexpr double cornerRadius = 2.5;

} // namespace

CalendarCanvas::CalendarCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    // Gives the metrics and the implicit size a value before any property is set, for a width of 0
    // and no weeks.
    remeasure();
}

void CalendarCanvas::setCalendar(const CalendarValue& calendar) {
    calendar_ = calendar;
    emit calendarChanged();
    const CalendarKey key =
        CalendarKey::of(calendar.calendar() ? std::optional(*calendar.calendar()) : std::nullopt);
    // The second test covers a loaded calendar whose key equals the stored one while no grid
    // exists yet. With an equal key and a grid in place, only the repaint below brings in the new
    // counts.
    if (key != key_ || (calendar.isValid() && !grid_)) {
        key_ = key;
        rebuildGrid();
    }
    update();
}

void CalendarCanvas::setContentWidth(double width) {
    // contentWidth notifies through metricsChanged, which remeasure emits on every call, so an
    // unchanged width must stop here.
    if (contentWidth_ == width) {
        return;
    }
    contentWidth_ = width;
    remeasure();
}

void CalendarCanvas::setDark(bool dark) {
    if (dark_ != dark) {
        dark_ = dark;
        emit darkChanged();
        update();
    }
}

void CalendarCanvas::rebuildGrid() {
    if (calendar_.isValid()) {
        grid_ =
            CalendarGrid::build(*calendar_.calendar(), calendar_.firstWeekday(), calendar_.locale().locale);
    } else {
        grid_.reset();
    }
    emit gridChanged();
    // Has to follow the new grid, because the week count comes from it. Month labels notify
    // through metricsChanged, so this call also refreshes them.
    remeasure();
}

void CalendarCanvas::remeasure() {
    metrics_ = CalendarMetrics::measure(contentWidth_, grid_ ? static_cast<int64_t>(grid_->weeks.size()) : 0);
    setImplicitWidth(metrics_.canvasWidth);
    setImplicitHeight(metrics_.canvasHeight);
    emit metricsChanged();
    update();
}

QVariantList CalendarCanvas::monthLabels() const {
    QVariantList labels;
    if (!grid_) {
        return labels;
    }
    for (const MonthLabel& label : monthLabelLayout(grid_->monthStarts, metrics_)) {
        labels.push_back(QVariant::fromValue(CalendarMonthLabelValue(label)));
    }
    return labels;
}

QStringList CalendarCanvas::weekdaySymbols() const {
    QStringList symbols;
    if (grid_) {
        for (const std::string& symbol : grid_->weekdaySymbols) {
            symbols.push_back(qText(symbol));
        }
    }
    return symbols;
}

QString CalendarCanvas::tooltipCount() const {
    return hovered_ ? qText(calendarTooltipCount(hovered_->runs, calendar_.locale())) : QString();
}

QString CalendarCanvas::tooltipDate() const {
    return hovered_ ? qText(calendarTooltipDate(hovered_->day, calendar_.locale())) : QString();
}

QPointF CalendarCanvas::tooltipPosition(double width, double height) const {
    if (!hovered_) {
        return {};
    }
    // The tooltip's own size goes into the placement, so the view asks again when that size
    // changes; only the top left corner is handed back.
    const ui::Rect frame = calendarTooltipFrame(*hovered_, metrics_, {width, height});
    return {frame.x, frame.y};
}

void CalendarCanvas::setHovered(std::optional<HoveredDay> day) {
    // Pointer moves that find an equal day end here, without a signal or a repaint.
    if (hovered_ == day) {
        return;
    }
    hovered_ = std::move(day);
    emit hoveredChanged();
    update();
}

void CalendarCanvas::hoverMoveEvent(QHoverEvent* event) {
    // The call below dereferences both the grid and the calendar, so without either one the hover
    // is cleared instead.
    if (!grid_ || !calendar_.isValid()) {
        setHovered(std::nullopt);
        return;
    }
    const QPointF point = event->position();
    setHovered(hoveredDayAt(*grid_, *calendar_.calendar(), metrics_, point.x(), point.y()));
}

void CalendarCanvas::hoverLeaveEvent(QHoverEvent*) {
    setHovered(std::nullopt);
}

void CalendarCanvas::paint(QPainter* painter) {
    if (!grid_ || !calendar_.isValid()) {
        return;
    }
    const PracticeCalendar& calendar = *calendar_.calendar();
    const QColor emptyFill = Palette::color(ui::ColorToken::cardFillSecondary);
    const QColor stroke = Palette::color(ui::ColorToken::cardStroke);
    QColor hoverStroke = Palette::color(ui::SystemColor::label);
    hoverStroke.setAlphaF(0.85F);
    painter->setRenderHint(QPainter::Antialiasing);
    for (std::size_t column = 0; column < grid_->weeks.size(); ++column) {
        for (std::size_t row = 0; row < 7; ++row) {
            const auto& day = grid_->weeks[column][row];
            // A week can have slots without a day; they stay unpainted.
            if (!day) {
                continue;
            }
            const bool hovered = hovered_ && hovered_->column == static_cast<int64_t>(column) &&
                                 hovered_->row == static_cast<int64_t>(row);
            // The hovered state goes into the geometry, so the fill and the outlines below follow
            // the rectangle made for that state.
            const ui::Rect square =
                daySquare(static_cast<int64_t>(column), static_cast<int64_t>(row), metrics_, hovered);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(square.x, square.y, square.width, square.height), cornerRadius,
                                 cornerRadius);
            const int64_t runs = calendar.count(*day);
            if (runs < 1) {
                painter->fillPath(shape, emptyFill);
                // Inside the square's edge, as a stroke border.
                QPainterPath inner;
                inner.addRoundedRect(
                    QRectF(square.x + 0.5, square.y + 0.5, square.width - 1, square.height - 1), cornerRadius,
                    cornerRadius);
                painter->strokePath(inner, QPen(stroke, 1));
            } else {
                painter->fillPath(shape, Palette::color(ui::practiceCalendarColor(runs)));
            }
            // Drawn last so that it lies over either fill. The pen is centred on its path, so an
            // inset of half its 1.5 width keeps the line inside: a square 12 wide gets a path 10.5
            // wide, and the stroke reaches back out to 12.
            if (hovered) {
                QPainterPath inner;
                inner.addRoundedRect(
                    QRectF(square.x + 0.75, square.y + 0.75, square.width - 1.5, square.height - 1.5),
                    cornerRadius, cornerRadius);
                painter->strokePath(inner, QPen(hoverStroke, 1.5));
            }
        }
    }
}

} // namespace keystrel
