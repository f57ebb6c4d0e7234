#pragma once

#include <QString>
#include <exception>
#include <string_view>

class QLoggingCategory;

namespace keystrel {

class Telemetry;

// Logs "<sentence>: <error>" at error level in `category` and records the error in telemetry, where there
// is one, with the sentence as its context ("Loading the leaderboard failed"). A cancellation is no
// failure and is neither; a lost connection is only logged, since telemetry records no quiet error.
void reportFailure(const QLoggingCategory& category, Telemetry* telemetry, std::string_view sentence,
                   const std::exception_ptr& error);
// The same where the logged sentence says more than telemetry is told (which text failed): `sentence` is
// logged and `context` recorded.
void reportFailure(const QLoggingCategory& category, Telemetry* telemetry, const QString& sentence,
                   std::string_view context, const std::exception_ptr& error);

} // namespace keystrel
