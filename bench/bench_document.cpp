// Saving and opening a project document whose fifteen sheets are full: every data cell
// of every column holds a value, as after a calculation on all 150 rows of each sheet.

#include "bench_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/project_document.h"
#include "core/sheets/sheet_catalog.h"
#include "ui/sheets/project_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <memory>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    using namespace quorvel;

    std::array<std::unique_ptr<CalcSheet>, kSheetCount> owned;
    std::array<CalcSheet *, kSheetCount> sheets{};
    std::array<const CalcSheet *, kSheetCount> constSheets{};
    const QString samples[] = {QStringLiteral("0.52"),   QStringLiteral("DN25"), QStringLiteral("12.375"),
                               QStringLiteral("0.0043"), QStringLiteral("1386"), QStringLiteral("坡度计算")};
    for (int k = 0; k < kSheetCount; ++k) {
        owned[static_cast<std::size_t>(k)] = std::make_unique<CalcSheet>(k);
        CalcSheet &s = *owned[static_cast<std::size_t>(k)];
        sheets[static_cast<std::size_t>(k)] = &s;
        constSheets[static_cast<std::size_t>(k)] = &s;
        if (k == kParameterSheet) {
            s.setData(SheetData::blank(15, 15));
            for (int r = 0; r <= 10; ++r)
                for (int c = 0; c < 15; ++c) s.setText(r, c, samples[(r + c) % 6]);
            continue;
        }
        SetUpSheet(s, {});
        CalcSheet::Batch batch(s);
        for (int r = 1; r < s.rows(); ++r)
            for (int c = 1; c < s.cols(); ++c) s.setText(r, c, samples[(r * 7 + c) % 6]);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.tvr"));
    QString error;
    const double saveMs = bench::medianMs([&] { error = SaveProjectFile(path, documentFromSheets(constSheets)); });
    if (!error.isEmpty()) {
        qWarning("save failed: %s", qPrintable(error));
        return 2;
    }
    bool loaded = true;
    const double openMs = bench::medianMs([&] {
        DocumentReadResult r = LoadProjectFile(path);
        loaded = loaded && r.document.has_value();
        if (r.document) putDocumentIntoSheets(std::move(*r.document), sheets);
    });
    if (!loaded) return 2;
    QTextStream(stdout) << "full document: " << QFileInfo(path).size() / 1024 << " KiB on disk" << Qt::endl;
    const bool saveOk = bench::report("save a full document", saveMs, 16.0);
    const bool openOk = bench::report("open a full document", openMs, 16.0);
    return saveOk && openOk ? 0 : 1;
}
