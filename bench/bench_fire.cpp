// The sprinkler calculation on a full sheet: fifteen branch lines of eight heads, each
// led to the main through a riser nipple without a head and carried on along the main,
// 150 segments in all, with lengths, coefficients and heights that vary from row to row.
// Every run starts from the typed inputs; its three passes write every result cell.

#include "bench_util.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using namespace quorvel;
using Col = SprinklerCol;

constexpr double kBudgetMs = 16.0;

void typeNetwork(CalcSheet &sheet) {
    for (int r = 1; r <= 150; ++r) {
        const int group = (r - 1) / 10;
        const int step = (r - 1) % 10;
        const QString main = QStringLiteral("M%1").arg(group);
        QString start = QStringLiteral("%1.%2").arg(group).arg(step + 1);
        QString end = QStringLiteral("%1.%2").arg(group).arg(step + 2);
        if (step == 8) end = main;  // the nipple down to the main
        if (step == 9) {
            start = main;
            end = QStringLiteral("M%1").arg(group + 1);
        }
        sheet.setText(r, Col::Start, start);
        sheet.setText(r, Col::End, end);
        sheet.setText(r, Col::Length, QString::number(2.8 + 0.35 * (r % 7)));
        sheet.setText(r, Col::Coefficient, r % 3 == 0 ? QStringLiteral("115") : QStringLiteral("80"));
        if (step >= 8) sheet.setText(r, Col::NoOutflow, QStringLiteral("无出流"));
        sheet.setText(r, Col::Height, r % 5 == 0 ? QStringLiteral("-1.2") : QStringLiteral("0.3"));
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    CalcSheet typed(kSprinklerSheet);
    setUpSheet(typed, {});
    typeNetwork(typed);
    const SprinklerParams params;

    CalcSheet sheet(kSprinklerSheet);
    bool clean = true;
    const double ms = bench::medianMs([&] {
        sheet.setData(typed.data());
        clean &= runSprinklerCalculation(params, sheet).messages.empty();
    });
    // Not a row without results, and pipes from DN25 up to the main's.
    for (int r = 1; r <= 150; ++r) clean &= !sheet.isEmpty(r, Col::EndPressure);
    clean &= sheet.text(1, Col::Size) == u"DN25" && sheet.text(150, Col::Size) != u"DN25";

    const bool ok = bench::report("sprinkler calculation, 150 segments", ms, kBudgetMs);
    if (!clean) QTextStream(stdout) << "  (the network did not compute cleanly)" << Qt::endl;
    return ok && clean ? 0 : 1;
}
