#pragma once

// The percentage-method panels with their fixture pickers: Framegygs with ListView1
// (water), Frameps with ListViewps (drainage), and the hot-water picker Frame7 with
// ListViewrs, which no module shows.

#include "ui/percentage/percentage_controls.h"

namespace quorvel {

void buildPercentagePanels(PercentageContext &context);

// The category lists: the fixture list of the category and its building options; the
// drainage vent type decides whether the stack's working height can be chosen.
void combogygs1Click(PercentageContext &context);
void combopsClick(PercentageContext &context, int index);
void combors31Click(PercentageContext &context);

}  // namespace quorvel
