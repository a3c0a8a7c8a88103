#pragma once

// The one renderer of the printed report: the preview, a printer and a PDF file all get
// their pages from here, so what the preview shows is what prints. Pages are laid out in
// twips inside the printer's margins: the header above a rule, the summary lines on the
// first page, the ruled table with its heading row on every page, a rule and the footer.

#include "core/reports/report_model.h"

class QFont;
class QPrinter;

namespace quorvel {

// Draws the report on the printer's pages, only those of its page range when it has
// one; false when the printer could not be opened (a PDF file that cannot be written).
bool renderReport(const ReportModel &model, QPrinter &printer);

// The number of pages the report takes on the printer's paper.
int reportPageCount(const ReportModel &model, const QPrinter &printer);

// A report font with its size in twips: the program's font name first, installed fonts
// behind it for the machines that lack it, the CJK font for the Chinese characters.
QFont reportFont(const ReportFont &font);

}  // namespace quorvel
