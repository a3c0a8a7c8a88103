// Reading and writing numbers in cells: the leading-number rule, the plain text of a
// number, the leading-zero cell text, half-even rounding and the three small routines.
// The suite also runs under a comma-decimal locale (see tests/CMakeLists.txt).

#include "core/sheets/number_text.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <numbers>

using namespace quorvel;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    // The comma locale is set only when the environment variable asks for it. Both Qt's default
    // locale and the C runtime locale change, so a routine going through either would see "," as
    // the decimal point.
    void initTestCase() {
        if (qEnvironmentVariableIsSet("QUORVEL_COMMA_LOCALE")) {
            // Prove that the machine's regional settings reach none of the routines.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // Failing here, rather than running on under a dot locale, keeps the comma run from
            // passing without testing anything.
            QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr, "de_DE.UTF-8 locale not installed");
            QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
            QCOMPARE(*std::localeconv()->decimal_point, ',');
        }
    }

    // leadingNumber reads the number at the start of the text and stops at the first character
    // that cannot continue it. It gives 0 when no number starts the text.
    void leadingNumberCases_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("unit suffix min") << "10(min)" << 10.0;
        QTest::newRow("unit suffix m/s") << "5.0(m/s)" << 5.0;
        QTest::newRow("quota") << "130(L/人.d)" << 130.0;
        QTest::newRow("metres") << "1.0(m)" << 1.0;
        QTest::newRow("0.00m") << "0.00m" << 0.0;
        QTest::newRow("range") << "60~100" << 60.0;
        QTest::newRow("flow") << "12.5(L/s)" << 12.5;
        QTest::newRow("all fraction") << ".5" << 0.5;
        QTest::newRow("negative fraction") << "-.25" << -0.25;
        QTest::newRow("leading blanks") << "  12" << 12.0;
        // Spaces, tabs and line feeds inside the number are skipped ("\t1\n2" reads as 12). A
        // carriage return ends the number instead.
        QTest::newRow("blank between digits") << "1 000" << 1000.0;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("comma ends") << "1,5" << 1.0;
        QTest::newRow("exponent") << "5E-1" << 0.5;
        QTest::newRow("lower-case exponent") << "2e3" << 2000.0;
        QTest::newRow("DN label") << "DN25" << 0.0;
        QTest::newRow("De label") << "De110" << 0.0;
        QTest::newRow("d label") << "d75" << 0.0;
        QTest::newRow("dash alone") << "-" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        // A blank after the sign is skipped, so "- 5" reads as -5. isWholeNumber rejects the same
        // text.
        QTest::newRow("minus blank five") << "- 5" << -5.0;
        QTest::newRow("tab and line feed skipped") << "\t1\n2" << 12.0;
        QTest::newRow("carriage return ends") << "1\r2" << 1.0;
        // An exponent with no digits is dropped and the mantissa stands: "5E" and "5E-" both read
        // as 5.
        QTest::newRow("exponent without digits") << "5E" << 5.0;
        QTest::newRow("exponent sign only") << "5E-" << 5.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("trailing point") << "3." << 3.0;
        QTest::newRow("E without mantissa") << "E5" << 0.0;
        // Too large for a double: read as no number, never as infinity.
        QTest::newRow("overflow") << "1E999" << 0.0;
        QTest::newRow("negative overflow") << "-1E999" << 0.0;
        // Underflow also gives 0, matching overflow, rather than a denormal or the nearest double.
        QTest::newRow("underflow") << "1E-999" << 0.0;
        // As a Chinese input method types them in full-width mode.
        QTest::newRow("full-width digits") << QStringLiteral("１２") << 12.0;
        QTest::newRow("full-width point") << QStringLiteral("１２．５") << 12.5;
        QTest::newRow("full-width minus") << QStringLiteral("－３") << -3.0;
        QTest::newRow("full-width plus") << QStringLiteral("＋７") << 7.0;
        QTest::newRow("full-width exponent") << QStringLiteral("２Ｅ－３") << 0.002;
        QTest::newRow("full-width with a unit") << QStringLiteral("１０(min)") << 10.0;
        QTest::newRow("mixed widths") << QStringLiteral("1２.５") << 12.5;
        QTest::newRow("ideographic space skipped") << QStringLiteral("\u3000１２") << 12.0;
        QTest::newRow("Chinese numerals") << QStringLiteral("十二") << 0.0;
        QTest::newRow("full-width letters") << QStringLiteral("ＤＮ２５") << 0.0;
    }

    void leadingNumberCases() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double got = leadingNumber(text);
        // Checked apart from the value, so an infinity or NaN fails even in a row whose expected
        // value would compare equal.
        QVERIFY(std::isfinite(got));
        QCOMPARE(got, value);
    }

    // hasLeadingNumber needs a digit. A sign or point alone, or two signs ("--5"), gives false.
    void hasLeadingNumberCases_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("with a unit") << "5(min)" << true;
        QTest::newRow("fraction") << "-.5" << true;
        QTest::newRow("blanks first") << "  12" << true;
        QTest::newRow("plus sign") << "+7" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dash") << "-" << false;
        QTest::newRow("point") << "." << false;
        QTest::newRow("two signs") << "--5" << false;
        QTest::newRow("size label") << "DN25" << false;
        QTest::newRow("full-width digit") << QStringLiteral("２") << true;
        QTest::newRow("full-width sign alone") << QStringLiteral("－") << false;
        QTest::newRow("Chinese numerals") << QStringLiteral("十二") << false;
    }

    void hasLeadingNumberCases() {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(hasLeadingNumber(text), holds);
    }

    // The whole text as one number: what a strict box reads and what the grid sets to the
    // right. "value" is absent where the text is a number too large or small to hold.
    void wholeNumberCases_data() {
        // whole and value are checked apart: overflow and underflow are whole numbers yet
        // wholeNumber gives no value for them.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("whole") << "105" << true << QVariant(105.0);
        QTest::newRow("blanks around") << "  -1.5 " << true << QVariant(-1.5);
        QTest::newRow("tab and line feed around") << "\t12\n" << true << QVariant(12.0);
        QTest::newRow("no-break space around") << QStringLiteral("\u00a07\u00a0") << true << QVariant(7.0);
        QTest::newRow("no leading zero") << ".25" << true << QVariant(0.25);
        QTest::newRow("negative fraction") << "-.5" << true << QVariant(-0.5);
        QTest::newRow("trailing point") << "3." << true << QVariant(3.0);
        QTest::newRow("plus sign") << "+2" << true << QVariant(2.0);
        QTest::newRow("exponent") << "1E-3" << true << QVariant(0.001);
        QTest::newRow("signed exponent") << "2e+3" << true << QVariant(2000.0);
        QTest::newRow("overflow") << "1E999" << true << QVariant();
        QTest::newRow("underflow") << "1E-999" << true << QVariant();
        QTest::newRow("unit") << "1.5m" << false << QVariant();
        QTest::newRow("unit in brackets") << "5(min)" << false << QVariant();
        QTest::newRow("size label") << "DN25" << false << QVariant();
        QTest::newRow("range") << "60~100" << false << QVariant();
        QTest::newRow("two points") << "1.2.3" << false << QVariant();
        QTest::newRow("comma") << "1,5" << false << QVariant();
        QTest::newRow("two numbers") << "1 2" << false << QVariant();
        // Unlike leadingNumber, the whole-text reading allows no blank after the sign and no
        // exponent without digits.
        QTest::newRow("blank after the sign") << "- 5" << false << QVariant();
        QTest::newRow("two signs") << "+-5" << false << QVariant();
        QTest::newRow("exponent without digits") << "2E" << false << QVariant();
        QTest::newRow("exponent sign only") << "2E-" << false << QVariant();
        QTest::newRow("sign alone") << "-" << false << QVariant();
        QTest::newRow("point alone") << "." << false << QVariant();
        QTest::newRow("blank") << " " << false << QVariant();
        QTest::newRow("empty") << "" << false << QVariant();
        QTest::newRow("name") << QStringLiteral("洗脸盆") << false << QVariant();
        QTest::newRow("full-width") << QStringLiteral("１２．５") << true << QVariant(12.5);
        QTest::newRow("full-width minus") << QStringLiteral("－３") << true << QVariant(-3.0);
        QTest::newRow("ideographic spaces around") << QStringLiteral("\u3000７\u3000") << true << QVariant(7.0);
        QTest::newRow("full-width with a unit") << QStringLiteral("１２ｍ") << false << QVariant();
        QTest::newRow("Chinese numerals") << QStringLiteral("十二") << false << QVariant();
    }

    void wholeNumberCases() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(QVariant, value);
        // The text must be a whole number for isWholeNumber, and for wholeNumber it must also fit
        // a double.
        QCOMPARE(isWholeNumber(text), whole);
        const std::optional<double> read = wholeNumber(text);
        QCOMPARE(read.has_value(), value.isValid());
        if (read) QCOMPARE(*read, value.toDouble());
    }

    // numberText drops the zero before the point and any trailing zeros. It keeps at most 15
    // significant digits and switches to an exponent only for large values.
    void numberTextCases_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << ".5";
        QTest::newRow("minus half") << -0.5 << "-.5";
        QTest::newRow("minus quarter") << -0.25 << "-.25";
        QTest::newRow("trailing zero") << 2.50 << "2.5";
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("150") << 150.0 << "150";
        QTest::newRow("-2") << -2.0 << "-2";
        QTest::newRow("zero") << 0.0 << "0";
        // 0.1 + 0.2 is stored as 0.30000000000000004. Cut to 15 significant digits it becomes .3.
        QTest::newRow("15 significant digits") << 0.1 + 0.2 << ".3";
        QTest::newRow("small fraction") << 0.000123 << ".000123";
        QTest::newRow("large whole") << 123456789012.0 << "123456789012";
        QTest::newRow("mixed") << 1386.25 << "1386.25";
        // Past 15 digits, large values take the form "1.5E+20" with a signed, two-digit exponent.
        QTest::newRow("beyond 15 digits") << 1.5e20 << "1.5E+20";
        // Small values are written out, never with an exponent.
        QTest::newRow("1E-15") << 1e-15 << ".000000000000001";
        QTest::newRow("2E-17") << 2e-17 << ".00000000000000002";
        QTest::newRow("-1.25E-18") << -1.25e-18 << "-.00000000000000000125";
        // No number has no text, rather than a believable "0".
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void numberTextCases() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    // The float overload keeps 7 significant digits. 0.1f, stored as about 0.1000000015, is
    // written ".1", and 1.2345678f rounds to "1.234568".
    void numberTextSingle() {
        // A single-precision value shows 7 significant digits, not its binary tail.
        QCOMPARE(numberText(0.1f), QStringLiteral(".1"));
        QCOMPARE(numberText(1.2345678f), QStringLiteral("1.234568"));
        QCOMPARE(zf(0.64f), QStringLiteral("0.64"));
    }

    // zf writes like numberText but keeps a zero before the point: 0.05 becomes "0.05", not ".05".
    void zfText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("1") << 1.0 << "1";
        QTest::newRow("0.999") << 0.999 << "0.999";
        QTest::newRow("0.5") << 0.5 << "0.5";
        QTest::newRow("0.05") << 0.05 << "0.05";
        QTest::newRow("-0.05") << -0.05 << "-0.05";
        QTest::newRow("-0.25") << -0.25 << "-0.25";
        QTest::newRow("-1") << -1.0 << "-1";
        QTest::newRow("-1.5") << -1.5 << "-1.5";
        QTest::newRow("12.345") << 12.345 << "12.345";
        QTest::newRow("2E-17 keeps its leading zero") << 2e-17 << "0.00000000000000002";
        QTest::newRow("-2E-17") << -2e-17 << "-0.00000000000000002";
        // Just below 1, written with 15 digits as 1: no "0" goes in front of the whole digit.
        QTest::newRow("0.9999999999999999") << 0.9999999999999999 << "1";
        QTest::newRow("-0.9999999999999999") << -0.9999999999999999 << "-1";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void zfText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(zf(value), text);
    }

    // Ties go to the even last digit, judged on the decimal as typed. 0.125 gives 0.12 and 0.135
    // gives 0.14. 2.675 gives 2.68 though its double lies just below 2.675.
    void roundHalfEvenCases_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.5 to 0") << 2.5 << 0 << "2";
        QTest::newRow("3.5 to 0") << 3.5 << 0 << "4";
        QTest::newRow("0.125 to 2") << 0.125 << 2 << "0.12";
        QTest::newRow("0.135 to 2") << 0.135 << 2 << "0.14";
        QTest::newRow("2.675 as typed") << 2.675 << 2 << "2.68";
        QTest::newRow("not half-way") << 0.12501 << 2 << "0.13";
        QTest::newRow("below half") << 1.58444 << 2 << "1.58";
        // 9.995 is a tie whose last kept digit becomes even by carrying, giving 10.00, which zf
        // writes as "10".
        QTest::newRow("carry") << 9.995 << 2 << "10";
        QTest::newRow("carry odd") << 0.9996 << 3 << "1";
        QTest::newRow("negative half") << -0.125 << 2 << "-0.12";
        QTest::newRow("negative up") << -1.236 << 2 << "-1.24";
        QTest::newRow("tiny to zero") << 0.004 << 2 << "0";
        // 0.005 to 2 decimals is a tie between 0.00 and 0.01. The even side is 0.
        QTest::newRow("half of last place to zero") << 0.005 << 2 << "0";
        QTest::newRow("far below") << 0.00004 << 2 << "0";
        QTest::newRow("no digits to drop") << 1.5 << 3 << "1.5";
        // 0.0001234565 to 6 decimals: the next digit is 4, so the value rounds down to 0.000123.
        QTest::newRow("six decimals") << 0.0001234565 << 6 << "0.000123";
        QTest::newRow("to tens of thousands") << 626.244 << 2 << "626.24";
    }

    void roundHalfEvenCases() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(zf(roundHalfEven(value, decimals)), text);
    }

    void itBound_data() {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("37") << 37 << 37;
        QTest::newRow("-1") << -1 << -1;
    }

    // The int column is narrowed to std::int16_t at the call, and the result is widened back to
    // int for the compare.
    void itBound() {
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(int(it(static_cast<std::int16_t>(in))), out);
    }

    // arcsin returns an empty optional at ±1, outside [-1, 1] and for NaN. 0.5 must come within
    // 1e-15 of pi/6.
    void arcsinDomain() {
        const auto a = arcsin(0.5);
        QVERIFY(a.has_value());
        QVERIFY(std::fabs(*a - std::numbers::pi / 6) < 1e-15);
        QCOMPARE(arcsin(0.0).value(), 0.0);
        QVERIFY(!arcsin(1.0).has_value());
        QVERIFY(!arcsin(-1.0).has_value());
        QVERIFY(!arcsin(-1.2).has_value());
        QVERIFY(!arcsin(std::nan("")).has_value());
    }

    // decimalLog returns an empty optional for 0, for negatives and for infinity, and exact values
    // for 100 and 1.
    void log10Domain() {
        QCOMPARE(decimalLog(100).value(), 2.0);
        QCOMPARE(decimalLog(1).value(), 0.0);
        QVERIFY(!decimalLog(0).has_value());
        QVERIFY(!decimalLog(-5).has_value());
        QVERIFY(!decimalLog(std::numeric_limits<double>::infinity()).has_value());
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
