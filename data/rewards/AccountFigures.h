#pragma once

#include "data/db/Connection.h"
#include "data/records/TypingRace.h"
#include "data/rewards/UserEntitlement.h"

#include <vector>

namespace keystrel {

// The running figures that the unlock rules read, kept for each service account from the runs recorded or
// pulled while it was the account that syncs ("syncAccount"), so that a reward goes to the account whose
// runs earned it and not to whichever account is signed in when the whole computer's history reaches a
// target. Figures written before any account synced belong to none, and the first account that syncs takes
// them. Every function works inside the caller's transaction.
namespace AccountFigures {

// The current account's figures after a run recorded on this computer: one more finished run, its words and
// characters, a win for a ranked race in first place, its day streak as the local user's moves, and its
// speed among the recent runs of its kind.
void addRecordedRun(Connection& db, const TypingRace& race, Date now);
// The same for finished runs pulled from the service, whose days move no streak: the last practice day only
// moves forward.
void addPulledRuns(Connection& db, const std::vector<const TypingRace*>& races);
// The figures of the account that syncs now, zero where it has none.
[[nodiscard]] UnlockStats unlockStats(Connection& db);
// Gives the figures and rewards that belong to no account to `accountID`, as the first account to sync.
void claimUnowned(Connection& db, const Uuid& accountID);

} // namespace AccountFigures

} // namespace keystrel
