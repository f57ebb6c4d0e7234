/*
 * Takes faults over HTTP by running a second FakeService as the listener, with one endpoint that
 * acts on the service being scripted. A POST to faults is parsed and checked by requestedFault,
 * then scripted once for each request it should meet; a POST to release frees the held ones. The
 * endpoint refuses other requests with 404.
 */
#include "tools/fake-service/FaultAdmin.h"

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

FakeService::Options listenerOptions(int port, std::function<void(const std::string&)> log) {
    FakeService::Options options;
    options.https = false;
    options.port = port;
    options.log = std::move(log);
    return options;
}

constexpr int maximumTimes = 1000;
// Ten minutes in milliseconds, 600000.
constexpr std::int64_t maximumDelay = 10 * 60 * 1000;

// The faults that a request asks for: the path they are scripted for and how many times; none, with the
// refusal to answer, when it is malformed.
std::optional<std::pair<std::string, Fault>> requestedFault(const nlohmann::json& body, int& times,
                                                            Answer& refusal) {
    const auto text = [&](const char* key) {
        const auto found = body.find(key);
        return found != body.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                         : std::nullopt;
    };
    // A missing member takes the fallback, but one that isn't an integer becomes -1, which the
    // range checks below refuse. So "times": "3" is answered with 400 instead of being read as 1.
    const auto integer = [&](const char* key, std::int64_t fallback) {
        const auto found = body.find(key);
        return found != body.end() && found->is_number_integer() ? found->get<std::int64_t>()
               : found == body.end()                             ? fallback
                                                                 : -1;
    };
    auto path = body.is_object() ? text("path") : std::nullopt;
    if (!path || path->empty()) {
        refusal = FakeService::refusal(400, "A fault needs the \"path\" it is scripted for.");
        return std::nullopt;
    }
    // Recorded paths carry no leading slash, so "/api/x" is scripted as "api/x".
    if (path->starts_with('/')) {
        path->erase(0, 1);
    }
    const auto status = integer("status", 0);
    const auto delay = integer("delayMs", 0);
    const auto count = integer("times", 1);
    const auto drop = body.find("drop");
    const bool dropped = drop != body.end() && drop->is_boolean() && drop->get<bool>();
    // Status 0 stands for no scripted answer. It is accepted only with a delay or a drop, since
    // the fault would otherwise do nothing.
    if ((status != 0 && (status < 100 || status > 599)) || delay < 0 || delay > maximumDelay || count < 1 ||
        count > maximumTimes || (status == 0 && delay == 0 && !dropped)) {
        refusal = FakeService::refusal(400, "A fault needs a status from 100 to 599, a delay of at most ten "
                                            "minutes or a dropped connection, for 1 to 1000 requests.");
        return std::nullopt;
    }
    // A drop wins over status and body, and the delay applies to both kinds. With only "delayMs":
    // 2000 the fault has status 0 and a delay of 2000 ms.
    Fault fault = dropped ? Fault::droppedConnection()
                          : Fault::answer(static_cast<int>(status), text("body").value_or(""));
    fault.delay = std::chrono::milliseconds(delay);
    times = static_cast<int>(count);
    return std::pair{std::move(*path), std::move(fault)};
}

} // namespace

FaultAdmin::FaultAdmin(FakeService& service, int port, std::function<void(const std::string&)> log)
    : listener_(listenerOptions(port, std::move(log))) {
    // The endpoint keeps a reference to service, so service must outlive this admin.
    listener_.addEndpoint([&service](const RecordedRequest& request) -> std::optional<Answer> {
        if (request.method == "POST" && request.path == "release") {
            service.releaseHeld();
            return Answer{204, nullptr};
        }
        if (request.method != "POST" || request.path != "faults") {
            return FakeService::refusal(404, "The admin takes POST /faults and POST /release.");
        }
        int times = 0;
        Answer refusal;
        // With exceptions off, a body that isn't JSON parses to a discarded value, which isn't an
        // object and so gets the 400 about the path.
        auto fault = requestedFault(nlohmann::json::parse(request.body, nullptr, false), times, refusal);
        if (!fault) {
            return refusal;
        }
        for (int i = 0; i < times; ++i) {
            service.script(fault->first, fault->second);
        }
        return Answer{204, nullptr};
    });
}

std::string FaultAdmin::baseURL() const {
    return listener_.baseURL();
}

} // namespace keystrel::testing
