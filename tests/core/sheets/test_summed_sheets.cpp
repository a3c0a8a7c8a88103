// The seven sheets whose running sums follow their rows, not their node numbers: a
// network of two 12-storey risers A and B joining at J, then the main J→M. Typed as a
// tree (A, then B from its own head, then J→M) it would be summed as one line: it is named
// in one box and nothing of it is computed. Typed one path per block (A and then J→M
// carrying B's floors, a blank row, B on its own) it is computed as when no start node is
// given at all, so the check takes nothing from a network typed as these sheets want it.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_sheet_fixture.h"
#include "support/summed_sheets.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A row of the network: start node, end node and the floors it carries; floors 0 is a
// blank row.
struct Segment {
    QString start;
    QString end;
    int floors = 0;
};

// The 12 rows of a riser from its head down to J.
std::vector<Segment> riser(const QString &name) {
    std::vector<Segment> rows;
    for (int k = 12; k >= 1; --k)
        rows.push_back({name + QString::number(k), k > 1 ? name + QString::number(k - 1) : QStringLiteral("J"), 1});
    return rows;
}

std::vector<Segment> asTree() {
    std::vector<Segment> rows = riser("A");
    for (const Segment &g : riser("B")) rows.push_back(g);
    rows.push_back({"J", "M", 1});
    return rows;
}

// A, then J→M carrying its own floor and B's twelve, a blank row, B.
std::vector<Segment> asPathsPerBlock() {
    std::vector<Segment> rows = riser("A");
    rows.push_back({"J", "M", 13});
    rows.push_back({});
    for (const Segment &g : riser("B")) rows.push_back(g);
    return rows;
}

// The sheet with every computed cell holding an earlier run's text, then the network.
std::unique_ptr<CalcSheet> typed(const SummedSheet &sheet, const std::vector<Segment> &rows, bool startNodes = true) {
    auto s = setUpSheet(sheet.index);
    for (int r = 1; r <= s->lastRow(); ++r)
        for (int c : sheet.computed) s->setText(r, c, QStringLiteral("old"));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        if (!rows[k].floors) continue;
        if (startNodes) s->setText(r, kStartNodeCol, rows[k].start);
        s->setText(r, kEndNodeCol, rows[k].end);
        sheet.load(*s, r, rows[k].floors);
    }
    return s;
}

bool notOnePath(const CalcMessage &m) { return m.id == &SheetMessage::NotOnePath; }

}  // namespace

class TestSummedSheets : public QObject {
    Q_OBJECT

private slots:
    void network_data() {
        QTest::addColumn<int>("sheet");
        for (std::size_t k = 0; k < summedSheets().size(); ++k)
            QTest::newRow(summedSheets()[k].name) << static_cast<int>(k);
    }

    // Typed as a tree: one box names where the path breaks (B's head row) and the rows of
    // the block, before anything else, and no cell of the block holds a result.
    void network() {
        QFETCH(int, sheet);
        const SummedSheet &spec = summedSheets()[static_cast<std::size_t>(sheet)];
        const auto tree = typed(spec, asTree());
        const RunResult result = spec.run(*tree);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QVERIFY(notOnePath(result.messages[0]));
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("第13行的前节点编号不是上一行的后节点编号，管段不在一条管路上。"
                                "本表按行逐段累计：连续的各行是一条管路，从最远端起逐段输入，"
                                "每行的前节点编号是上一行的后节点编号；支管所带的当量或卫生器具计入它接入处的那一行，"
                                "另一条管路前空一行。第1至25行未计算。"));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 0);
        for (int r = 1; r <= tree->lastRow(); ++r)
            for (int c : spec.computed) QCOMPARE(tree->text(r, c), QString());

        // One path per block: no box about the paths, every segment sized, and every cell
        // as the same rows give it without a single start node to compare.
        const auto paths = typed(spec, asPathsPerBlock());
        const RunResult computed = spec.run(*paths);
        QVERIFY(std::none_of(computed.messages.begin(), computed.messages.end(), notOnePath));
        for (int r = 1; r <= 26; ++r) QCOMPARE(paths->isEmpty(r, spec.size), r == 14);
        const auto withoutStarts = typed(spec, asPathsPerBlock(), false);
        spec.run(*withoutStarts);
        for (int r = 1; r <= paths->lastRow(); ++r)
            for (int c : spec.computed) QCOMPARE(paths->text(r, c), withoutStarts->text(r, c));
        // Riser B on its own, below the blank row, is sized as riser A: it carries none of
        // A's fixtures.
        if (spec.blankRowRestartsSums)
            for (int k = 0; k < 12; ++k)
                for (int c : spec.computed) QCOMPARE(paths->text(15 + k, c), paths->text(1 + k, c));
    }
};

QTEST_GUILESS_MAIN(TestSummedSheets)
#include "test_summed_sheets.moc"
