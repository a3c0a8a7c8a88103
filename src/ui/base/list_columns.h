#pragma once

// Columns of a list (a QTreeWidget of rows) sized to what they hold within the list's
// width, so that short values ("60~100") and headings are read whole beside a long
// name column; headings break into lines as the sheets' do (headingLines); a cell or
// heading that still does not fit shows its whole text as a tooltip.

#include <QList>

class QTreeWidget;

namespace quorvel {

// Fits the columns now and keeps them fitted: again whenever the list is resized,
// refilled or given other headings. Calling it again on the same list only fits anew.
void fitListColumns(QTreeWidget *list);

// The width at which the list shows every value whole and every heading on at most two
// lines, its frame and vertical scroll bar included: what a list placed by hand may be
// given where there is room. Starts fitting the list as fitListColumns does.
int comfortableListWidth(QTreeWidget *list);

// The widths that share `available` pixels among columns that would like `wanted`
// pixels each: every column gets what it wants when all fit, the room left over going
// to the first column; otherwise the narrow columns get what they want, from the
// narrowest up while the others keep `minimum`, and the wide ones share the rest.
QList<int> shareColumnWidths(const QList<int> &wanted, int available, int minimum);

}  // namespace quorvel
