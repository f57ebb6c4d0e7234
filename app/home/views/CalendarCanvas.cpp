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
    remeasure();
}

void CalendarCanvas::setCalendar(const CalendarValue& calendar) {
    m_calendar = calendar;
    emit calendarChanged();
    const CalendarKey key =
        CalendarKey::of(calendar.calendar() ? std::optional(*calendar.calendar()) : std::nullopt);
    if (key != m_key || (calendar.isValid() && !m_grid)) {
        m_key = key;
        rebuildGrid();
    }
    update();
}

void CalendarCanvas::setContentWidth(double width) {
    if (m_contentWidth == width) {
        return;
    }
    m_contentWidth = width;
    remeasure();
}

void CalendarCanvas::setDark(bool dark) {
    if (m_dark != dark) {
        m_dark = dark;
        emit darkChanged();
        update();
    }
}

void CalendarCanvas::rebuildGrid() {
    if (m_calendar.isValid()) {
        m_grid = CalendarGrid::build(*m_calendar.calendar(), m_calendar.firstWeekday(),
                                     m_calendar.locale().locale);
    } else {
        m_grid.reset();
    }
    emit gridChanged();
    remeasure();
}

void CalendarCanvas::remeasure() {
    m_metrics =
        CalendarMetrics::measure(m_contentWidth, m_grid ? static_cast<int64_t>(m_grid->weeks.size()) : 0);
    setImplicitWidth(m_metrics.canvasWidth);
    setImplicitHeight(m_metrics.canvasHeight);
    emit metricsChanged();
    update();
}

QVariantList CalendarCanvas::monthLabels() const {
    QVariantList labels;
    if (!m_grid) {
        return labels;
    }
    for (const MonthLabel& label : monthLabelLayout(m_grid->monthStarts, m_metrics)) {
        labels.push_back(QVariantMap{{QStringLiteral("name"), qText(label.name)},
                                     {QStringLiteral("x"), label.x},
                                     {QStringLiteral("column"), QVariant::fromValue<qint64>(label.column)}});
    }
    return labels;
}

QStringList CalendarCanvas::weekdaySymbols() const {
    QStringList symbols;
    if (m_grid) {
        for (const std::string& symbol : m_grid->weekdaySymbols) {
            symbols.push_back(qText(symbol));
        }
    }
    return symbols;
}

QString CalendarCanvas::tooltipCount() const {
    return m_hovered ? qText(calendarTooltipCount(m_hovered->runs, m_calendar.locale())) : QString();
}

QString CalendarCanvas::tooltipDate() const {
    return m_hovered ? qText(calendarTooltipDate(m_hovered->day, m_calendar.locale())) : QString();
}

QPointF CalendarCanvas::tooltipPosition(double width, double height) const {
    if (!m_hovered) {
        return {};
    }
    const ui::Rect frame = calendarTooltipFrame(*m_hovered, m_metrics, {width, height});
    return {frame.x, frame.y};
}

void CalendarCanvas::setHovered(std::optional<HoveredDay> day) {
    if (m_hovered == day) {
        return;
    }
    m_hovered = std::move(day);
    emit hoveredChanged();
    update();
}

void CalendarCanvas::hoverMoveEvent(QHoverEvent* event) {
    if (!m_grid || !m_calendar.isValid()) {
        setHovered(std::nullopt);
        return;
    }
    const QPointF point = event->position();
    setHovered(hoveredDayAt(*m_grid, *m_calendar.calendar(), m_metrics, point.x(), point.y()));
}

void CalendarCanvas::hoverLeaveEvent(QHoverEvent*) {
    setHovered(std::nullopt);
}

void CalendarCanvas::paint(QPainter* painter) {
    if (!m_grid || !m_calendar.isValid()) {
        return;
    }
    const PracticeCalendar& calendar = *m_calendar.calendar();
    const QColor emptyFill = Palette::color(ui::ColorToken::cardFillSecondary);
    const QColor stroke = Palette::color(ui::ColorToken::cardStroke);
    QColor hoverStroke = Palette::color(ui::SystemColor::label);
    hoverStroke.setAlphaF(0.85F);
    painter->setRenderHint(QPainter::Antialiasing);
    for (std::size_t column = 0; column < m_grid->weeks.size(); ++column) {
        for (std::size_t row = 0; row < 7; ++row) {
            const auto& day = m_grid->weeks[column][row];
            if (!day) {
                continue;
            }
            const bool hovered = m_hovered && m_hovered->column == static_cast<int64_t>(column) &&
                                 m_hovered->row == static_cast<int64_t>(row);
            const ui::Rect square =
                daySquare(static_cast<int64_t>(column), static_cast<int64_t>(row), m_metrics, hovered);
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
