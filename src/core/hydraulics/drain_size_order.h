#pragma once

// The drain sizes of the sheets in one order, stacks and horizontal drains alike: the
// nominal diameter of each label the drainage sheets write (DN100, de110 and D100 are one
// size). A path of a drain sheet compares its rows by it, so that no row is smaller than
// a row above it: a stack at least the largest drain that joins it, a drain below a stack
// at least the stack.

#include "core/hydraulics/stack_capacity_table.h"

#include <optional>
#include <string_view>

namespace quorvel {

// The nominal diameter in mm of a stack or drain label ("d110": 100); empty for a text
// that is no label of the sheets.
std::optional<int> drainNominalSize(std::string_view label);

// The label of a stack of the set that is at least `nominal` (mm): `label` itself where
// it is that large already, else the set's label of the first size not below `nominal`.
const char *stackLabelAtLeast(StackSet set, const char *label, int nominal);

}  // namespace quorvel
