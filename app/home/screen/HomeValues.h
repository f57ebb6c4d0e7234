#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/leaderboards/Leaderboard.h"
#include "app/home/model/HomeLocale.h"
#include "app/home/model/Launchpad.h"
#include "app/home/model/PracticeCalendarCard.h"
#include "app/home/model/SpeedChart.h"
#include "app/home/model/SpeedTiers.h"
#include "app/leaderboard/model/RacerRow.h"
#include "data/albums/AlbumResults.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <utility>

namespace keystrel {

// The home model's values as the views read them, every text already made for the locale. Pictures are
// addresses only; the views load them through the cover cache. A value that may be absent says so in
// isValid, which a default-made one is not.

// The speed cockpit's figures and texts.
class HomeCockpitValue {
    Q_GADGET
    QML_VALUE_TYPE(homeCockpit)
    QML_UNCREATABLE("the home model makes the cockpit")

    Q_PROPERTY(QString levelTitle MEMBER levelTitle_ CONSTANT)
    Q_PROPERTY(int rankedWpm MEMBER rankedWpm_ CONSTANT)
    Q_PROPERTY(QString rankedText MEMBER rankedText_ CONSTANT)
    Q_PROPERTY(QString practiceText MEMBER practiceText_ CONSTANT)
    Q_PROPERTY(QString rankedCount MEMBER rankedCount_ CONSTANT)
    Q_PROPERTY(QString practiceCount MEMBER practiceCount_ CONSTANT)
    Q_PROPERTY(QString wordsCount MEMBER wordsCount_ CONSTANT)
    Q_PROPERTY(bool isTopTier MEMBER isTopTier_ CONSTANT)
    Q_PROPERTY(QString meterText MEMBER meterText_ CONSTANT)
    // Empty while there is no best speed to name.
    Q_PROPERTY(QString bestText MEMBER bestText_ CONSTANT)
    Q_PROPERTY(QString meterValue MEMBER meterValue_ CONSTANT)
    Q_PROPERTY(double progress MEMBER progress_ CONSTANT)
    Q_PROPERTY(double colorFraction MEMBER colorFraction_ CONSTANT)

public:
    HomeCockpitValue() = default;
    HomeCockpitValue(const CockpitFigures& figures, const HomeLocale& locale);

    friend bool operator==(const HomeCockpitValue&, const HomeCockpitValue&) = default;

private:
    QString levelTitle_;
    int rankedWpm_ = 0;
    QString rankedText_;
    QString practiceText_;
    QString rankedCount_;
    QString practiceCount_;
    QString wordsCount_;
    bool isTopTier_ = false;
    QString meterText_;
    QString bestText_;
    QString meterValue_;
    double progress_ = 0;
    double colorFraction_ = 0;
};

// One slot of the speed chart, plotted or not.
class HomeSpeedSlotValue {
    Q_GADGET
    QML_VALUE_TYPE(homeSpeedSlot)
    QML_UNCREATABLE("the home model makes the chart's slots")

    Q_PROPERTY(int index MEMBER index_ CONSTANT)
    Q_PROPERTY(QString label MEMBER label_ CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail_ CONSTANT)
    Q_PROPERTY(bool hasWpm MEMBER hasWpm_ CONSTANT)
    // 0 without a speed.
    Q_PROPERTY(double wpm MEMBER wpm_ CONSTANT)
    Q_PROPERTY(int runs MEMBER runs_ CONSTANT)
    Q_PROPERTY(QString speedText MEMBER speedText_ CONSTANT)

public:
    HomeSpeedSlotValue() = default;
    HomeSpeedSlotValue(const SpeedChart::Slot& slot, const HomeLocale& locale);

    friend bool operator==(const HomeSpeedSlotValue&, const HomeSpeedSlotValue&) = default;

private:
    int index_ = 0;
    QString label_;
    QString detail_;
    bool hasWpm_ = false;
    double wpm_ = 0;
    int runs_ = 0;
    QString speedText_;
};

// The speed chart of the chosen range; invalid until it is loaded.
class HomeSpeedChartValue {
    Q_GADGET
    QML_VALUE_TYPE(homeSpeedChart)
    QML_UNCREATABLE("the home model makes the chart")

    Q_PROPERTY(bool isValid MEMBER isValid_ CONSTANT)
    Q_PROPERTY(QString range MEMBER range_ CONSTANT)
    // The homeSpeedSlot values in time order.
    Q_PROPERTY(QVariantList slots MEMBER slotValues_ CONSTANT)
    Q_PROPERTY(bool hasPlot MEMBER hasPlot_ CONSTANT)

public:
    HomeSpeedChartValue() = default;
    HomeSpeedChartValue(const SpeedChart& chart, const HomeLocale& locale);

    friend bool operator==(const HomeSpeedChartValue&, const HomeSpeedChartValue&) = default;

private:
    bool isValid_ = false;
    QString range_;
    QVariantList slotValues_;
    bool hasPlot_ = false;
};

// The callout of a picked chart slot: its index and the lines it shows; invalid where nothing is picked.
class HomeSpeedCalloutValue {
    Q_GADGET
    QML_VALUE_TYPE(homeSpeedCallout)
    QML_UNCREATABLE("the home model makes the callouts")

    Q_PROPERTY(bool isValid MEMBER isValid_ CONSTANT)
    Q_PROPERTY(int index MEMBER index_ CONSTANT)
    Q_PROPERTY(QStringList lines MEMBER lines_ CONSTANT)

public:
    HomeSpeedCalloutValue() = default;
    HomeSpeedCalloutValue(const SpeedChart& chart, const SpeedChart::Slot& slot, const HomeLocale& locale);

    friend bool operator==(const HomeSpeedCalloutValue&, const HomeSpeedCalloutValue&) = default;

private:
    bool isValid_ = false;
    int index_ = 0;
    QStringList lines_;
};

// The album in progress or completed, as the spotlight card shows it; invalid without one.
class HomeKeptAlbumValue {
    Q_GADGET
    QML_VALUE_TYPE(homeKeptAlbum)
    QML_UNCREATABLE("the home model makes the album in progress")

    Q_PROPERTY(bool isValid MEMBER isValid_ CONSTANT)
    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QUrl coverURL MEMBER coverURL_ CONSTANT)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted_ CONSTANT)
    Q_PROPERTY(double fraction MEMBER fraction_ CONSTANT)
    Q_PROPERTY(QString percentText MEMBER percentText_ CONSTANT)
    Q_PROPERTY(QString passedText MEMBER passedText_ CONSTANT)

public:
    HomeKeptAlbumValue() = default;
    HomeKeptAlbumValue(const KeptAlbum& album, const HomeLocale& locale);

    friend bool operator==(const HomeKeptAlbumValue&, const HomeKeptAlbumValue&) = default;

private:
    bool isValid_ = false;
    QString id_;
    QString title_;
    QUrl coverURL_;
    bool isCompleted_ = false;
    double fraction_ = 0;
    QString percentText_;
    QString passedText_;
};

// An album of the service, as the starter card and the newest albums show it; invalid without one. The
// rating text is empty for an album without reviews.
class HomeAlbumValue {
    Q_GADGET
    QML_VALUE_TYPE(homeAlbum)
    QML_UNCREATABLE("the home model makes the service's albums")

    Q_PROPERTY(bool isValid MEMBER isValid_ CONSTANT)
    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QUrl coverURL MEMBER coverURL_ CONSTANT)
    Q_PROPERTY(QString kindTag MEMBER kindTag_ CONSTANT)
    Q_PROPERTY(QString textsText MEMBER textsText_ CONSTANT)
    Q_PROPERTY(QString ratingText MEMBER ratingText_ CONSTANT)

public:
    HomeAlbumValue() = default;
    HomeAlbumValue(const AlbumReference& album, const HomeLocale& locale);

    friend bool operator==(const HomeAlbumValue&, const HomeAlbumValue&) = default;

private:
    bool isValid_ = false;
    QString id_;
    QString title_;
    QUrl coverURL_;
    QString kindTag_;
    QString textsText_;
    QString ratingText_;
};

// One of the latest top sessions with its card styles. The text's id is empty for a text the service does
// not name.
class HomeTopSessionValue {
    Q_GADGET
    QML_VALUE_TYPE(homeTopSession)
    QML_UNCREATABLE("the home model makes the top sessions")

    Q_PROPERTY(QString id MEMBER id_ CONSTANT)
    Q_PROPERTY(keystrel::RacerRow row MEMBER row_ CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName_ CONSTANT)
    Q_PROPERTY(QUrl pictureURL MEMBER pictureURL_ CONSTANT)
    Q_PROPERTY(QString avatarID MEMBER avatarID_ CONSTANT)
    Q_PROPERTY(int wpm MEMBER wpm_ CONSTANT)
    Q_PROPERTY(QString rankText MEMBER rankText_ CONSTANT)
    Q_PROPERTY(QString speedText MEMBER speedText_ CONSTANT)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel_ CONSTANT)
    Q_PROPERTY(bool hasTextLink MEMBER hasTextLink_ CONSTANT)
    Q_PROPERTY(QString textID MEMBER textID_ CONSTANT)
    Q_PROPERTY(QString textTitle MEMBER textTitle_ CONSTANT)
    Q_PROPERTY(QString textLinkTooltip MEMBER textLinkTooltip_ CONSTANT)
    Q_PROPERTY(QString textLinkLabel MEMBER textLinkLabel_ CONSTANT)

public:
    HomeTopSessionValue() = default;
    HomeTopSessionValue(const SessionLeaderboardEntry& entry, RacerRow row, const HomeLocale& locale);

    friend bool operator==(const HomeTopSessionValue&, const HomeTopSessionValue&) = default;

private:
    QString id_;
    RacerRow row_;
    QString displayName_;
    QUrl pictureURL_;
    QString avatarID_;
    int wpm_ = 0;
    QString rankText_;
    QString speedText_;
    QString accessibilityLabel_;
    bool hasTextLink_ = false;
    QString textID_;
    QString textTitle_;
    QString textLinkTooltip_;
    QString textLinkLabel_;
};

// The launchpad's ranked chamber. The badge icon is empty without a badge.
class HomeRankedChamberValue {
    Q_GADGET
    QML_VALUE_TYPE(homeRankedChamber)
    QML_UNCREATABLE("the home model makes the ranked chamber")

    Q_PROPERTY(bool isEnabled MEMBER isEnabled_ CONSTANT)
    Q_PROPERTY(QString badgeIcon MEMBER badgeIcon_ CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ CONSTANT)
    Q_PROPERTY(QString buttonTitle MEMBER buttonTitle_ CONSTANT)
    Q_PROPERTY(QString buttonSymbol MEMBER buttonSymbol_ CONSTANT)

public:
    HomeRankedChamberValue() = default;
    explicit HomeRankedChamberValue(const RankedChamber& chamber);

    friend bool operator==(const HomeRankedChamberValue&, const HomeRankedChamberValue&) = default;

private:
    bool isEnabled_ = false;
    QString badgeIcon_;
    QString subtitle_;
    QString buttonTitle_;
    QString buttonSymbol_;
};

// A drawn month label of the practice calendar and its left edge.
class CalendarMonthLabelValue {
    Q_GADGET
    QML_VALUE_TYPE(calendarMonthLabel)
    QML_UNCREATABLE("the practice calendar makes its month labels")

    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(double x MEMBER x_ CONSTANT)
    Q_PROPERTY(int column MEMBER column_ CONSTANT)

public:
    CalendarMonthLabelValue() = default;
    explicit CalendarMonthLabelValue(const MonthLabel& label);

    friend bool operator==(const CalendarMonthLabelValue&, const CalendarMonthLabelValue&) = default;

private:
    QString name_;
    double x_ = 0;
    int column_ = 0;
};

// The practice calendar for the calendar card, with the texts made from it; invalid before the first load.
class CalendarValue {
    Q_GADGET
    QML_VALUE_TYPE(homeCalendar)
    QML_UNCREATABLE("the home model makes the calendar")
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
