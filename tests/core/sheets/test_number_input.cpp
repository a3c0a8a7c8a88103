// The input rule: which texts hold a number a calculation may take, the range each input
// can mean, the magnitudes it computes with, and the one box that names what it cannot take.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QTest>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::NumberShape)
Q_DECLARE_METATYPE(std::optional<quorvel::InputFault>)

namespace {
// Each spec pairs the place name, which the messages repeat word for word and leastValues matches
// on, with its range. The length must be above 0 and at most 1e5, and it sets no least value of
// its own. Even so, faults expects 0.0009 to be named TooSmall and 0.001 to pass.
constexpr InputSpec kLength{"管段长度", aboveZero(1e5)};
// The second argument sets the least value. faults and rangeWords expect 1e-300 to be named
// TooSmall with the words "不小于0.001", and 11 to be named TooLarge against the bound of 10.
constexpr InputSpec kPressure{"末端压力", aboveZero(10, 0.001)};
// Above 0 and at most 1. rangeWords expects 1.5 to be named with both limits in its line, and an
// empty box to be named too.
constexpr InputSpec kRunoff{"默认径流系数", aboveZeroAtMost(1)};
constexpr InputSpec kGround{"始端地面标高", anyNumber(1e4)};
// A least value below the usual 0.001: leastValues expects 0.00001 to pass and 0.000009 to be
// TooSmall.
constexpr InputSpec kSlope{"坡度i", aboveZero(1, 1e-5)};
// At least 0: leastValues expects 1e-300 to pass with no fault, so such a value is computed as 0.
constexpr InputSpec kUnits{"本段当量数", atLeastZero(1e6)};
// This range is written out field by field rather than built by a helper. leastValues checks that
// 0.0005 and 1e-300 are still named TooSmall here, as they are for kRunoff.
constexpr InputSpec kRatio{"压力比", {NumberRange::Bound::Above, 0, NumberRange::Bound::Below, 1, 1, 0}};
}  // namespace

class TestNumberInput : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the shape and, for NumberShape::Number only, the value read. Every other
    // shape expects 0.0.
    void shapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NumberShape>("shape");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << NumberShape::Number << 12.5;
        QTest::newRow("blanks around") << " 12.5 " << NumberShape::Number << 12.5;
        QTest::newRow("full-width") << "１２．５" << NumberShape::Number << 12.5;
        QTest::newRow("full-width minus") << "－３" << NumberShape::Number << -3.0;
        QTest::newRow("unit in brackets") << "0.35(MPa)" << NumberShape::Number << 0.35;
        QTest::newRow("unit") << "3m" << NumberShape::Number << 3.0;
        QTest::newRow("word") << "2户" << NumberShape::Number << 2.0;
        // Only the first number of a range is read. Telling a range apart is left to
        // isNumberRange.
        QTest::newRow("a range reads its first") << "60~100" << NumberShape::Number << 60.0;
        QTest::newRow("exponent") << "1e3" << NumberShape::Number << 1000.0;
        QTest::newRow("square metres") << "10m2" << NumberShape::Number << 10.0;
        QTest::newRow("cubic metres an hour") << "3m3/h" << NumberShape::Number << 3.0;
        QTest::newRow("full-width unit with its power") << "１０ｍ２" << NumberShape::Number << 10.0;
        QTest::newRow("square metre sign") << "10㎡" << NumberShape::Number << 10.0;
        QTest::newRow("unit in brackets with its power") << "108(m3/h)" << NumberShape::Number << 108.0;
        QTest::newRow("a word of letters") << "0.35MPa" << NumberShape::Number << 0.35;
        QTest::newRow("a word starting with e") << "5each" << NumberShape::Number << 5.0;
        // From here the rows separate a unit word after the number, which keeps the value, from
        // other notations. "0x10", "2e", "10m23", "3x2" and "2DN100" are Notation, while "10m2",
        // "3m3/h" and "5each" stay numbers.
        QTest::newRow("hexadecimal") << "0x10" << NumberShape::Notation << 0.0;
        QTest::newRow("letters then digits after a blank") << "0 x 10" << NumberShape::Notation << 0.0;
        QTest::newRow("exponent without digits") << "2E" << NumberShape::Notation << 0.0;
        QTest::newRow("exponent without digits, lower case") << "2e" << NumberShape::Notation << 0.0;
        QTest::newRow("exponent with a sign alone") << "1.5e-" << NumberShape::Notation << 0.0;
        QTest::newRow("full-width exponent without digits") << "２ｅ" << NumberShape::Notation << 0.0;
        QTest::newRow("a power beyond a cube") << "10m23" << NumberShape::Notation << 0.0;
        QTest::newRow("a power of no length") << "3x2" << NumberShape::Notation << 0.0;
        QTest::newRow("a pipe label after the number") << "2DN100" << NumberShape::Notation << 0.0;
        // A trailing "。" is dropped, but the same mark between digits ("12。5") runs on.
        QTest::newRow("a full stop at the end") << "12.5。" << NumberShape::Number << 12.5;
        // Blanks between digits join them, so "1 000" reads as 1000. Commas, underscores and
        // apostrophes in the same place are RunsOn instead.
        QTest::newRow("blanks between digits") << "1 000" << NumberShape::Number << 1000.0;
        QTest::newRow("empty") << "" << NumberShape::Empty << 0.0;
        QTest::newRow("blanks") << " \u3000 " << NumberShape::Empty << 0.0;
        QTest::newRow("Chinese numerals") << "二百" << NumberShape::NoNumber << 0.0;
        QTest::newRow("letters") << "abc" << NumberShape::NoNumber << 0.0;
        QTest::newRow("a sign alone") << "-" << NumberShape::NoNumber << 0.0;
        QTest::newRow("pipe label") << "DN25" << NumberShape::NoNumber << 0.0;
        QTest::newRow("decimal comma") << "1,5" << NumberShape::RunsOn << 0.0;
        QTest::newRow("full-width comma") << "1，5" << NumberShape::RunsOn << 0.0;
        QTest::newRow("underscore") << "1_000" << NumberShape::RunsOn << 0.0;
        QTest::newRow("input method's full stop") << "12。5" << NumberShape::RunsOn << 0.0;
        QTest::newRow("two points") << "1.2.3" << NumberShape::RunsOn << 0.0;
        QTest::newRow("apostrophe") << "1'000" << NumberShape::RunsOn << 0.0;
        // Beyond covers both overflow and underflow of a double. faults expects them to be named
        // TooLarge and TooSmall respectively.
        QTest::newRow("beyond a double") << "1E999" << NumberShape::Beyond << 0.0;
        QTest::newRow("below a double") << "1E-999" << NumberShape::Beyond << 0.0;
    }
    void shapes() {
        QFETCH(QString, text);
        QFETCH(NumberShape, shape);
        QFETCH(double, value);
        const ShapedNumber n = shapeOfNumber(text);
        QCOMPARE(n.shape, shape);
        QCOMPARE(n.value, value);
    }

    // Every fault of the rule and the ranges, against a length (> 0, at most 100 km) and
    // an end pressure (> 0, from 0.001 MPa up to 10 MPa).
    void faults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pressure");
        // An empty optional means the text passes with no fault.
        QTest::addColumn<std::optional<InputFault>>("fault");
        const std::optional<InputFault> none;
        QTest::newRow("length") << "200" << false << none;
        QTest::newRow("length with unit") << "3m" << false << none;
        QTest::newRow("empty length") << "" << false << std::optional(InputFault::Empty);
        // Chinese numerals, letters, negatives and zero all share NotInRange. No fault tells "no
        // number" apart from "outside the range".
        QTest::newRow("二百") << "二百" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("abc") << "abc" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("negative length") << "-5" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("zero length") << "0" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("1,5") << "1,5" << false << std::optional(InputFault::RunsOn);
        QTest::newRow("12。5") << "12。5" << false << std::optional(InputFault::RunsOn);
        // 1e308 is a finite double but is still TooLarge against the 1e5 bound. So is 99999999999,
        // and so is 1E999, which no double holds.
        QTest::newRow("1e308") << "1e308" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("10^11 m") << "99999999999" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("1E999") << "1E999" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("1E-999") << "1E-999" << false << std::optional(InputFault::TooSmall);
        QTest::newRow("0x10") << "0x10" << false << std::optional(InputFault::Notation);
        QTest::newRow("2e") << "2e" << false << std::optional(InputFault::Notation);
        QTest::newRow("square metres") << "10m2" << false << none;
        // Above 0 with no least of its own: what 0.001 would not show is named as 0 is.
        QTest::newRow("tiny length") << "1e-300" << false << std::optional(InputFault::TooSmall);
        QTest::newRow("length below the least") << "0.0009" << false << std::optional(InputFault::TooSmall);
        QTest::newRow("least length") << "0.001" << false << none;
        QTest::newRow("pressure") << "0.10(MPa)" << true << none;
        QTest::newRow("tiny pressure") << "1e-300" << true << std::optional(InputFault::TooSmall);
        // 11 exceeds the pressure's upper bound of 10.
        QTest::newRow("pressure beyond what is computed") << "11" << true << std::optional(InputFault::TooLarge);
    }
    void faults() {
        QFETCH(QString, text);
        QFETCH(bool, pressure);
        QFETCH(std::optional<InputFault>, fault);
        // Only the range is passed here, so the fault depends on the range alone and not on the
        // place name.
        QCOMPARE(readInput(text, pressure ? kPressure.range : kLength.range).fault, fault);
    }

    // Nearer 0 than 0.001 an input that must be above 0 is named, however its range was
    // written; one whose sound values go lower names its own least value; one that may be
    // 0 computes such a value as the 0 it shows.
    void leastValues_data() {
        // place holds the name of the spec the row checks. leastValues finds that spec by
        // comparing names.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<InputFault>>("fault");
        const std::optional<InputFault> none;
        const std::optional<InputFault> tooSmall(InputFault::TooSmall);
        QTest::newRow("runoff 1e-300") << "默认径流系数"
                                       << "1e-300" << tooSmall;
        QTest::newRow("runoff 0.001") << "默认径流系数"
                                      << "0.001" << none;
        QTest::newRow("ratio written out 1e-300") << "压力比"
                                                  << "1e-300" << tooSmall;
        QTest::newRow("ratio written out 0.0005") << "压力比"
                                                  << "0.0005" << tooSmall;
        QTest::newRow("slope 0.0005") << "坡度i"
                                      << "0.0005" << none;
        QTest::newRow("slope 0.00001") << "坡度i"
                                       << "0.00001" << none;
        QTest::newRow("slope 0.000009") << "坡度i"
                                        << "0.000009" << tooSmall;
        // Ranges that allow 0 (units) or any number (ground) take 1e-300 without a fault.
        QTest::newRow("units 1e-300") << "本段当量数"
                                      << "1e-300" << none;
        QTest::newRow("ground 1e-300") << "始端地面标高"
                                       << "1e-300" << none;
    }
    void leastValues() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(std::optional<InputFault>, fault);
        // Only the spec whose name matches place is checked. A row naming no known spec would
        // therefore check nothing.
        for (const InputSpec *spec : {&kRunoff, &kRatio, &kSlope, &kUnits, &kGround})
            if (place == QString::fromUtf8(spec->name)) QCOMPARE(readInput(text, spec->range).fault, fault);
    }

    // Two numbers joined by a tilde, a dash or a wave dash, in either width, make a range. Blanks
    // around the joiner and a trailing bracket are allowed.
    void ranges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("range");
        QTest::newRow("tilde") << "60~80" << true;
        QTest::newRow("full-width tilde") << "60～80" << true;
        QTest::newRow("dash") << "60-80" << true;
        QTest::newRow("full-width dash") << "６０－８０" << true;
        QTest::newRow("wave dash with blanks") << "60 〜 80" << true;
        QTest::newRow("en dash") << "60–80" << true;
        QTest::newRow("fractions") << "0.15~0.20(0.14)" << true;
        QTest::newRow("one number") << "60" << false;
        // A leading dash is a sign, a dash with nothing after it joins no second number, and the
        // dash in "6e-5" belongs to the exponent. None of these counts as a range, and neither
        // does a word after the dash.
        QTest::newRow("a negative number") << "-60" << false;
        QTest::newRow("a number and a dash") << "60-" << false;
        QTest::newRow("an exponent") << "6e-5" << false;
        QTest::newRow("no number") << "-" << false;
        QTest::newRow("a word after the dash") << "60-米" << false;
    }
    void ranges() {
        QFETCH(QString, text);
        QFETCH(bool, range);
        QCOMPARE(isNumberRange(text), range);
    }

    // The third argument to readInput stands in for empty text. Text of blanks alone counts as
    // empty.
    void emptyTakesItsDefault() {
        const InputValue v = readInput(u"  ", kLength.range, 0.0);
        QVERIFY(v.ok());
        QCOMPARE(v.value, 0.0);
        // The default stands for an empty text only: a text without a number is named.
        QVERIFY(!readInput(u"abc", kLength.range, 0.0).ok());
    }

    // The expected line is the place name followed by words built from the range or the fault. Too
    // large and too small give the bound in the line.
    void rangeWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("above 0") << "末端压力" << "abc" << "末端压力应为大于0的数字";
        QTest::newRow("a fraction") << "默认径流系数" << "1.5" << "默认径流系数应为大于0且不大于1的数字";
        QTest::newRow("any number") << "始端地面标高" << "abc" << "始端地面标高应为数字";
        QTest::newRow("too large") << "始端地面标高" << "1e308"
                                   << "始端地面标高的数值太大，无法计算（绝对值应不大于10000）";
        QTest::newRow("too small") << "末端压力" << "1e-300"
                                   << "末端压力的数值太小，无法计算（应不小于0.001）";
        QTest::newRow("runs on") << "末端压力" << "0,1"
                                 << "末端压力应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）";
        QTest::newRow("another notation")
            << "末端压力"
            << "0x10"
            << "末端压力应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）";
        QTest::newRow("the least of a range above 0") << "默认径流系数"
                                                      << "1e-300"
                                                      << "默认径流系数的数值太小，无法计算（应不小于0.001）";
    }
    void rangeWords() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, line);
        // Only two names pick their own spec; any other name falls through to kGround.
        const InputSpec &spec = name == u"末端压力" ? kPressure : name == u"默认径流系数" ? kRunoff : kGround;
        InputCheck check;
        // A failing box returns an empty optional and leaves a message titled "提示" holding the one
        // line.
        QVERIFY(!check.box(text, spec));
        QCOMPARE(check.message()->text, line);
        QCOMPARE(check.message()->title, QStringLiteral("提示"));
    }

    // A box of several lines: the boxes first, then one line per column and fault naming
    // its rows; a row is named once per line; rows that pass are not failed.
    void oneBoxForARun() {
        // The column-3 texts of rows 1 to 7 cover an empty cell, no number, a pass, a negative, a
        // comma, letters and a unit.
        CalcSheet sheet(0);
        sheet.setRows(10);
        sheet.setCols(5);
        const QStringList lengths{"", "二百", "3", "-5", "1,5", "abc", "4m"};
        for (int r = 1; r <= lengths.size(); ++r) sheet.setText(r, 3, lengths[r - 1]);
        InputCheck check;
        // A passing box adds nothing to the message. The failing runoff box puts its line right
        // after the heading, ahead of every cell line.
        QVERIFY(check.box(u"0.1", kPressure));
        QVERIFY(!check.box(u"", kRunoff));
        for (int r = 1; r <= lengths.size(); ++r) {
            // Only row 3 ("3") and row 7 ("4m") give a length. Every other row returns an empty
            // optional.
            const std::optional<double> length = check.cell(sheet, r, 3, kLength);
            QCOMPARE(length.has_value(), r == 3 || r == 7);
        }
        QVERIFY(check.failed());
        QVERIFY(check.boxFailed());
        QVERIFY(check.rowFailed(2));
        QVERIFY(!check.rowFailed(3));
        // Rows come back in ascending order: 1 (empty), 2, 4 and 6 (not in range), and 5 (runs
        // on).
        QCOMPARE(check.failedRows(), (std::vector<int>{1, 2, 4, 5, 6}));
        // Rows sharing a fault are joined with "、" on one line. An empty cell gets its own wording
        // ("未输入") rather than the range's.
        QCOMPARE(check.message()->text, QStringLiteral("以下输入数据有误，未计算：\n"
                                                       "默认径流系数应为大于0且不大于1的数字\n"
                                                       "第1行未输入管段长度\n"
                                                       "第2、4、6行管段长度应为大于0的数字\n"
                                                       "第5行管段长度应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）"));
        // Reading never changes what was typed.
        QCOMPARE(sheet.text(5, 3), QStringLiteral("1,5"));
    }

    // A check where everything passes has no message, and addMessageTo leaves the list empty.
    void nothingToName() {
        InputCheck check;
        QCOMPARE(check.box(u"  12.5 ", kLength), std::optional(12.5));
        QVERIFY(!check.failed());
        QVERIFY(!check.message());
        CalcMessages messages;
        check.addMessageTo(messages);
        QVERIFY(messages.empty());
    }
};

QTEST_GUILESS_MAIN(TestNumberInput)
#include "test_number_input.moc"
