// Setting up all module sheets, as the main window does at start and for "新建(N)".

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    using namespace quorvel;
    std::vector<std::unique_ptr<CalcSheet>> sheets;
    for (int i = 0; i < kSheetCount; ++i) sheets.push_back(std::make_unique<CalcSheet>(i));
    const double ms = bench::medianMs([&] {
        for (int i : sheetSetupOrder()) setUpSheet(*sheets[static_cast<std::size_t>(i)], {});
    });
    return bench::report("set up sheets 0-14", ms, 16.0) ? 0 : 1;
}
