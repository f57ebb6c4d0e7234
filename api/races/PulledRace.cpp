#include "api/races/PulledRace.h"

#include "api/formats/ServiceJson.h"

namespace keystrel {

namespace {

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
    static const std::pair<std::string_view, int64_t> names[] = {{"waitingplayers", 0}, {"starting", 1},
                                                                 {"running", 2},        {"finished", 3},
                                                                 {"aborted", 4},        {"timedout", 5}};
    const std::string name = lowerCasedText(status->get_ref<const std::string&>());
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
    race.id = requiredUuid(json, "id", "Not a race id");
    race.languageCode = optionalString(json, "languageCode").value_or("");
    race.isOffline = optionalBoolean(json, "isOffline").value_or(true);
    race.typingTextContent = optionalString(json, "typingTextContent").value_or("");
    race.typingTextTitle = optionalString(json, "typingTextTitle").value_or("");
    race.charactersCount = optionalInteger(json, "charactersCount");
    race.wordsCount = optionalInteger(json, "wordsCount");
    race.typingTextId = optionalUuid(json, "typingTextId", "Not a text id");
    race.wordsSpeed = optionalList(json, "wordsSpeed", WordSpeed::decode);
    race.operations = optionalList(json, "operations", Operation::decode);
    race.mistakes = optionalList(json, "mistakes", Mistake::decode);
    if (const auto* speed = presentMember(json, "sessionSpeed")) {
        race.sessionSpeed = SessionSpeed::decode(*speed);
    }
    race.syncDate = optionalDate(json, "syncDate");
    race.createdAt = optionalDate(json, "createdAt");
    race.startingAt = optionalDate(json, "startingAt");
    race.finishedAt = optionalDate(json, "finishedAt");
    auto timing = ReceivedRoundTiming::decodeMember(json);
    race.totalTicks = timing.totalTicks;
    race.sectorTicks = std::move(timing.sectorTicks);
    race.accuracy = optionalFloat(json, "accuracy").value_or(0);
    race.position = optionalInteger(json, "position");
    race.status = statusNumber(json);
    return race;
}

} // namespace keystrel
