// Opening and painting documents whose headings or row numbers hold huge texts: a heading
// of 7.3 million characters of words over the units column of the sheet on screen, and a
// row number of 7.3 million digits, each about what a document member within the reader's
// 8 MB limit can carry. Headings and row numbers draw only what they can show, as cells
// do, and a heading is decoded only as far as anything shows it (the rest is held as the
// member has it), so opening such a document costs inflating its member and little more,
// and painting it what painting an ordinary one costs. The reading of the file alone is
// printed beside each figure.
//
// Budget: the heading's document opened through the window, with what it changed painted,
// within 1.5 times the floor of inflating its members and decoding the heading's member
// (QString::fromUtf8), measured in the same run, alternately in five rounds so that both
// meet the same load of the machine: most of that time is the first touch of the fresh
// memory the member is inflated into, which no frame holds on a machine where a page costs
// tens of microseconds. The row number's document within one frame (16 ms), and the window
// painted again within one frame with either; an ordinary document opened the same way is
// printed beside them for comparison.

#include "bench_util.h"
#include "bench_window.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_sheet.h"
#include "platform/archive.h"
#include "ui/sheets/project_file.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

int main(int argc, char *argv[]) {
    quorvel::bench::prepareWindowBench();
    QApplication app(argc, argv);
    using namespace quorvel;
    bool ok = true;
    QTemporaryDir dir;

    MainWindow w;
    bench::showWindowWithALine(w);
    CalcSheet &sheet = w.sheet(0);
    const QString heading = sheet.text(0, ProbabilityCol::Units);

    // A document saved with `row`, `col` of sheet 0 holding `text`, the sheet then put back.
    auto documentWith = [&](const QString &name, int row, int col, const QString &text) {
        const QString path = dir.filePath(name);
        ok &= bench::saveWith(w, path, row, col, text);
        return path;
    };
    const QString plainPath = documentWith(QStringLiteral("plain.tvr"), 0, ProbabilityCol::Units, heading);
    // Words with blanks, brackets and a Chinese word now and then, where a heading breaks
    // its lines; mostly ASCII, so that 7.3 million characters fit in one member.
    QString words;
    while (words.size() < 7'300'000) words += QStringLiteral("supply pipe segment length (L/s) 管段 ");
    const QString headingPath = documentWith(QStringLiteral("heading.tvr"), 0, ProbabilityCol::Units, words);
    QString digits(7'300'000, u'0');
    for (qsizetype i = 0; i < digits.size(); ++i) digits[i] = QChar(u'0' + static_cast<char16_t>((i * 7 + 3) % 10));
    const QString rowNumberPath = documentWith(QStringLiteral("row_number.tvr"), 2, 0, digits);

    // Opened as the user opens a document: the window's own events then lay out and paint
    // what the open changed, as the event loop runs them.
    auto openMs = [&](const QString &path) {
        return bench::medianMs(
            [&] {
                ok &= w.openProject(path);
                QApplication::processEvents();
            },
            11);
    };
    auto repaintMs = [&] { return bench::medianMs([&] { (void)w.grab(); }, 21); };

    // The reading of the file alone (inflating the members, their texts), for telling it
    // apart from what the window does with them.
    auto readMs = [&](const QString &path) {
        return bench::medianMs([&] { ok &= loadProjectFile(path).document.has_value(); }, 11);
    };
    // The floor: the file read, its members inflated, and the heading's member decoded
    // whole, as the least that reading such a document could be.
    auto floorMs = [&](const QString &path) {
        return bench::medianMs(
            [&] {
                QFile file(path);
                ok &= file.open(QIODevice::ReadOnly);
                const ArchiveReadResult read = readArchiveBytes(file.readAll());
                ok &= read.members.has_value();
                if (!read.members) return;
                const auto longest = std::max_element(
                    read.members->cbegin(), read.members->cend(),
                    [](const ArchiveMember &a, const ArchiveMember &b) { return a.bytes.size() < b.bytes.size(); });
                ok &= QString::fromUtf8(longest->bytes).size() > 7'000'000;
            },
            11);
    };
    const double headingRead = readMs(headingPath);
    const double rowNumberRead = readMs(rowNumberPath);
    const double plainOpen = openMs(plainPath);
    const double plainRepaint = repaintMs();
    std::vector<double> headingOpens, floors, ratios;
    for (int round = 0; round < 5; ++round) {
        floors.push_back(floorMs(headingPath));
        headingOpens.push_back(openMs(headingPath));
        ratios.push_back(headingOpens.back() / floors.back());
    }
    const double headingOpen = bench::median(headingOpens);
    const double headingFloor = bench::median(floors);
    // The heading shows its beginning, and the sheet holds the rest as the member had it.
    ok &= words.startsWith(sheet.text(0, ProbabilityCol::Units)) && sheet.data().heldText(0, ProbabilityCol::Units);
    const double headingRepaint = repaintMs();
    const double rowNumberOpen = openMs(rowNumberPath);
    ok &= sheet.text(2, 0) == digits;
    const double rowNumberRepaint = repaintMs();

    QTextStream(stdout) << "an ordinary document: opened and painted in " << QString::number(plainOpen, 'f', 1)
                        << " ms, the window painted again in " << QString::number(plainRepaint, 'f', 1) << " ms"
                        << Qt::endl;
    QTextStream out(stdout);
    out << "open a document with a 7.3M-character heading, what it changed painted: "
        << QString::number(headingOpen, 'f', 3) << " ms (" << QString::number(headingOpen / 16.0, 'f', 2)
        << " frames); floor of inflating and decoding " << QString::number(headingFloor, 'f', 3) << " ms" << Qt::endl;
    out << "  of which reading the file: " << QString::number(headingRead, 'f', 1) << " ms" << Qt::endl;
    ok &= bench::reportRatio(ratios, 1.5);
    ok &= bench::report("the window painted again, a heading of 7.3M characters on screen", headingRepaint, 16.0);
    ok &= bench::report("open a document with a 7.3M-digit row number, what it changed painted", rowNumberOpen, 16.0);
    QTextStream(stdout) << "  of which reading the file: " << QString::number(rowNumberRead, 'f', 1) << " ms"
                        << Qt::endl;
    ok &= bench::report("the window painted again, a row number of 7.3M digits on screen", rowNumberRepaint, 16.0);
    return ok ? 0 : 1;
}
