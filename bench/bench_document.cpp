// Saving and opening project documents, as the user does: through the main window's own
// save and open (the panels' values stored and put back, then the window's own events
// run, which lay out and paint what the open changed, as the event loop does), on a full
// document whose module sheets hold 150 rows of varied numbers (not a few repeated
// texts, which compress to a sixth of the size), and through the document routines on
// sheets of the program's 9,999 rows.
//
// Budgets: opening a full document through the window within 8 ms with what it changed painted
// (half a frame), saving it within a frame (16 ms); 9,999-row sheets saved and opened
// within 200 ms each.

#include "bench_util.h"
#include "core/document/project_document.h"
#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "platform/memory_policy.h"
#include "ui/sheets/project_file.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <memory>
#include <vector>

namespace {

using namespace quorvel;

// Deterministic variety: the same documents on every run.
class Sequence {
public:
    double next(double low, double high) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        return low + unit * (high - low);
    }

private:
    unsigned long long m_state = 20261214;
};

// What a computed sheet holds: numbers of 0 to 4 decimals over several magnitudes, now
// and then a pipe size or a word.
QString cellText(Sequence &seq, int col) {
    const double pick = seq.next(0, 1);
    if (pick < 0.06) return QStringLiteral("DN%1").arg(15 + 5 * static_cast<int>(seq.next(0, 30)));
    if (pick < 0.08) return QStringLiteral("横管");
    const int decimals = col % 5;
    return zf(roundHalfEven(seq.next(0, 1) * (col % 3 == 0 ? 2000 : 20), decimals));
}

void fillSheets(std::span<CalcSheet *const, kSheetCount> sheets, int dataRows) {
    Sequence seq;
    for (int k = 0; k < kParameterSheet; ++k) {
        CalcSheet &s = *sheets[static_cast<std::size_t>(k)];
        s.setRows(dataRows + 1);
        CalcSheet::Batch batch(s);
        for (int r = 1; r <= dataRows; ++r) {
            s.setText(r, 1, QString::number(r));
            s.setText(r, 2, QString::number(r + 1));
            for (int c = 3; c < s.cols(); ++c) s.setText(r, c, cellText(seq, c));
        }
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::bench::prepareWindowBench();
    QApplication app(argc, argv);
    bool ok = true;
    QTemporaryDir dir;

    // Through the window: its save stores the panels' values, its open puts them back.
    {
        MainWindow w;
        w.setUp();
        w.show();
        std::array<CalcSheet *, kSheetCount> sheets{};
        for (int k = 0; k < kSheetCount; ++k) sheets[static_cast<std::size_t>(k)] = &w.sheet(k);
        fillSheets(sheets, 150);
        QApplication::processEvents();
        const QString path = dir.filePath(QStringLiteral("full.tvr"));
        const double saveMs = bench::medianMs([&] { ok &= w.saveProject(path); });
        const double openMs = bench::medianMs([&] {
            ok &= w.openProject(path);
            QApplication::processEvents();
        });
        // For telling the open's share from the painting: the whole window painted again
        // costs this much with nothing opened.
        const double repaintMs = bench::medianMs([&] { w.repaint(); });
        QTextStream(stdout) << "full document of varied numbers: " << QFileInfo(path).size() / 1024 << " KiB on disk"
                            << Qt::endl;
        bench::report("save a full document through the window", saveMs, 16.0);
        bench::report("open a full document through the window, what it changed painted", openMs, 8.0);
        QTextStream(stdout) << "  of which a repaint of the whole window alone: " << QString::number(repaintMs, 'f', 1)
                            << " ms" << Qt::endl;
        ok &= saveMs <= 16.0 && openMs <= 8.0;
    }

    // The longest sheets the program holds.
    std::array<std::unique_ptr<CalcSheet>, kSheetCount> owned;
    std::array<CalcSheet *, kSheetCount> sheets{};
    std::array<const CalcSheet *, kSheetCount> constSheets{};
    for (int k = 0; k < kSheetCount; ++k) {
        owned[static_cast<std::size_t>(k)] = std::make_unique<CalcSheet>(k);
        sheets[static_cast<std::size_t>(k)] = owned[static_cast<std::size_t>(k)].get();
        constSheets[static_cast<std::size_t>(k)] = sheets[static_cast<std::size_t>(k)];
        owned[static_cast<std::size_t>(k)]->setData(newDocumentSheet(k));
    }
    fillSheets(sheets, kMaxDataRows);
    const QString path = dir.filePath(QStringLiteral("long.tvr"));
    QString error;
    const double saveMs = bench::medianMs([&] { error = saveProjectFile(path, documentSheets(constSheets)); }, 5);
    ok &= error.isEmpty();
    const double openMs = bench::medianMs(
        [&] {
            DocumentReadResult r = loadProjectFile(path);
            ok &= r.document.has_value();
            if (r.document) putDocumentIntoSheets(std::move(*r.document), sheets);
        },
        5);
    // The part of the document routines, without the container: for telling the JSON's
    // share from the compression's.
    std::vector<DocumentMember> members;
    const double writeJsonMs =
        bench::medianMs([&] { members = documentMembers(documentSheets(constSheets), path); }, 5);
    const double readJsonMs = bench::medianMs([&] { ok &= documentFromMembers(members).document.has_value(); }, 5);
    QTextStream(stdout) << "  of which the sheets' JSON: written in " << QString::number(writeJsonMs, 'f', 1)
                        << " ms, read in " << QString::number(readJsonMs, 'f', 1) << " ms" << Qt::endl;
    QTextStream(stdout) << "document of 9,999-row sheets: " << QFileInfo(path).size() / 1024 << " KiB on disk"
                        << Qt::endl;
    bench::report("save 9,999-row sheets", saveMs, 200.0);
    bench::report("open 9,999-row sheets", openMs, 200.0);
    ok &= saveMs <= 200.0 && openMs <= 200.0;
    return ok ? 0 : 1;
}
