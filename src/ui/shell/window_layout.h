#pragma once

// The splitter arithmetic of the main window, in twips: the tree is at least 2200 twips
// wide and leaves at least 2200 twips to the right of it; the upper limit is applied
// last, so a window narrower than 4400 twips gets a narrower tree. The window is never
// narrower than 3000 twips, and a splitter drag may travel to 500 twips from either edge
// before the release is clamped.

#include <algorithm>

namespace quorvel {

inline constexpr int kMinTreeWidth = 2200;
inline constexpr int kMinWindowWidth = 3000;
inline constexpr int kDragMargin = 500;
inline constexpr int kInitialSplitter = 2175;

// The tree width for a requested splitter position in a window of the given outer width.
constexpr int clampSplitter(int requested, int outerWidth) {
    int x = std::max(requested, kMinTreeWidth);
    if (x > outerWidth - kMinTreeWidth) x = outerWidth - kMinTreeWidth;
    return x;
}

// Where a dragged splitter bar may stand.
constexpr int clampDrag(int candidate, int outerWidth) {
    return std::clamp(candidate, kDragMargin, std::max(kDragMargin, outerWidth - kDragMargin));
}

// The content width right of the tree.
constexpr int contentWidth(int outerWidth, int treeWidth) { return outerWidth - (treeWidth + 140); }

}  // namespace quorvel
