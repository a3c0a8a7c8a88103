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
// The U a segment is designed with, as a fraction: the formula's U, never below U0. αc
// makes U reach U0 at Ng = 20000/U0 (U0 in percent), where the code's table ends; beyond
// it the design flow is the maximum hour's average flow, 0.2·U0·Ng, whatever U0 is.
// Nor is U ever above 1: just above Ng 1 the formula gives more than 100 % (Ng 1.05 with
// U0 13.5 %: 100.229 %), more than every fixture open, so qg never exceeds 0.2·Ng.
double probabilityDesignU(float alphaC, float u0Percent, double ng);
// qg = 0.2·U·Ng with the design U.
double probabilityDesignFlow(double designU, double ng);

}  // namespace quorvel
