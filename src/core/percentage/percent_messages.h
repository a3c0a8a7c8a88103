#pragma once

// The messages of the percentage method's pickers. The two calculations raise the
// water-supply and drainage messages of the methods whose sizing they share.

#include "core/sheets/calc_message.h"

namespace quorvel::PercentMessage {

// A pick that finds neither the fixture's row nor an empty one. "%1" is the fixture.
inline constexpr MessageSpec SheetFull{"表中已没有空行，无法添加“%1”，请先删除不用的卫生器具！"};

}  // namespace quorvel::PercentMessage
