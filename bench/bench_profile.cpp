// The longitudinal profile of a full storm sheet: a computed line of 150 segments with a
// diameter change every twelfth node, turned into drawing primitives and then into the
// bytes of the DXF file (the save dialog and the disk are not part of the figure). Then a
// full sewage sheet whose trunk has a branch of five segments listed after every ten of
// its own, so that it draws twenty profiles one below the other.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sewer.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"
#include "ui/reports/profile_dxf.h"

#include <QCoreApplication>
#include <QString>

namespace {

using namespace quorvel;
using Col = StormCol;

constexpr double kFrameMs = 16;

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    bool ok = true;
    StormParams params;
    params.headGround = QStringLiteral("80.00");

    CalcSheet sheet(8);
    setUpSheet(sheet, {});
    double ground = 80;
    for (int r = 1; r <= 150; ++r) {
        const double length = 25 + (r * 37) % 35;
        ground -= length * 0.002;
        sheet.setText(r, Col::Start, QString::number(r));
        sheet.setText(r, Col::End, QString::number(r + 1));
        sheet.setText(r, Col::Length, QString::number(length));
        sheet.setText(r, Col::Area, QStringLiteral("0.05"));
        sheet.setText(r, Col::Ground, QString::number(ground, 'f', 2));
        sheet.setText(r, Col::Diameter, QString::number(400 + 100 * (r / 12)));
        sheet.setText(r, Col::Slope, QStringLiteral("0.003"));
    }
    ok &= runManualStorm(params, sheet).rowsComputed == 150;

    qsizetype bytes = 0;
    const QString storm(kManualStormModule);
    const double ms = bench::medianMs([&] {
        const ProfileDrawing drawing = drawProfile(sheet, storm, params.headGround);
        bytes = profileDxf(drawing).bytes().size();
    });
    ok &= bytes > 0;
    ok &= bench::report("profile drawing and its DXF bytes, 150 segments", ms, kFrameMs);

    CalcSheet sewage(10);
    setUpSheet(sewage, {});
    ground = 80;
    int trunkNode = 1;
    for (int r = 1; r <= 150; ++r) {
        const bool branch = r % 15 > 10 || r % 15 == 0;
        const int k = r % 15 == 0 ? 15 : r % 15;
        const QString start = branch ? QStringLiteral("B%1.%2").arg((r - 1) / 15).arg(k) : QString::number(trunkNode);
        const QString end = !branch   ? QString::number(trunkNode + 1)
                            : k == 15 ? QString::number(trunkNode - 5)
                                      : QStringLiteral("B%1.%2").arg((r - 1) / 15).arg(k + 1);
        if (!branch) {
            ++trunkNode;
            ground -= 0.08;
        }
        sewage.setText(r, SewageCol::Start, start);
        sewage.setText(r, SewageCol::End, end);
        sewage.setText(r, SewageCol::Length, QString::number(25 + (r * 37) % 35));
        sewage.setText(r, SewageCol::Population, QString::number(100 + (r * 53) % 400));
        sewage.setText(r, SewageCol::Ground, QString::number(ground + (branch ? 0.3 : 0), 'f', 2));
    }
    SewageParams sewageParams;
    sewageParams.headGround = QStringLiteral("80.3");
    ok &= runSewage(sewageParams, sewage, [](const CalcMessage &) { return true; }).rowsComputed == 150;
    std::size_t profiles = 0;
    const QString sewer(kSewageModule);
    const double sewageMs = bench::medianMs([&] {
        const ProfileDrawing drawing = drawProfile(sewage, sewer, sewageParams.headGround);
        profiles = drawing.lines.size();
        bytes = profileDxf(drawing).bytes().size();
    });
    ok &= profiles == 20 && bytes > 0;
    ok &= bench::report("sewage profiles and their DXF bytes, 150 segments in 20 lines", sewageMs, kFrameMs);
    return ok ? 0 : 1;
}
