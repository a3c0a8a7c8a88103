#pragma once

// The design flow of a supply segment by the probability method of the code (GB50015),
// as the cold-water and hot-water sheets round it.

namespace quorvel {

// U0 in percent: q0·m·Kh / (0.2·Ng·T·3600) · 100.
float probabilityU0(double q0, double persons, double kh, double ng, double hours);
// The coefficient αc for U0 in percent.
float probabilityAlphaC(float u0Percent);
// U as a fraction: (1 + αc·(Ng − 1)^0.49) / √Ng.
double probabilityU(float alphaC, double ng);
// qg = 0.2·U·Ng, or 0.2·U0·Ng beyond 20000 units.
double probabilityDesignFlow(double u, float u0Percent, double ng);

}  // namespace quorvel
