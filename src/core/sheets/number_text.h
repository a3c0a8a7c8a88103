#pragma once

// How every cell and box text is read as a number and how numbers go back into
// cells. The decimal point is always ".", whatever the machine's regional settings.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace quorvel {

// The number at the start of a text, 0 when there is none. Blanks, tabs, line feeds and
// ideographic spaces are skipped wherever they stand, then an optional sign, digits with
// at most one point, and an optional exponent are read; reading stops at the first other
// character. So "10(min)" reads 10, "60~100" 60, "1.2.3" 1.2, and "DN25", "-" or "" read
// 0. Full-width digits, point and signs read as the ordinary ones a person sees there
// ("１２．５" is 12.5, "－３" is -3); "十二" is no number. Every rule below reads them so.
// A number too large for a double ("1E999") reads 0, never infinity, so that the
// calculations meet it as a missing input and report it in their own words.
double leadingNumber(QStringView text);
// The leading number with where it ends: whether the rule finds one (a digit), its
// value (none for a number beyond a double either way, "1E999", "1E-999") and the index
// just past its last character (0 when there is none).
struct LeadingScan {
    bool found = false;
    std::optional<double> value;
    qsizetype end = 0;
};
LeadingScan scanLeadingNumber(QStringView text);
// Whether the leading-number rule finds a number at the start of the text at all: "0",
// "5(min)" and "-.5" hold one; "", "-", "." and "DN25" do not.
bool hasLeadingNumber(QStringView text);
// The number a text is as a whole, read by the same rule: blanks (any white space)
// before and after it, but none inside it and nothing else after it. " -.7 ", "105" and
// "1E3" are numbers; "1.5m", "1 2", "2E", "1,5" and "" are none, and so is a number
// beyond a double either way ("1E999", "1E-999").
std::optional<double> wholeNumber(QStringView text);
// Whether the text is a number as a whole, whatever its size: "1E999" is one.
bool isWholeNumber(QStringView text);

// The plain text of a number: no leading zero before the point (".5", "-.25"), whole
// numbers without a point, at most 15 significant digits, no blanks or separators.
// Magnitudes from 1E+15 on are written with an exponent ("1.5E+20"); small ones always
// in full (".00000000000000002"). Infinity and not-a-number have no text: empty, never
// a "0" that would pass for a result.
QString numberText(double value);
// The same for a single-precision value: at most 7 significant digits.
QString numberText(float value);

// Cell text of a value that its caller has already rounded: fractions get their
// leading zero back ("0.5", "-0.25"), everything else is numberText.
QString zf(double value);
QString zf(float value);

// A number's cell text together with the number that text reads as (its leadingNumber):
// the value itself when the text holds all its digits, else the value of the digits
// written. A sheet keeps the number beside the text, so reading the cell back costs
// nothing.
struct CellNumber {
    QString text;
    double readsAs = 0;
};
CellNumber numberCell(double value);  // the text of numberText
CellNumber numberCell(float value);
CellNumber zfCell(double value);  // the text of zf
CellNumber zfCell(float value);
// The number a cell keeps for a value written as it stands, numberCell(value).readsAs,
// without writing the text: its 15 significant digits read back. A calculation that
// must meet the number a cell will hold, not the value it computed, compares this.
double numberCellReads(double value);

// Rounds to `decimals` places; a value that is exactly half-way in its shortest
// decimal form goes to the even digit (2.5 -> 2, 0.125 -> 0.12, 2.675 -> 2.68).
double roundHalfEven(double value, int decimals);
// The same for a single-precision value, judged on its own seven-digit text: 0.0125f to
// 3 decimals is a half and gives 0.012, although the float lies a hair above 0.0125 and
// the double overload would give 0.013.
double roundHalfEven(float value, int decimals);

// A selection bound kept off the heading row and the row-number column: 0 becomes 1.
std::int16_t it(std::int16_t bound);

// atan(x / sqrt(1 - x^2)); no value at |x| >= 1.
std::optional<double> arcsin(double x);
// ln(x) / ln(10); no value at x <= 0.
std::optional<double> decimalLog(double x);

}  // namespace quorvel
