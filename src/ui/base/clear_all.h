#pragma once

#include <functional>

class QString;

namespace quorvel {

class MainContext;

// A module's clear-all: writes the cell being typed and a shown pipe-state box into their
// cells, then asks "是否删除所有数据?" (OK and Cancel). On OK it keeps the sheet's undo
// columns of every data row in the module's snapshot (unless the ones it empties are
// empty already: then the earlier snapshot stays), then empties the sheet's clear range
// of every data row (both from the sheet's column table) and drops the sheet's record of
// its last press (CalcSheet::pressed). Cancel changes neither the
// sheet's rows nor the module's earlier snapshot. Returns whether the sheet was cleared.
bool clearAllAfterAsking(MainContext &context, const QString &moduleKey, int sheet);

// The same clear-all without the question (the storm modules' "删除").
void clearAll(MainContext &context, const QString &moduleKey, int sheet);

// The heart of every clear-all, for one that does more than empty columns: keeps the
// sheet's undo columns in the module's snapshot as clearAllAfterAsking does, runs `clear`,
// and drops the sheet's record of its last press, so no press stands beside an empty
// sheet. The snapshot serves undo from the end of the clear.
void clearKeepingUndo(MainContext &context, const QString &moduleKey, int sheet, const std::function<void()> &clear);

// The edits written into their cells and the question, for a clear-all that does more
// than empty columns.
bool confirmClearAll(MainContext &context);

}  // namespace quorvel
