/*
 * Brings races in from the service page by page and sends the local ones out in signed batches. A
 * pass that pulls does so first and goes on to the push only when the pull came to its end. Pulled
 * races are converted and then imported; outgoing ones are checked, signed and sent, and the
 * answer decides how they are marked. The push keeps no position of its own: it reads the next
 * batch from the database, so marking the last one is what moves it on.
 */
#include "sync/RaceSync.h"

#include "core/Cancelled.h"

#include <unordered_set>

namespace keystrel {

namespace {

// Keeps the sectors in their order. The signature and the upload both take their ticks from here,
// so the signed figures are the ones sent.
std::vector<int64_t> sectorTicks(const RoundTiming& timing) {
    std::vector<int64_t> ticks;
    ticks.reserve(timing.sectorTimes.size());
    for (const TimeSpan& sector : timing.sectorTimes) {
        ticks.push_back(sector.ticks);
    }
    return ticks;
}

} // namespace

RaceSync::RaceSync(std::shared_ptr<AppDatabase> database, AuthSession& session,
                   std::optional<RaceSigner> signer,
                   std::function<std::string(const std::string&)> languageName, SyncLog log, RetryWait wait)
    : database_(std::move(database)), session_(session), signer_(std::move(signer)),
      languageName_(std::move(languageName)), log_(std::move(log)), wait_(std::move(wait)) {}

SingleFlight<RaceSync::Report>::Pass RaceSync::pass(bool pull, std::stop_token stop) {
    Report report;
    if (pull) {
        const PullOutcome pulled = pullChanges(stop);
        report.pulled = pulled.stored;
        report.health.pull = SyncHealth::outcome(pulled.failed);
        // Comes before the check for completeness, since a pull that broke off may already have
        // stored pages the listener has to hear of.
        if (pulled.stored > 0 && onImported_) {
            onImported_();
        }
        // Without the service's races stored, pushing could answer for races it already holds.
        if (!pulled.complete) {
            return {report, true};
        }
    }
    const PushOutcome pushed = pushChanges(stop);
    report.onServer = pushed.onServer;
    report.refused = pushed.refused;
    report.health.push = SyncHealth::outcome(pushed.failed);
    return {report};
}

PullOutcome RaceSync::pullChanges(const std::stop_token& stop) {
    const auto account = session_.account();
    // The empty outcome has `complete` false, so a pulling pass without an account ends in `pass`
    // before the push, and without a failure.
    if (!account) {
        return {};
    }
    std::optional<Date> cursor;
    try {
        cursor = database_->raceCursor(account->userId);
    } catch (const std::exception& error) {
        log_.failure("Reading the race cursor failed", error);
        return {0, false, true};
    }
    const PagedPull<PulledRace> pull("Pulling races failed", log_, wait_);
    // Without a cursor the pull starts at the sentinel. The current time is read once here and
    // bounds the dates that may move the cursor: a race stamped 25 hours ahead is stored, but its
    // date is ignored.
    return pull.run(
        cursor.value_or(SyncDate::sentinel()), database_->now(),
        [&](Date start, const std::optional<std::string>& token, std::stop_token pageStop) {
            return session_.pullRaces(start, token, PagedPull<PulledRace>::pageSize, std::move(pageStop));
        },
        [&](const SyncPage<PulledRace>& page) { return storePage(page); },
        [&](Date latest) { database_->advanceRaceCursor(latest, account->userId); }, stop);
}

// Unreadable races and those `makeRace` turns down cost only a warning, so they neither fail the
// page nor hold back the cursor. The result counts what the import reports, not the size of the
// page.
int64_t RaceSync::storePage(const SyncPage<PulledRace>& page) {
    for (const std::string& why : page.skipped) {
        log_.warning("Skipping a pulled race that cannot be read: " + why);
    }
    std::vector<TypingRace> races;
    races.reserve(page.items.size());
    for (const PulledRace& pulled : page.items) {
        if (auto race = makeRace(pulled)) {
            races.push_back(std::move(*race));
        } else {
            log_.warning("Skipping a pulled race without a known status or any date.");
        }
    }
    return importEach(
        races, [&](const std::vector<TypingRace>& some) { return database_->importPulledRaces(some); }, log_,
        "a pulled race");
}

// The totals grow across batches, so a failure in the third batch still reports what the first two
// settled.
RaceSync::PushOutcome RaceSync::pushChanges(const std::stop_token& stop) {
    PushOutcome outcome;
    if (!signer_) {
        log_.info("No race signing key: races stay on this computer.");
        return outcome;
    }
    // Without an account nothing could take the races; they wait for the account they were recorded under.
    const auto account = session_.account();
    if (!account) {
        return outcome;
    }
    try {
        database_->syncAs(account->userId);
    } catch (const std::exception& error) {
        log_.failure("Reading the races to push failed", error);
        outcome.failed = true;
        return outcome;
    }
    for (;;) {
        if (stop.stop_requested()) {
            return outcome;
        }
        std::vector<TypingRace> batch;
        try {
            batch = database_->racesToPush(batchSize);
        } catch (const std::exception& error) {
            log_.failure("Reading the races to push failed", error);
            outcome.failed = true;
            return outcome;
        }
        if (batch.empty()) {
            return outcome;
        }
        std::vector<RaceUpload> uploads;
        std::vector<Uuid> refused;
        bool signingFailed = false;
        for (const TypingRace& race : batch) {
            // Such a race is not sent; it is marked together with those the service turns down, so
            // that it does not come back in the next batch.
            if (!isUploadable(race)) {
                refused.push_back(race.id);
                continue;
            }
            // `isUploadable` has checked the three optionals read here; loosening that test would
            // make these dereferences undefined.
            auto signature = signer_->signRace(*race.wpm, race.roundTiming->totalTime.ticks,
                                               sectorTicks(*race.roundTiming), *race.finishedAt);
            if (!signature) {
                // Nothing about the race is wrong: it stays waiting, and so do the races after it.
                log_.error("Signing a race failed.");
                // If the third of five races cannot be signed, the first two are still sent and
                // recorded below, and the pass then ends as failed.
                signingFailed = true;
                break;
            }
            uploads.push_back(makeUpload(race, languageName_(race.languageCode), std::move(*signature)));
        }
        RacePushOutcome answer;
        if (!uploads.empty()) {
            try {
                answer = session_.pushRaces(uploads, stop);
            } catch (const Cancelled&) {
                // Nothing of this batch is recorded on this way out, nor on the failure below, not
                // even the races refused locally; they are sorted out again when they are next
                // read.
                return outcome;
            } catch (const std::exception& error) {
                log_.failure("Pushing " + std::to_string(uploads.size()) + " races failed: " + error.what(),
                             "Pushing races failed", error);
                outcome.failed = true;
                return outcome;
            }
        }
        for (const UnwritableRace& race : answer.unwritable) {
            log_.warning("A race cannot be sent: " + race.reason);
            refused.push_back(race.raceId);
        }
        // The service may write an id in either case; a result for a race not in the batch is ignored, and a
        // race without a result stays waiting.
        std::unordered_set<Uuid> inBatch;
        for (const TypingRace& race : batch) {
            inBatch.insert(race.id);
        }
        std::vector<Uuid> accepted;
        std::vector<Uuid> invalid;
        for (const RacePushResult& result : answer.results) {
            const auto id = Uuid::parse(result.raceId);
            if (!id || !inBatch.contains(*id)) {
                continue;
            }
            (RacePushResult::isAccepted(result.status) ? accepted : invalid).push_back(*id);
        }
        invalid.insert(invalid.end(), refused.begin(), refused.end());
        try {
            // Marking has to work before the loop goes on: otherwise `racesToPush` could hand out
            // the same races again. The counts below are added only afterwards, so they cover
            // recorded races alone.
            database_->markRacesPushed(accepted, invalid);
        } catch (const std::exception& error) {
            log_.failure("Recording the pushed races failed", error);
            outcome.failed = true;
            return outcome;
        }
        outcome.onServer += static_cast<int64_t>(accepted.size());
        outcome.refused += static_cast<int64_t>(invalid.size());
        // A refusal settles the race for good and is counted as such: the pass itself went through.
        if (!invalid.empty()) {
            log_.error("The server refused " + std::to_string(invalid.size()) + " races.");
        }
        if (signingFailed) {
            outcome.failed = true;
            return outcome;
        }
        // Nothing was settled, so the next read could return the same batch and the loop would not
        // end. If ten races are sent and the answer names none of them, the push stops here
        // without counting as failed.
        if (accepted.empty() && invalid.empty()) {
            return outcome;
        }
    }
}

// Signing rests on these fields; other figures such as `accuracy` or `cpm` may be missing and get
// a fallback in `makeUpload`.
bool RaceSync::isUploadable(const TypingRace& race) {
    return race.status == RaceStatus::finished && race.finishedAt && race.wpm && race.roundTiming;
}

RaceUpload RaceSync::makeUpload(const TypingRace& race, const std::string& languageName,
                                std::string signature) {
    RaceUpload upload;
    upload.id = race.id;
    upload.userId = race.userId;
    upload.languageCode = race.languageCode;
    upload.languageName = languageName;
    upload.isOffline = race.isOffline;
    upload.typingTextContent = race.textContent;
    upload.typingTextTitle = race.textTitle;
    upload.charactersCount = race.textCharactersCount;
    upload.wordsCount = race.textTotalWords;
    upload.typingTextId = race.typingTextId;
    for (const WordSpeed& speed : race.wordsSpeed.value_or(std::vector<WordSpeed>{})) {
        upload.wordsSpeed.push_back(RaceWordSpeed::of(speed));
    }
    for (const TypingOperation& operation : race.operations.value_or(std::vector<TypingOperation>{})) {
        upload.operations.push_back(RaceOperation::of(operation));
    }
    for (const Mistake& mistake : race.mistakes.value_or(std::vector<Mistake>{})) {
        upload.mistakes.push_back(RaceMistake::of(mistake));
    }
    const float wpm = race.wpm.value_or(0);
    const float cpm = race.cpm.value_or(0);
    // A missing maximum or minimum takes the race's own speed: with `wpm` 72 and neither set, all
    // three are 72. A missing `cpm` becomes 0, and so do its unset bounds.
    upload.sessionSpeed = {wpm,
                           cpm,
                           race.maxWpm.value_or(wpm),
                           race.maxCpm.value_or(cpm),
                           race.minWpm.value_or(wpm),
                           race.minCpm.value_or(cpm)};
    upload.createdAt = race.createdAt;
    upload.startingAt = race.startedAt;
    upload.finishedAt = race.finishedAt.value_or(race.createdAt);
    if (race.roundTiming) {
        upload.roundTiming = {race.roundTiming->totalTime.ticks, sectorTicks(*race.roundTiming)};
    }
    upload.accuracy = race.accuracy.value_or(0);
    upload.position = race.position;
    upload.status = RaceStatus::finished;
    upload.signature = std::move(signature);
    return upload;
}

std::optional<TypingRace> RaceSync::makeRace(const PulledRace& pulled) {
    const auto status = raceStatusFromRaw(pulled.status);
    // The race needs a creation date, so the next date in this order stands in: one with only a
    // finish time counts as created then.
    const auto createdAt = pulled.createdAt    ? pulled.createdAt
                           : pulled.startingAt ? pulled.startingAt
                                               : pulled.finishedAt;
    if (!status || !createdAt) {
        return std::nullopt;
    }
    TypingRace race;
    race.id = pulled.id;
    // A race without a text id gets a random one, so two such races do not appear to share a text.
    race.typingTextId = pulled.typingTextId.value_or(Uuid::random());
    race.userId = Uuid::random();
    race.languageCode = pulled.languageCode;
    race.isOffline = pulled.isOffline;
    race.status = *status;
    race.textTitle = pulled.typingTextTitle;
    race.textContent = pulled.typingTextContent;
    // The service's count wins even when it differs from the text; only a missing count is
    // computed, and a sent 0 is kept.
    race.textCharactersCount =
        pulled.charactersCount.value_or(TypingText::countUnits(pulled.typingTextContent));
    race.textTotalWords = pulled.wordsCount.value_or(TypingText::countWords(pulled.typingTextContent));
    race.createdAt = *createdAt;
    race.startedAt = pulled.startingAt;
    race.finishedAt = pulled.finishedAt;
    if (pulled.sessionSpeed) {
        race.wpm = pulled.sessionSpeed->wpm;
        race.cpm = pulled.sessionSpeed->cpm;
        race.maxWpm = pulled.sessionSpeed->maxWpm;
        race.maxCpm = pulled.sessionSpeed->maxCpm;
        race.minWpm = pulled.sessionSpeed->minWpm;
        race.minCpm = pulled.sessionSpeed->minCpm;
    }
    race.accuracy = pulled.accuracy;
    race.totalTimeTicks = pulled.totalTicks;
    // Sectors depend on the total: without `totalTicks` the timing stays unset and any
    // `sectorTicks` are dropped.
    if (pulled.totalTicks) {
        RoundTiming timing{TimeSpan{*pulled.totalTicks}, {}};
        for (const int64_t sector : pulled.sectorTicks) {
            timing.sectorTimes.push_back(TimeSpan{sector});
        }
        race.roundTiming = std::move(timing);
    }
    std::vector<WordSpeed> speeds;
    for (const RaceWordSpeed& speed : pulled.wordsSpeed) {
        speeds.push_back({speed.word, speed.wpm, speed.cpm, speed.sequence});
    }
    // Set even when empty, as are the operations and mistakes below, so a pulled race holds an
    // empty list rather than no list.
    race.wordsSpeed = std::move(speeds);
    std::vector<TypingOperation> operations;
    for (const RaceOperation& operation : pulled.operations) {
        // A `type` of 1 is a removal; any other value, unknown ones included, becomes a write.
        operations.push_back({operation.character, operation.index,
                              operation.type == 1 ? TypingOperationType::remove : TypingOperationType::write,
                              operation.timestamp, operation.isError, -1});
    }
    race.operations = std::move(operations);
    std::vector<Mistake> mistakes;
    for (const RaceMistake& mistake : pulled.mistakes) {
        mistakes.push_back({mistake.word, mistake.character, mistake.index, TimeSpan{mistake.ticks}});
    }
    race.mistakes = std::move(mistakes);
    race.position = pulled.position;
    race.signature = "";
    race.isSynced = true;
    race.syncDate = pulled.syncDate;
    race.isStatsProcessed = true;
    return race;
}

} // namespace keystrel
