#pragma once

// One sheet as a member of a project document: a UTF-8 JSON text that holds the sheet's
// cells and formatting, tagged with a format name and version so that a later program
// can tell an older document from a newer one.
//
//   {
//     "format": "quorvel-sheet", "version": 1, "sheet": 3, "rows": 151, "cols": 15,
//     "texts":       [["    ", "前节点编号", ...], ...],   rows arrays of cols strings
//     "rowHeights":  [600, 280, ...],                      rows twips
//     "rowHidden":   [false, ...],                         rows flags
//     "colWidths":   [500, 990, ...],                      cols twips
//     "colHidden":   [false, ...],                         cols flags
//     "backgrounds": [[col, firstRow, lastRow, "#d0d0d0"], ...],
//     "bold":        [[col, firstRow, lastRow], ...],
//     "runDefaults": [[col, firstRow, lastRow], ...]       only when a cell holds one
//     "pressed":     [["ys_2", "5"], ...]                  only after a press (CalcSheet::pressed)
//     "panel":       [["ys_2", "2"], ...]                  only where the sheet holds its module's
//   }                                                      own panel values (CalcSheet::panelValues)
//
// "sheet" is the sheet's member number (document_map.h). Backgrounds, bold and the cells
// that hold a calculation's default (SheetCell) are stored as runs down each column,
// ordered by column and then row, never overlapping: a computed column is one run
// instead of 150 cells. Keys that this version does not know are ignored; a format
// change that older programs must not misread raises the version, and a reader refuses
// versions newer than its own. "pressed" and "panel" came later without a new version:
// an earlier program reads such a document with the parameter sheet's values for every
// module and states its panels as they are, and drops both keys when it saves it again,
// so nothing it did not keep up to date comes back.

#include "core/sheets/calc_sheet.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvel {

inline constexpr char kSheetFormatName[] = "quorvel-sheet";
inline constexpr int kSheetFormatVersion = 1;

// Bounds past which a member is refused as damaged or hostile rather than loaded, and
// that a save keeps, so that the reader takes every sheet the writer writes: the
// program's own bound of data rows (where the looped network's count boxes stop) and
// the heading row.
inline constexpr int kMaxSheetRows = kMaxDataRows + 1;
inline constexpr int kMaxSheetTwips = 65535;  // a row height or column width

// The shape a stored sheet must have: the catalogue's column count for a module sheet
// with a heading row and at least one data row, and kParameterSheetSize rows and
// columns for the parameter sheet.
// Empty when the shape fits, else the reason in words.
QString sheetShapeProblem(int sheet, int rows, int cols);

// The member text of sheet `sheet`; `data` must be consistent.
QByteArray sheetToJson(int sheet, const SheetData &data);

struct SheetReadResult {
    std::optional<SheetData> data;  // set exactly when error is empty
    QString error;
};

// Reads a member text that must hold sheet `expectedSheet`. Everything is checked
// before the sheet is built: the JSON, the format name and version, the sheet number,
// the shape, and that every vector and run fits it.
SheetReadResult sheetFromJson(const QByteArray &json, int expectedSheet);

}  // namespace quorvel
