// Picking fixtures into the percentage sheets: which catalogue texts a pick copies by
// category and building option, counting up and filling rows, a full sheet, and what
// "<-删除" and "清空->" leave in the sheet, with the calculations that follow them.

#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/fixture_picking.h"
#include "core/percentage/water_percentage_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/water_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using WCol = PercentWaterCol;
using DCol = PercentDrainCol;

// Data-driven Qt Test cases check how fixtures are picked into the water and drainage percentage
// sheets, and how `pickFixture`, `removeFixture` and `clearFixtures` change those sheets and the
// calculations run after them. Each case builds a fresh sheet with `setUpSheet`, using 2 for the
// water sheet and 4 for the drainage sheet. Fixtures come from two helpers: `picked` reads the
// catalogue through `pickedSubItems`, and `fixture` makes a fixed test fixture. The two metatype
// declarations let `QFETCH` carry the enums from the `_data` slots into their tests.
Q_DECLARE_METATYPE(quorvel::PercentKind)
Q_DECLARE_METATYPE(quorvel::PercentCategory)

namespace {

// The catalogue row of a fixture, as the list shows it.
const PercentRow *catalogRow(PercentKind kind, PercentCategory category, const QString &name) {
    // Returns the first catalogue row whose first cell, read as UTF-8, equals the name exactly.
    for (const PercentRow &row : percentCatalog(kind, category).rows)
        if (name == QString::fromUtf8(row.cells[0])) return &row;
    // No row matched, and `picked` turns this into an empty `PickedFixture`.
    return nullptr;
}

// Builds the fixture the list would hand over: the name, plus the percent and flow texts from the
// catalogue row at the columns `pickedSubItems` chooses. For a kitchen fixture, for example, those
// are cells 1 and 2.
PickedFixture picked(PercentKind kind, PercentCategory category, const BuildingOptions &options, const QString &name) {
    const PercentRow *row = catalogRow(kind, category, name);
    // An unknown name gives a value-initialised fixture, so the test fails on its comparison
    // instead of dereferencing null.
    if (!row) return {};
    const PickedSubItems sub = pickedSubItems(category, options);
    return {name, QString::fromUtf8(row->cells[static_cast<std::size_t>(sub.percent)]),
            QString::fromUtf8(row->cells[static_cast<std::size_t>(sub.flow)])};
}

// Uses a fixed percent of "50" and flow of "0.10" for tests where only the name and the count
// matter.
PickedFixture fixture(const char *name) {
    return {QString::fromUtf8(name), QStringLiteral("50"), QStringLiteral("0.10")};
}

}  // namespace

class TestFixturePicking : public QObject {
    Q_OBJECT

private slots:
    // The industrial row options pick percent column option+1 (0 gives 1, 3 gives 4) and always
    // flow column 5. The kitchen ignores both options and gives 1 and 2. A laboratory option of 0
    // gives percent 1 and 1 gives percent 2, with flow 3.
    void subItems_data() {
        QTest::addColumn<PercentCategory>("category");
        QTest::addColumn<int>("industrial");
        QTest::addColumn<int>("laboratory");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("flow");
        QTest::newRow("industrial, first option") << PercentCategory::Industrial << 0 << 1 << 1 << 5;
        QTest::newRow("industrial, fourth option") << PercentCategory::Industrial << 3 << 0 << 4 << 5;
        QTest::newRow("kitchen") << PercentCategory::Kitchen << 2 << 1 << 1 << 2;
        QTest::newRow("laboratory, research") << PercentCategory::Laboratory << 2 << 0 << 1 << 3;
        QTest::newRow("laboratory, production") << PercentCategory::Laboratory << 0 << 1 << 2 << 3;
    }

    void subItems() {
        QFETCH(PercentCategory, category);
        QFETCH(int, industrial);
        QFETCH(int, laboratory);
        QFETCH(int, percent);
        QFETCH(int, flow);
        // The extra parentheses keep the brace initialiser's comma from splitting the macro
        // arguments.
        QCOMPARE(pickedSubItems(category, {industrial, laboratory}), (PickedSubItems{percent, flow}));
    }

    void picksOfTheCatalogue_data() {
        QTest::addColumn<PercentKind>("kind");
        QTest::addColumn<PercentCategory>("category");
        QTest::addColumn<int>("industrial");
        QTest::addColumn<int>("laboratory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");  // columns 3 to 6
        // Industrial option 2 reads percent from catalogue column 3 and flow from column 5.
        QTest::newRow("water, theatre dressing rooms")
            << PercentKind::Water << PercentCategory::Industrial << 2 << 0 << "有间隔淋浴器"
            << QStringList{"有间隔淋浴器", "60~80", "1", "0.15"};
        QTest::newRow("water, kitchen") << PercentKind::Water << PercentCategory::Kitchen << 0 << 0 << "煮锅"
                                        << QStringList{"煮锅", "60", "1", "0.20"};
        QTest::newRow("water, laboratory") << PercentKind::Water << PercentCategory::Laboratory << 0 << 0
                                           << "单联化验水嘴" << QStringList{"单联化验水嘴", "20", "1", "0.07"};
        // Laboratory option 1 takes the production percent in cell 2, so water and drainage pick
        // different catalogue texts for the same name.
        QTest::newRow("drainage, production laboratory")
            << PercentKind::Drainage << PercentCategory::Laboratory << 0 << 1 << "单联化验水嘴"
            << QStringList{"单联化验水嘴", "30", "1", "0.20"};
        QTest::newRow("drainage, athletes' rooms")
            << PercentKind::Drainage << PercentCategory::Industrial << 3 << 0 << "有间隔淋浴器"
            << QStringList{"有间隔淋浴器", "60~100", "1", "0.15"};
        QTest::newRow("drainage, water closet") << PercentKind::Drainage << PercentCategory::Industrial << 0 << 0
                                                << "大便器冲洗水箱" << QStringList{"大便器冲洗水箱", "12", "1", "1.50"};
    }

    void picksOfTheCatalogue() {
        QFETCH(PercentKind, kind);
        QFETCH(PercentCategory, category);
        QFETCH(int, industrial);
        QFETCH(int, laboratory);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        // The sheet starts empty, so every pick in this table must land in row 1 with a count of
        // "1".
        auto s = setUpSheet(kind == PercentKind::Water ? 2 : 4);
        const PickResult result = pickFixture(*s, picked(kind, category, {industrial, laboratory}, name));
        QCOMPARE(result.kind, PickResult::Kind::Filled);
        QCOMPARE(result.row, 1);
        // The `WCol` range is used for both kinds, so the drainage sheet must hold name, percent,
        // count and discharge in the same four columns.
        QCOMPARE(rowTexts(*s, 1, WCol::Name, WCol::RatedFlow), expected);
    }

    // A second pick of the same name raises the count in its row and leaves row 2 empty.
    void sameFixtureCountsUp() {
        auto s = setUpSheet(2);
        QCOMPARE(pickFixture(*s, fixture("洗手盆")).kind, PickResult::Kind::Filled);
        QCOMPARE(s->text(1, WCol::Count), QStringLiteral("1"));
        const PickResult again = pickFixture(*s, fixture("洗手盆"));
        QCOMPARE(again.kind, PickResult::Kind::CountedUp);
        QCOMPARE(again.row, 1);
        QCOMPARE(s->text(1, WCol::Count), QStringLiteral("2"));
        QCOMPARE(s->text(2, WCol::Name), QString());
    }

    // Every row is searched for the name before an empty row is taken.
    void namedRowBeforeEmptyRow() {
        // Row 1 holds another fixture and row 7 holds the picked name with a count of 3. The match
        // at row 7 wins over the empty row 2, and only a new name falls back to that first empty
        // row.
        auto s = setUpSheet(4);
        s->setText(1, DCol::Name, QStringLiteral("浴盆"));
        s->setText(7, DCol::Name, QStringLiteral("洗手盆"));
        s->setText(7, DCol::Count, QStringLiteral("3"));
        QCOMPARE(pickFixture(*s, fixture("洗手盆")).row, 7);
        QCOMPARE(s->text(7, DCol::Count), QStringLiteral("4"));
        QCOMPARE(s->text(2, DCol::Name), QString());
        QCOMPARE(pickFixture(*s, fixture("饮水器")).row, 2);
    }

    void namesCompareExactly_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("row");
        // A lone blank is neither empty nor equal, so the pick skips row 1; names are also not
        // trimmed.
        QTest::newRow("a blank is not empty") << " " << 2;
        QTest::newRow("a trailing blank is another fixture") << "洗手盆 " << 2;
        QTest::newRow("the same name") << "洗手盆" << 1;
    }

    void namesCompareExactly() {
        QFETCH(QString, cell);
        QFETCH(int, row);
        auto s = setUpSheet(2);
        s->setText(1, WCol::Name, cell);
        QCOMPARE(pickFixture(*s, fixture("洗手盆")).row, row);
    }

    // The count is read from its leading number. With no number it counts as 0, a fraction keeps
    // its decimals (2.5 becomes 3.5), and a trailing unit is dropped from the result ("4个" becomes
    // "5").
    void countReadByItsLeadingNumber_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "abc"
                              << "1";
        QTest::newRow("empty") << ""
                               << "1";
        QTest::newRow("fraction") << "2.5"
                                  << "3.5";
        QTest::newRow("with a unit") << "4个"
                                     << "5";
    }

    void countReadByItsLeadingNumber() {
        QFETCH(QString, count);
        QFETCH(QString, expected);
        auto s = setUpSheet(2);
        // Row 3 is used so that the empty rows 1 and 2 come before the match, and the match must
        // still win.
        s->setText(3, WCol::Name, QStringLiteral("洗手盆"));
        s->setText(3, WCol::Count, count);
        pickFixture(*s, fixture("洗手盆"));
        QCOMPARE(s->text(3, WCol::Count), expected);
    }

    // Hidden rows or not, a sheet whose every row names another fixture takes nothing.
    void fullSheetTakesNothing() {
        auto s = setUpSheet(4);
        // Every row up to `lastRow` gets a distinct name, 器具1, 器具2 and so on.
        for (int r = 1; r <= s->lastRow(); ++r) s->setText(r, DCol::Name, QStringLiteral("器具%1").arg(r));
        s->setRowHidden(150, true);
        const SheetData before = s->data();
        const PickResult result = pickFixture(*s, fixture("洗手盆"));
        QCOMPARE(result.kind, PickResult::Kind::SheetFull);
        QCOMPARE(result.row, 0);
        // The whole sheet data is compared, so a full sheet must not change any cell.
        QVERIFY(s->data() == before);
        // The hidden row 150 is still searched, so its name counts up there.
        QCOMPARE(pickFixture(*s, fixture("器具150")).row, 150);
    }

    // "<-删除" on the water sheet: the fixture and the row's results go, the running design
    // flow and head loss of the row above stand in the row, and its length stays.
    void removeOnTheWaterSheet() {
        auto s = setUpSheet(2);
        typeRow(*s, 1,
                {{WCol::Name, "洗涤盆(池)"},
                 {WCol::Percent, "50"},
                 {WCol::Count, "1"},
                 {WCol::RatedFlow, "0.2"},
                 {WCol::Length, "10"}});
        typeRow(*s, 2,
                {{WCol::Start, "2"},
                 {WCol::End, "3"},
                 {WCol::Name, "洗手盆"},
                 {WCol::Percent, "40"},
                 {WCol::Count, "3"},
                 {WCol::RatedFlow, "0.10"},
                 {WCol::Length, "3"}});
        typeRow(*s, 3,
                {{WCol::Name, "饮水器"},
                 {WCol::Percent, "30"},
                 {WCol::Count, "2"},
                 {WCol::RatedFlow, "0.1"},
                 {WCol::Length, "5"}});
        // The first run must finish without messages, so the removal starts from computed results;
        // row 1's flow of 0.2 is what the removal carries down.
        QVERIFY(runWaterPercentMethod({}, *s).messages.empty());
        QCOMPARE(rowTexts(*s, 1, WCol::Flow, WCol::TotalLoss).first(), QStringLiteral("0.2"));

        QCOMPARE(removeFixture(*s, PercentKind::Water, 2), QStringLiteral("洗手盆"));
        // Columns run from Start to TotalLoss. The node numbers 2 and 3 stay, the fixture and
        // RowFlow cells empty, and Flow takes 0.2 from row 1. Length stays at 3, SegmentLoss
        // empties and TotalLoss takes row 1's 5.319.
        QCOMPARE(rowTexts(*s, 2, WCol::Start, WCol::TotalLoss),
                 (QStringList{"2", "3", "", "", "", "", "", "0.2", "", "", "", "3", "", "5.319"}));

        // The next run takes the emptied row as the pipe it is: the 0.2 L/s above it, a DN20
        // losing 0.5318693 kPa/m over its 3 m (1.596, 6.915 in all); row 3 goes on from it
        // as if row 2 had never held a fixture, and adds its 2.659: 9.574.
        QVERIFY(runWaterPercentMethod({}, *s).messages.empty());
        // RowFlow is 0 because the row now has no fixture.
        QCOMPARE(rowTexts(*s, 2, WCol::RowFlow, WCol::Size), (QStringList{"0", "0.2", "DN20"}));
        QCOMPARE(rowTexts(*s, 2, WCol::SegmentLoss, WCol::TotalLoss), (QStringList{"1.596", "6.915"}));
        // Row 3's own flow is 30% × 2 × 0.1 = 0.06.
        QCOMPARE(rowTexts(*s, 3, WCol::RowFlow, WCol::Size), (QStringList{"0.06", "0.2", "DN20"}));
        QCOMPARE(s->text(3, WCol::TotalLoss), QStringLiteral("9.574"));
    }

    // "<-删除" on the drainage sheet: the pipe state, slope and length of the segment stay
    // with its falls; the running design flow of the row above stands in the row.
    void removeOnTheDrainageSheet() {
        auto s = setUpSheet(4);
        typeRow(*s, 1,
                {{DCol::Name, "洗涤盆(池)"},
                 {DCol::Percent, "100"},
                 {DCol::Count, "1"},
                 {DCol::Discharge, "0.5"},
                 {DCol::PipeState, "横管"},
                 {DCol::Slope, "0.02"},
                 {DCol::Length, "2"}});
        typeRow(*s, 2,
                {{DCol::Name, "浴盆"},
                 {DCol::Percent, "50"},
                 {DCol::Count, "2"},
                 {DCol::Discharge, "1.00"},
                 {DCol::PipeState, "横管"},
                 {DCol::Slope, "0.01"},
                 {DCol::Length, "4"}});
        typeRow(*s, 3,
                {{DCol::Name, "洗手盆"},
                 {DCol::Percent, "100"},
                 {DCol::Count, "1"},
                 {DCol::Discharge, "0.2"},
                 {DCol::PipeState, "横管"},
                 {DCol::Slope, "0.02"},
                 {DCol::Length, "1"}});
        // The own flows are 0.5 × 1 × 100% = 0.5, 1.00 × 2 × 50% = 1.0 and 0.2, which add up to
        // 1.7 by row 3.
        QVERIFY(runDrainPercentMethod({}, *s).messages.empty());
        QCOMPARE(s->text(3, DCol::Flow), QStringLiteral("1.7"));

        QCOMPARE(removeFixture(*s, PercentKind::Drainage, 2), QStringLiteral("浴盆"));
        // Columns run from Name to TotalFall. PipeState "横管", slope 0.01 and length 4 stay, and
        // Flow takes row 1's 0.5. The fall 4 × 0.01 = 0.04 and the running fall 0.08 = 2 × 0.02 +
        // 0.04 are kept before any new run.
        QCOMPARE(rowTexts(*s, 2, DCol::Name, DCol::TotalFall),
                 (QStringList{"", "", "", "", "横管", "", "0.5", "", "0.01", "", "", "4", "0.04", "0.08"}));

        // The emptied row is still the drain it was: it carries the 0.5 L/s above it and
        // its 4 m at 0.01 fall 0.04 in the running fall.
        QVERIFY(runDrainPercentMethod({}, *s).messages.empty());
        QCOMPARE(rowTexts(*s, 2, DCol::RowFlow, DCol::Flow), (QStringList{"0", "0.5"}));
        QCOMPARE(rowTexts(*s, 2, DCol::Fall, DCol::TotalFall), (QStringList{"0.04", "0.08"}));
        // With row 2 now adding nothing, row 3 carries 0.5 + 0.2 = 0.7 instead of 1.7.
        QCOMPARE(rowTexts(*s, 3, DCol::RowFlow, DCol::Flow), (QStringList{"0.2", "0.7"}));
        // Row 3's fall is 1 × 0.02 = 0.02, so the running fall is 0.08 + 0.02 = 0.1.
        QCOMPARE(rowTexts(*s, 3, DCol::Fall, DCol::TotalFall), (QStringList{"0.02", "0.1"}));
    }

    void removeOnTheFirstRowCarriesNothing_data() {
        QTest::addColumn<PercentKind>("kind");
        // The flow column is passed as an int because the two sheets name it in different enums.
        QTest::addColumn<int>("flowCol");
        QTest::newRow("water") << PercentKind::Water << int(WCol::Flow);
        QTest::newRow("drainage") << PercentKind::Drainage << int(DCol::Flow);
    }

    void removeOnTheFirstRowCarriesNothing() {
        QFETCH(PercentKind, kind);
        QFETCH(int, flowCol);
        auto s = setUpSheet(kind == PercentKind::Water ? 2 : 4);
        // `WCol::Name` is used on the drainage sheet too, because the name sits in the same column
        // on both sheets.
        s->setText(1, WCol::Name, QStringLiteral("洗手盆"));
        s->setText(1, flowCol, QStringLiteral("0.3"));
        removeFixture(*s, kind, 1);
        // Row 1 has no row above, so its flow is emptied and nothing is carried in.
        QCOMPARE(s->text(1, flowCol), QString());
        QCOMPARE(s->text(1, WCol::Name), QString());
    }

    // "清空->": fixtures and results of every row go; the node numbers stay, and on the
    // drainage sheet the falls.
    void clearEmptiesTheFixtures_data() {
        QTest::addColumn<PercentKind>("kind");
        // Columns 3 to `lastCleared` must empty. `cols` is one past the last filled column, so
        // columns 15 and 16 of the drainage sheet must keep their text.
        QTest::addColumn<int>("lastCleared");
        QTest::addColumn<int>("cols");
        QTest::newRow("water") << PercentKind::Water << 14 << 15;
        QTest::newRow("drainage") << PercentKind::Drainage << 14 << 17;
    }

    void clearEmptiesTheFixtures() {
        QFETCH(PercentKind, kind);
        QFETCH(int, lastCleared);
        QFETCH(int, cols);
        auto s = setUpSheet(kind == PercentKind::Water ? 2 : 4);
        // Each filled cell holds "row:column", so any cell that is wrongly kept or wrongly cleared
        // shows where it is.
        for (int r : {1, 3, 150})
            for (int c = 1; c < cols; ++c) s->setText(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
        // Row 3 keeps its other cells but has no name, so it is left out of the returned list and
        // is still cleared.
        s->setText(3, WCol::Name, QString());
        // Only rows with a name are reported, in row order, and the name is column 3.
        QCOMPARE(clearFixtures(*s, kind), (QStringList{"1:3", "150:3"}));
        for (int r : {1, 3, 150})
            for (int c = 1; c < cols; ++c)
                QCOMPARE(s->text(r, c), c >= 3 && c <= lastCleared ? QString() : QStringLiteral("%1:%2").arg(r).arg(c));
    }
};

// The test runs with a non-GUI application object; the moc include is needed because the
// `Q_OBJECT` class is declared in this source file.
QTEST_GUILESS_MAIN(TestFixturePicking)
#include "test_fixture_picking.moc"
