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

QUrl pictureURL(const std::optional<std::string>& address) {
    return address ? QUrl(qText(*address)) : QUrl();
}

QVariant whole(int64_t value) {
    return QVariant::fromValue<qint64>(value);
}

} // namespace

QVariantMap cockpitValue(const CockpitFigures& figures, const HomeLocale& locale) {
    const SpeedTierMeterTexts meter = SpeedTierMeterTexts::make(figures.tierWpm, figures.bestWpm, locale);
    return {
        {QStringLiteral("levelTitle"), qText(locale.text(speedLevelTitle(ui::speedLevel(figures.tierWpm))))},
        {QStringLiteral("rankedWpm"), whole(figures.rankedWpm)},
        {QStringLiteral("rankedText"), qText(wholeText(locale.locale, figures.rankedWpm))},
        {QStringLiteral("practiceText"), qText(wholeText(locale.locale, figures.practiceWpm))},
        {QStringLiteral("rankedCount"), qText(wholeText(locale.locale, figures.rankedCount))},
        {QStringLiteral("practiceCount"), qText(wholeText(locale.locale, figures.practiceCount))},
        {QStringLiteral("wordsCount"), qText(wholeText(locale.locale, figures.wordsCount))},
        {QStringLiteral("isTopTier"), meter.isTopTier},
        {QStringLiteral("meterText"), qText(meter.progress)},
        {QStringLiteral("bestText"), meter.best ? qText(*meter.best) : QString()},
        {QStringLiteral("meterValue"), qText(meter.accessibilityValue)},
        {QStringLiteral("progress"), speedTierProgress(figures.tierWpm)},
        {QStringLiteral("colorFraction"), speedTierColorFraction(figures.tierWpm)},
    };
}

QVariantMap speedChartValue(const SpeedChart& chart, const HomeLocale& locale) {
    QVariantList slotMaps;
    for (const SpeedChart::Slot& slot : chart.slotList) {
        slotMaps.push_back(QVariantMap{
            {QStringLiteral("index"), whole(slot.index)},
            {QStringLiteral("label"), qText(slot.label)},
            {QStringLiteral("detail"), qText(slot.detail)},
            {QStringLiteral("hasWpm"), slot.wpm.has_value()},
            {QStringLiteral("wpm"), slot.wpm.value_or(0)},
            {QStringLiteral("runs"), whole(slot.runs)},
            {QStringLiteral("speedText"), qText(slotSpeedText(slot, locale))},
        });
    }
    return {{QStringLiteral("range"), qText(rawValue(chart.range))},
            {QStringLiteral("slots"), slotMaps},
            {QStringLiteral("hasPlot"), showsSpeedPlot(chart)}};
}

QVariantMap keptAlbumValue(const KeptAlbum& album, const HomeLocale& locale) {
    const SpotlightProgress progress = SpotlightProgress::of(album, locale);
    return {{QStringLiteral("id"), qText(album.album.id.text())},
            {QStringLiteral("title"), qText(album.album.title)},
            {QStringLiteral("coverURL"), pictureURL(album.album.coverImageURL)},
            {QStringLiteral("isCompleted"), progress.isCompleted},
            {QStringLiteral("fraction"), progress.fraction},
            {QStringLiteral("percentText"), qText(progress.percentText)},
            {QStringLiteral("passedText"), qText(progress.passedText)}};
}

QVariantMap albumReferenceValue(const AlbumReference& album, const HomeLocale& locale) {
    const auto rating = albumRatingText(album.reviewsCount, album.averageRating, locale);
    return {{QStringLiteral("id"), qText(album.id.text())},
            {QStringLiteral("title"), qText(album.title)},
            {QStringLiteral("coverURL"), pictureURL(album.coverImageURL)},
            {QStringLiteral("kindTag"), qText(albumKindTag(album.kind == AlbumKind::challenging, locale))},
            {QStringLiteral("textsText"), qText(albumTextsCount(album.textsCount, locale))},
            {QStringLiteral("ratingText"), rating ? qText(*rating) : QString()}};
}

QVariantMap topSessionValue(const SessionLeaderboardEntry& entry, const RacerRow& row,
                            const HomeLocale& locale) {
    const SessionRowTexts texts =
        SessionRowTexts::make(entry.rank, entry.displayName, entry.wpm, entry.typingTextId.has_value(),
                              entry.typingTextTitle, locale);
    return {{QStringLiteral("id"), qText(entry.id())},
            {QStringLiteral("row"), QVariant::fromValue(row)},
            {QStringLiteral("displayName"), qText(entry.displayName)},
            {QStringLiteral("pictureURL"), pictureURL(entry.profilePicture)},
            {QStringLiteral("avatarID"), entry.avatarId ? qText(*entry.avatarId) : QString()},
            {QStringLiteral("wpm"), whole(texts.wpm)},
            {QStringLiteral("rankText"), qText(texts.rankText)},
            {QStringLiteral("speedText"), qText(texts.speedText)},
            {QStringLiteral("accessibilityLabel"), qText(texts.accessibilityLabel)},
            {QStringLiteral("hasTextLink"), texts.hasTextLink},
            {QStringLiteral("textID"), entry.typingTextId ? qText(entry.typingTextId->text()) : QString()},
            {QStringLiteral("textTitle"), qText(entry.typingTextTitle)},
            {QStringLiteral("textLinkTooltip"), qText(texts.textLinkTooltip)},
            {QStringLiteral("textLinkLabel"), qText(texts.textLinkLabel)}};
}

QVariantMap rankedChamberValue(const RankedChamber& chamber) {
    return {{QStringLiteral("isEnabled"), chamber.isEnabled},
            {QStringLiteral("badgeIcon"), chamber.badgeIcon ? qText(*chamber.badgeIcon) : QString()},
            {QStringLiteral("subtitle"), qText(chamber.subtitle)},
            {QStringLiteral("buttonTitle"), qText(chamber.buttonTitle)},
            {QStringLiteral("buttonSymbol"), qText(chamber.buttonSymbol)}};
}

CalendarValue::CalendarValue(const std::optional<PracticeCalendar>& calendar, HomeLocale locale,
                             int firstWeekday)
    : calendar_(calendar ? std::make_shared<const PracticeCalendar>(*calendar) : nullptr),
      locale_(std::move(locale)), firstWeekday_(firstWeekday) {}

QString CalendarValue::countText() const {
    return qText(calendarCountText(calendar_ ? std::optional(*calendar_) : std::nullopt, locale_));
}

QString CalendarValue::accessibilityValue() const {
    return qText(calendarAccessibilityValue(calendar_ ? std::optional(*calendar_) : std::nullopt, locale_));
}

} // namespace keystrel
