#pragma once

// Node numbers carried down the rows of a pipe sheet as the user leaves them.

#include <QString>

namespace quorvel {

class CalcSheet;

// Leaving a cell of a data row: the row's end node (column 2), empty or not, becomes
// the next row's start node (column 1) when that is empty or still holds what chaining
// put there: `carried`, the end node as the row held it when the cursor entered it,
// which is what leaving the row last carried down. A start node the user typed for a
// branch stays. Only on sheets whose rows are pipe segments (not the looped network's
// nodes), and not from the last row.
void chainNodes(CalcSheet &sheet, int row, const QString &carried);

}  // namespace quorvel
