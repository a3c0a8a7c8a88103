#pragma once

// The parameter panels of the water-supply modules: Frame1(0) (probability method,
// "child11") and Frame2 (equivalent method, "child12").

#include <QString>

namespace quorvel {

class MainContext;

inline const QString kWaterVelocityText =
    QStringLiteral("DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s");
inline const QString kCallWaterHydraulics = QStringLiteral("调用给水水力计算工具");

void buildWaterPanels(MainContext &context);

// frmMain.combo1.Click and the water part of frmMain.Combo3.Click.
void combo1Click(MainContext &context, int index);
void combo3Click(MainContext &context, int index);

}  // namespace quorvel
