// The quick number routines against a plain reference that works on decimal strings
// throughout (the way the routines were first written): over many values of every
// magnitude, values at and one binary place beside half-way, single-precision values and
// running sums, every text and every rounded value must be the reference's exactly.

#include "core/sheets/number_text.h"

#include <QTest>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int significant) {
    std::array<char, 64> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, significant - 1);
    (void)ec;
    const std::string text(buf.data(), end);
    const auto e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

QString referenceText(double value, int significant) {
    if (!std::isfinite(value)) return QString();
    if (value == 0) return QStringLiteral("0");
    const Decimal d = toDecimal(std::fabs(value), significant);
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 15) {
        out += d.digits.substr(0, 1);
        if (n > 1) out.append(1, '.').append(d.digits, 1);
        out += "E+";
        out += std::to_string(std::abs(d.exponent));
    } else if (d.exponent < 0) {
        out.append(1, '.').append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
    } else if (n <= d.exponent + 1) {
        out.append(d.digits).append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
    } else {
        const auto whole = static_cast<std::size_t>(d.exponent + 1);
        out.append(d.digits, 0, whole).append(1, '.').append(d.digits, whole);
    }
    return QString::fromLatin1(out.c_str());
}

QString referenceZf(double value, int significant) {
    const QString plain = referenceText(value, significant);
    if (plain.startsWith(u'.')) return u'0' + plain;
    if (plain.startsWith(u"-.")) return QStringLiteral("-0") + plain.mid(1);
    return plain;
}

double referenceRound(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    std::array<char, 64> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific);
    (void)ec;
    const std::string text(buf.data(), end);
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int kept = exponent + 1 + decimals;
    if (kept >= static_cast<int>(digits.size())) return value;
    if (kept < 0) return std::copysign(0.0, value);
    std::string head = digits.substr(0, static_cast<std::size_t>(kept));
    const char first = digits[static_cast<std::size_t>(kept)];
    const bool restNonZero = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    const bool lastEven = head.empty() || ((head.back() - '0') % 2 == 0);
    const bool up = first > '5' || (first == '5' && (restNonZero || !lastEven));
    std::string number = head.empty() ? "0" : head;
    if (up) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[static_cast<std::size_t>(i)] == '9') number[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            ++number[static_cast<std::size_t>(i)];
    }
    number.append(1, 'e').append(std::to_string(-decimals));
    double result = 0;
    std::from_chars(number.data(), number.data() + number.size(), result);
    return value < 0 ? -result : result;
}

// Deterministic values over the whole range the sheets meet, and well beyond it.
std::vector<double> sampleValues() {
    std::vector<double> values;
    unsigned long long state = 88172645463325252ULL;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 40000; ++i) {
        const double unit = static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53);
        const int magnitude = static_cast<int>(next() % 40) - 20;
        const double value = unit * std::pow(10.0, magnitude);
        values.push_back(i % 2 ? value : -value);
    }
    // Half-way values of 0 to 6 decimals, and the doubles one place either side of them.
    for (int decimals = 0; decimals <= 6; ++decimals)
        for (int k = 0; k < 3000; ++k) {
            const double half = (k + 0.5) / std::pow(10.0, decimals);
            values.push_back(half);
            values.push_back(std::nextafter(half, 0.0));
            values.push_back(std::nextafter(half, 1e300));
            values.push_back(-half);
        }
    // Results rounded to 0 to 7 decimals at every magnitude up to fifteen digits, as most
    // cells hold, and the doubles one place either side of them.
    for (int decimals = 0; decimals <= 7; ++decimals)
        for (int k = 0; k < 2000; ++k) {
            const double unit = static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53);
            const double scaled = std::nearbyint(unit * std::pow(10.0, static_cast<double>(next() % 16)));
            const double rounded = scaled / std::pow(10.0, decimals);
            values.push_back(rounded);
            values.push_back(std::nextafter(rounded, 0.0));
            values.push_back(std::nextafter(rounded, 1e300));
            values.push_back(-rounded);
        }
    // Running sums of typed values, which collect binary tails.
    double sum = 0;
    for (int k = 0; k < 3000; ++k) values.push_back(sum += 0.1 * (k % 7) + 0.35);
    // Single-precision results widened.
    for (int k = 1; k < 3000; ++k) values.push_back(static_cast<double>(static_cast<float>(k / 7.0f)));
    for (const double edge : {0.0, -0.0, 1e15, 999999999999999.0, 9.999999999999999e14, 0.9999999999999999,
                              0.99999999999999994, 1e9, 999999999.5, 1e-300, 5e-324, 1.7976931348623157e308})
        values.push_back(edge);
    return values;
}

}  // namespace

class TestNumberTextExact : public QObject {
    Q_OBJECT

private slots:
    void textsAsTheReference() {
        for (const double value : sampleValues()) {
            QCOMPARE(numberText(value), referenceText(value, 15));
            QCOMPARE(numberText(static_cast<float>(value)), referenceText(static_cast<float>(value), 7));
            const QString cell = zf(value);
            // A text the reference writes with a leading "0" before a whole digit ("01"
            // for 0.9999999999999999, which rounds up to 1 at 15 digits) reads as another
            // number; the quick routine writes "1".
            if (std::fabs(value) < 1 && referenceText(value, 15).remove(u'-') == u"1")
                QCOMPARE(cell, referenceText(value, 15));
            else
                QCOMPARE(cell, referenceZf(value, 15));
        }
    }

    void roundingAsTheReference_data() {
        QTest::addColumn<int>("decimals");
        for (int decimals : {0, 1, 2, 3, 4, 6, 9, 15, 22, 25, -1, -2})
            QTest::addRow("%d decimals", decimals) << decimals;
    }

    void roundingAsTheReference() {
        QFETCH(int, decimals);
        for (const double value : sampleValues()) {
            const double got = roundHalfEven(value, decimals);
            const double expected = referenceRound(value, decimals);
            if (std::memcmp(&got, &expected, sizeof got) != 0)
                QFAIL(qPrintable(QStringLiteral("%1 to %2 decimals: %3, expected %4")
                                     .arg(value, 0, 'g', 17)
                                     .arg(decimals)
                                     .arg(got, 0, 'g', 17)
                                     .arg(expected, 0, 'g', 17)));
        }
    }

    // Every text a cell is given reads back as the number it was written from.
    void textsReadBack() {
        for (const double value : sampleValues()) {
            // Texts of 1E+15 on carry an exponent of 15 digits, which may read beyond a double.
            if (!(std::fabs(value) < 1e15)) continue;
            const double rounded = roundHalfEven(value, 3);
            QCOMPARE(leadingNumber(zf(rounded)), rounded == 0 ? 0.0 : rounded);
            const QString text = numberText(value);
            bool ok = false;
            const double parsed = text.toDouble(&ok);
            if (ok && std::isfinite(parsed)) QCOMPARE(leadingNumber(text), parsed);
        }
    }

    // The number a written cell keeps beside its text is the one the text reads as.
    void cellNumbersReadAsTheirTexts() {
        for (const double value : sampleValues())
            for (const CellNumber &cell : {numberCell(value), zfCell(value), zfCell(roundHalfEven(value, 3))}) {
                const double read = leadingNumber(cell.text);
                if (std::memcmp(&read, &cell.readsAs, sizeof read) != 0)
                    QFAIL(qPrintable(QStringLiteral("%1 (\"%2\"): kept %3, reads %4")
                                         .arg(value, 0, 'g', 17)
                                         .arg(cell.text)
                                         .arg(cell.readsAs, 0, 'g', 17)
                                         .arg(read, 0, 'g', 17)));
            }
    }

    // The number a cell keeps, found without its text, is the one numberCell keeps: for
    // every value, and for levels and falls of one to six decimals carrying up to twenty
    // units of binary noise either way, on both sides of where the quick way stops.
    void cellReadsWithoutTheText() {
        std::vector<double> values = sampleValues();
        for (int decimals = 1; decimals <= 6; ++decimals)
            for (int k = 1; k < 400; ++k) {
                const double decimal = (k * 7919 % 100003 + 0.5 * k) / std::pow(10.0, decimals);
                for (const double scale : {1.0, 37.0, 1e4, 5e8}) {
                    double up = decimal * scale;
                    double down = up;
                    for (int noise = 0; noise <= 20; ++noise) {
                        values.push_back(up);
                        values.push_back(-down);
                        up = std::nextafter(up, 1e300);
                        down = std::nextafter(down, 0.0);
                    }
                }
            }
        for (const double edge : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::max(), -std::numeric_limits<double>::denorm_min()})
            values.push_back(edge);
        for (const double value : values) {
            const double kept = numberCell(value).readsAs;
            const double reads = numberCellReads(value);
            if (std::memcmp(&kept, &reads, sizeof reads) != 0)
                QFAIL(qPrintable(QStringLiteral("%1: kept %2, found %3")
                                     .arg(value, 0, 'g', 17)
                                     .arg(kept, 0, 'g', 17)
                                     .arg(reads, 0, 'g', 17)));
        }
    }

    void longTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("80 digits") << QString(80, u'1') << 1.1111111111111111e79;
        QTest::newRow("70 zeros after the point")
            << QStringLiteral("0.") + QString(70, u'0') + QStringLiteral("5") << 5e-71;
        QTest::newRow("long exponent") << QStringLiteral(
                                              "2E00000000000000000000000000000000000000000000000000000000000003")
                                       << 2000.0;
        QTest::newRow("blanks everywhere") << QStringLiteral(" 1 2 . 5 e 1 ") << 125.0;
    }

    void longTexts() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    // Numbers on either side of the 64 characters a reading holds in place: read exactly
    // (the values are Python's float() of the same texts), an exponent mark without digits
    // dropped across that edge, and the same answer from hasLeadingNumber.
    void aroundSixtyFourCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("holds");
        QTest::newRow("64 digits") << QString(64, u'1') << 1.1111111111111112e+63 << true;
        QTest::newRow("64 digits, E") << QString(64, u'1') + QStringLiteral("E") << 1.1111111111111112e+63 << true;
        QTest::newRow("63 digits, E-") << QString(63, u'1') + QStringLiteral("E-") << 1.1111111111111112e+62 << true;
        QTest::newRow("65 digits, E-70") << QString(65, u'1') + QStringLiteral("E-70") << 1.111111111111111e-06 << true;
        QTest::newRow("64 nines and a half") << QString(64, u'9') + QStringLiteral(".5") << 1e64 << true;
        QTest::newRow("point before the edge")
            << QStringLiteral("0.") + QString(62, u'0') + QStringLiteral("25") << 2.5e-63 << true;
        QTest::newRow("100 blanks, -.5") << QString(100, u' ') + QStringLiteral("-.5") << -0.5 << true;
        QTest::newRow("100 blanks, DN25") << QString(100, u' ') + QStringLiteral("DN25") << 0.0 << false;
    }

    void aroundSixtyFourCharacters() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = leadingNumber(text);
        QVERIFY2(std::memcmp(&read, &value, sizeof read) == 0, qPrintable(QString::number(read, 'g', 17)));
        QTEST(hasLeadingNumber(text), "holds");
    }
};

QTEST_GUILESS_MAIN(TestNumberTextExact)
#include "test_number_text_exact.moc"
