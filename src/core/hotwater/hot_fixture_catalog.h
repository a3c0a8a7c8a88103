#pragma once

// The hot-water fixture-unit dialog "rsdljs" ("热水当量计算"): six hot-water fittings
// (GB50015-2003) and the two household presets.

#include "core/hydraulics/fixture_units.h"

namespace quorvel {

const FixtureUnitCatalog &hotWaterFixtureCatalog();

}  // namespace quorvel
