#pragma once

// The standard sizes of the drain pipe-hydraulics dialog "pssljs", one list per pipe
// material with the material's Manning roughness, the grid the dialog tabulates them in,
// and the pipe classes of its velocity band. Cast iron, steel and plastic take their
// roughness from the drainage sheets' materials, so dialog and sheets size alike.

#include "core/hydraulics/velocity_band.h"

#include <QString>
#include <QStringView>
#include <span>

namespace quorvel {

class CalcSheet;

// The material options, by their index in the option array.
enum class DrainHydraulicsMaterial : int {
    Concrete = 2,  // "混凝土、钢筋混凝土管"
    CastIron = 3,  // "铸铁管"
    Steel = 4,     // "钢管"
    Plastic = 5,   // "各种塑料管"
};

struct DrainHydraulicsMaterialInfo {
    DrainHydraulicsMaterial material;
    const char *caption;
    std::span<const char *const> sizes;  // size labels, row 1 down
    int nCode;                           // Manning's n times 1000
    bool roughnessEditable;              // only concrete pipe takes a typed n
};

// The materials top to bottom as the frame "管材类型" lists them.
std::span<const DrainHydraulicsMaterialInfo> drainHydraulicsMaterials();
const DrainHydraulicsMaterialInfo &drainHydraulicsMaterialOf(DrainHydraulicsMaterial material);
// The material's Manning n as its box shows it: "0.013".
QString drainHydraulicsRoughness(DrainHydraulicsMaterial material);

// The grid: row 0 headings, rows 1 to 16 sizes; column 0 the size label.
inline constexpr int kDrainHydraulicsSizeRows = 16;
struct DrainHydraulicsCol {
    enum : int {
        Size,          // label, "D200", "DN50", "d75"
        Velocity,      // 流速(m/s), part full
        Filling,       // 充满度
        Fall,          // 坡降(m) over the length
        FullVelocity,  // 满流流速(m/s)
        FullFlow,      // 满流流量(L/s)
        Count,
    };
};

// Gives the sheet the grid's 17 rows and 6 columns, headings, heights and widths.
void setUpDrainHydraulicsGrid(CalcSheet &grid);

// Writes the material's labels into column 0 from row 1 down and shows exactly those
// rows. Rows beyond the list keep their old labels, hidden.
void fillDrainHydraulicsSizes(CalcSheet &grid, DrainHydraulicsMaterial material);

// The diameter in mm that a size label names: the number after its series prefix
// ("D200" 200, "DN50" 50, "d110" 110); 0 when there is none.
double drainSizeDiameter(QStringView label);

// The pipe classes of the band list, in list order; "无" switches the highlight off and
// "其他" keeps the band as typed.
std::span<const VelocityClass> drainVelocityClasses();

}  // namespace quorvel
