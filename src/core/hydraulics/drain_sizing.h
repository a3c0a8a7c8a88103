#pragma once

// The sizing of one row of a drain sheet, for both drainage methods (the equivalent
// method and the percentage method): a row without a pipe state is a stack, sized from
// the stack tables of the panel's material, vent type, working height and outlet box; a
// row with one is a horizontal drain, sized on the ladder by Manning part-full flow, with
// its filling, velocity and falls. The design flow comes first, from the method; each
// sheet names its own columns, and the two methods part only where DrainSizingRules says.

#include "core/hydraulics/drain_materials.h"
#include "core/hydraulics/stack_capacity_table.h"
#include "core/sheets/number_input.h"
#include "core/sheets/row_runner.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quorvel {

class CalcSheet;

// The columns of a drain sheet that the sizing reads and writes.
struct DrainSizingColumns {
    int pipeState;  // "横管" marks a horizontal drain, an empty cell a stack
    int flow;       // the design flow qp as the row shows it; the size is chosen for it
    // The number an iron stack with a dedicated vent compares with 4.5 to take a DN100
    // below 5 L/s: the total units Ng on the equivalent sheet, the row's own flow on the
    // percentage sheet.
    int stackUnits;
    int size;
    int slope;  // the default slope is written into an empty one
    int filling;
    int velocity;
    int length;
    int fall;
    int totalFall;
};

// Where the two methods size a drain differently.
struct DrainSizingRules {
    enum class Slope {
        Single,         // the slope cell in single precision (equivalent method)
        WholePerMille,  // the slope cell in whole per mille (percentage method)
    };
    enum class FallCarry {
        // The running fall goes on from the total fall of the row just above on the sheet:
        // a stack, a row refused or a row passed over (all left empty) restarts it.
        RowAbove,
        // It goes on from the last drain whose falls were written: a stack or a refused
        // slope restarts it, a row passed over does not.
        LastDrain,
    };
    Slope slope = Slope::Single;
    FallCarry fallCarry = FallCarry::RowAbove;
};

// The slope a drain is sized with under Slope::WholePerMille: in whole per mille (halves
// to even), so 0.0123 sizes as 0.012 and 0.0268 as 0.027. The falls take the slope as
// written.
double slopeInWholePerMille(double slope);

// A fixture that discharges at least this many L/s is a water closet (1.2 with a flush
// valve, 1.5 with a tank, 2.0 siphonic; a 大便槽 or 医用倒便器 more): a pipe that takes one
// is at least DN100 (waterClosetStackLabel).
inline constexpr double kWaterClosetLeastDischarge = 1.2;

// What the sizing takes of a row's own inputs, as the run's input check read them.
struct DrainRowInputs {
    bool horizontal = false;  // the pipe state "横管"; a stack otherwise
    // A horizontal drain's slope as its cell holds it (the default slope where the cell is
    // empty; a stack has none) and the row's length (0 where empty).
    double slope = 0;
    double length = 0;
};

// The values a drain row's slope and length can mean. A drain needs a slope above 0 (a
// level one carries nothing) and a pipe laid no steeper than 1:1; below 0.1 per mille
// no drain is laid, and its fall would show as a run of zeros. A length of 0 or an empty
// one gives no fall; lengths of a building's drains stay well within 10 km.
inline constexpr NumberRange kDrainSlopeRange = aboveZeroAtMost(1, 0.0001);
inline constexpr NumberRange kDrainLengthRange = atLeastZero(1e4, 0.001);

// The specs of a drain sheet's slope and length by its headings, and the heading of its
// pipe-state column.
struct DrainRowSpecs {
    const InputSpec &slope;
    const InputSpec &length;
    const char *pipeState;
};

// The pipe state of a drain row: "横管", the mark the cell's box writes (blanks around it
// aside), is a horizontal drain; an empty cell (or blanks alone) a stack; any other text
// ("立管", "否") neither, and empty.
std::optional<bool> drainRowIsHorizontal(QStringView pipeState);

// The pipe state of the row and, for a horizontal drain, its slope and length, read
// through `check`; empty when one of them cannot be taken, which `check` names.
std::optional<DrainRowInputs> readDrainRowInputs(InputCheck &check, const CalcSheet &sheet, int row,
                                                 const DrainSizingColumns &columns, const DrainRowSpecs &specs);

// The panel's choices as the sizing reads them, looked up once per run.
struct DrainSizingPanel {
    QString material;  // the material's text, which the messages name
    std::optional<DrainMaterial> drainMaterial;
    std::optional<StackTableKey> stackKey;  // none: no stack table for the choices
};
DrainSizingPanel drainSizingPanel(const QString &material, QStringView vent, QStringView height, bool enlargedOutlet);

// Sizes the rows of one run, top down, after the method has written their design flow.
// The rows of one path are never smaller than a row above them: a stack is at least the
// largest pipe above it on its path (the drains that join it), a drain below a stack at
// least the stack, on the ladder's next size where it has none of the stack's. A stack
// sized from a list that holds only with its outlet enlarged (assumesEnlargedOutlet) has
// its outlet so laid: the first drain below it on its path is at least the ladder's next
// size above the stack's own size, its table's (at least DN100 for a water closet): d160
// under a d110 or a d125.
class DrainRowSizer {
public:
    DrainRowSizer(CalcSheet &sheet, const DrainSizingColumns &columns, const DrainSizingPanel &panel,
                  DrainSizingRules rules);

    // A stack or a horizontal drain, by the row's pipe state. A failure names the first
    // column it leaves unwritten and whether the run ends there:
    // - a stack of a material without a stack table: the size, and the run goes on;
    // - a stack's flow outside its table: its vent type's message, the size (or with it
    //   the flow), and whether the run ends as the table says;
    // - a drain of a material without Manning parameters: the size, and the run ends;
    // - a flow beyond the ladder: nothing after the falls, and the run goes on.
    // The stacks without a table or outside their table and the flows beyond the ladder
    // that the run goes on after are gathered, so one box names all the rows of each. A
    // row that takes a water closet is at least DN100, stack or drain. A row without a
    // size leaves the sizes of its path as they were.
    RowResult size(int row, const DrainRowInputs &in, bool waterCloset);

    // The rows sized from now on start a new path: the sizes above bind them no more.
    void startPath() {
        m_leastNominal = 0;
        m_enlargedOutletAbove = 0;
    }

private:
    RowResult stack(int row, bool waterCloset);
    RowResult horizontal(int row, const DrainRowInputs &in);

    CalcSheet &s;
    DrainSizingColumns c;
    DrainSizingPanel m_panel;
    DrainSizingRules m_rules;
    // The total fall of the last drain whose falls were written (FallCarry::LastDrain).
    std::optional<double> m_fallAbove;
    // The largest size sized so far on the path, nominal mm (drain_size_order); 0: none.
    int m_leastNominal = 0;
    // The own size of the stack just sized whose outlet its list takes one size up,
    // nominal mm, until the first drain below it is sized; 0: none.
    int m_enlargedOutletAbove = 0;
};

}  // namespace quorvel
