/*
 * Builds the texts and symbol names of the launchpad's two chambers from plain state.
 * RankedChamber::of turns the start, online and sign-in flags and an OfflineReason, which
 * offlineReasonNamed reads from a name, into one finished value, and trainingSummary joins the
 * active practice settings into a line. The literals are only marked for translation where they
 * stand; the lookup is left to locale.text, which is why the helpers return raw keys.
 */
#include "app/home/model/Launchpad.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace keystrel {

namespace {

constexpr std::size_t summarizedSettings = 3;

// Random sets no particular length, so it yields nullopt and takes no place in the summary.
std::optional<const char*> textLengthName(PracticeTextLength length) {
    switch (length) {
    case PracticeTextLength::random:
        break;
    case PracticeTextLength::veryShort:
        return QT_TRANSLATE_NOOP("Home", "Very short");
    case PracticeTextLength::shortLength:
        return QT_TRANSLATE_NOOP("Home", "Short");
    case PracticeTextLength::medium:
        return QT_TRANSLATE_NOOP("Home", "Medium");
    case PracticeTextLength::longLength:
        return QT_TRANSLATE_NOOP("Home", "Long");
    case PracticeTextLength::veryLong:
        return QT_TRANSLATE_NOOP("Home", "Very long");
    }
    return std::nullopt;
}

const char* offlineSubtitle(OfflineReason offline) {
    switch (offline) {
    case OfflineReason::network:
        // The network case shares the final return, which also catches a value outside the
        // enumerators, so a text always comes back.
        break;
    case OfflineReason::server:
        return QT_TRANSLATE_NOOP("Home", "Can't reach the server — ranked races are back once it answers");
    case OfflineReason::noService:
        return QT_TRANSLATE_NOOP(
            "Home", "Ranked races need a Keystrel service, which this copy is not set up to reach");
    }
    return QT_TRANSLATE_NOOP("Home", "Connect to the internet to join ranked races");
}

} // namespace

OfflineReason offlineReasonNamed(std::string_view name) {
    if (name == "server") {
        return OfflineReason::server;
    }
    if (name == "noService") {
        return OfflineReason::noService;
    }
    return OfflineReason::network;
}

RankedChamber RankedChamber::of(bool canStartRanked, bool isOnline, bool needsSignIn, OfflineReason offline,
                                const HomeLocale& locale) {
    // This flag wins over the rest: when it is set, isOnline, needsSignIn and offline are not
    // looked at.
    if (canStartRanked) {
        return {true, std::nullopt,
                locale.text(
                    QT_TRANSLATE_NOOP("Home", "Random text, no guides \u00b7 Climb the global leaderboard")),
                locale.text(QT_TRANSLATE_NOOP("Home", "Start Race")), "flag.checkered"};
    }
    RankedChamber chamber{
        false, std::nullopt, {}, locale.text(QT_TRANSLATE_NOOP("Home", "Offline")), "wifi.slash"};
    // A copy without a service is not offline by accident: no warning symbol for it.
    if (!isOnline && offline != OfflineReason::noService) {
        // For the badge, being offline outranks the sign-in problem, while the subtitle below puts
        // signing in first. With the network down and needsSignIn set, the chamber shows
        // wifi.slash beside "Sign in again to compete in ranked races".
        chamber.badgeIcon = "wifi.slash";
    } else if (needsSignIn) {
        chamber.badgeIcon = "exclamationmark.triangle.fill";
    }
    chamber.subtitle =
        needsSignIn ? locale.text(QT_TRANSLATE_NOOP("Home", "Sign in again to compete in ranked races"))
                    : locale.text(offlineSubtitle(offline));
    return chamber;
}

std::string trainingSummary(const PracticeOptions& options, const HomeLocale& locale) {
    std::vector<std::string> active;
    if (const auto length = textLengthName(options.textLength)) {
        active.push_back(locale.text(*length));
    }
    // The order here is the display order, and it also decides which names survive the cut to
    // summarizedSettings.
    const std::array<std::pair<bool, const char*>, 4> switches{
        {{options.withStartingLights, QT_TRANSLATE_NOOP("Home", "Starting Lights")},
         {options.stickyCorrect, QT_TRANSLATE_NOOP("Home", "Sticky")},
         {options.ignoreCasing, QT_TRANSLATE_NOOP("Home", "Ignore Casing")},
         {options.ignoreSpecialCharacters, QT_TRANSLATE_NOOP("Home", "No Symbols")}}};
    for (const auto& [isOn, name] : switches) {
        if (isOn) {
            active.push_back(locale.text(name));
        }
    }
    if (active.empty()) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "Pick any text and practice at your own pace"));
    }
    std::string summary;
    // Names past the limit are dropped without a mark: Short, Starting Lights, Sticky and Ignore
    // Casing give "Short · Starting Lights · Sticky".
    for (std::size_t i = 0; i < std::min(active.size(), summarizedSettings); ++i) {
        if (i > 0) {
            summary += " \u00b7 ";
        }
        summary += active[i];
    }
    return summary;
}

} // namespace keystrel
