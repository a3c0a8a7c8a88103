#include "core/sheets/row_runner.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/sheet_columns.h"
#include "core/sheets/sheet_messages.h"

namespace quorvel {

namespace {

void emptyRow(CalcSheet &sheet, std::span<const int> computed, int row, int firstCol) {
    for (int c : computed)
        if (c >= firstCol) sheet.setText(row, c, QString());
}

// The row has no end node (empty, blanks or invisible characters alone).
bool withoutEndNode(const CalcSheet &sheet, const RowPass &pass, int row) {
    return pass.endNodeCol >= 0 && !namesNode(sheet.text(row, pass.endNodeCol));
}

// The row is no segment: no end node, or an empty row.
bool noSegment(const CalcSheet &sheet, const RowPass &pass, int row) {
    return withoutEndNode(sheet, pass, row) || isEmptyRow(sheet, row, pass.path);
}

bool endsPass(const CalcSheet &sheet, const RowPass &pass, int row) {
    return pass.zeroEndsPassCol >= 0 && sheet.number(row, pass.zeroEndsPassCol) == 0;
}

// The first row the pass does not reach: where it ends, or past the last row.
int passEnd(const CalcSheet &sheet, const RowPass &pass) {
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (endsPass(sheet, pass, r) || (pass.emptyEndNodeEndsPass && withoutEndNode(sheet, pass, r))) return r;
    return sheet.lastRow() + 1;
}

// The blocks of the rows the pass computes that are not one path.
PathBreaks offThePath(const CalcSheet &sheet, const RowPass &pass) {
    if (pass.pathEndCol < 0) return {};
    const int end = passEnd(sheet, pass);
    return findPathBreaks(
        sheet, [&](int r) { return r < end && !noSegment(sheet, pass, r); }, kStartNodeCol, pass.pathEndCol);
}

// The same, named in one box.
PathBreaks blocksOffThePath(const CalcSheet &sheet, const RowPass &pass, CalcMessages &messages) {
    PathBreaks found = offThePath(sheet, pass);
    if (std::optional<CalcMessage> box = pathBreaksMessage(found, SheetMessage::NotOnePath))
        messages.push_back(std::move(*box));
    return found;
}

// What the pass does at a row: ends there, passes over a row that is no segment, leaves
// a row of a block that is not one path uncomputed, names the first row of a path that has
// nothing to carry, or hands the row to the method.
enum class Step { Stop, Skip, OffPath, Unloaded, Run };

Step stepOf(const CalcSheet &sheet, const RowPass &pass, const PathBreaks &offPath, int row) {
    if (endsPass(sheet, pass, row)) return Step::Stop;
    if (withoutEndNode(sheet, pass, row)) return pass.emptyEndNodeEndsPass ? Step::Stop : Step::Skip;
    if (isEmptyRow(sheet, row, pass.path)) return Step::Skip;
    if (offPath.contains(row)) return Step::OffPath;
    if (pass.unloaded && startsPath(sheet, row, pass.path) && !holdsLoad(sheet, row, pass.path)) return Step::Unloaded;
    return Step::Run;
}

// Whether the failure is named among the run's failures rather than in a box of its own.
bool isGathered(const RowFailure &failure) { return failure.gathered && !failure.endsRun && failure.message.id; }

}  // namespace

bool isChainedStart(const CalcSheet &sheet, int row, int endNodeCol) {
    return row >= 2 && sheet.text(row, kStartNodeCol) == sheet.text(row - 1, endNodeCol);
}

std::vector<int> passRows(const CalcSheet &sheet, const RowPass &pass) {
    std::vector<int> rows;
    const PathBreaks offPath = offThePath(sheet, pass);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        const Step step = stepOf(sheet, pass, offPath, r);
        if (step == Step::Stop) break;
        if (step == Step::Run) rows.push_back(r);
    }
    return rows;
}

void emptyComputedFrom(CalcSheet &sheet, std::span<const int> computed, int row, int firstUnwritten) {
    emptyRow(sheet, computed, row, firstUnwritten);
    for (int r = row + 1; r <= sheet.lastRow(); ++r) emptyRow(sheet, computed, r, 0);
}

void clearUnusedRows(CalcSheet &sheet, std::span<const int> computed, int endNodeCol, int keyCol) {
    for (int r = 2; r <= sheet.lastRow(); ++r) {
        if (namesNode(sheet.text(r, endNodeCol)) || !sheet.isEmpty(r, keyCol)) continue;
        if (isChainedStart(sheet, r, endNodeCol)) sheet.setText(r, kStartNodeCol, QString());
        emptyRow(sheet, computed, r, 0);
    }
}

CalcMessages runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row,
                     RowFailures *failures) {
    CalcMessages messages;
    runRows(sheet, pass, row, messages, failures);
    return messages;
}

void runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row,
             CalcMessages &messages, RowFailures *failures) {
    CalcSheet::Batch batch(sheet);
    if (pass.clearComputedFirst)
        for (int r = 1; r <= sheet.lastRow(); ++r) emptyRow(sheet, pass.computed, r, 0);
    if (pass.clearSkippedRowsFirst) {
        bool passEnded = false;
        for (int r = 1; r <= sheet.lastRow(); ++r) {
            passEnded = passEnded || endsPass(sheet, pass, r);
            const bool skipped = passEnded || noSegment(sheet, pass, r);
            if (skipped) emptyRow(sheet, pass.computed, r, 0);
            passEnded = passEnded || (withoutEndNode(sheet, pass, r) && pass.emptyEndNodeEndsPass);
        }
    }

    const PathBreaks offPath = blocksOffThePath(sheet, pass, messages);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        const Step step = stepOf(sheet, pass, offPath, r);
        if (step == Step::Stop) break;
        if (step == Step::Skip) continue;
        // Summed as one line, a tree would give every row the wrong sums: none is computed.
        if (step == Step::OffPath) {
            emptyRow(sheet, pass.computed, r, 0);
            continue;
        }
        RowResult failure =
            step == Step::Unloaded ? RowResult(RowFailure{CalcMessage::of(*pass.unloaded, r), 0}) : row(r);
        if (!failure) continue;
        if (failure->alreadyNamed) {
            // Named in the run's box of inputs it cannot take.
        } else if (isGathered(*failure) && failures) {
            failures->add(*failure->message.id, r, failure->detail);
        } else {
            messages.push_back(std::move(failure->message));
        }
        if (failure->endsRun) {
            emptyComputedFrom(sheet, pass.computed, r, failure->firstUnwritten);
            break;
        }
        emptyRow(sheet, pass.computed, r, failure->firstUnwritten);
    }
    if (pass.unusedRowKeyCol >= 0) clearUnusedRows(sheet, pass.computed, pass.endNodeCol, pass.unusedRowKeyCol);
}

}  // namespace quorvel
