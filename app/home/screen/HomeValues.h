#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/leaderboards/Leaderboard.h"
#include "app/home/model/HomeLocale.h"
#include "app/home/model/Launchpad.h"
#include "app/home/model/SpeedChart.h"
#include "app/home/model/SpeedTiers.h"
#include "app/leaderboard/model/RacerRow.h"
#include "data/albums/AlbumResults.h"

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace keystrel {

// The home model's values as the views read them: maps of plain texts and numbers, every text already
// made for the locale. Pictures are addresses only; the views load them through the cover cache.
[[nodiscard]] QVariantMap cockpitValue(const CockpitFigures& figures, const HomeLocale& locale);
[[nodiscard]] QVariantMap speedChartValue(const SpeedChart& chart, const HomeLocale& locale);
[[nodiscard]] QVariantMap keptAlbumValue(const KeptAlbum& album, const HomeLocale& locale);
[[nodiscard]] QVariantMap albumReferenceValue(const AlbumReference& album, const HomeLocale& locale);
[[nodiscard]] QVariantMap topSessionValue(const SessionLeaderboardEntry& entry, const RacerRow& row,
                                          const HomeLocale& locale);
[[nodiscard]] QVariantMap rankedChamberValue(const RankedChamber& chamber);

// The practice calendar for the calendar card, with the texts made from it; invalid before the first load.
class CalendarValue {
    Q_GADGET
    QML_VALUE_TYPE(homeCalendar)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString countText READ countText CONSTANT)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue CONSTANT)

public:
    CalendarValue() = default;
    CalendarValue(const std::optional<PracticeCalendar>& calendar, HomeLocale locale, int firstWeekday);

    [[nodiscard]] bool isValid() const { return calendar_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<const PracticeCalendar>& calendar() const { return calendar_; }
    [[nodiscard]] const HomeLocale& locale() const { return locale_; }
    [[nodiscard]] int firstWeekday() const { return firstWeekday_; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString accessibilityValue() const;

    friend bool operator==(const CalendarValue& first, const CalendarValue& second) {
        return first.calendar_ == second.calendar_ ||
               (first.calendar_ && second.calendar_ && *first.calendar_ == *second.calendar_);
    }

private:
    std::shared_ptr<const PracticeCalendar> calendar_;
    HomeLocale locale_;
    int firstWeekday_ = 1;
};

} // namespace keystrel
