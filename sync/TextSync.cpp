/*
 * Runs the passes of the text sync: a pull that converts and stores pages of service texts, then a
 * push of the queued uploads and deletions. Each push request goes through `send`, which turns
 * exceptions into one of three outcomes, and `settle` uses that outcome to fill the lists that are
 * recorded in the database at the end. Both directions write their counts and health into one
 * report. Pull and push each ask the session for the account and do nothing without one.
 */
#include "sync/TextSync.h"

#include "api/texts/TextUpload.h"
#include "core/Cancelled.h"

#include <stdexcept>

namespace keystrel {

namespace {

// What one upload or deletion came to.
enum class Sent { sent, refused, stop };

// Sector starts in UTF-16 units, each inside the text and after the one before.
std::vector<int64_t> usableSectors(const std::vector<int64_t>& sectors, int64_t length) {
    // With length 12, the starts 0, 5, 3, 9, 20 leave 5 and 9: 0 is not above zero, 3 does not
    // come after 5, and 20 lies past the end. Comparing with the last kept start, not the last one
    // read, keeps the result strictly rising.
    std::vector<int64_t> kept;
    for (const int64_t start : sectors) {
        if (start > 0 && start < length && (kept.empty() || start > kept.back())) {
            kept.push_back(start);
        }
    }
    return kept;
}

// Runs one request and maps its exceptions to an outcome, since a pass must not throw. A
// cancellation stops the push without an error line, because it is no failure.
template <class Send> Sent send(const SyncLog& log, Send&& request) {
    try {
        request();
        return Sent::sent;
    } catch (const Cancelled&) {
        return Sent::stop;
    } catch (const APIError& error) {
        if (error.kind() == APIError::Case::server && error.message().find("Conflict") != std::string::npos) {
            // The service holds the text already, as after a push whose answer was lost.
            log.info("The service holds a pushed text already: " + std::string(error.what()));
            return Sent::sent;
        }
        log.failure("Pushing a text failed", error);
        // An error from outside the service's answer, or a temporary one, can hit the next item
        // just as well, so the push stops and this item is left unsettled. A lasting server error
        // concerns this item alone, so the rest may go on.
        if (error.kind() != APIError::Case::server || error.isTemporary()) {
            return Sent::stop;
        }
        return Sent::refused;
    } catch (const std::invalid_argument& error) {
        // Its text cannot be written, so no later push could send it either.
        log.failure("Pushing a text failed", error);
        return Sent::refused;
    } catch (const std::exception& error) {
        log.failure("Pushing a text failed", error);
        return Sent::stop;
    }
}

} // namespace

TextSync::TextSync(std::shared_ptr<AppDatabase> database, AuthSession& session, Languages languages,
                   SyncLog log, RetryWait wait)
    : database_(std::move(database)), session_(session), languages_(std::move(languages)),
      log_(std::move(log)), wait_(std::move(wait)) {}

SingleFlight<TextSync::Report>::Pass TextSync::pass(bool pull, std::stop_token stop) {
    Report report;
    if (pull) {
        const PullResult pulled = pullChanges(stop);
        report.pulled = pulled.outcome.stored;
        report.health.pull = SyncHealth::outcome(pulled.outcome.failed);
        // `changed` is tested apart from `failed`, so a pull that stored something before it
        // failed still announces it. The callback runs before the push starts.
        if (pulled.changed && onImported_) {
            onImported_();
        }
    }
    // When the pass is cancelled here, `health.push` stays `notRun`, and adding this report to the
    // run's total keeps the push outcome of an earlier pass.
    if (!stop.stop_requested()) {
        pushChanges(report, stop);
    }
    // `endsRun` keeps its default of false, so requests made meanwhile get another pass in this
    // run even after a failure.
    return {report};
}

TextSync::PullResult TextSync::pullChanges(const std::stop_token& stop) {
    PullResult result;
    const auto account = session_.account();
    if (!account) {
        return result;
    }
    std::optional<Date> cursor;
    try {
        cursor = database_->textCursor(account->userId);
    } catch (const std::exception& error) {
        log_.failure("Reading the texts cursor failed", error);
        result.outcome.failed = true;
        return result;
    }
    // Read once, so the texts of this pull that lack a creation date share the same one.
    const Date now = database_->now();
    const PagedPull<ServerText> pull("Pulling texts failed", log_, wait_);
    // Without a stored cursor the pull starts from the sentinel date. The callbacks fetch a page,
    // store a page and move the cursor, which is saved under the user id it was read with.
    result.outcome = pull.run(
        cursor.value_or(SyncDate::sentinel()), now,
        [&](Date start, const std::optional<std::string>& token, std::stop_token pageStop) {
            return session_.pullTexts(start, token, PagedPull<ServerText>::pageSize, std::move(pageStop));
        },
        [&](const SyncPage<ServerText>& page) {
            for (const std::string& why : page.skipped) {
                log_.warning("Skipping a pulled text that cannot be read: " + why);
            }
            std::vector<TypingText> texts;
            for (const ServerText& pulled : page.items) {
                auto text = makeLocalText(pulled, languages_, now);
                if (!text) {
                    // Other languages and single-word texts are left out on purpose, so they get
                    // no warning.
                    continue;
                }
                // A deletion may arrive without words, since it only has to name the text it
                // removes; a live text without words is of no use here.
                if (text->text.empty() && !text->isDeleted) {
                    log_.warning("Skipping a pulled text without any words.");
                    continue;
                }
                // A deletion counts as a change even when it touches no text here.
                result.changed = result.changed || text->isDeleted;
                texts.push_back(std::move(*text));
            }
            const int64_t inserted = importEach(
                texts,
                [&](const std::vector<TypingText>& some) { return database_->importPulledTexts(some); }, log_,
                "a pulled text");
            result.changed = result.changed || inserted > 0;
            return inserted;
        },
        [&](Date latest) { database_->advanceTextCursor(account->userId, latest); }, stop);
    return result;
}

// Sends uploads first, then deletions, one request each. Without an account `health.push` stays
// `notRun`; with one and an empty queue it becomes clean.
void TextSync::pushChanges(Report& report, const std::stop_token& stop) {
    const auto account = session_.account();
    if (!account) {
        return;
    }
    TextsToPush queue;
    try {
        database_->syncAs(account->userId);
        queue = database_->textsToPush();
    } catch (const std::exception& error) {
        log_.failure("Reading the texts to push failed", error);
        report.health.push = SyncHealth::Outcome::failed;
        return;
    }
    bool clean = true;
    std::vector<int64_t> sent;
    std::vector<int64_t> refused;
    // Counts the outcome of one item; false when the pass must stop.
    auto settle = [&](Sent outcome, int64_t queueID, int64_t& sentCount) {
        switch (outcome) {
        case Sent::sent:
            sent.push_back(queueID);
            ++sentCount;
            return true;
        // A refused item is settled too: it goes on the list to be recorded and the push
        // continues, but the direction counts as failed.
        case Sent::refused:
            refused.push_back(queueID);
            ++report.refused;
            clean = false;
            return true;
        case Sent::stop:
            break;
        }
        // The item goes on neither list, so it is not recorded as pushed. A requested stop leaves
        // `clean` as it was, while a stop caused by an error clears it.
        clean = clean && stop.stop_requested();
        return false;
    };
    bool going = true;
    for (const TextToPush& item : queue.texts) {
        const TypingText& text = item.text;
        const TextUpload upload{text.id,
                                text.title,
                                text.text,
                                text.author.empty() ? account->displayName : text.author,
                                text.languageCode,
                                text.allowedTimeInSeconds,
                                text.charactersCount,
                                text.totalWords,
                                text.sectors,
                                text.importantWords,
                                text.isDeleted,
                                account->userId,
                                text.createdAt};
        going = settle(send(log_, [&] { session_.uploadText(upload, stop); }), item.queueID, report.created);
        if (!going) {
            break;
        }
    }
    // `going` carries over from the uploads, so a push that stopped there sends no deletions; with
    // no texts queued it is still true.
    for (const TextDeletionToPush& item : queue.deletions) {
        if (!going) {
            break;
        }
        going = settle(send(log_, [&] { session_.deleteText(item.textID, item.deletedAt, stop); }),
                       item.queueID, report.deleted);
    }
    // Runs after an early stop as well, so that the items settled before it are recorded.
    if (!sent.empty() || !refused.empty()) {
        try {
            database_->markTextsPushed(sent, refused);
        } catch (const std::exception& error) {
            log_.failure("Recording the pushed texts failed", error);
            clean = false;
        }
    }
    report.health.push = SyncHealth::outcome(!clean);
}

std::optional<TypingText> TextSync::makeLocalText(const ServerText& text, const Languages& languages,
                                                  Date now) {
    if (!languages.contains(text.languageCode) || text.isSingleWord) {
        return std::nullopt;
    }
    // The modification date falls back on this one in turn: a text with neither date gets `now`
    // for both, and one with only a creation date counts as last modified then.
    const Date createdAt = text.createdAt.value_or(now);
    return TypingText(text.id, text.title, text.author.empty() ? "Unknown" : text.author, text.text,
                      text.languageCode, usableSectors(text.sectors, TypingText::countUnits(text.text)),
                      text.importantWords, text.timeInSeconds, text.isForUser, false, std::nullopt, 0,
                      text.isDeleted, createdAt, false, std::nullopt, text.lastModifiedAt.value_or(createdAt),
                      text.deletedAt, std::nullopt, std::nullopt, std::nullopt, false);
}

} // namespace keystrel
