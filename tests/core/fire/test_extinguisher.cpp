// The extinguisher sizing of "mhqjs": the rating table of the code, the required rating
// and the counts against hand computations, the models marked as large enough, and the
// area as a real number.

#include "core/fire/extinguisher.h"
#include "core/fire/fire_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/water_hydraulics.h"

#include <QTest>

using namespace quorvel;
using Col = ExtinguisherCol;

// Registering these types lets them serve as QTest data columns and be read back with QFETCH in
// the data-driven tests below.
Q_DECLARE_METATYPE(quorvel::FireClass)
Q_DECLARE_METATYPE(quorvel::HazardLevel)
Q_DECLARE_METATYPE(quorvel::Correction)
Q_DECLARE_METATYPE(quorvel::Building)
Q_DECLARE_METATYPE(quorvel::Agent)
Q_DECLARE_METATYPE(quorvel::ExtinguisherInput)

namespace {

// Builds one computed grid. Set-up comes first, then the table for the agent, class and level is
// filled, then it is computed. The computation runs last, so the counts and marks come from the
// table just filled.
struct Grid {
    // The grid sheet is always created with index 0 here, as in gridLayout.
    CalcSheet sheet{0};
    // Messages are copied out only when a target is given; a null pointer drops them.
    explicit Grid(Agent agent, const ExtinguisherInput &in, CalcMessages *messages = nullptr) {
        setUpExtinguisherGrid(sheet);
        fillExtinguisherTable(sheet, agent, in.fireClass, in.level);
        const CalcMessages m = computeExtinguisherTable(sheet, in);
        if (messages) *messages = m;
    }
    // Hidden rows are skipped, so the list is as long as the current agent's table. For example,
    // the foam row of counts_data yields 5 entries rather than kExtinguisherRows.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= kExtinguisherRows; ++r)
            if (!sheet.rowHidden(r)) out << sheet.text(r, col);
        return out;
    }
    // A row counts as marked only when it is visible and its Charge cell's background equals
    // InBandColor exactly; a row with no background set is not marked.
    QList<int> marked() const {
        QList<int> rows;
        for (int r = 1; r <= kExtinguisherRows; ++r)
            if (!sheet.rowHidden(r) && sheet.background(r, Col::Charge) == std::optional<Rgb>(InBandColor)) rows << r;
        return rows;
    }
};

// The area stays text, so cases can carry units, fractions or full-width digits exactly as typed
// into the box.
ExtinguisherInput input(FireClass c, HazardLevel l, Correction k, Building f, const char *area) {
    return {c, l, k, f, QString::fromUtf8(area)};
}

// The range is inclusive at both ends: span(5, 6) gives {5, 6}, and a first above last gives an
// empty list.
QList<int> span(int first, int last) {
    QList<int> rows;
    for (int r = first; r <= last; ++r) rows << r;
    return rows;
}

}  // namespace

// Hand-computed cases for the extinguisher table: its lookup factors, the required rating and
// counts, which models are marked, how a table change hides rows, and how area text is read or
// refused.
class TestExtinguisher : public QObject {
    Q_OBJECT

private slots:
    // The rating table as the dialog carries it (GBJ 140-90, 1997 edition, the
    // predecessor of GB 50140): the area that one unit of rating protects (U) and the
    // smallest rating of one extinguisher, by class and level; then K and F.
    void ratingTable_data() {
        // The lookups are compared as integers in tenths, so no floating-point comparison is
        // needed.
        QTest::addColumn<FireClass>("fireClass");
        QTest::addColumn<HazardLevel>("level");
        // Tenths of a square metre per unit of rating: 150 is 15 m², the U used in the defaults
        // case of counts_data.
        QTest::addColumn<int>("areaTenths");
        QTest::addColumn<int>("smallest");
        QTest::newRow("A severe") << FireClass::A << HazardLevel::Severe << 100 << 5;
        QTest::newRow("A medium") << FireClass::A << HazardLevel::Medium << 150 << 5;
        QTest::newRow("A light") << FireClass::A << HazardLevel::Light << 200 << 3;
        QTest::newRow("B severe") << FireClass::B << HazardLevel::Severe << 50 << 8;
        QTest::newRow("B medium") << FireClass::B << HazardLevel::Medium << 75 << 4;
        QTest::newRow("B light") << FireClass::B << HazardLevel::Light << 100 << 1;
        QTest::newRow("C severe") << FireClass::C << HazardLevel::Severe << 50 << 8;
        QTest::newRow("C medium") << FireClass::C << HazardLevel::Medium << 75 << 4;
        QTest::newRow("C light") << FireClass::C << HazardLevel::Light << 100 << 1;
    }

    void ratingTable() {
        QFETCH(FireClass, fireClass);
        QFETCH(HazardLevel, level);
        QFETCH(int, areaTenths);
        QFETCH(int, smallest);
        // The brace conversion compiles only when the returned value converts to int without
        // narrowing.
        QCOMPARE(int{areaPerRatingTenths(fireClass, level)}, areaTenths);
        QCOMPARE(smallestRating(fireClass, level), smallest);
    }

    void factors() {
        // Tenths again: 10 is a factor of 1.0, 7 is 0.7, 5 is 0.5 and 3 is 0.3, matching the K
        // values traced in counts_data.
        QCOMPARE(int{correctionTenths(Correction::None)}, 10);
        QCOMPARE(int{correctionTenths(Correction::Hydrants)}, 7);
        QCOMPARE(int{correctionTenths(Correction::Systems)}, 5);
        QCOMPARE(int{correctionTenths(Correction::Both)}, 3);
        QCOMPARE(int{buildingTenths(Building::Underground)}, 13);
        QCOMPARE(int{buildingTenths(Building::AboveGround)}, 10);
    }

    // Q = K·F·S/U, and the count of one model n = Q/rating, by hand.
    void counts_data() {
        // An expected list has one entry per visible row of the agent's table. A "-" means that
        // model has no rating for the class, as in the 12.5 m² case.
        QTest::addColumn<ExtinguisherInput>("in");
        QTest::addColumn<Agent>("agent");
        QTest::addColumn<QString>("required");
        // The counts are compared as the grid's own texts, so rounding to three decimals and any
        // dropped leading zero are checked too.
        QTest::addColumn<QStringList>("counts");

        // The dialog's first state: 0.7·1.0·1000/15 = 46.667 A; 46.667/3 = 15.556,
        // /5 = 9.333, /8 = 5.833, /13 = 3.59, /21 = 2.222, /27 = 1.728, /34 = 1.373,
        // /43 = 1.085, /55 = 0.848 (shown with its leading zero).
        QTest::newRow("defaults") << ExtinguisherInput{} << Agent::AmmoniumPhosphate << "46.667"
                                  << QStringList{"15.556", "9.333", "9.333", "5.833", "5.833", "3.59", "3.59",
                                                 "2.222",  "2.222", "1.728", "1.373", "1.085", "0.848"};
        // 0.3·1.0·10/20 = 0.15 A, written without a leading zero; 0.15/3 = 0.05.
        QTest::newRow("10 m², light, K 0.3")
            << input(FireClass::A, HazardLevel::Light, Correction::Both, Building::AboveGround, "10")
            << Agent::AmmoniumPhosphate << ".15"
            << QStringList{"0.05",  "0.03",  "0.03",  "0.019", "0.019", "0.012", "0.012",
                           "0.007", "0.007", "0.006", "0.004", "0.003", "0.003"};
        // Underground 500 m², class B, severe, no hydrants: 1.0·1.3·500/5 = 130 B;
        // 130/1, /2, /3, /4, /8, /10.
        QTest::newRow("500 m² underground")
            << input(FireClass::B, HazardLevel::Severe, Correction::None, Building::Underground, "500")
            << Agent::CarbonDioxide << "130" << QStringList{"130", "65", "43.333", "32.5", "16.25", "13"};
        // 1.0·1.0·300/10 = 30 A; foam 5A, 8A, 13A, 21A, 27A.
        QTest::newRow("300 m², severe, foam")
            << input(FireClass::A, HazardLevel::Severe, Correction::None, Building::AboveGround, "300") << Agent::Foam
            << "30" << QStringList{"6", "3.75", "2.308", "1.429", "1.111"};
        // Class C, medium, extinguishing system, underground, 120 m²: 0.5·1.3·120/7.5 = 10.4 B.
        QTest::newRow("class C underground")
            << input(FireClass::C, HazardLevel::Medium, Correction::Systems, Building::Underground, "120")
            << Agent::Halon1301 << "10.4" << QStringList{"2.6", "1.3"};
        // Areas above 32767 m²: 0.3·1.0·40000/10 = 1200 B.
        QTest::newRow("40000 m²") << input(FireClass::B, HazardLevel::Light, Correction::Both, Building::AboveGround,
                                           "40000")
                                  << Agent::Foam << "1200" << QStringList{"600", "300", "66.667", "48", "34.286"};
        // A fraction stays a fraction: 0.7·1.0·12.5/20 = 0.4375 -> .438; 0.4375/3 = 0.146.
        QTest::newRow("12.5 m²") << input(FireClass::A, HazardLevel::Light, Correction::Hydrants, Building::AboveGround,
                                          "12.5(m2)")
                                 << Agent::Halon1301 << ".438" << QStringList{"-", "0.146"};
    }

    // Every input here is a valid area, so any message at all fails the case.
    void counts() {
        QFETCH(ExtinguisherInput, in);
        QFETCH(Agent, agent);
        QFETCH(QString, required);
        QFETCH(QStringList, counts);
        CalcMessages messages;
        const Grid g(agent, in, &messages);
        QCOMPARE(messages, CalcMessages{});
        // The required rating is the same on each visible row, so the expected column is that one
        // text repeated once per count.
        QCOMPARE(g.column(Col::Required), QStringList(counts.size(), required));
        QCOMPARE(g.column(Col::Count), counts);
    }

    // The models marked as large enough, for every agent, class and level.
    void acceptable_data() {
        // Every case uses one fixed input in acceptable(), so the expected rows depend only on the
        // agent, class and level listed.
        QTest::addColumn<Agent>("agent");
        QTest::addColumn<FireClass>("fireClass");
        QTest::addColumn<HazardLevel>("level");
        QTest::addColumn<QList<int>>("rows");
        using enum Agent;
        using enum HazardLevel;
        // Rows are sheet rows counted from 1: for this case only the two last carbon-dioxide
        // models, rows 5 and 6, are marked.
        QTest::newRow("CO2 B severe") << CarbonDioxide << FireClass::B << Severe << span(5, 6);
        QTest::newRow("CO2 B medium") << CarbonDioxide << FireClass::B << Medium << span(4, 6);
        QTest::newRow("CO2 C light") << CarbonDioxide << FireClass::C << Light << span(1, 6);
        QTest::newRow("foam A severe") << Foam << FireClass::A << Severe << span(1, 5);
        QTest::newRow("foam A light") << Foam << FireClass::A << Light << span(1, 5);
        QTest::newRow("foam B severe") << Foam << FireClass::B << Severe << span(3, 5);
        QTest::newRow("foam B medium") << Foam << FireClass::B << Medium << span(2, 5);
        QTest::newRow("foam B light") << Foam << FireClass::B << Light << span(1, 5);
        // An empty list means no model of the table is marked for that class and level.
        QTest::newRow("1301 A severe") << Halon1301 << FireClass::A << Severe << QList<int>{};
        QTest::newRow("1301 A medium") << Halon1301 << FireClass::A << Medium << QList<int>{};
        QTest::newRow("1301 A light") << Halon1301 << FireClass::A << Light << span(2, 2);
        QTest::newRow("1301 B severe") << Halon1301 << FireClass::B << Severe << span(2, 2);
        QTest::newRow("1301 B medium") << Halon1301 << FireClass::B << Medium << span(1, 2);
        QTest::newRow("1211 A severe") << Halon1211 << FireClass::A << Severe << span(5, 6);
        QTest::newRow("1211 A light") << Halon1211 << FireClass::A << Light << span(3, 6);
        QTest::newRow("1211 B severe") << Halon1211 << FireClass::B << Severe << span(5, 9);
        QTest::newRow("1211 B medium") << Halon1211 << FireClass::B << Medium << span(3, 9);
        QTest::newRow("1211 B light") << Halon1211 << FireClass::B << Light << span(1, 9);
        QTest::newRow("powder A severe") << AmmoniumPhosphate << FireClass::A << Severe << span(2, 13);
        QTest::newRow("powder A medium") << AmmoniumPhosphate << FireClass::A << Medium << span(2, 13);
        QTest::newRow("powder A light") << AmmoniumPhosphate << FireClass::A << Light << span(1, 13);
        QTest::newRow("powder B severe") << SodiumBicarbonate << FireClass::B << Severe << span(4, 13);
        QTest::newRow("powder B medium") << AmmoniumPhosphate << FireClass::B << Medium << span(2, 13);
        QTest::newRow("powder C light") << SodiumBicarbonate << FireClass::C << Light << span(1, 13);
    }

    // Each case is computed with hydrants, above ground and 1000 m².
    void acceptable() {
        QFETCH(Agent, agent);
        QFETCH(FireClass, fireClass);
        QFETCH(HazardLevel, level);
        QFETCH(QList<int>, rows);
        const Grid g(agent, input(fireClass, level, Correction::Hydrants, Building::AboveGround, "1000"));
        QCOMPARE(g.marked(), rows);
        // The loop covers all rows, hidden ones included. Each row not expected as marked must
        // show the grey background in its Required cell.
        for (int r = 1; r <= kExtinguisherRows; ++r)
            if (!rows.contains(r)) QCOMPARE(g.sheet.background(r, Col::Required), std::optional<Rgb>(ToolGridGrey));
    }

    // A table after a longer one: the rows beyond it are hidden, and "-" rows are never
    // marked, even where the table before marked that row.
    void tableChanges() {
        // Starts from the default powder table of 13 rows and then switches to a 9-row table, as
        // the Kind column below confirms.
        Grid g(Agent::AmmoniumPhosphate, ExtinguisherInput{});
        fillExtinguisherTable(g.sheet, Agent::Halon1211, FireClass::A, HazardLevel::Light);
        computeExtinguisherTable(
            g.sheet, input(FireClass::A, HazardLevel::Light, Correction::Hydrants, Building::AboveGround, "1000"));
        // The 1211 table has no class A rating on its first two and last three rows, so those rows
        // show "-".
        QCOMPARE(g.column(Col::Rating), (QStringList{"-", "-", "3A", "3A", "5A", "8A", "-", "-", "-"}));
        // A row without a rating gets "-" as its count too, instead of a number.
        QCOMPARE(g.column(Col::Count).first(), QStringLiteral("-"));
        // Only the four rated rows, 3 to 6, are marked.
        QCOMPARE(g.marked(), span(3, 6));
        // Rows 10 to 13 belonged only to the longer table and must now be hidden.
        for (int r = 10; r <= 13; ++r) QVERIFY(g.sheet.rowHidden(r));
        QCOMPARE(g.column(Col::Kind), (QStringList{"手提式", "手提式", "手提式", "手提式", "手提式", "手提式", "推车式",
                                                   "推车式", "推车式"}));
    }

    // An area the box cannot hold is told, and leaves the counts empty: no number above 0
    // in the box's own words, a number that runs on or one whose counts would be no
    // figure in the input rule's.
    void areaThatIsNoArea_data() {
        // Each case pairs an area text with the one message it must raise.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("message");
        const QString own = QStringLiteral("建筑面积应为大于0的数字!");
        const QString runsOn = QStringLiteral("建筑面积应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）");
        const QString large = QStringLiteral("建筑面积的数值太大，无法计算（绝对值应不大于1000000000）");
        const QString small = QStringLiteral("建筑面积的数值太小，无法计算（应不小于0.1）");
        // Negatives, zero, words, an empty box and a unit without a number all get the same
        // message.
        QTest::newRow("negative") << "-5" << own;
        QTest::newRow("zero") << "0" << own;
        QTest::newRow("words") << "一千" << own;
        QTest::newRow("二百") << "二百" << own;
        QTest::newRow("abc") << "abc" << own;
        QTest::newRow("empty") << "" << own;
        QTest::newRow("unit only") << "m2" << own;
        // Separators inside the number get their own message, distinct from the one for text with
        // no number at all.
        QTest::newRow("1,5") << "1,5" << runsOn;
        QTest::newRow("12。5") << "12。5" << runsOn;
        QTest::newRow("0x10") << "0x10"
                              << "建筑面积应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）";
        // The value 1e308 is a finite double but above the 1e9 limit. The text 1e400 does not fit
        // a double at all, yet both get the same message.
        QTest::newRow("1e308") << "1e308" << large;
        QTest::newRow("beyond a double") << "1e400" << large;
        // Both texts lie below the 0.1 floor, including one that underflows a double.
        QTest::newRow("1e-300") << "1e-300" << small;
        QTest::newRow("below the smallest double") << "1e-400" << small;
    }

    // Only the area differs from the defaults, so the powder table of 13 rows is what gets
    // cleared.
    void areaThatIsNoArea() {
        QFETCH(QString, area);
        ExtinguisherInput in;
        in.area = area;
        CalcMessages messages;
        const Grid g(Agent::AmmoniumPhosphate, in, &messages);
        // A refused area must produce exactly one message, not one per row.
        QCOMPARE(messages.size(), std::size_t{1});
        QTEST(messages[0].text, "message");
        QCOMPARE(messages[0].title, QStringLiteral("提示"));
        // Thirteen empty texts: every visible row's count and required cells are left blank rather
        // than keeping earlier numbers.
        QCOMPARE(g.column(Col::Count), QStringList(13, QString()));
        QCOMPARE(g.column(Col::Required), QStringList(13, QString()));
    }

    // Each text here must read to a number and raise no refusal. The two bounds, 1e9 and 0.1, are
    // the limits named in the refusal messages above.
    void areaReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("area");
        QTest::newRow("whole") << "1000" << 1000.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("above 32767") << "40000" << 40000.0;
        // A trailing unit is dropped, so "500m2" reads as 500.
        QTest::newRow("with unit") << "500m2" << 500.0;
        QTest::newRow("no leading zero") << ".5" << 0.5;
        // Full-width digits and a full-width point read the same as ASCII 12.5.
        QTest::newRow("full-width") << "１２．５" << 12.5;
        QTest::newRow("blanks around") << " 12.5 " << 12.5;
        QTest::newRow("3m") << "3m" << 3.0;
        QTest::newRow("largest") << "1e9" << 1e9;
        QTest::newRow("smallest") << "0.1" << 0.1;
    }

    void areaReading() {
        QFETCH(QString, text);
        QFETCH(double, area);
        // Every text in this table is readable, so the result always holds a value to compare.
        QCOMPARE(*extinguisherArea(text), area);
        // The refusal check must agree with the reading and return nothing for an area that reads.
        QVERIFY(!extinguisherAreaRefusal(text));
    }

    // From the smallest area the rating it requires shows a figure with every option; up
    // to the largest every count is a figure without an exponent.
    void extremesStayFigures() {
        // The smallest accepted area with the smallest factors gives the least required rating.
        const Grid low(Agent::AmmoniumPhosphate,
                       input(FireClass::A, HazardLevel::Light, Correction::Both, Building::AboveGround, "0.1"));
        // 0.0015 is shown to three decimals without a leading zero.
        QCOMPARE(low.column(Col::Required).first(), QStringLiteral(".002"));  // 0.3·0.1/20 = 0.0015
        const Grid high(Agent::CarbonDioxide,
                        input(FireClass::B, HazardLevel::Severe, Correction::None, Building::Underground, "1e9"));
        // The carbon-dioxide table has six rows, so the first six entries of each column are all
        // of them. An 'E' in a cell would mean exponent notation.
        for (const QString &cell : high.column(Col::Count).mid(0, 6) + high.column(Col::Required).mid(0, 6))
            QVERIFY2(!cell.isEmpty() && !cell.contains(u'E'), qPrintable(cell));
        QCOMPARE(high.column(Col::Required).first(), QStringLiteral("260000000"));  // 1.0·1.3·10^9/5
        // The first model is rated 1B, so its count equals the required rating.
        QCOMPARE(high.column(Col::Count).first(), QStringLiteral("260000000"));     // 1B
    }

    // Fixes the grid's shape: a heading row plus 13 table rows, five columns, and their sizes and
    // colours.
    void gridLayout() {
        CalcSheet grid(0);
        setUpExtinguisherGrid(grid);
        QCOMPARE(grid.rows(), 14);
        QCOMPARE(grid.cols(), 5);
        QCOMPARE(grid.text(0, 0), QStringLiteral("    "));
        QCOMPARE(grid.text(0, 1), QStringLiteral("灭火剂充装量(L)/(kg)"));
        QCOMPARE(grid.text(0, 2), QStringLiteral("灭火级别 (A类)"));
        QCOMPARE(grid.text(0, 3), QStringLiteral("灭火器数量"));
        QCOMPARE(grid.text(0, 4), QStringLiteral("场所灭火级别"));
        // Row 0 is taller than the table rows: 500 against 300.
        QCOMPARE(grid.rowHeight(0), 500);
        QCOMPARE(grid.rowHeight(13), 300);
        QCOMPARE(grid.colWidth(1), 1000);
        QCOMPARE(grid.background(13, 4), std::optional<Rgb>(ToolGridGrey));
        QCOMPARE(grid.background(1, 0), std::optional<Rgb>());
        // Class C takes the class B heading, matching the B ratings used for class C in
        // counts_data.
        QCOMPARE(ratingHeading(FireClass::A), QStringLiteral("灭火级别 (A类 )"));
        QCOMPARE(ratingHeading(FireClass::C), QStringLiteral("灭火级别 (B类 )"));
    }
};

// A GUI-less main runs these tests with no window or display.
QTEST_GUILESS_MAIN(TestExtinguisher)
#include "test_extinguisher.moc"
