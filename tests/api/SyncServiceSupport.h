#pragma once

#include "ContentServiceSupport.h"
#include "ThrowAwayKey.h"
#include "api/races/RaceUpload.h"
#include "tools/fake-service/ProfileEndpoints.h"
#include "tools/fake-service/SyncEndpoints.h"

#include <chrono>
#include <string>

namespace keystrel::testing {

// A registered guest's session against a fake service that also speaks the race, text, ranked and profile
// endpoints.
class SyncServiceFixture : public ContentFixture {
protected:
    // The e-mail address under which the service keeps the guest's records.
    [[nodiscard]] std::string guestEmail() const { return session->account()->email; }

    SyncEndpoints sync{service};
    ProfileEndpoints profiles{service};
};

// A finished run of `text` at `wpm`, one keystroke a tenth of a second, in two sectors.
inline RaceUpload finishedRace(const std::string& text, float wpm) {
    using namespace std::chrono;
    RaceUpload race;
    race.id = Uuid::random();
    race.userId = *Uuid::parse("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");
    race.languageCode = "en";
    race.languageName = "English";
    race.isOffline = false;
    race.typingTextContent = text;
    race.typingTextTitle = "Title";
    race.charactersCount = static_cast<int64_t>(text.size());
    race.wordsCount = 2;
    race.typingTextId = *Uuid::parse("0f3c2a1b-4d5e-4f70-8192-a3b4c5d6e7f8");
    for (size_t i = 0; i < text.size(); ++i) {
        race.operations.push_back(
            {text.substr(i, 1), static_cast<int64_t>(i), 0, static_cast<int64_t>(i + 1) * 1'000'000, false});
    }
    race.sessionSpeed = {wpm, wpm * 5, wpm, wpm * 5, wpm, wpm * 5};
    race.createdAt = Date{sys_days{2024y / August / 1}} + hours{10};
    race.finishedAt = race.createdAt + seconds{73} + milliseconds{250};
    race.roundTiming = {732'500'000, {300'000'000, 432'500'000}};
    race.accuracy = 97.25F;
    return race;
}

// The same, with races signed by a throw-away key that the service checks them with.
class SignedRacesFixture : public SyncServiceFixture {
protected:
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    SignedRacesFixture() {
        sync.checkRaces({key->publicKeyPem(), markers().start, markers().separator, markers().end});
    }

    // Made-up markers; the real ones come with the key in the secrets file.
    static const RacePayloadMarkers& markers() {
        static const auto made = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");
        return made;
    }

    static RaceUpload signedRace(const std::string& text, float wpm) {
        RaceUpload race = finishedRace(text, wpm);
        race.signature = *key->signer(markers()).signRace(race.sessionSpeed.wpm, race.roundTiming.totalTicks,
                                                          race.roundTiming.sectorTicks, race.finishedAt);
        return race;
    }

    static inline std::unique_ptr<ThrowAwayKey> key;
};

} // namespace keystrel::testing
