#pragma once

#include "app/notices/session/NoticesLoading.h"

#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>
#include <vector>

namespace keystrel {

// The caption and web address of a notice's call to action.
struct NoticeLink {
    // Trimmed, never empty.
    QString title;
    // http or https, with a host.
    QUrl url;
    bool operator==(const NoticeLink&) const = default;

    // None when the caption is blank or the address is no web address.
    [[nodiscard]] static std::optional<NoticeLink> make(const std::optional<std::string>& caption,
                                                        const std::optional<std::string>& address);
    // The trimmed address when it parses as an http or https URL with a host.
    [[nodiscard]] static std::optional<QUrl> webURL(const std::optional<std::string>& address);
};

enum class AlertSeverity { info, warning, error };

// "error" and "warning" in any case; every other text, or none, is info.
[[nodiscard]] AlertSeverity alertSeverity(const std::optional<std::string>& text);

// A service alert ready to show.
struct AppAlert {
    Uuid id;
    QString text;
    AlertSeverity severity = AlertSeverity::info;
    std::optional<NoticeLink> link;
    bool operator==(const AppAlert&) const = default;
};

// A service announcement ready to show: it has a title, a text or a picture.
struct Announcement {
    // Its place among the usable announcements of the last load.
    std::int64_t id = 0;
    QString title;
    QString content;
    std::optional<QUrl> imageURL;
    std::optional<NoticeLink> action;
    bool operator==(const Announcement&) const = default;
};

// The alerts to show at `now`: those with an id and a text that were not closed and whose window holds now
// (start ≤ now < end), in the service's order.
[[nodiscard]] std::vector<AppAlert> visibleAlerts(const std::vector<ServerAlert>& fetched,
                                                  const std::vector<Uuid>& dismissed, Date now);

// The usable announcements, numbered from 0.
[[nodiscard]] std::vector<Announcement> convertAnnouncements(const std::vector<ServerAnnouncement>& records);

// The closed alerts after one more closing: the id moves to the end, and only the last 50 are kept.
[[nodiscard]] std::vector<Uuid> recordDismissal(std::vector<Uuid> dismissed, const Uuid& id);

} // namespace keystrel
