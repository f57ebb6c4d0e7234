/*
 * Decodes one race of the pull from a JSON object into a record. The members are read one by one
 * through the shared JSON helpers, and the first that fails ends the decoding with an exception.
 * The status has its own reader, which falls back to a default instead.
 */
#include "api/races/PulledRace.h"

#include "api/client/AsciiText.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

namespace {

// Tries a number first, then a name. A value of another kind, or a name not in the table, counts
// as finished, so an odd status does not cost the race.
int64_t statusNumber(const nlohmann::json& race) {
    constexpr int64_t finished = 3;
    const auto* status = presentMember(race, "status");
    if (!status) {
        return finished;
    }
    if (auto number = wholeNumber(*status)) {
        return *number;
    }
    if (!status->is_string()) {
        return finished;
    }
    // The names must stay in lower case, since the text is lowered before it is compared:
    // "TimedOut" becomes "timedout" and gives 5.
    static const std::pair<std::string_view, int64_t> names[] = {{"waitingplayers", 0}, {"starting", 1},
                                                                 {"running", 2},        {"finished", 3},
                                                                 {"aborted", 4},        {"timedout", 5}};
    const std::string name = asciiLowerCased(status->get_ref<const std::string&>());
    for (const auto& [known, number] : names) {
        if (name == known) {
            return number;
        }
    }
    return finished;
}

} // namespace

PulledRace PulledRace::decode(const nlohmann::json& json) {
    requireObject(json, "a pulled race");
    PulledRace race;
    // Read first, so a race with several faults is reported by its id if that is one of them.
    race.id = requiredUuid(json, "id", "Not a race id");
    race.languageCode = optionalStringMember(json, "languageCode").value_or("");
    // A race that does not say is taken as offline.
    race.isOffline = optionalBooleanMember(json, "isOffline").value_or(true);
    race.typingTextContent = optionalStringMember(json, "typingTextContent").value_or("");
    race.typingTextTitle = optionalStringMember(json, "typingTextTitle").value_or("");
    race.charactersCount = optionalIntegerMember(json, "charactersCount");
    race.wordsCount = optionalIntegerMember(json, "wordsCount");
    race.typingTextId = optionalUuidMember(json, "typingTextId", "Not a text id");
    race.wordsSpeed = optionalListMember(json, "wordsSpeed", WordSpeed::decode);
    race.operations = optionalListMember(json, "operations", Operation::decode);
    race.mistakes = optionalListMember(json, "mistakes", Mistake::decode);
    // An absent speed stays unset; one that is there must decode, or the whole race fails.
    if (const auto* speed = presentMember(json, "sessionSpeed")) {
        race.sessionSpeed = SessionSpeed::decode(*speed);
    }
    race.syncDate = optionalDateMember(json, "syncDate");
    race.createdAt = optionalDateMember(json, "createdAt");
    race.startingAt = optionalDateMember(json, "startingAt");
    race.finishedAt = optionalDateMember(json, "finishedAt");
    // The total and the sector ticks come out of one read of the race, and the sector list is then
    // moved, not copied.
    auto timing = ReceivedRoundTiming::decodeMember(json);
    race.totalTicks = timing.totalTicks;
    race.sectorTicks = std::move(timing.sectorTicks);
    race.accuracy = optionalFloatMember(json, "accuracy").value_or(0);
    race.position = optionalIntegerMember(json, "position");
    race.status = statusNumber(json);
    return race;
}

} // namespace keystrel
