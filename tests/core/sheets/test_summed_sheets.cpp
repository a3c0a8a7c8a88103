// The seven sheets whose running sums follow their rows, not their node numbers. Each
// treats a row with nothing of its own alike: a carrier with a length is computed, a row
// left with node numbers alone is passed over without a word, a first row without
// fixtures is named. And a network of two 12-storey risers A and B joining at J, then the
// main J→M. Typed as a tree (A, then B from its own head, then J→M) it would be summed as
// one line: it is named in one box and nothing of it is computed. Typed one path per
// block (A and then J→M carrying B's floors, a blank row, B on its own) it is computed as
// when no start node is given at all, so the check takes nothing from a network typed as
// these sheets want it.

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

// Rows 1 to `count` with node numbers r→r+1 and nothing else, as "节点自动填充" leaves them,
// every computed cell holding an earlier run's text.
std::unique_ptr<CalcSheet> filledNodes(const SummedSheet &sheet, int count) {
    auto s = setUpSheet(sheet.index);
    for (int r = 1; r <= s->lastRow(); ++r)
        for (int c : sheet.computed) s->setText(r, c, QStringLiteral("old"));
    for (int r = 1; r <= count; ++r) {
        s->setText(r, kStartNodeCol, QString::number(r));
        s->setText(r, kEndNodeCol, QString::number(r + 1));
    }
    return s;
}

// A row with nothing of its own: `own` in its units, households or count, and `length`.
void typeUnloaded(const SummedSheet &sheet, CalcSheet &s, int row, const QString &own, const QString &length) {
    for (int c : sheet.own) s.setText(row, c, own);
    s.setText(row, sheet.length, length);
    if (sheet.fixtureName >= 0) s.setText(row, sheet.fixtureName, QStringLiteral("洗脸盆"));
}

}  // namespace

class TestSummedSheets : public QObject {
    Q_OBJECT

private slots:
    // The same rows on every sheet, with nothing of their own typed as "" or "0" (and on
    // the probability sheets no households either):
    // - a carrier: a row that continues its path with a length carries the sums of the row
    //   above; its flow and size are the row above's;
    // - empty rows: below the rows typed, rows that hold node numbers and neither units nor
    //   a length, as "节点自动填充" leaves them, are passed over without a word and keep no
    //   result of an earlier run; a row typed below them is computed;
    // - a first row without fixtures, with a length, is named and nothing is computed.
    void rowsWithNothingOfTheirOwn_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("own");
        for (std::size_t k = 0; k < summedSheets().size(); ++k)
            for (const char *own : {"", "0"})
                QTest::addRow("%s, “%s”", summedSheets()[k].name, own) << static_cast<int>(k) << QString::fromUtf8(own);
    }

    void rowsWithNothingOfTheirOwn() {
        QFETCH(int, sheet);
        QFETCH(QString, own);
        const SummedSheet &spec = summedSheets()[static_cast<std::size_t>(sheet)];

        const auto carrier = filledNodes(spec, 3);
        spec.load(*carrier, 1, 1);
        typeUnloaded(spec, *carrier, 2, own, QStringLiteral("3"));
        const RunResult carried = spec.run(*carrier);
        QCOMPARE(carried.messages, CalcMessages{});
        QVERIFY(!carrier->isEmpty(2, spec.size));
        QCOMPARE(carrier->text(2, spec.flow), carrier->text(1, spec.flow));
        QCOMPARE(carrier->text(2, spec.size), carrier->text(1, spec.size));
        for (int c : spec.computed) QCOMPARE(carrier->text(3, c), QString());

        const auto empty = filledNodes(spec, 150);
        spec.load(*empty, 1, 1);
        spec.load(*empty, 2, 1);
        for (int r = 3; r <= 6; ++r) typeUnloaded(spec, *empty, r, own, QString());
        spec.load(*empty, 7, 1);
        const RunResult passed = spec.run(*empty);
        QCOMPARE(passed.messages, CalcMessages{});
        QVERIFY(passed.failures.empty());
        for (int r = 3; r <= 150; ++r)
            for (int c : spec.computed)
                if (r != 7) QCOMPARE(empty->text(r, c), QString());
        QVERIFY(!empty->isEmpty(7, spec.size));
        // Below empty rows a path starts again where blank rows start one; the percentage
        // sheets' flow runs on past them.
        if (spec.blankRowRestartsSums)
            for (int c : spec.computed) QCOMPARE(empty->text(7, c), empty->text(1, c));
        else
            QVERIFY(empty->number(7, spec.flow) > empty->number(1, spec.flow));

        const auto first = filledNodes(spec, 2);
        typeUnloaded(spec, *first, 1, own, QStringLiteral("3"));
        spec.load(*first, 2, 1);
        const RunResult named = spec.run(*first);
        QCOMPARE(named.messages, (CalcMessages{{QString::fromUtf8(spec.firstRowUnloaded)}}));
        // The percentage sheets' first-row check writes nothing; the others empty the
        // results of an earlier run.
        for (int r = 1; r <= 2; ++r)
            QCOMPARE(first->text(r, spec.size), spec.fixtureName >= 0 ? QStringLiteral("old") : QString());
    }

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
