/*
 * Turns the service's raw alert and announcement records into values ready to show, leaving out
 * those with nothing usable in them. The functions keep no state: the caller passes in the
 * records, the dismissed ids and the current time. NoticesModel hands the list that
 * recordDismissal returns back to visibleAlerts, so a closed alert stays hidden as long as its id
 * is in that list.
 */
#include "Notices.h"

#include "app/support/WebAddresses.h"

#include <algorithm>

namespace keystrel {

namespace {

constexpr std::size_t dismissalsKept = 50;

QString trimmedText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text).trimmed() : QString();
}

} // namespace

std::optional<QUrl> NoticeLink::webURL(const std::optional<std::string>& address) {
    return webAddress(address, false);
}

std::optional<NoticeLink> NoticeLink::make(const std::optional<std::string>& caption,
                                           const std::optional<std::string>& address) {
    const QString title = trimmedText(caption);
    auto url = webURL(address);
    if (title.isEmpty() || !url) {
        return std::nullopt;
    }
    return NoticeLink{title, *url};
}

AlertSeverity alertSeverity(const std::optional<std::string>& text) {
    if (!text) {
        return AlertSeverity::info;
    }
    const QString lowered = QString::fromStdString(*text).toLower();
    if (lowered == QLatin1String("error")) {
        return AlertSeverity::error;
    }
    return lowered == QLatin1String("warning") ? AlertSeverity::warning : AlertSeverity::info;
}

std::vector<AppAlert> visibleAlerts(const std::vector<ServerAlert>& fetched,
                                    const std::vector<Uuid>& dismissed, Date now) {
    std::vector<AppAlert> shown;
    for (const ServerAlert& alert : fetched) {
        const QString text = trimmedText(alert.text);
        // A missing start or end leaves that side of the window open.
        if (!alert.id || std::ranges::find(dismissed, *alert.id) != dismissed.end() || text.isEmpty() ||
            (alert.startDate && *alert.startDate > now) || (alert.endDate && *alert.endDate <= now)) {
            continue;
        }
        // A blank caption or an unusable address costs the alert only its link; the alert itself
        // is still shown.
        shown.push_back(
            {*alert.id, text, alertSeverity(alert.severity), NoticeLink::make(alert.ctaText, alert.ctaUrl)});
    }
    return shown;
}

std::vector<Announcement> convertAnnouncements(const std::vector<ServerAnnouncement>& records) {
    std::vector<Announcement> usable;
    for (const ServerAnnouncement& record : records) {
        // The id is the number of records kept so far, so a skipped record leaves no gap: if the
        // second of three is unusable, the other two get 0 and 1.
        Announcement announcement{static_cast<std::int64_t>(usable.size()), trimmedText(record.title),
                                  trimmedText(record.content), NoticeLink::webURL(record.imageURL),
                                  NoticeLink::make(record.actionButtonName, record.actionUrl)};
        // An action alone does not keep a record.
        if (announcement.title.isEmpty() && announcement.content.isEmpty() && !announcement.imageURL) {
            continue;
        }
        usable.push_back(std::move(announcement));
    }
    return usable;
}

std::vector<Uuid> recordDismissal(std::vector<Uuid> dismissed, const Uuid& id) {
    // Erasing first keeps an id from being listed twice, and a repeated one becomes the newest.
    std::erase(dismissed, id);
    dismissed.push_back(id);
    // With 51 ids, the end minus 50 is the second element, so just the oldest goes. Without the
    // size check, a shorter list would give an iterator before its beginning.
    if (dismissed.size() > dismissalsKept) {
        dismissed.erase(dismissed.begin(), dismissed.end() - static_cast<std::ptrdiff_t>(dismissalsKept));
    }
    return dismissed;
}

} // namespace keystrel
