#pragma once

#include <vector>

class QString;

namespace quorvel {

class MainContext;

// A module's clear-all: asks "是否删除所有数据?" (OK and Cancel). On OK it keeps the
// snapshot columns of every data row for undo, then empties columns first..last of every
// data row. Cancel changes neither the sheet nor the module's earlier snapshot.
// Returns whether the sheet was cleared.
bool clearAllAfterAsking(MainContext &context, const QString &moduleKey, int sheet,
                         const std::vector<int> &snapshotColumns, int firstCol, int lastCol);

}  // namespace quorvel
