/*
 * Builds the kinds of fault a request can be made to meet. Each factory starts from a default
 * Fault and sets just the members its kind needs.
 */
#include "tools/fake-service/FakeService.h"

namespace keystrel::testing {

using namespace std::chrono;

Fault Fault::answer(int status, std::string body) {
    Fault fault;
    fault.status = status;
    fault.body = std::move(body);
    return fault;
}

Fault Fault::malformedJson(int status) {
    // The body stops right after the token key's colon, so parsing it fails.
    return answer(status, R"({"data": {"token": )");
}

Fault Fault::redirect(std::string location) {
    // 307 makes the client repeat the same method and body at the new address.
    Fault fault = answer(307);
    fault.location = std::move(location);
    return fault;
}

Fault Fault::hold() {
    Fault fault;
    fault.held = true;
    return fault;
}

Fault Fault::slow(milliseconds delay) {
    Fault fault;
    fault.delay = delay;
    return fault;
}

Fault Fault::droppedConnection() {
    Fault fault;
    fault.dropped = true;
    return fault;
}

Fault Fault::droppedAfterServing() {
    Fault fault;
    fault.dropped = true;
    fault.servedBeforeDrop = true;
    return fault;
}

Fault Fault::oversized(std::size_t bytes, bool chunked) {
    Fault fault;
    fault.oversizedBytes = bytes;
    fault.chunked = chunked;
    return fault;
}

} // namespace keystrel::testing
