#pragma once

// The one reading of a number that a calculation takes from a panel box, a sheet cell or
// a dialog field, and the one box that names every input it cannot take.
//
// A text holds a number when, blanks and full-width forms aside, it starts with one and
// goes on only with a unit or a word: "0.35(MPa)", "3m", "2户", "１２．５", " 12.5 " and
// "60~100" hold 0.35, 3, 2, 12.5, 12.5 and 60; so do a unit with its power ("10m2", "3m3/h",
// "10㎡"). A text without a leading number ("二百", "abc", "-") holds none, and neither
// does one whose number runs on into more digits after a separator ("1,5", "1_000",
// "12。5", "1.2.3"), or one written in a notation the rule does not read ("0x10", an
// exponent without its digits "2e", "1.5e-"): a person reads those as another number
// than their leading one. Each input then has the range of values it can mean, and the
// magnitudes its calculation can carry to a cell a person can read: a value outside
// either is named, never computed with. A typed text is never changed by reading it.

#include "core/sheets/calc_message.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

class CalcSheet;

// What a text holds by the input rule, before its range is asked.
enum class NumberShape : std::uint8_t {
    Number,    // a leading number followed by nothing, blanks, a unit or a word
    Empty,     // nothing but blanks
    NoNumber,  // no leading number
    RunsOn,    // a number that runs on into digits after a separator ("1,5")
    Notation,  // a number in a notation the rule does not read ("0x10", "2e", "1.5e-")
    Beyond,    // a number beyond every double either way ("1E999", "1E-999")
};
struct ShapedNumber {
    NumberShape shape = NumberShape::Empty;
    double value = 0;  // the number, for Number only
};
ShapedNumber shapeOfNumber(QStringView text);

// Whether a text gives a range of two numbers rather than one ("60~80", "60～80", "60-80"),
// as the percentage catalogues do where a code leaves the choice to the designer.
bool isNumberRange(QStringView text);

// The least magnitude an input that must be above 0 takes where its range names none: a
// sheet shows its figures to three decimals at most, and nearer 0 a value computes what 0
// would ("1e-300" cover lays a pipe at the ground). An input whose sound values go lower
// (a slope of 0.0005) names its own least value.
inline constexpr double kLeastAboveZero = 0.001;

// The values an input can mean, and the magnitudes its calculation carries.
struct NumberRange {
    enum class Bound : std::uint8_t { None, Above, AtLeast, Below, AtMost };
    Bound lowerKind = Bound::None;  // None, Above or AtLeast
    double lower = 0;
    Bound upperKind = Bound::None;  // None, Below or AtMost
    double upper = 0;
    // The largest magnitude computed with: beyond it a result would no longer be a number
    // a cell shows ("1e308", a pipe of 10^11 m). Always finite.
    double largest = 1e9;
    // The smallest magnitude other than 0 computed with: below it a result would read 0
    // ("1e-300"). 0: none, save that a range of values above 0 takes kLeastAboveZero.
    double smallest = 0;

    // The smallest magnitude as the reader takes it.
    constexpr double least() const {
        if (smallest > 0) return smallest;
        return lowerKind == Bound::Above && lower == 0 ? kLeastAboveZero : 0;
    }
};

// Ranges as the design codes speak of them; `largest` and `smallest` as above.
constexpr NumberRange anyNumber(double largest = 1e9, double smallest = 0) {
    return {NumberRange::Bound::None, 0, NumberRange::Bound::None, 0, largest, smallest};
}
constexpr NumberRange aboveZero(double largest = 1e9, double smallest = 0) {
    return {NumberRange::Bound::Above, 0, NumberRange::Bound::None, 0, largest, smallest};
}
constexpr NumberRange atLeastZero(double largest = 1e9, double smallest = 0) {
    return {NumberRange::Bound::AtLeast, 0, NumberRange::Bound::None, 0, largest, smallest};
}
// 0 < x ≤ upper (a runoff coefficient: 0 < ψ ≤ 1).
constexpr NumberRange aboveZeroAtMost(double upper, double smallest = 0) {
    return {NumberRange::Bound::Above, 0, NumberRange::Bound::AtMost, upper, upper, smallest};
}
// lower ≤ x ≤ upper.
constexpr NumberRange between(double lower, double upper) {
    return {NumberRange::Bound::AtLeast, lower, NumberRange::Bound::AtMost, upper,
            upper > -lower ? upper : -lower, 0};
}

// One input: its name as a box names it (the panel box's label, or the column's heading,
// which "第N行" goes before) and its range.
struct InputSpec {
    const char *name;  // UTF-8
    NumberRange range;
};

// Why an input cannot be taken.
enum class InputFault : std::uint8_t {
    Empty,       // the input is needed and holds nothing
    NotInRange,  // no number, or one outside the range it can mean
    RunsOn,      // digits go on after a separator
    Notation,    // a notation the rule does not read ("0x10", "2e")
    TooLarge,    // beyond `largest`, or beyond every double
    TooSmall,    // nearer 0 than its least magnitude (NumberRange::least)
};

// The number an input holds, or why it holds none. An empty text is `whenEmpty` where
// given, else the fault Empty.
struct InputValue {
    double value = 0;
    std::optional<InputFault> fault;
    bool ok() const { return !fault; }
};
InputValue readInput(QStringView text, const NumberRange &range, std::optional<double> whenEmpty = std::nullopt);

// The words of a fault after the input's name: "应为大于0的数字", "应为大于0且不大于1的数字",
// "的数值太大，无法计算".
QString inputFaultText(InputFault fault, const NumberRange &range);

// The inputs of one run, read through readInput; what cannot be taken is gathered and
// named in one box, one line per input and fault: a box's line names its label
// ("末端压力应为大于0的数字"), a column's line its rows and heading ("第2、5至7行管段长度应为
// 大于0的数字").
class InputCheck {
public:
    // A panel box or a dialog field that the run needs.
    std::optional<double> box(QStringView text, const InputSpec &spec);
    // The same for one that may stay empty, reading `whenEmpty` then.
    std::optional<double> box(QStringView text, const InputSpec &spec, double whenEmpty);
    // The same for a box that keeps its own words where it holds no number the range
    // allows (empty, no number, or one outside the range): `ownLine` names it then; any
    // other fault is named as above.
    std::optional<double> box(QStringView text, const InputSpec &spec, const QString &ownLine);
    // A cell of a data row that the run needs, or one that may stay empty.
    std::optional<double> cell(const CalcSheet &sheet, int row, int col, const InputSpec &spec);
    std::optional<double> cell(const CalcSheet &sheet, int row, int col, const InputSpec &spec, double whenEmpty);

    // A fault that the run finds in a box or a row beyond one input's range (two boxes
    // that disagree: "最高水温应高于最低水温"): its whole line, or the words after "第N行".
    void failBox(const QString &line);
    void failRow(int row, const QString &afterRow);
    // A row's input, named as its fault has it.
    void failCell(int row, const InputSpec &spec, InputFault fault);

    // Whether any input failed; whether a box did; whether the row has a failed input.
    bool failed() const { return !m_boxLines.empty() || !m_rowLines.empty(); }
    bool boxFailed() const { return !m_boxLines.empty(); }
    bool rowFailed(int row) const;
    // The rows named, ascending.
    std::vector<int> failedRows() const;

    // The one box naming every failed input (title "提示"), the boxes' lines first; none
    // when every input was taken.
    std::optional<CalcMessage> message() const;
    // The same appended to `messages`, when there is one.
    void addMessageTo(CalcMessages &messages) const;

private:
    struct RowLine {
        QString afterRow;
        std::vector<int> rows;
    };
    void addRow(int row, const QString &afterRow);
    std::vector<QString> m_boxLines;
    std::vector<RowLine> m_rowLines;
};

namespace InputMessage {
// The box naming the inputs: "%1" its lines.
inline constexpr MessageSpec InputsNotTaken{"以下输入数据有误，未计算：\n%1"};
}  // namespace InputMessage

}  // namespace quorvel
