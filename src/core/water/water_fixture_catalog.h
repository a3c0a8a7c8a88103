#pragma once

// The water fixture-unit dialog "setname": 25 water fittings (GB50015-2003) and the two
// household presets.

#include "core/hydraulics/fixture_units.h"

namespace quorvel {

const FixtureUnitCatalog &waterFixtureCatalog();

}  // namespace quorvel
