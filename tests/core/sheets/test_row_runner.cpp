// The row runner: which rows lose the results an earlier run left, in both modes of an
// empty end node, and that inputs stay; the rows of a path by what they hold, failures
// gathered by kind, blocks of rows that are not one path, and the start nodes the
// end-of-run clearing takes.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <QTest>
#include <memory>

using namespace quorvel;

namespace {

// Columns: 1 start, 2 end, 3 input, 4 and 5 computed. Six data rows, every computed
// cell holding "old"; rows 3 and 5 have no end node: their cells hold `noNode`, nothing
// or what names no node.
constexpr int kComputed[] = {4, 5};

std::unique_ptr<CalcSheet> sheetWithOldResults(const QString &noNode = {}) {
    auto owned = std::make_unique<CalcSheet>(0);
    CalcSheet &sheet = *owned;
    sheet.setData(SheetData::blank(7, 6));
    for (int r = 1; r <= 6; ++r) {
        sheet.setText(r, 1, QString::number(r));
        sheet.setText(r, 2, r != 3 && r != 5 ? QString::number(r + 1) : noNode);
        sheet.setText(r, 3, QStringLiteral("in"));
        for (int c : kComputed) sheet.setText(r, c, QStringLiteral("old"));
    }
    return owned;
}

}  // namespace

class TestRowRunner : public QObject {
    Q_OBJECT

private slots:
    void skippedRowsAreEmptiedFirst_data() {
        QTest::addColumn<bool>("endsPass");
        QTest::addColumn<QList<int>>("emptied");  // rows whose computed cells the pass empties
        QTest::addColumn<QList<int>>("visited");  // rows handed to the row function
        QTest::addColumn<QString>("noNode");
        // Blanks or invisible characters alone name no node, as an empty cell.
        for (const QString &noNode :
             {QString(), QStringLiteral("   "), QStringLiteral("\u200B"), QStringLiteral(" \u3164\uFE0F ")}) {
            const QByteArray name = noNode.toUtf8().toPercentEncoding();
            QTest::addRow("empty end node skips, %s", name.constData())
                << false << QList<int>{3, 5} << QList<int>{1, 2, 4, 6} << noNode;
            QTest::addRow("empty end node ends the pass, %s", name.constData())
                << true << QList<int>{3, 4, 5, 6} << QList<int>{1, 2} << noNode;
        }
    }

    void skippedRowsAreEmptiedFirst() {
        QFETCH(bool, endsPass);
        QFETCH(QList<int>, emptied);
        QFETCH(QList<int>, visited);
        QFETCH(QString, noNode);
        const auto owned = sheetWithOldResults(noNode);
        CalcSheet &sheet = *owned;
        RowPass pass;
        pass.computed = kComputed;
        pass.emptyEndNodeEndsPass = endsPass;
        pass.clearSkippedRowsFirst = true;
        QList<int> seen;
        // The row function sees the skipped rows already emptied, its own row not.
        QList<QString> aboveSeen;
        runRows(sheet, pass, [&](int r) -> RowResult {
            seen << r;
            aboveSeen << sheet.text(r - 1, 4);
            return std::nullopt;
        });
        QCOMPARE(seen, visited);
        for (int r = 1; r <= 6; ++r) {
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), emptied.contains(r) ? QString() : QStringLiteral("old"));
            QCOMPARE(sheet.text(r, 3), QStringLiteral("in"));
            QCOMPARE(sheet.text(r, 1), QString::number(r));
        }
        if (!endsPass) QCOMPARE(aboveSeen.at(2), QString());  // row 4 reads row 3 emptied
    }

    // A key column whose number reads 0 ends the pass at that row: empty, "0" and a text
    // without a leading number alike; the rows from there on lose their old results
    // when skipped rows are emptied first.
    void zeroKeyEndsThePass_data() {
        QTest::addColumn<QStringList>("keys");  // column 3 of rows 1 to 6
        QTest::addColumn<int>("visitedRows");   // rows 1 to this one are handed over
        QTest::newRow("a text") << QStringList{"1", "2", "Y3", "4", "5", "6"} << 2;
        QTest::newRow("0") << QStringList{"1", "0", "3", "4", "5", "6"} << 1;
        QTest::newRow("empty row 1") << QStringList{"", "2", "3", "4", "5", "6"} << 0;
        QTest::newRow("a number with a unit") << QStringList{"1", "2", "3m", "4", "5", "6"} << 6;
    }

    void zeroKeyEndsThePass() {
        QFETCH(QStringList, keys);
        QFETCH(int, visitedRows);
        const auto owned = sheetWithOldResults();
        CalcSheet &sheet = *owned;
        for (int r = 1; r <= 6; ++r) sheet.setText(r, 3, keys[r - 1]);
        RowPass pass;
        pass.computed = kComputed;
        pass.endNodeCol = -1;
        pass.zeroEndsPassCol = 3;
        pass.clearSkippedRowsFirst = true;
        QList<int> seen;
        runRows(sheet, pass, [&](int r) -> RowResult {
            seen << r;
            return std::nullopt;
        });
        QList<int> expected;
        for (int r = 1; r <= visitedRows; ++r) expected << r;
        QCOMPARE(seen, expected);
        for (int r = 1; r <= 6; ++r) {
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), r <= visitedRows ? QStringLiteral("old") : QString());
            QCOMPARE(sheet.text(r, 3), keys[r - 1]);
        }
    }

    // Without the option a pass leaves the skipped rows as they were.
    void skippedRowsStayWithoutTheOption() {
        const auto owned = sheetWithOldResults();
        CalcSheet &sheet = *owned;
        RowPass pass;
        pass.computed = kComputed;
        runRows(sheet, pass, [](int) -> RowResult { return std::nullopt; });
        for (int r = 1; r <= 6; ++r)
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), QStringLiteral("old"));
    }

    // Failures the run goes on after, gathered: their rows in one line of the failures, no
    // box each; a failure that ends the run is a box whatever it says.
    void gatheredFailuresNameTheirRows() {
        static constexpr MessageSpec kRows{"第%1行超出范围！"};
        static constexpr MessageSpec kStop{"停止！"};
        const auto owned = sheetWithOldResults();
        CalcSheet &sheet = *owned;
        RowPass pass;
        pass.computed = kComputed;
        RowFailures failures;
        CalcMessages boxes;
        // The run stopped at row 6.
        QVERIFY(runRows(
            sheet, pass,
            [](int r) -> RowResult {
                if (r == 6) return RowFailure{CalcMessage::of(kStop), 4, true, true};
                return RowFailure{CalcMessage::of(kRows, r), 5, false, true};
            },
            boxes, &failures));
        QCOMPARE(boxes, (CalcMessages{{QStringLiteral("停止！")}}));
        QCOMPARE(failures.messages(), (CalcMessages{{QStringLiteral("第1、2、4行超出范围！")}}));
        // Each gathered row lost what it had not written.
        for (int r : {1, 2, 4}) {
            QCOMPARE(sheet.text(r, 4), QStringLiteral("old"));
            QCOMPARE(sheet.text(r, 5), QString());
        }
    }

    // Row 2 does not start where row 1 ends: the block of rows 1 and 2 is named in one box
    // before the rows' own messages, neither row reaches the method and their old results
    // go; the blocks below the blank row 3 are computed. A pass that does not ask hands
    // every row over.
    void blocksOffThePath_data() {
        QTest::addColumn<int>("pathEndCol");
        QTest::addColumn<QList<int>>("visited");
        QTest::newRow("checked") << 2 << QList<int>{4, 6};
        QTest::newRow("not checked") << -1 << QList<int>{1, 2, 4, 6};
    }

    void blocksOffThePath() {
        QFETCH(int, pathEndCol);
        QFETCH(QList<int>, visited);
        static constexpr MessageSpec kNote{"第%1行有误！"};
        const auto owned = sheetWithOldResults();
        CalcSheet &sheet = *owned;
        sheet.setText(2, 1, QStringLiteral("9"));
        RowPass pass;
        pass.computed = kComputed;
        pass.pathEndCol = pathEndCol;
        QList<int> seen;
        const CalcMessages boxes = runRows(sheet, pass, [&](int r) -> RowResult {
            seen << r;
            if (r == 4) return RowFailure{CalcMessage::of(kNote, r), 5, false};
            return std::nullopt;
        });
        QCOMPARE(seen, visited);
        CalcMessages expected{CalcMessage::of(kNote, 4)};
        if (pathEndCol >= 0)
            expected.insert(expected.begin(),
                            CalcMessage::of(SheetMessage::NotOnePath, QStringLiteral("2"), QStringLiteral("1、2")));
        QCOMPARE(boxes, expected);
        for (int r : {1, 2})
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), pathEndCol >= 0 ? QString() : QStringLiteral("old"));
        QCOMPARE(sheet.text(6, 4), QStringLiteral("old"));
    }

    // The end-of-run clearing empties the computed cells of a row without an end node or
    // key, and its start node only where it is the end node of the row above.
    void unusedRowsKeepATypedStartNode() {
        const auto owned = sheetWithOldResults();
        CalcSheet &sheet = *owned;
        sheet.setText(3, 3, QString());
        sheet.setText(5, 3, QString());
        sheet.setText(3, 1, QStringLiteral("3"));   // row 2 ends at 3: chained
        sheet.setText(5, 1, QStringLiteral("J9"));  // typed for a branch
        RowPass pass;
        pass.computed = kComputed;
        pass.unusedRowKeyCol = 3;
        runRows(sheet, pass, [](int) -> RowResult { return std::nullopt; });
        QCOMPARE(sheet.text(3, 1), QString());
        QCOMPARE(sheet.text(5, 1), QStringLiteral("J9"));
        for (int r : {3, 5})
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), QString());
    }

    // A sheet whose sums run down its paths (column 3 the load, 6 the length, 7 a second
    // load such as households): a row that continues its path with a length but no load
    // goes to the method as a carrier; one with neither, as "节点自动填充" leaves the rows
    // below a network, is passed over without a word, its results emptied, and the path
    // starts again below it; the first row of a path without a load is named and ends the
    // run. Without node numbers (the percentage sheets) only the first row starts a path.
    void rowsOfAPath_data() {
        QTest::addColumn<bool>("nodes");
        QTest::addColumn<QStringList>("loads");    // rows 1 to 6
        QTest::addColumn<QStringList>("lengths");  // rows 1 to 6
        QTest::addColumn<QList<int>>("visited");
        QTest::addColumn<QList<int>>("starts");  // the rows that start a path
        QTest::addColumn<QString>("message");
        QTest::newRow("carrier, then rows left empty")
            << true << QStringList{"2", "", "0", "", "", ""} << QStringList{"3", "3", "", "0", "", ""}
            << QList<int>{1, 2} << QList<int>{1, 4, 5, 6} << QString();
        QTest::newRow("a path below empty rows")
            << true << QStringList{"2", "", "", " 0 ", "2", ""} << QStringList{"3", "3", "", "", "", "5"}
            << QList<int>{1, 2, 5, 6} << QList<int>{1, 4, 5} << QString();
        QTest::newRow("below empty rows, a length and no load")
            << true << QStringList{"2", "", "", "", "0户", "2"} << QStringList{"3", "3", "", "", "5", "5"}
            << QList<int>{1, 2} << QList<int>{1, 4, 5} << QStringLiteral("请输入第5行的当量数！");
        QTest::newRow("the first row without a load")
            << true << QStringList{"", "2", "", "", "", ""} << QStringList{"3", "3", "", "", "", ""} << QList<int>{}
            << QList<int>{1, 4, 5, 6} << QStringLiteral("请输入第1行的当量数！");
        QTest::newRow("a load the input rule cannot take is no empty row")
            << true << QStringList{"2", "abc", "", "", "", ""} << QStringList{"3", "", "", "", "", ""}
            << QList<int>{1, 2} << QList<int>{1, 4, 5, 6} << QString();
        QTest::newRow("without node numbers")
            << false << QStringList{"2", "", "0", "", "", "2"} << QStringList{"3", "3", "", "", "5", ""}
            << QList<int>{1, 2, 5, 6} << QList<int>{1} << QString();
    }

    void rowsOfAPath() {
        QFETCH(bool, nodes);
        QFETCH(QStringList, loads);
        QFETCH(QStringList, lengths);
        QFETCH(QList<int>, visited);
        QFETCH(QList<int>, starts);
        QFETCH(QString, message);
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(7, 8));
        for (int r = 1; r <= 6; ++r) {
            if (nodes) {
                sheet.setText(r, 1, QString::number(r));
                sheet.setText(r, 2, QString::number(r + 1));
            }
            sheet.setText(r, 3, loads[r - 1]);
            sheet.setText(r, 6, lengths[r - 1]);
            for (int c : kComputed) sheet.setText(r, c, QStringLiteral("old"));
        }
        RowPass pass;
        pass.computed = kComputed;
        pass.endNodeCol = nodes ? 2 : -1;
        pass.path = {nodes ? 2 : -1, 3, 7, 6};
        pass.unloaded = &SheetMessage::UnitsMissing;
        pass.clearComputedFirst = true;
        QList<int> seen;
        CalcMessages messages;
        // Only the pass's own stop, at a path's first row without a load, stops the run here.
        const bool stopped = runRows(
            sheet, pass,
            [&](int r) -> RowResult {
                seen << r;
                for (int c : kComputed) sheet.setText(r, c, QStringLiteral("new"));
                return std::nullopt;
            },
            messages);
        QCOMPARE(stopped, !message.isEmpty());
        QCOMPARE(seen, visited);
        QCOMPARE(messages, message.isEmpty() ? CalcMessages{} : CalcMessages{{message}});
        for (int r = 1; r <= 6; ++r)
            for (int c : kComputed) QCOMPARE(sheet.text(r, c), visited.contains(r) ? QStringLiteral("new") : QString());
        QList<int> shownStarts;
        for (int r = 1; r <= 6; ++r)
            if (startsPath(sheet, r, pass.path)) shownStarts << r;
        QCOMPARE(shownStarts, starts);
        // A second load of the row makes it no empty row.
        if (nodes && message.isEmpty() && visited == QList<int>{1, 2}) {
            sheet.setText(3, 7, QStringLiteral("1"));
            seen.clear();
            runRows(sheet, pass, [&](int r) -> RowResult {
                seen << r;
                return std::nullopt;
            });
            QVERIFY(seen.contains(3));
        }
    }
};

QTEST_GUILESS_MAIN(TestRowRunner)
#include "test_row_runner.moc"
