#include "core/sheets/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvel {

namespace {

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits of |value| rounded to `significant` digits, and the decimal exponent of the
// first digit: 1234.5 -> {"12345", 3}. Trailing zeros are dropped.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int significant) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::scientific, significant - 1);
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

QString plainText(double value, int significant) {
    // No cell may show a believable number for a result that has none.
    if (!std::isfinite(value)) return QString();
    if (value == 0) return QStringLiteral("0");
    const Decimal d = toDecimal(std::fabs(value), significant);
    // Built by appending: GCC 12 misreports "literal" + std::string under -O3.
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 15) {
        // Far beyond what any sheet holds; keep it readable as "1.5E+20". Small values are
        // written out in full: an exponent form would read as another number once zf puts
        // its leading zero in front ("02E-17").
        out += d.digits.substr(0, 1);
        if (n > 1) out.append(1, '.').append(d.digits, 1);
        out += d.exponent < 0 ? "E-" : "E+";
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

QString withLeadingZero(double value, const QString &plain) {
    if (value > 0 && value < 1) return u'0' + plain;
    if (value < 0 && value > -1) return QStringLiteral("-0") + plain.mid(1);
    return plain;
}

}  // namespace

double LeadingNumber(QStringView text) {
    std::string mantissa;
    std::string exponent;
    bool negative = false;
    bool seenPoint = false;
    bool seenDigit = false;
    enum class Stage { Sign, Mantissa, ExponentSign, ExponentDigits } stage = Stage::Sign;

    for (const QChar c : text) {
        if (isSkipped(c)) continue;
        if (stage == Stage::Sign) {
            stage = Stage::Mantissa;
            if (c == u'+' || c == u'-') {
                negative = c == u'-';
                continue;
            }
        }
        if (stage == Stage::Mantissa) {
            if (isDigit(c)) {
                mantissa += static_cast<char>(c.unicode());
                seenDigit = true;
                continue;
            }
            if (c == u'.' && !seenPoint) {
                mantissa += '.';
                seenPoint = true;
                continue;
            }
            if ((c == u'E' || c == u'e') && seenDigit) {
                stage = Stage::ExponentSign;
                continue;
            }
            break;
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::ExponentDigits;
            if (c == u'+' || c == u'-') {
                if (c == u'-') exponent += '-';
                continue;
            }
        }
        if (stage == Stage::ExponentDigits && isDigit(c)) {
            exponent += static_cast<char>(c.unicode());
            continue;
        }
        break;
    }
    if (!seenDigit) return 0;

    std::string number = (mantissa.front() == '.' ? "0" : "") + mantissa;
    if (!exponent.empty() && exponent != "-") number.append(1, 'e').append(exponent);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Overflow reads as no number; underflow is simply 0.
        return 0;
    }
    if (ec != std::errc() || !std::isfinite(value)) return 0;
    return negative ? -value : value;
}

bool HasLeadingNumber(QStringView text) {
    bool signSeen = false;
    bool pointSeen = false;
    for (const QChar c : text) {
        if (isSkipped(c)) continue;
        if (isDigit(c)) return true;
        if ((c == u'+' || c == u'-') && !signSeen && !pointSeen) {
            signSeen = true;
            continue;
        }
        if (c == u'.' && !pointSeen) {
            signSeen = true;
            pointSeen = true;
            continue;
        }
        return false;
    }
    return false;
}

QString NumberText(double value) { return plainText(value, 15); }
QString NumberText(float value) { return plainText(static_cast<double>(value), 7); }

QString zf(double value) { return withLeadingZero(value, NumberText(value)); }
QString zf(float value) { return withLeadingZero(static_cast<double>(value), NumberText(value)); }

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    // Work on the shortest decimal text of the value, so that a value that reads as
    // exactly half-way ("2.675") is treated as half-way although its binary twin is not.
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific);
    (void)ec;
    const std::string text(buf.data(), end);
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Digits kept: those up to 10^-decimals.
    const int kept = exponent + 1 + decimals;
    if (kept >= static_cast<int>(digits.size())) return value;  // nothing to drop
    if (kept < 0) return std::copysign(0.0, value);

    std::string head = digits.substr(0, static_cast<std::size_t>(kept));
    const char first = digits[static_cast<std::size_t>(kept)];
    const bool restNonZero =
        digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    const bool lastEven = head.empty() || ((head.back() - '0') % 2 == 0);
    const bool up = first > '5' || (first == '5' && (restNonZero || !lastEven));

    // Integer of the kept digits, scaled back by 10^-decimals.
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

std::int16_t it(std::int16_t bound) { return bound == 0 ? std::int16_t{1} : bound; }

std::optional<double> arcsin(double x) {
    if (!(std::fabs(x) < 1)) return std::nullopt;
    return std::atan(x / std::sqrt(1 - x * x));
}

std::optional<double> Log10(double x) {
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    return std::log(x) / std::log(10.0);
}

}  // namespace quorvel
