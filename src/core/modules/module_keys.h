#pragma once

// The modules' keys, by name, for the code that must name a module: a clear-all's undo
// snapshot, a shared panel's faces, a sheet's click step. Each is the key of one row of the
// catalogue (module_catalog_rows.h); what a module is and has stands in that row.

#include <QLatin1String>

namespace quorvel {

inline constexpr QLatin1String kProbabilityModule{"child11"};      // water supply, probability method
inline constexpr QLatin1String kEquivalentModule{"child12"};       // water supply, equivalent method
inline constexpr QLatin1String kPercentWaterModule{"child13"};     // water supply, percentage method
inline constexpr QLatin1String kDrainEquivalentModule{"child21"};  // drainage, equivalent method
inline constexpr QLatin1String kPercentDrainModule{"child22"};     // drainage, percentage method
inline constexpr QLatin1String kHotProbabilityModule{"child31"};   // hot water, probability method
inline constexpr QLatin1String kHotEquivalentModule{"child32"};    // hot water, equivalent method
inline constexpr QLatin1String kSprinklerModule{"child41"};
inline constexpr QLatin1String kWaterSprayModule{"child42"};
inline constexpr QLatin1String kManualStormModule{"child51"};     // storm sewers, sizes given
inline constexpr QLatin1String kAutomaticStormModule{"child52"};  // storm sewers, sizes chosen
inline constexpr QLatin1String kSewageModule{"child61"};          // outdoor sewage sewers
inline constexpr QLatin1String kLoopModule{"child71"};            // the looped network
inline constexpr QLatin1String kRoofModule{"child81"};            // roof siphonic rainwater

}  // namespace quorvel
