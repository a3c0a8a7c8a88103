#pragma once

// Messages that every module's calculation may raise.

#include "core/sheets/calc_message.h"

namespace quorvel::SheetMessage {

inline constexpr MessageSpec FirstRowMissing{"请输入第一行数据！"};

}  // namespace quorvel::SheetMessage
