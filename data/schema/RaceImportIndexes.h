#pragma once

#include "data/db/Connection.h"

namespace keystrel {

// "raceImportIndexes": a text's runs of the user with their times, so that storing a pulled page counts each
// text's runs, and rebuilds its best and last times when none are stored, from the index alone instead of
// from the row of every run, which holds its whole keystroke log.
void addRaceImportIndexes(Connection& db);

} // namespace keystrel
