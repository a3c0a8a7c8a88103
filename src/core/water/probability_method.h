#pragma once

// Cold-water supply of dwellings by the probability method (module "child11", sheet 0):
// from the cumulative persons and fixture units down the rows, U0, alpha-c, U and the
// design flow, then size, velocity and head losses of each segment.

#include "core/sheets/calc_message.h"

#include <QString>
#include <array>

namespace quorvel {

class CalcSheet;

// Columns of sheet 0.
struct ProbabilityCol {
    enum : int {
        Start = 1,    // 前节点编号
        End,          // 后节点编号; an empty cell skips the row
        Units,        // 此管段当量数(Ng)
        Households,   // 此段管道用水户数
        Persons,      // 累计人数
        Ng,           // 累计当量总数(Ng)
        U0,           // U0(%)
        AlphaC,       // αc
        U,            // U(%)
        Flow,         // 设计秒流量qg(L/s)
        Size,         // 管径DN(De)
        Velocity,     // 流速(m/s)
        UnitLoss,     // 每米管长沿程水头损失 (kPa/m)
        Length,       // 管段长度(m)
        SegmentLoss,  // 管段沿程水损iL
        TotalLoss,    // 管段沿程水损累计(kpa)
    };
};

// The panel Frame1(0) as its boxes and its material list show it. The boxes are read
// by their leading number here, so the panel passes their texts unchanged.
struct ProbabilityParams {
    QString quota = QStringLiteral("250");                  // de(0) 用水定额 q0, L/人*d
    QString peakFactor = QStringLiteral("2.8");             // de(1) 变化系数Kh
    QString hours = QStringLiteral("24");                   // de(2) 用水小时数T
    QString personsPerHousehold = QStringLiteral("3.5");    // de(3) 默认每户用水人数
    QString material = QStringLiteral("普通钢管、铸铁管");  // combo1(0) 管材类型
};

// "计算": runs over the data rows of sheet 0 and writes the computed columns. Returns
// the messages raised, in order (at most one: every message stops the run); the panel
// shows each in an OK box with its title.
CalcMessages runProbabilityMethod(const ProbabilityParams &params, CalcSheet &sheet);

// "全部删除", after the user confirmed "是否删除所有数据?": these input columns go to the
// module's undo buffers, then columns kProbabilityClearFirst..kProbabilityClearLast of
// every data row are emptied.
inline constexpr std::array<int, 5> kProbabilityUndoColumns{1, 2, 3, 4, 14};
inline constexpr int kProbabilityClearFirst = 1;
inline constexpr int kProbabilityClearLast = 16;

}  // namespace quorvel
