#pragma once

// The two inputs of the water-spray nozzle estimate as the panel first shows them. The
// fire panel starts with them, and a document written before they were kept in it gives
// them back.

namespace quorvel {

inline constexpr char kProtectedAreaDefault[] = "200";          // Textzp(4) 保护面积(㎡)
inline constexpr char kWorkingPressureDefault[] = "0.35(MPa)";  // Textzp(5) 工作压力(Pi)

}  // namespace quorvel
