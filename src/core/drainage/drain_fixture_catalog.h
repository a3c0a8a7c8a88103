#pragma once

// The drainage fixture-unit dialog "psdljs": 22 sanitary fixtures (GB50015-2003) with
// their discharge flows, fixture units and drain sizes, and the two household presets.

#include "core/hydraulics/fixture_units.h"

namespace quorvel {

const FixtureUnitCatalog &drainFixtureCatalog();

}  // namespace quorvel
