// The two hot-water calculations on full sheets of 150 segments in the heat-loss mode,
// which runs every pass: sizes, losses, temperatures, heat losses and circulation flow,
// with every result text written into the sheet. The fixture units, households and
// lengths vary from row to row, so the sizes climb the ladder (to DN100 and DN125), and
// the last segment ends near the highest temperature. Each run empties the
// computed columns itself, so every cell is written afresh. Budget: one frame, 16 ms.

#include "bench_util.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <cmath>

namespace {

using namespace quorvel;

constexpr double kFrameMs = 16.0;

// 0.5 to 9.5 units, 1 to 5 households and 2.5 to 6.5 m, in patterns of different periods.
QString units(int r) { return QString::number(0.5 + (r * 7 % 19) * 0.5); }
QString households(int r) { return QString::number(1 + r % 5); }
QString length(int r) { return QString::number(2.5 + r % 5); }

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    bool ok = true;

    CalcSheet dwellings(kHotProbabilitySheet);
    setUpSheet(dwellings, {});
    for (int r = 1; r <= 150; ++r) {
        dwellings.setText(r, HotProbabilityCol::Start, QString::number(r));
        dwellings.setText(r, HotProbabilityCol::End, QString::number(r + 1));
        dwellings.setText(r, HotProbabilityCol::Units, units(r));
        dwellings.setText(r, HotProbabilityCol::Households, households(r));
        dwellings.setText(r, HotProbabilityCol::Length, length(r));
    }
    HotProbabilityParams probability;
    probability.heat.heatLossMode = true;
    const double probabilityMs = bench::medianMs([&] {
        if (!runHotProbabilityMethod(probability, dwellings).messages.empty()) ok = false;
    });
    ok &= !dwellings.isEmpty(150, HotProbabilityCol::CirculationFlow);
    ok &= dwellings.text(150, HotProbabilityCol::Size) == u"DN100";
    ok &= std::fabs(dwellings.number(150, HotProbabilityCol::EndTemp) - 60) < 0.5;
    ok &= bench::report("hot-water probability method, heat loss, 150 segments", probabilityMs, kFrameMs);

    CalcSheet hotel(kHotEquivalentSheet);
    setUpSheet(hotel, {});
    for (int r = 1; r <= 150; ++r) {
        hotel.setText(r, HotEquivalentCol::Start, QString::number(r));
        hotel.setText(r, HotEquivalentCol::End, QString::number(r + 1));
        hotel.setText(r, HotEquivalentCol::Units, units(r));
        hotel.setText(r, HotEquivalentCol::Length, length(r));
    }
    HotEquivalentParams equivalent;
    equivalent.heat.heatLossMode = true;
    const double equivalentMs = bench::medianMs([&] {
        if (!runHotEquivalentMethod(equivalent, hotel).messages.empty()) ok = false;
    });
    ok &= !hotel.isEmpty(150, HotEquivalentCol::CirculationFlow);
    ok &= hotel.text(150, HotEquivalentCol::Size) == u"DN125";
    ok &= std::fabs(hotel.number(150, HotEquivalentCol::EndTemp) - 60) < 0.5;
    ok &= bench::report("hot-water equivalent method, heat loss, 150 segments", equivalentMs, kFrameMs);
    return ok ? 0 : 1;
}
