#include "core/sheets/number_text.h"

#include "core/sheets/half_width.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace quorvel {

namespace {

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == kIdeographicSpace; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The decimal digits of a positive finite value and the exponent of the first digit:
// 1234.5 -> "12345", 3. Trailing zeros are dropped.
struct Digits {
    std::array<char, 32> digits;
    int count = 0;
    int exponent = 0;
};

// Reads the scientific form std::to_chars writes ("1.2345e+03").
Digits fromScientific(const char *text, const char *end) {
    Digits d;
    const char *p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.digits[static_cast<std::size_t>(d.count++)] = *p;
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;  // sign
    int exponent = 0;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    return d;
}

// The shortest digits that read back as the value.
Digits shortestDigits(double magnitude) {
    std::array<char, 64> buf;
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    (void)ec;
    return fromScientific(buf.data(), end);
}

// The digits of a value that is the double nearest to a decimal of at most seven places
// and fifteen significant digits, as most results are once rounded: found by whole-number
// arithmetic, some ten times quicker than the general shortest form. Such a decimal is the
// shortest text that reads back as the value: its digits are spaced wider than the value's
// last binary place, so no other decimal of as few digits lies as near. Nothing for
// other values.
std::optional<Digits> shortDecimalDigits(double magnitude) {
    static constexpr std::array<double, 8> kPowers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    for (std::size_t k = 0; k < kPowers.size(); ++k) {
        const double scaled = magnitude * kPowers[k];
        if (scaled >= 1e15) break;
        const double whole = std::nearbyint(scaled);
        // Both exact, so the quotient is the double nearest to whole / 10^k.
        if (whole == 0 || whole / kPowers[k] != magnitude) continue;
        std::array<char, 24> buf;
        const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<std::uint64_t>(whole));
        (void)ec;
        const int length = static_cast<int>(end - buf.data());
        Digits d;
        d.count = length;
        while (d.count > 1 && buf[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
        std::copy(buf.data(), buf.data() + d.count, d.digits.data());
        d.exponent = length - 1 - static_cast<int>(k);
        return d;
    }
    return std::nullopt;
}

// The digits rounded to `significant` digits.
Digits roundedDigits(double magnitude, int significant) {
    std::array<char, 64> buf;
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, significant - 1);
    (void)ec;
    return fromScientific(buf.data(), end);
}

// The characters of a number's text. The longest is that of the smallest double: "-0.",
// 323 zeros and 15 digits.
struct TextBuffer {
    std::array<char, 352> chars;
    int size = 0;
    void put(char c) { chars[static_cast<std::size_t>(size++)] = c; }
    void put(const char *from, int count) {
        for (int i = 0; i < count; ++i) put(from[i]);
    }
    void zeros(int count) {
        for (int i = 0; i < count; ++i) put('0');
    }
    QString text() const {
        QString text(size, Qt::Uninitialized);
        QChar *to = text.data();
        for (int i = 0; i < size; ++i) to[i] = QLatin1Char(chars[static_cast<std::size_t>(i)]);
        return text;
    }
    // What leadingNumber reads from the text: the same characters, a number too large for
    // a double (a fifteen-digit rounding just below the largest) reading as 0.
    double reading() const {
        double value = 0;
        const auto [ptr, ec] = std::from_chars(chars.data(), chars.data() + size, value);
        (void)ptr;
        return ec == std::errc() && std::isfinite(value) ? value : 0;
    }
};

// `leadingZero` puts "0" before the point of a fraction.
CellNumber formatNumber(double value, int significant, bool leadingZero) {
    // No cell may show a believable number for a result that has none.
    if (!std::isfinite(value)) return {QString(), 0};
    if (value == 0) return {QStringLiteral("0"), 0};
    const double magnitude = std::fabs(value);
    // Up to 15 significant digits the shortest digits are the rounded ones: a normal value
    // lies within half a unit of its last binary place of them, far inside half a unit of
    // the fifteenth decimal place, so no other fifteen-digit decimal is nearer. (Subnormal
    // values have fewer binary places and go the long way.)
    Digits d;
    bool shortest = false;
    if (significant == 15 && magnitude >= std::numeric_limits<double>::min()) {
        if (const std::optional<Digits> decimal = shortDecimalDigits(magnitude)) {
            d = *decimal;
            shortest = true;
        } else {
            d = shortestDigits(magnitude);
            shortest = d.count <= 15;
        }
    }
    if (!shortest) d = roundedDigits(magnitude, significant);
    const char *digits = d.digits.data();
    const int n = d.count;
    TextBuffer out;
    if (value < 0) out.put('-');
    if (d.exponent >= 15) {
        // Far beyond what any sheet holds; keep it readable as "1.5E+20". Small values are
        // written out in full: an exponent form would read as another number once zf puts
        // its leading zero in front ("02E-17").
        out.put(digits[0]);
        if (n > 1) {
            out.put('.');
            out.put(digits + 1, n - 1);
        }
        out.put('E');
        out.put('+');
        std::array<char, 8> exponent{};
        const auto [end, ec] = std::to_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
        (void)ec;
        out.put(exponent.data(), static_cast<int>(end - exponent.data()));
    } else if (d.exponent < 0) {
        if (leadingZero) out.put('0');
        out.put('.');
        out.zeros(-d.exponent - 1);
        out.put(digits, n);
    } else if (n <= d.exponent + 1) {
        out.put(digits, n);
        out.zeros(d.exponent + 1 - n);
    } else {
        const int whole = d.exponent + 1;
        out.put(digits, whole);
        out.put('.');
        out.put(digits + whole, n - whole);
    }
    // A text with every digit of the value reads back as the value itself.
    return {out.text(), shortest ? value : out.reading()};
}

// The leading-number rule, the one reading of a number at the start of a text: blanks
// are skipped, then an optional sign, digits with at most one point, and an exponent.
// The characters of the number go to `sink` in the form std::from_chars reads: no sign
// (the scan reports it), a "0" before a leading point, and no exponent mark that no
// digit follows. A sink that only asks whether there is a number ends the scan at the
// first digit.
struct NumberScan {
    bool found = false;  // a digit before the exponent
    bool negative = false;
    const QChar *stop = nullptr;  // just past the number's last character
};

// A leading number skips blanks wherever they stand ("1 000" is 1000); a whole number
// has none inside it.
enum class Blanks { Skipped, Kept };

template <Blanks kBlanks, typename Sink>
NumberScan scanNumber(QStringView text, Sink &sink) {
    NumberScan scan;
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    // Moves past blanks to the next character that counts; false at the end of the text.
    const auto next = [&p, end] {
        if constexpr (kBlanks == Blanks::Skipped)
            while (p != end && isSkipped(*p)) ++p;
        return p != end;
    };

    // The character at p as a person reads it.
    const auto at = [&p] { return halfWidth(*p); };

    if (!next()) return scan;
    // Most texts start with a digit: that test comes first.
    if (const QChar c = at(); !isDigit(c) && (c == u'+' || c == u'-')) {
        scan.negative = c == u'-';
        ++p;
        if (!next()) return scan;
    }
    bool seenPoint = false;
    do {
        const QChar c = at();
        if (isDigit(c)) {
            scan.found = true;
            if constexpr (Sink::kFirstDigitEnough) return scan;
            sink.put(static_cast<char>(c.unicode()));
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            if (!scan.found) sink.put('0');
            sink.put('.');
        } else {
            break;
        }
        ++p;
    } while (next());
    scan.stop = p;
    if (!scan.found || p == end || (at() != u'E' && at() != u'e')) return scan;

    const std::size_t mark = sink.size();
    sink.put('e');
    ++p;
    if (next() && (at() == u'+' || at() == u'-')) {
        if (at() == u'-') sink.put('-');
        ++p;
    }
    bool exponentDigits = false;
    for (; next() && isDigit(at()); ++p) {
        exponentDigits = true;
        sink.put(static_cast<char>(at().unicode()));
    }
    // An exponent without digits ("2E", "2E-") is no exponent.
    if (exponentDigits)
        scan.stop = p;
    else
        sink.truncate(mark);
    return scan;
}

// The number that a text is as a whole: blanks before and after it, but none inside and
// nothing else after it.
template <typename Sink>
NumberScan scanWholeNumber(QStringView text, Sink &sink) {
    const QStringView trimmed = text.trimmed();
    NumberScan scan = scanNumber<Blanks::Kept>(trimmed, sink);
    scan.found = scan.found && scan.stop == trimmed.end();
    return scan;
}

// The characters of a number for std::from_chars. Nearly every number fits the first
// 64, held in place; a longer one (eighty digits, seventy zeros after the point) goes on
// in a string.
class NumberChars {
public:
    static constexpr bool kFirstDigitEnough = false;

    void put(char c) {
        if (m_size < m_chars.size()) [[likely]] {
            m_chars[m_size++] = c;
            return;
        }
        if (m_size == m_chars.size()) m_long.assign(m_chars.data(), m_chars.size());
        m_long.push_back(c);
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    void truncate(std::size_t size) {
        m_size = size;
        if (m_size > m_chars.size()) m_long.resize(m_size);
    }
    const char *data() const { return m_size <= m_chars.size() ? m_chars.data() : m_long.data(); }

private:
    std::array<char, 64> m_chars;
    std::size_t m_size = 0;
    std::string m_long;
};

// Whether there is a number at all: its first digit settles it.
struct FirstDigit {
    static constexpr bool kFirstDigitEnough = true;
    void put(char) {}
    std::size_t size() const { return 0; }
    void truncate(std::size_t) {}
};

// Whether the text is a number to its end: every character is scanned, none kept.
struct NoChars {
    static constexpr bool kFirstDigitEnough = false;
    void put(char) {}
    std::size_t size() const { return 0; }
    void truncate(std::size_t) {}
};

// The value of a scanned number; none for one beyond a double either way ("1E999",
// "1E-999").
std::optional<double> scannedValue(const NumberScan &scan, const NumberChars &chars) {
    if (!scan.found) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    (void)ptr;
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return scan.negative ? -value : value;
}

// Rounding through the shortest decimal digits of the value, for the values the quick
// rounding in roundHalfEven cannot decide.
double roundHalfEvenByDigits(double value, int decimals) {
    const Digits d = shortestDigits(std::fabs(value));
    const int count = d.count;
    const char *digits = d.digits.data();

    // Digits kept: those up to 10^-decimals.
    const int kept = d.exponent + 1 + decimals;
    if (kept >= count) return value;  // nothing to drop
    if (kept < 0) return std::copysign(0.0, value);

    std::string number = kept == 0 ? std::string("0") : std::string(digits, static_cast<std::size_t>(kept));
    const char first = digits[kept];
    bool restNonZero = false;
    for (int i = kept + 1; i < count; ++i) restNonZero |= digits[i] != '0';
    const bool lastEven = kept == 0 || ((digits[kept - 1] - '0') % 2 == 0);
    const bool up = first > '5' || (first == '5' && (restNonZero || !lastEven));
    if (up) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[static_cast<std::size_t>(i)] == '9') number[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            ++number[static_cast<std::size_t>(i)];
    }
    // The integer of the kept digits, scaled back by 10^-decimals.
    number.append(1, 'e').append(std::to_string(-decimals));
    double result = 0;
    std::from_chars(number.data(), number.data() + number.size(), result);
    return value < 0 ? -result : result;
}

}  // namespace

double leadingNumber(QStringView text) {
    NumberChars chars;
    // Overflow reads as no number; underflow is simply 0.
    return scannedValue(scanNumber<Blanks::Skipped>(text, chars), chars).value_or(0);
}

LeadingScan scanLeadingNumber(QStringView text) {
    NumberChars chars;
    const NumberScan scan = scanNumber<Blanks::Skipped>(text, chars);
    LeadingScan out;
    out.found = scan.found;
    if (!scan.found) return out;
    out.value = scannedValue(scan, chars);
    out.end = scan.stop - text.begin();
    return out;
}

bool hasLeadingNumber(QStringView text) {
    FirstDigit first;
    return scanNumber<Blanks::Skipped>(text, first).found;
}

std::optional<double> wholeNumber(QStringView text) {
    NumberChars chars;
    return scannedValue(scanWholeNumber(text, chars), chars);
}

bool isWholeNumber(QStringView text) {
    NoChars none;
    return scanWholeNumber(text, none).found;
}

QString numberText(double value) { return formatNumber(value, 15, false).text; }
QString numberText(float value) { return formatNumber(static_cast<double>(value), 7, false).text; }

QString zf(double value) { return formatNumber(value, 15, true).text; }
QString zf(float value) { return formatNumber(static_cast<double>(value), 7, true).text; }

CellNumber numberCell(double value) { return formatNumber(value, 15, false); }
CellNumber numberCell(float value) { return formatNumber(static_cast<double>(value), 7, false); }
CellNumber zfCell(double value) { return formatNumber(value, 15, true); }
CellNumber zfCell(float value) { return formatNumber(static_cast<double>(value), 7, true); }

double numberCellReads(double value) {
    if (!std::isfinite(value) || value == 0) return 0;
    // Most values are a level or a fall: a decimal of a few places and binary noise. Where
    // the value and its rounding to six places, the double nearest to a decimal D, differ
    // by no more than ε of the value (one or two units of its last binary place), the
    // 15-digit text is D: below 1E9, D is one of the fifteen-digit decimals at the value's
    // magnitude, and the value lies within 1.5ε of D itself, nearer than half its
    // fifteenth digit (at least 5E-16 of the value). That text reads as the double nearest
    // to D, the rounding itself. No digits are sought.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e9) {
        const double decimal = roundHalfEven(value, 6);
        if (std::fabs(value - decimal) <= std::numeric_limits<double>::epsilon() * magnitude) return decimal;
    }
    // The long way: the digits a 15-digit text holds, read back; a rounding beyond the
    // largest double reads 0, as its text does.
    std::array<char, 64> buf;
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
    (void)ec;
    double read = 0;
    const auto [ptr, readError] = std::from_chars(buf.data(), end, read);
    (void)ptr;
    return readError == std::errc() && std::isfinite(read) ? read : 0;
}

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    // The quick way: scale, and round to the nearer whole number when the scaled value is
    // clearly off half-way. Below 1E9 the scaled value lies within 3E-7 of the scaled
    // shortest decimal text, so both fall on the same side of every half; the whole number
    // is exact, and dividing it by an exact power of ten gives the double nearest to the
    // decimal result, as reading its text would.
    static constexpr std::array<double, 23> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals >= 0 && decimals < static_cast<int>(kPowers.size())) {
        const double power = kPowers[static_cast<std::size_t>(decimals)];
        const double scaled = std::fabs(value) * power;
        if (scaled < 1e9) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (std::fabs(fraction - 0.5) > 1e-6) {
                const double rounded = fraction > 0.5 ? whole + 1 : whole;
                return std::copysign(rounded / power, value);
            }
        }
    }
    // Near half-way, or too large to scale: work on the shortest decimal text of the
    // value, so that a value that reads as exactly half-way ("2.675") is treated as
    // half-way although its binary twin is not.
    return roundHalfEvenByDigits(value, decimals);
}

double roundHalfEven(float value, int decimals) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    return roundHalfEven(leadingNumber(numberText(value)), decimals);
}

std::int16_t it(std::int16_t bound) { return bound == 0 ? std::int16_t{1} : bound; }

std::optional<double> arcsin(double x) {
    if (!(std::fabs(x) < 1)) return std::nullopt;
    return std::atan(x / std::sqrt(1 - x * x));
}

std::optional<double> decimalLog(double x) {
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    return std::log(x) / std::log(10.0);
}

}  // namespace quorvel
