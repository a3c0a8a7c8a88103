#pragma once

// Cold-water supply of public buildings by the equivalent method (module "child12",
// sheet 1): qg = 0.2·α·√Ng, never more than 0.2·Ng, then size, velocity and losses.

#include "core/sheets/calc_message.h"

#include <QString>
#include <array>
#include <optional>

namespace quorvel {

class CalcSheet;

// Columns of sheet 1.
struct EquivalentCol {
    enum : int {
        Start = 1,    // 前节点编号
        End,          // 后节点编号; an empty cell skips the row
        Units,        // 此段管道当量数(Ng)
        Ng,           // 累计当量总数(Ng)
        Flow,         // 设计秒流量qg(L/s)
        Size,         // 管径DN (De)
        Velocity,     // 流速(m/s)
        UnitLoss,     // 每米管长沿程水头损失 (kPa/m)
        Length,       // 管段长度 (m)
        SegmentLoss,  // 管段沿程水损iL
        TotalLoss,    // 管段沿程水损累计(kpa)
    };
};

// The panel Frame2 as its alpha box and material list show them; the alpha box is read
// by its leading number here, so the panel passes the texts unchanged. The velocity
// list is not read.
struct EquivalentParams {
    QString alpha = QStringLiteral("2.5");                  // az "α  值"
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combo3(2) 管材类型
};

// The design flow of a cumulative Ng: 0.2·α·√Ng cut to five characters, but never more
// than the fixtures' own sum 0.2·Ng, which is written uncut (below Ng = α²). Empty for
// a negative Ng, which has no square root.
std::optional<double> equivalentDesignFlow(double ng, double alpha);

// "计算": runs over the data rows of sheet 1 and writes the computed columns. Returns
// the messages raised, in order (at most one: every message stops the run); the panel
// shows each in an OK box with its title.
CalcMessages runEquivalentMethod(const EquivalentParams &params, CalcSheet &sheet);

// "全部删除", after the user confirmed "是否删除所有数据?": these input columns go to the
// module's undo buffers, then columns kEquivalentClearFirst..kEquivalentClearLast of
// every data row are emptied.
inline constexpr std::array<int, 4> kEquivalentUndoColumns{1, 2, 3, 9};
inline constexpr int kEquivalentClearFirst = 1;
inline constexpr int kEquivalentClearLast = 11;

}  // namespace quorvel
