/*
 * Reads one page of pulled races in a single pass over the text, without building a JSON value of
 * the whole answer. The parser reports events to `PageHandler`, whose stack of places tells where
 * each one belongs. A race is gathered into `raceValue_` while its list of operations goes into
 * `operations_`, and `finishRace` joins the two. A race that does not read is noted in the page's
 * skipped list; failures of the page itself are held until `page()` throws them after the parse.
 */
#include "api/races/PulledRacePage.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace keystrel {

namespace {

using Json = nlohmann::json;
using RaceValue = nlohmann::detail::json_sax_dom_parser<Json>;

// Where the events of the answer land. Everything of a race but its operations is gathered into a JSON
// value for PulledRace::decode; the operations, nearly all of a page, go straight into their records.
enum class Place { answer, data, items, race, raceValue, operations, operation, ignored };

// Implements the event interface of the JSON library's `sax_parse`. Each start pushes one place
// and each end pops one, for ignored containers too, so the stack is as deep as the nesting.
// Content that does not read is recorded rather than answered with false, which would stop the
// parse.
class PageHandler {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() {
        return inRace() ? forward([](RaceValue& race) { return race.null(); }) : scalar(Json(nullptr));
    }
    bool boolean(bool value) {
        return inRace() ? forward([&](RaceValue& race) { return race.boolean(value); }) : scalar(Json(value));
    }
    bool number_integer(number_integer_t value) {
        return inRace() ? forward([&](RaceValue& race) { return race.number_integer(value); })
                        : scalar(Json(value));
    }
    bool number_unsigned(number_unsigned_t value) {
        return inRace() ? forward([&](RaceValue& race) { return race.number_unsigned(value); })
                        : scalar(Json(value));
    }
    bool number_float(number_float_t value, const string_t& text) {
        return inRace() ? forward([&](RaceValue& race) { return race.number_float(value, text); })
                        : scalar(Json(value));
    }
    bool string(string_t& value) {
        return inRace() ? forward([&](RaceValue& race) { return race.string(value); }) : scalar(Json(value));
    }
    // JSON text has no binary values; the interface merely requires the method.
    bool binary(binary_t&) { return true; }

    // In JSON text the size is not known in advance; the parser's marker for that is handed on
    // unchanged to the race's builder.
    bool start_object(std::size_t size) { return start(Json::value_t::object, size); }
    bool start_array(std::size_t size) { return start(Json::value_t::array, size); }
    bool end_object() { return end(true); }
    bool end_array() { return end(false); }

    // Inside a race the key goes to the builder; elsewhere it is kept in `key_` for the value that
    // follows.
    bool key(string_t& name) {
        switch (places_.back()) {
        case Place::race:
            // Whether the operations are streamed depends on their value, so their key waits for it.
            if (name == "operations") {
                operationsKeyWaiting_ = true;
                return true;
            }
            return race_->key(name);
        case Place::raceValue:
            return race_->key(name);
        default:
            key_ = name;
            return true;
        }
    }

    // Returning false makes `sax_parse` return false instead of throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // Call it once, after a complete parse, as it moves the page out. The data failure comes first
    // because a "data" of the wrong kind, such as 5, still counts as present; a null one is
    // reported as missing.
    [[nodiscard]] SyncPage<PulledRace> page() && {
        if (dataFailure_) {
            throw *dataFailure_;
        }
        if (!hasData_) {
            throw DecodingError(DecodingError::Kind::keyNotFound, "The answer has no \"data\"");
        }
        for (const auto& failure : {itemsFailure_, tokenFailure_}) {
            if (failure) {
                throw *failure;
            }
        }
        return std::move(page_);
    }

private:
    // The stack is empty for a value at the top level, so that is tested before `back()`.
    [[nodiscard]] bool inRace() const {
        return !places_.empty() && (places_.back() == Place::race || places_.back() == Place::raceValue);
    }

    // Hands an event to the race's value, after the operations' key when that waited for a value that is
    // not streamed; the last "operations" of a race counts, as it does for a parsed object.
    template <class Event> bool forward(Event event) {
        // With "operations": null, the key is delivered here just before the null, and an earlier
        // streamed list of the same race stops counting.
        if (operationsKeyWaiting_) {
            operationsKeyWaiting_ = false;
            streamedOperations_ = false;
            std::string name = "operations";
            race_->key(name);
        }
        return event(*race_);
    }

    // Takes plain values outside a race, and also the start of a container, which `start` passes
    // as an empty value of the same kind. That is enough to check the kind, and the contents
    // follow as events.
    bool scalar(const Json& value) {
        if (places_.empty()) {
            return true;
        }
        switch (places_.back()) {
        case Place::answer:
            // A repeated "data" starts the page afresh, so nothing from the earlier one is left in
            // it.
            if (key_ == "data") {
                page_ = {};
                itemsFailure_.reset();
                tokenFailure_.reset();
                hasData_ = !value.is_null();
                settle(dataFailure_, [&] {
                    if (hasData_) {
                        (void)requireObject(value, "a sync page");
                    }
                });
            }
            break;
        case Place::data:
            pageMember(value);
            break;
        case Place::items:
            skipRecord(value);
            break;
        case Place::operations:
            // The element is not an object; decoding it serves only to record the failure, and the
            // result is dropped.
            failOperations([&] { (void)RaceOperation::decode(value); });
            break;
        case Place::operation:
            failOperations([&] { operation_.member(key_, value); });
            break;
        default:
            break;
        }
        return true;
    }

    // Runs when a member's value begins, before any element of a list arrives, so clearing here
    // removes only what an earlier "paginationItems" left. A null list is an empty page, and a
    // null token is no token.
    void pageMember(const Json& value) {
        if (key_ == "paginationItems") {
            page_.items.clear();
            page_.skipped.clear();
            settle(itemsFailure_, [&] {
                if (!value.is_null()) {
                    (void)requireArray(value, "\"paginationItems\"");
                }
            });
        } else if (key_ == "continuationToken") {
            page_.continuationToken.reset();
            settle(tokenFailure_, [&] {
                if (!value.is_null()) {
                    page_.continuationToken = stringValue(value, key_);
                }
            });
        }
    }

    // As in a parsed answer, the last value of a repeated member counts: a value that does not read fails
    // the page only when no later one takes its place.
    template <class Read> static void settle(std::optional<DecodingError>& failure, Read read) {
        failure.reset();
        try {
            read();
        } catch (const DecodingError& error) {
            failure = error;
        }
    }

    // Chooses the place of a new container from its parent's place and, in objects, from the last
    // key. Whatever is not recognised becomes `ignored`, and so does everything inside it.
    bool start(Json::value_t kind, std::size_t size) {
        const bool isObject = kind == Json::value_t::object;
        Place next = Place::ignored;
        if (places_.empty()) {
            next = isObject ? Place::answer : Place::ignored;
        } else {
            switch (places_.back()) {
            case Place::answer:
                if (key_ == "data") {
                    // Reports the kind first: a list under "data" records a failure, and its
                    // contents are then ignored.
                    scalar(Json(kind));
                    next = isObject ? Place::data : Place::ignored;
                }
                break;
            case Place::data:
                pageMember(Json(kind));
                next = key_ == "paginationItems" && !isObject ? Place::items : Place::ignored;
                break;
            case Place::items:
                if (isObject) {
                    // The builder must exist before it is told of the race's opening brace, which
                    // this event has already consumed.
                    beginRace();
                    race_->start_object(size);
                    next = Place::race;
                } else {
                    skipRecord(Json(kind));
                }
                break;
            case Place::race:
                // Only a list is streamed. An object under "operations" falls through to
                // `forward`, which delivers the waiting key, and `PulledRace::decode` then judges
                // the value.
                if (operationsKeyWaiting_ && !isObject) {
                    operationsKeyWaiting_ = false;
                    streamedOperations_ = true;
                    operations_.clear();
                    operationsError_.reset();
                    next = Place::operations;
                    break;
                }
                [[fallthrough]];
            case Place::raceValue:
                forward([&](RaceValue& race) {
                    return isObject ? race.start_object(size) : race.start_array(size);
                });
                // Deeper containers all stay in this place, so an "operations" key further down is
                // an ordinary member and is not streamed.
                next = Place::raceValue;
                break;
            case Place::operations:
                if (isObject) {
                    // Clears the members of the operation before, which would otherwise fill gaps
                    // in this one.
                    operation_ = {};
                    next = Place::operation;
                } else {
                    scalar(Json(kind));
                }
                break;
            case Place::operation:
                // The member gets an empty container as its value; what is inside is ignored.
                scalar(Json(kind));
                break;
            case Place::ignored:
                break;
            }
        }
        places_.push_back(next);
        return true;
    }

    // The place is popped before it is acted on, so an ending race is already off the stack when
    // it is finished.
    bool end(bool isObject) {
        const Place ending = places_.back();
        places_.pop_back();
        switch (ending) {
        case Place::race:
            race_->end_object();
            finishRace();
            break;
        case Place::raceValue:
            return isObject ? race_->end_object() : race_->end_array();
        case Place::operation:
            // Finishing may fail too; the operation is then not added, and the error marks the
            // whole race.
            failOperations([&] { operations_.push_back(operation_.finish()); });
            break;
        default:
            break;
        }
        return true;
    }

    void skipRecord(const Json& value) {
        try {
            (void)PulledRace::decode(value);
        } catch (const DecodingError& error) {
            page_.skipped.emplace_back(error.what());
        }
    }

    // The builder writes into `raceValue_` by reference, so the value is emptied first and must
    // not be replaced until the builder is gone.
    void beginRace() {
        raceValue_ = Json();
        race_.emplace(raceValue_, false);
        operationsKeyWaiting_ = false;
        streamedOperations_ = false;
        operations_.clear();
        operationsError_.reset();
    }

    // The first failure of a race's operations fails the race; the rest of them is only read past.
    template <class Read> void failOperations(Read read) {
        if (operationsError_) {
            return;
        }
        try {
            read();
        } catch (const DecodingError& error) {
            operationsError_ = error.what();
        }
    }

    void finishRace() {
        // The builder keeps pointers into the value, so it goes before the value is altered.
        race_.reset();
        if (streamedOperations_) {
            // A non-list "operations" sent before the streamed list may still be in the value, and
            // it would fail the decoding although the later list counts.
            raceValue_.erase("operations");
        }
        try {
            // Decoded before the operations' error is looked at, so a race with a bad id and a bad
            // operation gives one skipped entry, the one about the id.
            auto race = PulledRace::decode(raceValue_);
            if (streamedOperations_ && operationsError_) {
                page_.skipped.push_back(std::move(*operationsError_));
                return;
            }
            if (streamedOperations_) {
                race.operations = std::move(operations_);
            }
            page_.items.push_back(std::move(race));
        } catch (const DecodingError& error) {
            page_.skipped.emplace_back(error.what());
        }
    }

    SyncPage<PulledRace> page_;
    bool hasData_ = false;
    std::optional<DecodingError> dataFailure_;
    std::optional<DecodingError> itemsFailure_;
    std::optional<DecodingError> tokenFailure_;
    // The open containers from the outermost in; the last one decides what an event means.
    std::vector<Place> places_;
    std::string key_;
    Json raceValue_;
    std::optional<RaceValue> race_;
    bool operationsKeyWaiting_ = false;
    bool streamedOperations_ = false;
    std::vector<RaceOperation> operations_;
    RaceOperationReader operation_;
    // Set by the first failure in the current list and cleared when a new race or a new list
    // begins.
    std::optional<std::string> operationsError_;
};

} // namespace

// A syntax error anywhere outranks the failures gathered on the way, and the races read before it
// are discarded with the handler.
SyncPage<PulledRace> readPulledRacePage(std::string_view answer) {
    PageHandler handler;
    if (!Json::sax_parse(answer.begin(), answer.end(), &handler)) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "The answer is not valid JSON");
    }
    return std::move(handler).page();
}

} // namespace keystrel
