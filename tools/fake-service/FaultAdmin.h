#pragma once

#include "tools/fake-service/FakeService.h"

#include <functional>
#include <string>

namespace keystrel::testing {

// Scripts the faults of a fake service from outside it, for runs by hand: a plain-http listener on its own
// loopback port takes "POST /faults" with a JSON object
//
//   {"path": "api/v2/usersprofile/typing/race", "status": 503, "body": "...", "delayMs": 2000,
//    "drop": false, "times": 1}
//
// and scripts the next `times` requests to `path` (1 by default, at most 1000) to meet it, as
// `FakeService::script` does: answered with `status` (and `body`) in place of the service, after `delayMs`,
// or with the connection dropped after the headers. "POST /release" lets held requests go on.
class FaultAdmin {
public:
    // 0: a free port.
    FaultAdmin(FakeService& service, int port, std::function<void(const std::string&)> log = {});

    // "http://127.0.0.1:<port>".
    [[nodiscard]] std::string baseURL() const;

private:
    FakeService listener_;
};

} // namespace keystrel::testing
