#pragma once

#include "data/db/Migrator.h"

#include <cstddef>

namespace keystrel {

inline constexpr size_t schemaMigrationCount = 15;

// The migrator with the schema's migrations ("v1" to "v7", then named ones) registered in order; `count`
// registers only the first ones, as an older build had them. Their identifiers and statements are part of the
// file format: files written by one version are opened by later ones.
[[nodiscard]] Migrator schemaMigrator(size_t count = schemaMigrationCount);

} // namespace keystrel
