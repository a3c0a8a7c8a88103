#pragma once

// The tables of the extinguisher sizing dialog "mhqjs": the models of each extinguishing
// agent with their ratings, the protected area per unit of rating and the smallest
// rating of one extinguisher by hazard level, and the correction and building factors.
// Factors are whole numbers of tenths, as the dialog holds them.

#include <cstdint>
#include <span>

namespace quorvel {

// The options of the dialog, numbered as its option arrays number them.
enum class FireClass { A, B, C };                         // Op1(0) to Op1(2)
enum class HazardLevel { Light, Medium, Severe };         // Op1(3) to Op1(5)
enum class Correction { None, Hydrants, Systems, Both };  // Op1(6) to Op1(9)
enum class Agent { CarbonDioxide, Halon1301, SodiumBicarbonate, Foam, AmmoniumPhosphate, Halon1211 };  // Op(0)..Op(5)
enum class Building { Underground, AboveGround };                                                      // Op(6), Op(7)

struct ExtinguisherModel {
    const char *kind;     // "手提式" hand-held or "推车式" wheeled
    const char *charge;   // "4千克", "9升"
    const char *ratingA;  // class A rating, "-" for none
    const char *ratingB;  // class B and C rating
};

// clang-format off
inline constexpr ExtinguisherModel kCarbonDioxideModels[] = {
    {"手提式", "2千克", "-", "1B"},
    {"手提式", "3千克", "-", "2B"},
    {"手提式", "5千克", "-", "3B"},
    {"手提式", "7千克", "-", "4B"},
    {"推车式", "20千克", "-", "8B"},
    {"推车式", "25千克", "-", "10B"},
};
inline constexpr ExtinguisherModel kFoamModels[] = {
    {"手提式", "6升", "5A", "2B"},
    {"手提式", "9升", "8A", "4B"},
    {"推车式", "40升", "13A", "18B"},
    {"推车式", "65升", "21A", "25B"},
    {"推车式", "90升", "27A", "35B"},
};
inline constexpr ExtinguisherModel kHalon1301Models[] = {
    {"手提式", "2千克", "-", "4B"},
    {"手提式", "4千克", "3A", "8B"},
};
inline constexpr ExtinguisherModel kHalon1211Models[] = {
    {"手提式", "0.5千克", "-", "1B"},
    {"手提式", "1千克", "-", "2B"},
    {"手提式", "2千克", "3A", "4B"},
    {"手提式", "3千克", "3A", "6B"},
    {"手提式", "4千克", "5A", "8B"},
    {"手提式", "6千克", "8A", "12B"},
    {"推车式", "20千克", "-", "24B"},
    {"推车式", "25千克", "-", "30B"},
    {"推车式", "40千克", "-", "35B"},
};
// Both dry powders.
inline constexpr ExtinguisherModel kDryPowderModels[] = {
    {"手提式", "1千克", "3A", "2B"},
    {"手提式", "2千克", "5A", "5B"},
    {"手提式", "3千克", "5A", "7B"},
    {"手提式", "4千克", "8A", "10B"},
    {"手提式", "5千克", "8A", "12B"},
    {"手提式", "6千克", "13A", "14B"},
    {"手提式", "8千克", "13A", "18B"},
    {"手提式", "10千克", "21A", "20B"},
    {"推车式", "25千克", "21A", "35B"},
    {"推车式", "35千克", "27A", "45B"},
    {"推车式", "50千克", "34A", "65B"},
    {"推车式", "70千克", "43A", "90B"},
    {"推车式", "100千克", "55A", "120B"},
};

struct AgentModels {
    Agent agent;
    const char *caption;  // the option's caption
    std::span<const ExtinguisherModel> models;
};
// In option order, Op(0) to Op(5).
inline constexpr AgentModels kAgentModels[] = {
    {Agent::CarbonDioxide, "二氧化碳(CO2)", kCarbonDioxideModels},
    {Agent::Halon1301, "卤代烷(1301)", kHalon1301Models},
    {Agent::SodiumBicarbonate, "干粉(碳酸氢钠)", kDryPowderModels},
    {Agent::Foam, "泡沫(化学泡沫)", kFoamModels},
    {Agent::AmmoniumPhosphate, "干粉(磷酸铵盐)", kDryPowderModels},
    {Agent::Halon1211, "卤代烷(1211)", kHalon1211Models},
};

// By hazard level: the area one unit of rating protects, U (m² per A, or per B for
// classes B and C), and the smallest rating of one extinguisher.
struct HazardRating {
    HazardLevel level;
    std::int16_t areaPerRatingA;  // tenths of m²
    std::int16_t areaPerRatingB;
    int smallestA;  // "5A" and so on
    int smallestB;  // "8B" and so on
};
inline constexpr HazardRating kHazardRatings[] = {
    {HazardLevel::Light, 200, 100, 3, 1},
    {HazardLevel::Medium, 150, 75, 5, 4},
    {HazardLevel::Severe, 100, 50, 5, 8},
};

// K by the fire protection installed, F by the building, in tenths.
struct CorrectionFactor {
    Correction correction;
    std::int16_t tenths;
};
inline constexpr CorrectionFactor kCorrectionFactors[] = {
    {Correction::None, 10},
    {Correction::Hydrants, 7},
    {Correction::Systems, 5},
    {Correction::Both, 3},
};
struct BuildingFactor {
    Building building;
    std::int16_t tenths;
};
inline constexpr BuildingFactor kBuildingFactors[] = {
    {Building::Underground, 13},
    {Building::AboveGround, 10},
};
// clang-format on

}  // namespace quorvel
