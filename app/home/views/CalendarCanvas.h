#pragma once

#include "HomeValues.h"
#include "app/home/model/CalendarGrid.h"
#include "app/home/model/PracticeCalendarCard.h"

#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// The practice calendar's day squares, painted in one pass, with what the card lays around them: the
// measures for its content width, the month and weekday labels, and the day under the pointer with its
// tooltip. The grid is built again only when the calendar's range or total changes.
class CalendarCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::CalendarValue calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    // The card's content width; 0 before it is measured.
    Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY metricsChanged)
    // Repaints the squares in the other appearance.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool hasGrid READ hasGrid NOTIFY gridChanged)
    Q_PROPERTY(double cellSize READ cellSize NOTIFY metricsChanged)
    Q_PROPERTY(double totalWidth READ totalWidth NOTIFY metricsChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY metricsChanged)
    // The calendarMonthLabel values of the drawn month labels.
    Q_PROPERTY(QVariantList monthLabels READ monthLabels NOTIFY metricsChanged)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY gridChanged)
    Q_PROPERTY(bool hasHoveredDay READ hasHoveredDay NOTIFY hoveredChanged)
    Q_PROPERTY(int hoveredRuns READ hoveredRuns NOTIFY hoveredChanged)
    Q_PROPERTY(QString tooltipCount READ tooltipCount NOTIFY hoveredChanged)
    Q_PROPERTY(QString tooltipDate READ tooltipDate NOTIFY hoveredChanged)

public:
    explicit CalendarCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] const CalendarValue& calendar() const { return calendar_; }
    void setCalendar(const CalendarValue& calendar);
    [[nodiscard]] double contentWidth() const { return contentWidth_; }
    void setContentWidth(double width);
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] bool hasGrid() const { return grid_.has_value(); }
    [[nodiscard]] double cellSize() const { return metrics_.cell; }
    [[nodiscard]] double totalWidth() const { return metrics_.totalWidth; }
    [[nodiscard]] bool scrolls() const { return metrics_.scrolls; }
    [[nodiscard]] QVariantList monthLabels() const;
    [[nodiscard]] QStringList weekdaySymbols() const;
    [[nodiscard]] bool hasHoveredDay() const { return hovered_.has_value(); }
    [[nodiscard]] int hoveredRuns() const { return hovered_ ? static_cast<int>(hovered_->runs) : 0; }
    [[nodiscard]] QString tooltipCount() const;
    [[nodiscard]] QString tooltipDate() const;

    // Where the tooltip of the hovered day goes in the grid view, for a tooltip of the given size.
    Q_INVOKABLE [[nodiscard]] QPointF tooltipPosition(double width, double height) const;

    void paint(QPainter* painter) override;

signals:
    void calendarChanged();
    void metricsChanged();
    void darkChanged();
    void gridChanged();
    void hoveredChanged();

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void rebuildGrid();
    void remeasure();
    void setHovered(std::optional<HoveredDay> day);

    CalendarValue calendar_;
    CalendarKey key_;
    std::optional<CalendarGrid> grid_;
    CalendarMetrics metrics_;
    double contentWidth_ = 0;
    bool dark_ = false;
    std::optional<HoveredDay> hovered_;
};

} // namespace keystrel
