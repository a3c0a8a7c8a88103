#pragma once

// The modules, one row each: the key of its tree node, its group and text in the tree,
// its sheet (the number beside its column table), its panel and calculate button, its
// pipe-state column and whether its profile can be drawn. The tree, the sheets' layouts,
// their set-up and the pipe-state cells are derived from these rows; a new module is a
// row here.

#include "core/sheets/sheet_columns.h"
#include "core/sheets/sheet_numbers.h"

#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// A column of a module's sheet whose cells say what kind of segment a row is: a flag
// (any text counts as set) edited through an in-place check box. Modules sharing a panel
// share its box.
struct PipeStateColumn {
    int column = -1;               // -1: the module has none
    const char *box = nullptr;      // object name of the check box
    const char *caption = nullptr;  // UTF-8; the cell's text when the flag is set
};

struct ModuleSpec {
    const char *key;       // tree node key, "child11"
    const char *group;     // key of its group in the tree; nullptr: no node reaches it
    const char *treeText;  // UTF-8; the arrow is U+2192
    SheetSpec sheet;       // the module's sheet ("child71": its node sheet)
    SheetSpec second;      // "child71" also has its segment sheet; index -1 elsewhere
    const char *panel;       // object name of the parameter panel
    const char *calcButton;  // object name of the "计算" button
    PipeStateColumn pipeState;
    bool profileDrawing;  // the longitudinal profile ("todwg") can be drawn from its sheet
};

// A group node of the tree, under the root.
struct TreeGroupSpec {
    const char *key;   // "child1"
    const char *text;  // UTF-8
};

// The tree's root node.
inline constexpr TreeGroupSpec kTreeRoot{"a", "原始数据"};

// Every module, in the order the tree shows them within their groups; the first is the
// one shown at start.
std::span<const ModuleSpec> moduleCatalog();
const ModuleSpec *moduleByKey(QStringView key);
// The groups in the order the tree shows them.
std::span<const TreeGroupSpec> treeGroups();

// The sheet that the edit, row, print and export commands act on for the selected
// node: none for the root and the group nodes; "child71" works on its segment sheet.
std::optional<int> currentSheet(QStringView moduleKey);

// The module sheet `sheet` (0..14) as its module lays it out; index -1 for another.
const SheetSpec &sheetSpec(int sheet);
// Its columns in order; empty for the parameter sheet.
std::span<const ColumnSpec> sheetColumns(int sheet);

// A pipe-state column with the sheet it is on.
struct PipeStateSpec {
    int sheet;
    int column;
    const char *box;
    const char *caption;
};
// Every module's pipe-state column, in catalogue order.
std::span<const PipeStateSpec> pipeStateCells();
// The column of a module, or nullptr for a module without one.
const PipeStateSpec *pipeStateByModule(QStringView moduleKey);

}  // namespace quorvel
