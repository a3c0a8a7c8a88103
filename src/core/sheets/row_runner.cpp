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

bool endsPass(const CalcSheet &sheet, const RowPass &pass, int row) {
    return pass.zeroEndsPassCol >= 0 && sheet.number(row, pass.zeroEndsPassCol) == 0;
}

// What the pass does at a row: ends there (and at every row below), passes over a row
// that is no segment (no end node, or an empty row), leaves a row of a block that is not
// one path uncomputed, names the first row of a path that has nothing to carry, or hands
// the row to the method.
enum class Step { Stop, Skip, OffPath, Unloaded, Run };

// The steps of a pass and the blocks that are not one path, worked out from the sheet
// before the pass computes anything: what a row writes changes no step. runRows and
// passRows each work out their own.
struct PassPlan {
    std::vector<Step> steps;  // by row number
    PathBreaks offPath;
};

PassPlan planPass(const CalcSheet &sheet, const RowPass &pass) {
    PassPlan plan;
    std::vector<Step> &steps = plan.steps;
    steps.assign(static_cast<std::size_t>(sheet.lastRow()) + 1, Step::Stop);
    int end = sheet.lastRow() + 1;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        const auto k = static_cast<std::size_t>(r);
        const bool noEndNode = withoutEndNode(sheet, pass, r);
        if (endsPass(sheet, pass, r) || (noEndNode && pass.emptyEndNodeEndsPass)) {
            end = r;
            break;
        }
        steps[k] = noEndNode || isEmptyRow(sheet, r, pass.path) ? Step::Skip : Step::Run;
    }
    const auto at = [&steps](int r) -> Step & { return steps[static_cast<std::size_t>(r)]; };
    if (pass.pathEndCol >= 0)
        plan.offPath = findPathBreaks(
            sheet, [&](int r) { return r < end && at(r) == Step::Run; }, kStartNodeCol, pass.pathEndCol);
    for (int r = 1; r < end; ++r) {
        if (at(r) != Step::Run) continue;
        if (plan.offPath.contains(r))
            at(r) = Step::OffPath;
        else if (pass.unloaded && pass.path.load >= 0 && !holdsLoad(sheet, r, pass.path) &&
                 startsPath(sheet, r, pass.path))
            at(r) = Step::Unloaded;
    }
    return plan;
}

// Whether the failure is named among the run's failures rather than in a box of its own.
bool isGathered(const RowFailure &failure) { return failure.gathered && !failure.endsRun && failure.message.id; }

}  // namespace

bool isChainedStart(const CalcSheet &sheet, int row, int endNodeCol) {
    return row >= 2 && sheet.text(row, kStartNodeCol) == sheet.text(row - 1, endNodeCol);
}

std::vector<int> passRows(const CalcSheet &sheet, const RowPass &pass) {
    std::vector<int> rows;
    const PassPlan plan = planPass(sheet, pass);
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (plan.steps[static_cast<std::size_t>(r)] == Step::Run) rows.push_back(r);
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

bool runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row,
             CalcMessages &messages, RowFailures *failures) {
    CalcSheet::Batch batch(sheet);
    const PassPlan plan = planPass(sheet, pass);
    const auto stepAt = [&plan](int r) { return plan.steps[static_cast<std::size_t>(r)]; };
    if (pass.clearComputedFirst)
        for (int r = 1; r <= sheet.lastRow(); ++r) emptyRow(sheet, pass.computed, r, 0);
    if (pass.clearSkippedRowsFirst)
        for (int r = 1; r <= sheet.lastRow(); ++r)
            if (stepAt(r) == Step::Stop || stepAt(r) == Step::Skip) emptyRow(sheet, pass.computed, r, 0);

    if (std::optional<CalcMessage> box = pathBreaksMessage(plan.offPath, SheetMessage::NotOnePath))
        messages.push_back(std::move(*box));
    bool stopped = false;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        const Step step = stepAt(r);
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
            stopped = true;
            break;
        }
        emptyRow(sheet, pass.computed, r, failure->firstUnwritten);
    }
    if (pass.unusedRowKeyCol >= 0) clearUnusedRows(sheet, pass.computed, pass.endNodeCol, pass.unusedRowKeyCol);
    return stopped;
}

}  // namespace quorvel
