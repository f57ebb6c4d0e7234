/*
 * Builds the body of a race push, a JSON array with one object per race. Each upload is first
 * written into a writer of its own, and its text joins the array only when it is complete. An
 * upload that fails is listed with its id and the reason, and the loop goes on. The object's
 * nested records go through the writers they share with the other race code.
 */
#include "api/races/RaceUpload.h"

#include "api/formats/DotNetFormat.h"
#include "api/formats/ServiceJson.h"

#include <stdexcept>

namespace keystrel {

namespace {

// The overload of writeJson is chosen by the element type, so a list of a new type needs its own
// writer in this namespace. An empty list is written as an empty array, not left out.
template <class T> void writeList(JsonWriter& writer, const std::vector<T>& values) {
    writer.beginArray();
    for (const T& value : values) {
        writeJson(writer, value);
    }
    writer.endArray();
}

void writeDate(JsonWriter& writer, const char* key, Date date) {
    writer.key(key);
    writer.string(serviceDateText(date));
}

} // namespace

void writeJson(JsonWriter& writer, const RaceUpload& upload) {
    writer.beginObject();
    writer.key("id");
    writer.string(lowerCaseText(upload.id));
    writer.key("userId");
    writer.string(upload.userId.text());
    writer.key("languageCode");
    writer.string(upload.languageCode);
    writer.key("languageName");
    writer.string(upload.languageName);
    writer.key("isOffline");
    writer.boolean(upload.isOffline);
    writer.key("typingTextContent");
    writer.string(upload.typingTextContent);
    writer.key("typingTextTitle");
    writer.string(upload.typingTextTitle);
    writer.key("charactersCount");
    writer.integer(upload.charactersCount);
    writer.key("wordsCount");
    writer.integer(upload.wordsCount);
    writer.key("typingTextId");
    writer.string(upload.typingTextId.text());
    writer.key("wordsSpeed");
    writeList(writer, upload.wordsSpeed);
    writer.key("operations");
    writeList(writer, upload.operations);
    writer.key("mistakes");
    writeList(writer, upload.mistakes);
    writer.key("sessionSpeed");
    writeJson(writer, upload.sessionSpeed);
    writeDate(writer, "createdAt", upload.createdAt);
    if (upload.startingAt) {
        writeDate(writer, "startingAt", *upload.startingAt);
    }
    writeDate(writer, "finishedAt", upload.finishedAt);
    writer.key("roundTiming");
    writer.beginObject();
    writer.key("totalTime");
    writer.string(DotNetFormat::timeSpanText(upload.roundTiming.totalTicks));
    writer.key("sectorTimes");
    writer.beginArray();
    for (const int64_t ticks : upload.roundTiming.sectorTicks) {
        writer.string(DotNetFormat::timeSpanText(ticks));
    }
    writer.endArray();
    writer.endObject();
    writer.key("accuracy");
    writer.shortestNumber(upload.accuracy, "accuracy");
    if (upload.position) {
        writer.key("position");
        writer.integer(*upload.position);
    }
    writer.key("status");
    // Sent as the enum's number, so renumbering RaceStatus would change the wire format.
    writer.integer(static_cast<int64_t>(upload.status));
    writer.key("signature");
    writer.string(upload.signature);
    writer.endObject();
}

RacePushBody RacePushBody::of(const std::vector<RaceUpload>& uploads) {
    RacePushBody body;
    body.json.push_back('[');
    for (const auto& upload : uploads) {
        // A fresh writer for each race keeps half an object out of the body: if a member throws
        // midway, the partial text goes away with the writer.
        JsonWriter writer;
        try {
            writeJson(writer, upload);
        } catch (const std::invalid_argument& error) {
            body.unwritable.push_back({upload.id, error.what()});
            continue;
        }
        // Tests what was sent, not the loop position, since a refused race must leave no comma
        // behind. With a refused out of a, b and c, the body is [b,c] and not [,b,c].
        if (!body.sent.empty()) {
            body.json += ',';
        }
        body.json += std::move(writer).take();
        // Recorded only after the text is in the body, so sent lists exactly the races in the
        // array, in the same order.
        body.sent.push_back(upload.id);
    }
    body.json += ']';
    return body;
}

} // namespace keystrel
