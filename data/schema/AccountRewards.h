#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "accountRewards": the figures that the unlock rules read are kept for each service account
// ("accountFigures", and the recent runs of each language and kind in "accountRecentRun"), and each reward
// row names the account it was earned by or received for, so that one account's runs never earn another
// account's rewards. What a database holds already (the local user's totals, the language profiles' recent
// runs, its rewards) becomes the figures of the account that synced last, or of the first account that
// syncs; the ranked races stored before all count as won, as they were stored in first place. The rows read
// are the local user's, its profiles and the ten newest runs of each, never the whole history.
void addAccountRewards(Connection& db);

} // namespace keystrel
