#include "core/sheets/number_input.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/half_width.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_failures.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == kIdeographicSpace; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The first place at or after `from` that holds no blank; the text's end when none does.
qsizetype afterBlanks(QStringView text, qsizetype from) {
    while (from < text.size() && isBlank(text[from])) ++from;
    return from;
}

// Characters that a person puts between the digits of one number: thousands
// separators, a decimal comma, an input method's full stop or enumeration comma.
bool isSeparator(QChar c) {
    switch (c.unicode()) {
        case u',':
        case u'_':
        case u'.':
        case u'\'':
        case u'\u00B7':  // middle dot
        case u'\u2019':  // right single quotation mark
        case u'\u3001':  // ideographic comma
        case u'\u3002':  // ideographic full stop
        case u'\uFF61':  // halfwidth ideographic full stop
        case u'\uFF64':  // halfwidth ideographic comma
            return true;
        default:
            return false;
    }
}

// Whether the text after a number goes on with a separator and another digit.
bool runsOn(QStringView rest) {
    qsizetype i = afterBlanks(rest, 0);
    if (i == rest.size() || !isSeparator(halfWidth(rest[i]))) return false;
    i = afterBlanks(rest, i + 1);
    return i < rest.size() && isDigit(halfWidth(rest[i]));
}

bool isLatinLetter(QChar c) {
    c = halfWidth(c);
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The units of length whose square or cube stands after a number: "10m2", "3m3/h".
bool isLengthUnit(QStringView letters) {
    QString typed(letters.size(), Qt::Uninitialized);
    std::transform(letters.begin(), letters.end(), typed.begin(), [](QChar c) { return halfWidth(c); });
    for (const char16_t *unit : {u"m", u"cm", u"mm", u"dm", u"km"})
        if (typed.compare(QStringView(unit), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Whether the text after a number writes it in a notation the rule does not read:
// letters that go on into more digits ("0x10", "2h30"), or an exponent mark
// without the digits the number scan would have taken ("2e", "1.5e-"). A unit of length
// with its power ("m2", "cm3") is a unit; letters that end the number's text or go on
// with anything but a digit are a unit or a word ("3m", "5ea", "0.35MPa").
bool otherNotation(QStringView rest) {
    const qsizetype first = afterBlanks(rest, 0);
    qsizetype i = first;
    while (i < rest.size() && isLatinLetter(rest[i])) ++i;
    const QStringView letters = rest.sliced(first, i - first);
    if (letters.isEmpty()) return false;
    if (letters.size() == 1 && (halfWidth(letters[0]) == u'e' || halfWidth(letters[0]) == u'E')) {
        qsizetype j = afterBlanks(rest, i);
        if (j < rest.size() && (halfWidth(rest[j]) == u'+' || halfWidth(rest[j]) == u'-')) ++j;
        j = afterBlanks(rest, j);
        if (j == rest.size() || !isLatinLetter(rest[j])) return true;
    }
    i = afterBlanks(rest, i);
    if (i == rest.size() || !isDigit(halfWidth(rest[i]))) return false;
    qsizetype digitsEnd = i;
    while (digitsEnd < rest.size() && isDigit(halfWidth(rest[digitsEnd]))) ++digitsEnd;
    const QChar power = halfWidth(rest[i]);
    const bool squareOrCube = digitsEnd == i + 1 && (power == u'2' || power == u'3') && !runsOn(rest.sliced(digitsEnd));
    return !(squareOrCube && isLengthUnit(letters));
}

// The characters that stand between the two numbers of a range.
bool isRangeMark(QChar c) {
    switch (halfWidth(c).unicode()) {
        case u'~':
        case u'-':
        case u'\u301C':  // wave dash
        case u'\u2013':  // en dash
        case u'\u2014':  // em dash
            return true;
        default:
            return false;
    }
}

bool allBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isBlank(c); });
}

bool below(const NumberRange &r, double v) {
    switch (r.lowerKind) {
        case NumberRange::Bound::Above:
            return !(v > r.lower);
        case NumberRange::Bound::AtLeast:
            return !(v >= r.lower);
        default:
            return false;
    }
}

bool aboveUpper(const NumberRange &r, double v) {
    switch (r.upperKind) {
        case NumberRange::Bound::Below:
            return !(v < r.upper);
        case NumberRange::Bound::AtMost:
            return !(v <= r.upper);
        default:
            return false;
    }
}

QString boundText(NumberRange::Bound kind, double value) {
    const QString n = zf(value);
    switch (kind) {
        case NumberRange::Bound::Above:
            return QStringLiteral("大于") + n;
        case NumberRange::Bound::AtLeast:
            return QStringLiteral("不小于") + n;
        case NumberRange::Bound::Below:
            return QStringLiteral("小于") + n;
        case NumberRange::Bound::AtMost:
            return QStringLiteral("不大于") + n;
        case NumberRange::Bound::None:
            break;
    }
    return {};
}

// Whether a number beyond every double lies below the smallest rather than above the
// largest: a negative exponent ("1E-999"), or no digit but 0 before the point.
bool beyondIsTiny(QStringView text) {
    const QStringView number = text.first(scanLeadingNumber(text).end);
    bool leadingZerosOnly = true;
    bool beforePoint = true;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = halfWidth(number[i]);
        if (c == u'e' || c == u'E') {
            const qsizetype j = afterBlanks(number, i + 1);
            return (j < number.size() && halfWidth(number[j]) == u'-') || leadingZerosOnly;
        }
        if (c == u'.') beforePoint = false;
        if (beforePoint && isDigit(c) && c != u'0') leadingZerosOnly = false;
    }
    return leadingZerosOnly;
}

// The range and magnitudes of a number the rule found.
InputValue inRange(double v, const NumberRange &range) {
    if (below(range, v) || aboveUpper(range, v)) return {v, InputFault::NotInRange};
    if (std::fabs(v) > range.largest) return {v, InputFault::TooLarge};
    if (v != 0 && std::fabs(v) < range.least()) return {v, InputFault::TooSmall};
    return {v, std::nullopt};
}

// A text that is a plain decimal and nothing else ("12.5", "-3", "4."): the rule reads it
// as the number the sheet keeps beside the cell's text (the same scanner's value), so a
// run over cells read before needs no second reading.
bool plainDecimal(QStringView text) {
    constexpr qsizetype kLongest = 64;
    if (text.isEmpty() || text.size() > kLongest) return false;
    bool digit = false;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && i == 0))
            return false;
    }
    return digit;
}

InputValue readCellInput(const CalcSheet &sheet, int row, int col, const NumberRange &range,
                         std::optional<double> whenEmpty) {
    const QString &text = sheet.text(row, col);
    if (plainDecimal(text)) return inRange(sheet.number(row, col), range);
    return readInput(text, range, whenEmpty);
}

}  // namespace

ShapedNumber shapeOfNumber(QStringView text) {
    const LeadingScan scan = scanLeadingNumber(text);
    if (!scan.found) return {allBlank(text) ? NumberShape::Empty : NumberShape::NoNumber, 0};
    if (runsOn(text.sliced(scan.end))) return {NumberShape::RunsOn, 0};
    if (otherNotation(text.sliced(scan.end))) return {NumberShape::Notation, 0};
    if (!scan.value) return {NumberShape::Beyond, 0};
    return {NumberShape::Number, *scan.value};
}

bool isNumberRange(QStringView text) {
    const LeadingScan scan = scanLeadingNumber(text);
    if (!scan.found) return false;
    const QStringView rest = text.sliced(scan.end);
    qsizetype i = afterBlanks(rest, 0);
    if (i == rest.size() || !isRangeMark(rest[i])) return false;
    i = afterBlanks(rest, i + 1);
    return i < rest.size() && (isDigit(halfWidth(rest[i])) || halfWidth(rest[i]) == u'.');
}

InputValue readInput(QStringView text, const NumberRange &range, std::optional<double> whenEmpty) {
    const ShapedNumber n = shapeOfNumber(text);
    switch (n.shape) {
        case NumberShape::Empty:
            if (whenEmpty) return {*whenEmpty, std::nullopt};
            return {0, InputFault::Empty};
        case NumberShape::NoNumber:
            return {0, InputFault::NotInRange};
        case NumberShape::RunsOn:
            return {0, InputFault::RunsOn};
        case NumberShape::Notation:
            return {0, InputFault::Notation};
        case NumberShape::Beyond:
            return {0, beyondIsTiny(text) ? InputFault::TooSmall : InputFault::TooLarge};
        case NumberShape::Number:
            break;
    }
    return inRange(n.value, range);
}

QString inputFaultText(InputFault fault, const NumberRange &range) {
    switch (fault) {
        case InputFault::Empty:
        case InputFault::NotInRange: {
            QStringList bounds;
            if (range.lowerKind != NumberRange::Bound::None) bounds << boundText(range.lowerKind, range.lower);
            if (range.upperKind != NumberRange::Bound::None) bounds << boundText(range.upperKind, range.upper);
            if (bounds.isEmpty()) return QStringLiteral("应为数字");
            return QStringLiteral("应为%1的数字").arg(bounds.join(u'且'));
        }
        case InputFault::RunsOn:
            return QStringLiteral("应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）");
        case InputFault::Notation:
            return QStringLiteral("应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）");
        case InputFault::TooLarge:
            return QStringLiteral("的数值太大，无法计算（绝对值应不大于%1）").arg(zf(range.largest));
        case InputFault::TooSmall:
            // 0 is offered only where the range holds it.
            return (below(range, 0) || aboveUpper(range, 0)
                        ? QStringLiteral("的数值太小，无法计算（应不小于%1）")
                        : QStringLiteral("的数值太小，无法计算（应为0或绝对值不小于%1）"))
                .arg(zf(range.least()));
    }
    return {};
}

std::optional<double> InputCheck::box(QStringView text, const InputSpec &spec) {
    const InputValue v = readInput(text, spec.range);
    if (v.ok()) return v.value;
    failBox(QString::fromUtf8(spec.name) + inputFaultText(*v.fault, spec.range));
    return std::nullopt;
}

std::optional<double> InputCheck::box(QStringView text, const InputSpec &spec, double whenEmpty) {
    const InputValue v = readInput(text, spec.range, whenEmpty);
    if (v.ok()) return v.value;
    failBox(QString::fromUtf8(spec.name) + inputFaultText(*v.fault, spec.range));
    return std::nullopt;
}

std::optional<double> InputCheck::box(QStringView text, const InputSpec &spec, const QString &ownLine) {
    const InputValue v = readInput(text, spec.range);
    if (v.ok()) return v.value;
    if (v.fault == InputFault::Empty || v.fault == InputFault::NotInRange)
        failBox(ownLine);
    else
        failBox(QString::fromUtf8(spec.name) + inputFaultText(*v.fault, spec.range));
    return std::nullopt;
}

std::optional<double> InputCheck::cell(const CalcSheet &sheet, int row, int col, const InputSpec &spec) {
    const InputValue v = readCellInput(sheet, row, col, spec.range, std::nullopt);
    if (v.ok()) return v.value;
    failCell(row, spec, *v.fault);
    return std::nullopt;
}

std::optional<double> InputCheck::cell(const CalcSheet &sheet, int row, int col, const InputSpec &spec,
                                       double whenEmpty) {
    const InputValue v = readCellInput(sheet, row, col, spec.range, whenEmpty);
    if (v.ok()) return v.value;
    failCell(row, spec, *v.fault);
    return std::nullopt;
}

void InputCheck::failBox(const QString &line) {
    if (std::find(m_boxLines.begin(), m_boxLines.end(), line) == m_boxLines.end()) m_boxLines.push_back(line);
}

void InputCheck::failRow(int row, const QString &afterRow) { addRow(row, afterRow); }

void InputCheck::failCell(int row, const InputSpec &spec, InputFault fault) {
    const QString name = QString::fromUtf8(spec.name);
    addRow(row,
           fault == InputFault::Empty ? QStringLiteral("未输入") + name : name + inputFaultText(fault, spec.range));
}

void InputCheck::addRow(int row, const QString &afterRow) {
    auto it =
        std::find_if(m_rowLines.begin(), m_rowLines.end(), [&](const RowLine &l) { return l.afterRow == afterRow; });
    if (it == m_rowLines.end()) {
        m_rowLines.push_back({afterRow, {}});
        it = std::prev(m_rowLines.end());
    }
    if (std::find(it->rows.begin(), it->rows.end(), row) == it->rows.end()) {
        it->rows.insert(std::upper_bound(it->rows.begin(), it->rows.end(), row), row);
    }
}

bool InputCheck::rowFailed(int row) const {
    return std::any_of(m_rowLines.begin(), m_rowLines.end(),
                       [row](const RowLine &l) { return std::binary_search(l.rows.begin(), l.rows.end(), row); });
}

std::vector<int> InputCheck::failedRows() const {
    std::vector<int> rows;
    for (const RowLine &l : m_rowLines) rows.insert(rows.end(), l.rows.begin(), l.rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::optional<CalcMessage> InputCheck::message() const {
    if (!failed()) return std::nullopt;
    QStringList lines;
    for (const QString &l : m_boxLines) lines << l;
    for (const RowLine &l : m_rowLines) lines << QStringLiteral("第%1行%2").arg(rowListText(l.rows), l.afterRow);
    // One line is the box; several stand under the words that say what they are.
    if (lines.size() == 1) return CalcMessage{lines.front(), QStringLiteral("提示"), &InputMessage::InputsNotTaken};
    return CalcMessage::of(InputMessage::InputsNotTaken, lines.join(u'\n'));
}

void InputCheck::addMessageTo(CalcMessages &messages) const {
    if (std::optional<CalcMessage> m = message()) messages.push_back(std::move(*m));
}

}  // namespace quorvel
