#pragma once

// The outdoor parameter boxes ys(0) to ys(28) and lists Comboys1, Comboys2 and Comboys
// by role, and how the shared click handlers of the list arrays find the branch to run.

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace quorvel {

namespace ys {
inline constexpr int A = 0;
inline constexpr int C = 1;
inline constexpr int ReturnPeriod = 2;  // P of the storm sewers
inline constexpr int B = 3;
inline constexpr int SurfaceTime = 4;     // t1, min
inline constexpr int PipeTimeFactor = 5;  // m, the reduction factor of the pipe time
inline constexpr int Roughness = 6;       // Manning's n of the storm pipe
inline constexpr int HeadCover = 8;       // cover at the head of the storm line, m
inline constexpr int N = 9;
inline constexpr int FirstSlope = 10;        // slope of the first automatic segment
inline constexpr int AverageFlow = 11;       // sewage quota or typed flow
inline constexpr int PeakFactor = 12;        // Kz
inline constexpr int SewageHeadGround = 13;  // ground level at the head of the sewage line, m
inline constexpr int SewageHeadCover = 14;   // cover over the crown at the head of the sewage line, m
inline constexpr int NetworkCoefficient = 17;
inline constexpr int NodeCount = 18;
inline constexpr int SegmentCount = 19;
inline constexpr int DefaultRunoff = 21;  // ψ0
inline constexpr int HeadGround = 22;     // ground level at the head of the storm line, m
inline constexpr int RoofHazenWilliams = 23;
inline constexpr int RoofReturnPeriod = 24;  // P
inline constexpr int RoofDuration = 25;      // t
inline constexpr int RoofRunoff = 26;        // ψ
inline constexpr int RoofDrainFlow = 27;     // flow of one roof drain, L/s
inline constexpr int RoofDesignIntensity = 28;
inline constexpr int Count = 29;
// Boxes the program keeps but never shows.
inline constexpr std::array<int, 4> NeverShown{7, 15, 16, 20};
}  // namespace ys

namespace Comboys1 {
inline constexpr int Province = 0;
inline constexpr int SewageStandard = 1;
inline constexpr int Count = 2;
}  // namespace Comboys1

namespace Comboys2 {
inline constexpr int City = 0;
inline constexpr int SewageMode = 1;
inline constexpr int NetworkPrecision = 2;
inline constexpr int NetworkFormula = 3;
inline constexpr int Count = 4;
}  // namespace Comboys2

// The pipe materials.
namespace Comboys {
inline constexpr int Storm = 0;
inline constexpr int Sewage = 1;
inline constexpr int Network = 2;
inline constexpr int Roof = 3;
inline constexpr int Count = 4;
}  // namespace Comboys

// A shared click handler compares the text of the list that was clicked with the texts
// of the array's lists in this order and runs the branch of the first that matches.
inline constexpr std::array<int, 2> kComboys1Branches{Comboys1::Province, Comboys1::SewageStandard};
inline constexpr std::array<int, 3> kComboys2Branches{Comboys2::NetworkFormula, Comboys2::City, Comboys2::SewageMode};
inline constexpr std::array<int, 3> kComboysBranches{Comboys::Network, Comboys::Storm, Comboys::Roof};

// The element whose branch runs, given the current text of every list of the array
// (texts[i] for element i) and the element that was clicked; none when no branch
// matches (the sewage material Comboys(1), the precision Comboys2(2)).
std::optional<int> listBranch(std::span<const QString> texts, int clicked, std::span<const int> order);

}  // namespace quorvel
