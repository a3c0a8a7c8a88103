#pragma once

// The pass of a calculation over a sheet's data rows, written once: rows from 1 down,
// a row without an end node skipped (or ending the pass), a failing row stopping the run
// or being left empty, and the clearing at the end of a run. A method supplies only
// what one row computes.

#include "core/sheets/calc_message.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/row_failures.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

class CalcSheet;

// Why a row could not be computed.
struct RowFailure {
    CalcMessage message;
    // The first computed column this run had not yet written into the row: from here on
    // the row's computed columns are emptied, so no earlier result stands beside new inputs.
    int firstUnwritten = 0;
    // A run stops at its first failure; a method that names every failing row goes on.
    bool endsRun = true;
    // A failure the run goes on after may be named with the other rows that fail alike, in
    // one line of the run's failures (one box for them all), instead of in a box of its
    // own; its message's id is then a table row whose "%1" takes the rows.
    bool gathered = false;
    // What "%2" of a gathered message names (the panel's material), alike for its rows.
    QString detail = QString();
    // The row's inputs were named already, in the run's one box of inputs it cannot take
    // (InputCheck): the failure raises no box of its own.
    bool alreadyNamed = false;
};
using RowResult = std::optional<RowFailure>;

// The failure of a row whose inputs InputCheck named: its computed columns from
// `firstUnwritten` on are emptied, and the run stops or goes on as the method's other
// refusals of a row do.
inline RowFailure inputRefusal(int firstUnwritten, bool endsRun) {
    RowFailure f;
    f.firstUnwritten = firstUnwritten;
    f.endsRun = endsRun;
    f.alreadyNamed = true;
    return f;
}

struct RowPass {
    // The calculation's columns, in column order (the sheet's column table gives them).
    std::span<const int> computed;
    // A row whose end node is empty is skipped, or ends the pass; -1: every row goes to
    // the method, which checks its rows itself.
    int endNodeCol = 2;
    bool emptyEndNodeEndsPass = false;
    // A sheet whose sums run down its paths: what its rows hold of their own. An empty
    // row (isEmptyRow: a load nor a length) is skipped without a word, as a row without an
    // end node is; a row that starts its path (startsPath) without a load has nothing to
    // carry and is named by `unloaded` ("%1" the row), which ends the run. A row that
    // continues its path with a length but no load carries the sums of the row above and
    // goes to the method. Default: no such rule.
    PathColumns path;
    const MessageSpec *unloaded = nullptr;
    // The pass ends at the first row whose number in this column reads 0: empty, "0", or
    // a text without a leading number ("Y3"); -1: none.
    int zeroEndsPassCol = -1;
    // Empty the computed columns of every data row before the pass, so nothing an
    // earlier run wrote is read as an input.
    bool clearComputedFirst = false;
    // Empty, before the pass, the computed columns of only the rows the pass will skip
    // (an empty end node, an empty row; with emptyEndNodeEndsPass, every row from the first
    // without an end node; every row from the one that ends the pass by zeroEndsPassCol):
    // results an earlier run left there would otherwise feed the next row's running
    // sums. The inputs of those rows stay.
    bool clearSkippedRowsFirst = false;
    // After the pass, rows 2 on whose end node and this column are both empty lose their
    // computed columns, and their start node when it is the one the sheet's chaining wrote
    // (the end node of the row above); -1: none.
    int unusedRowKeyCol = -1;
    // The sheet sums down its rows, so each block of rows the pass computes (a row it
    // passes over ends a block) must be one path by its node numbers: the start node in
    // the start-node column, the end node in this one (findPathBreaks). A block typed
    // otherwise (a tree) is named in one box before the rows' own messages, and none of
    // its rows is computed; -1: not checked.
    int pathEndCol = -1;
};

// Runs `row` over the data rows and returns the messages raised, in order; gathered
// failures go to `failures`. A row of a block that is not one path is not handed to `row`:
// its computed columns are emptied. After a failure that ends the run, the row's unwritten
// computed columns and every computed column of the rows below are emptied. All writes
// go out as one change of the sheet.
CalcMessages runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row,
                     RowFailures *failures = nullptr);
// The same, appending the messages to `messages`, which a method's rows may add to as they
// go (a row computed all the same may still raise one): all stand in the order they arose.
// Returns whether the run stopped at a row: a failure that ends it, the method's or the
// pass's own (a path's first row without a load).
bool runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row,
             CalcMessages &messages, RowFailures *failures = nullptr);

// The rows `runRows` hands to its method, in order: the rows it neither skips nor passes
// over, above the row that ends the pass, outside the blocks that are not one path, and
// not a path's first without a load. A
// method that names every input it cannot take before it computes (InputCheck) reads the
// inputs of these rows.
std::vector<int> passRows(const CalcSheet &sheet, const RowPass &pass);

// Whether the row's start node is the one the sheet's chaining wrote: the text of the
// end node of the row above. A start node typed for a segment not finished yet differs,
// and is the user's to keep.
bool isChainedStart(const CalcSheet &sheet, int row, int endNodeCol);

// The same clearing, for methods whose pass differs.
void emptyComputedFrom(CalcSheet &sheet, std::span<const int> computed, int row, int firstUnwritten);
void clearUnusedRows(CalcSheet &sheet, std::span<const int> computed, int endNodeCol, int keyCol);

}  // namespace quorvel
