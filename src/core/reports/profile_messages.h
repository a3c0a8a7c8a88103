#pragma once

// The messages of the profile drawing: the sewage segments it leaves out, named together
// in one box after the drawing. "%1" names rows ("3" or "2、5至7").

#include "core/sheets/calc_message.h"

namespace quorvel::ProfileMessage {

inline constexpr MessageSpec WithoutLength{"第%1行没有管长，未画入纵断面图。"};
inline constexpr MessageSpec WithoutLevels{"第%1行没有计算出标高，未画入纵断面图。"};

}  // namespace quorvel::ProfileMessage
