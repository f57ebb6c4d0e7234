/*
 * Turns the home model's results into the values its properties and methods hand to the page:
 * numbers become texts in the locale's format, strings become QString and counts are narrowed to
 * int. Nearly all of it happens once, in the constructors, so reading a value later formats
 * nothing. The calendar is the exception: it keeps the calendar and the locale and writes its
 * texts when asked.
 */
#include "HomeValues.h"

#include "app/home/model/AlbumSpotlight.h"
#include "app/home/model/NewestAlbums.h"
#include "app/home/model/PracticeCalendarCard.h"
#include "app/home/model/SpeedPlot.h"
#include "app/home/model/TopSessions.h"
#include "app/results/model/SpeedSummary.h"
#include "app/support/TextConversion.h"
#include "core/NumberText.h"

#include <QUrl>

namespace keystrel {

namespace {

// No address gives an empty QUrl, so callers need no check of their own.
QUrl pictureURL(const std::optional<std::string>& address) {
    return address ? QUrl(qText(*address)) : QUrl();
}

} // namespace

HomeCockpitValue::HomeCockpitValue(const CockpitFigures& figures, const HomeLocale& locale)
    : rankedWpm_(static_cast<int>(figures.rankedWpm)) {
    // The meter, level title, progress and colour all come from tierWpm, so they agree with each
    // other even where the ranked or practice speed shown beside them differs.
    const SpeedTierMeterTexts meter = SpeedTierMeterTexts::make(figures.tierWpm, figures.bestWpm, locale);
    // speedLevelTitle() gives the text's key, such as "Great Pace!", and locale.text() looks it up
    // for the interface language.
    levelTitle_ = qText(locale.text(speedLevelTitle(ui::speedLevel(figures.tierWpm))));
    rankedText_ = qText(wholeText(locale.locale, figures.rankedWpm));
    practiceText_ = qText(wholeText(locale.locale, figures.practiceWpm));
    rankedCount_ = qText(wholeText(locale.locale, figures.rankedCount));
    practiceCount_ = qText(wholeText(locale.locale, figures.practiceCount));
    wordsCount_ = qText(wholeText(locale.locale, figures.wordsCount));
    isTopTier_ = meter.isTopTier;
    meterText_ = qText(meter.progress);
    // Without a best speed the text is empty.
    bestText_ = meter.best ? qText(*meter.best) : QString();
    meterValue_ = qText(meter.accessibilityValue);
    progress_ = speedTierProgress(figures.tierWpm);
    colorFraction_ = speedTierColorFraction(figures.tierWpm);
}

// A slot without a speed stores 0 in wpm_, so hasWpm_ must be read first to tell "no runs
// measured" from a number.
HomeSpeedSlotValue::HomeSpeedSlotValue(const SpeedChart::Slot& slot, const HomeLocale& locale)
    : index_(static_cast<int>(slot.index)), label_(qText(slot.label)), detail_(qText(slot.detail)),
      hasWpm_(slot.wpm.has_value()), wpm_(slot.wpm.value_or(0)), runs_(static_cast<int>(slot.runs)),
      speedText_(qText(slotSpeedText(slot, locale))) {}

HomeSpeedChartValue::HomeSpeedChartValue(const SpeedChart& chart, const HomeLocale& locale)
    : isValid_(true), range_(qText(rawValue(chart.range))), hasPlot_(showsSpeedPlot(chart)) {
    // Slots without a speed are kept too, in the chart's order, and the list is filled whether or
    // not hasPlot_ is set.
    for (const SpeedChart::Slot& slot : chart.slotList) {
        slotValues_.push_back(QVariant::fromValue(HomeSpeedSlotValue(slot, locale)));
    }
}

HomeSpeedCalloutValue::HomeSpeedCalloutValue(const SpeedChart& chart, const SpeedChart::Slot& slot,
                                             const HomeLocale& locale)
    : isValid_(true), index_(static_cast<int>(slot.index)) {
    // This is the free function of the model code, not HomeModel's method of the same name; each
    // line it returns becomes one entry.
    for (const std::string& line : speedCallout(chart, slot, locale)) {
        lines_.push_back(qText(line));
    }
}

HomeKeptAlbumValue::HomeKeptAlbumValue(const KeptAlbum& album, const HomeLocale& locale)
    : isValid_(true), id_(qText(album.album.id.text())), title_(qText(album.album.title)),
      coverURL_(pictureURL(album.album.coverImageURL)) {
    // Worked out once, so the fraction, the percent text and the passed count describe the same
    // state of the album.
    const SpotlightProgress progress = SpotlightProgress::of(album, locale);
    isCompleted_ = progress.isCompleted;
    fraction_ = progress.fraction;
    percentText_ = qText(progress.percentText);
    passedText_ = qText(progress.passedText);
}

// The tag only tells challenging albums from the rest; any other kind passes false.
HomeAlbumValue::HomeAlbumValue(const AlbumReference& album, const HomeLocale& locale)
    : isValid_(true), id_(qText(album.id.text())), title_(qText(album.title)),
      coverURL_(pictureURL(album.coverImageURL)),
      kindTag_(qText(albumKindTag(album.kind == AlbumKind::challenging, locale))),
      textsText_(qText(albumTextsCount(album.textsCount, locale))) {
    // An album may have no rating text, and then ratingText_ is empty.
    const auto rating = albumRatingText(album.reviewsCount, album.averageRating, locale);
    ratingText_ = rating ? qText(*rating) : QString();
}

// The row is made by the caller and must belong to the same entry, as nothing here compares them.
// A missing avatar or text id becomes an empty string.
HomeTopSessionValue::HomeTopSessionValue(const SessionLeaderboardEntry& entry, RacerRow row,
                                         const HomeLocale& locale)
    : id_(qText(entry.id())), row_(std::move(row)), displayName_(qText(entry.displayName)),
      pictureURL_(pictureURL(entry.profilePicture)),
      avatarID_(entry.avatarId ? qText(*entry.avatarId) : QString()),
      textID_(entry.typingTextId ? qText(entry.typingTextId->text()) : QString()),
      textTitle_(qText(entry.typingTextTitle)) {
    // Whether the entry has a text id is passed on its own, so the link texts can depend on it
    // without the id itself.
    const SessionRowTexts texts =
        SessionRowTexts::make(entry.rank, entry.displayName, entry.wpm, entry.typingTextId.has_value(),
                              entry.typingTextTitle, locale);
    wpm_ = static_cast<int>(texts.wpm);
    rankText_ = qText(texts.rankText);
    speedText_ = qText(texts.speedText);
    accessibilityLabel_ = qText(texts.accessibilityLabel);
    hasTextLink_ = texts.hasTextLink;
    textLinkTooltip_ = qText(texts.textLinkTooltip);
    textLinkLabel_ = qText(texts.textLinkLabel);
}

// The chamber's texts arrive finished, so no locale is needed; without a badge the icon name is
// empty.
HomeRankedChamberValue::HomeRankedChamberValue(const RankedChamber& chamber)
    : isEnabled_(chamber.isEnabled), badgeIcon_(chamber.badgeIcon ? qText(*chamber.badgeIcon) : QString()),
      subtitle_(qText(chamber.subtitle)), buttonTitle_(qText(chamber.buttonTitle)),
      buttonSymbol_(qText(chamber.buttonSymbol)) {}

CalendarMonthLabelValue::CalendarMonthLabelValue(const MonthLabel& label)
    : name_(qText(label.name)), x_(label.x), column_(static_cast<int>(label.column)) {}

// The calendar is copied once into a shared constant object, so copies of this value share it
// instead of copying it again. A null pointer stands for a calendar that is not loaded.
CalendarValue::CalendarValue(const std::optional<PracticeCalendar>& calendar, HomeLocale locale,
                             int firstWeekday)
    : calendar_(calendar ? std::make_shared<const PracticeCalendar>(*calendar) : nullptr),
      locale_(std::move(locale)), firstWeekday_(firstWeekday) {}

QString CalendarValue::countText() const {
    // The null pointer is turned back into an empty optional, which the text function takes as "no
    // calendar". Each call copies the calendar into that optional.
    return qText(calendarCountText(calendar_ ? std::optional(*calendar_) : std::nullopt, locale_));
}

QString CalendarValue::accessibilityValue() const {
    return qText(calendarAccessibilityValue(calendar_ ? std::optional(*calendar_) : std::nullopt, locale_));
}

} // namespace keystrel
