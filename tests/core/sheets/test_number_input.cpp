// The input rule: which texts hold a number a calculation may take, the range each input
// can mean, the magnitudes it computes with, and the one box that names what it cannot take.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QTest>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::NumberShape)
Q_DECLARE_METATYPE(std::optional<quorvel::InputFault>)

namespace {
constexpr InputSpec kLength{"管段长度", aboveZero(1e5)};
constexpr InputSpec kPressure{"末端压力", aboveZero(10, 0.001)};
constexpr InputSpec kRunoff{"默认径流系数", aboveZeroAtMost(1)};
constexpr InputSpec kGround{"始端地面标高", anyNumber(1e4)};
}  // namespace

class TestNumberInput : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("a range reads its first") << "60~100" << NumberShape::Number << 60.0;
        QTest::newRow("exponent") << "1e3" << NumberShape::Number << 1000.0;
        QTest::newRow("exponent without digits is a unit") << "2E" << NumberShape::Number << 2.0;
        QTest::newRow("a full stop at the end") << "12.5。" << NumberShape::Number << 12.5;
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
        QTest::addColumn<std::optional<InputFault>>("fault");
        const std::optional<InputFault> none;
        QTest::newRow("length") << "200" << false << none;
        QTest::newRow("length with unit") << "3m" << false << none;
        QTest::newRow("empty length") << "" << false << std::optional(InputFault::Empty);
        QTest::newRow("二百") << "二百" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("abc") << "abc" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("negative length") << "-5" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("zero length") << "0" << false << std::optional(InputFault::NotInRange);
        QTest::newRow("1,5") << "1,5" << false << std::optional(InputFault::RunsOn);
        QTest::newRow("12。5") << "12。5" << false << std::optional(InputFault::RunsOn);
        QTest::newRow("1e308") << "1e308" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("10^11 m") << "99999999999" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("1E999") << "1E999" << false << std::optional(InputFault::TooLarge);
        QTest::newRow("1E-999") << "1E-999" << false << std::optional(InputFault::TooSmall);
        QTest::newRow("tiny length is a length") << "1e-300" << false << none;
        QTest::newRow("pressure") << "0.10(MPa)" << true << none;
        QTest::newRow("tiny pressure") << "1e-300" << true << std::optional(InputFault::TooSmall);
        QTest::newRow("pressure beyond what is computed") << "11" << true << std::optional(InputFault::TooLarge);
    }
    void faults() {
        QFETCH(QString, text);
        QFETCH(bool, pressure);
        QFETCH(std::optional<InputFault>, fault);
        QCOMPARE(readInput(text, pressure ? kPressure.range : kLength.range).fault, fault);
    }

    void emptyTakesItsDefault() {
        const InputValue v = readInput(u"  ", kLength.range, 0.0);
        QVERIFY(v.ok());
        QCOMPARE(v.value, 0.0);
        // The default stands for an empty text only: a text without a number is named.
        QVERIFY(!readInput(u"abc", kLength.range, 0.0).ok());
    }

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
    }
    void rangeWords() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, line);
        const InputSpec &spec = name == u"末端压力" ? kPressure : name == u"默认径流系数" ? kRunoff : kGround;
        InputCheck check;
        QVERIFY(!check.box(text, spec));
        QCOMPARE(check.message()->text, line);
        QCOMPARE(check.message()->title, QStringLiteral("提示"));
    }

    // A box of several lines: the boxes first, then one line per column and fault naming
    // its rows; a row is named once per line; rows that pass are not failed.
    void oneBoxForARun() {
        CalcSheet sheet(0);
        sheet.setRows(10);
        sheet.setCols(5);
        const QStringList lengths{"", "二百", "3", "-5", "1,5", "abc", "4m"};
        for (int r = 1; r <= lengths.size(); ++r) sheet.setText(r, 3, lengths[r - 1]);
        InputCheck check;
        QVERIFY(check.box(u"0.1", kPressure));
        QVERIFY(!check.box(u"", kRunoff));
        for (int r = 1; r <= lengths.size(); ++r) {
            const std::optional<double> length = check.cell(sheet, r, 3, kLength);
            QCOMPARE(length.has_value(), r == 3 || r == 7);
        }
        QVERIFY(check.failed());
        QVERIFY(check.boxFailed());
        QVERIFY(check.rowFailed(2));
        QVERIFY(!check.rowFailed(3));
        QCOMPARE(check.failedRows(), (std::vector<int>{1, 2, 4, 5, 6}));
        QCOMPARE(check.message()->text, QStringLiteral("以下输入数据有误，未计算：\n"
                                                       "默认径流系数应为大于0且不大于1的数字\n"
                                                       "第1行未输入管段长度\n"
                                                       "第2、4、6行管段长度应为大于0的数字\n"
                                                       "第5行管段长度应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）"));
        // Reading never changes what was typed.
        QCOMPARE(sheet.text(5, 3), QStringLiteral("1,5"));
    }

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
