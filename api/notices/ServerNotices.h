#pragma once

#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The in-app notices of the service, returned as sent: the notices model decides what is shown, when, and
// how (plain text; links opened only when they are http or https). Read field by field: a member that is
// missing, null or unreadable leaves that field absent; only a value that is not an object throws
// DecodingError.

// A short message with a severity, an optional call to action and a validity window.
struct ServerAlert {
    std::optional<Uuid> id;
    std::optional<std::string> text;
    std::optional<std::string> ctaText;
    std::optional<std::string> ctaUrl;
    // Free text, kept in the case sent.
    std::optional<std::string> severity;
    std::optional<Date> startDate;
    std::optional<Date> endDate;

    [[nodiscard]] static ServerAlert decode(const nlohmann::json& json);
    // Throws DecodingError when the value is not a list or one element is not an object.
    [[nodiscard]] static std::vector<ServerAlert> decodeList(const nlohmann::json& json);

    friend bool operator==(const ServerAlert&, const ServerAlert&) = default;
};

// A longer item with a title, a text, an optional image and an optional action button.
struct ServerAnnouncement {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> imageURL;
    std::optional<std::string> actionButtonName;
    std::optional<std::string> actionUrl;
    // A point in time, whatever the key's name says.
    std::optional<Date> duration;
    std::optional<Date> createdAt;

    [[nodiscard]] static ServerAnnouncement decode(const nlohmann::json& json);
    [[nodiscard]] static std::vector<ServerAnnouncement> decodeList(const nlohmann::json& json);

    friend bool operator==(const ServerAnnouncement&, const ServerAnnouncement&) = default;
};

} // namespace keystrel
