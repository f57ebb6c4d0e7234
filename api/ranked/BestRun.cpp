/*
 * Reads the best run on a ranked text, along with the racer who typed it. The racer's details are
 * required, while a speed that is absent reads as 0. Keystrokes and times go through the shared
 * race record readers, so they follow the same rules as there.
 */
#include "api/ranked/BestRun.h"

#include "api/client/AsciiText.h"
#include "api/formats/ServiceJson.h"

#include <algorithm>
#include <cctype>

namespace keystrel {

namespace {

bool isHexDigit(char c) {
    // The cast matters where char is signed: a byte above 127 would be negative, and std::isxdigit
    // is undefined for such values.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// A URI reference as RFC 3986 spells it: only its own characters, and every "%" starting an escape.
bool isURLText(std::string_view text) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                         "-._~:/?#[]@!$&'()*+,;=";
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie inside the text. For "%4" at i = 0, 2 >= 2 refuses it before
            // text[2] is read.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            // Steps over the two digits, and the loop's own increment then passes the last one:
            // after "%41" at 0, the next character checked is at 3.
            i += 2;
        } else if (allowed.find(text[i]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

BestRun::Racer BestRun::Racer::decode(const nlohmann::json& json) {
    requireObject(json, "a racer");
    Racer racer;
    if (auto userId = optionalStringMember(json, "userId")) {
        racer.userId = Uuid::parse(*userId);
    }
    racer.displayName = optionalStringMember(json, "displayName").value_or("");
    racer.countryCode = asciiLowerCased(optionalStringMember(json, "countryCode").value_or(""));
    // A picture address with a space in it, for example, leaves the member unset and the racer
    // still reads.
    if (auto picture = optionalStringMember(json, "profilePicture"); picture && isURLText(*picture)) {
        racer.profilePicture = std::move(picture);
    }
    racer.wpm = optionalFloatMember(json, "wpm").value_or(0);
    racer.avatarId = optionalStringMember(json, "avatarId");
    return racer;
}

BestRun BestRun::decode(const nlohmann::json& json) {
    requireObject(json, "a best run");
    BestRun run;
    run.racer = Racer::decode(requireObject(requiredMember(json, "userDetails"), "\"userDetails\""));
    run.wpm = optionalFloatMember(json, "wpm").value_or(0);
    run.operations = optionalListMember(json, "operations", Operation::decode);
    // Takes the whole run, because decodeMember looks up "roundTiming" itself.
    auto timing = ReceivedRoundTiming::decodeMember(json);
    run.totalTicks = timing.totalTicks;
    run.sectorTicks = std::move(timing.sectorTicks);
    return run;
}

} // namespace keystrel
