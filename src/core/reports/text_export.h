#pragma once

// The tab-separated text of a water-supply, drainage or hot-water sheet: one line per
// data row, heading row and row-number column left out, UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace quorvel {

class CalcSheet;

// The sheet the text export writes for a module: its sheet where the catalogue says it is
// written as text (the water-supply, drainage and hot-water modules); none for every
// other key.
std::optional<int> textExportSheet(QStringView moduleKey);

// A cell's text as it goes into a line: every tab and line break (a CR LF pair counts as
// one) becomes a blank, so that a cell can neither start a field nor a line of its own.
QString textExportCell(QStringView text);

// Every data row 1 .. lastRow(), also empty ones, as the texts of columns 1 .. cols() - 1
// joined by tabs and ended by CR LF.
QByteArray textExportBytes(const CalcSheet &sheet);

}  // namespace quorvel
