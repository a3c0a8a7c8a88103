#pragma once

// How a tool dialog that hands a result back to a sheet cell was closed. The dialog's
// own buttons hide it, so its result boxes can still be read when the modal call returns.

namespace quorvel {

enum class ToolDialogResult {
    None,    // closed by the window's close box (the dialog unloaded), or still shown
    Result,  // "结果返回"
    Total,   // "总当量返回": the total units, and the multiplier when asked
    Cancel,  // "取消" or Esc
};

}  // namespace quorvel
