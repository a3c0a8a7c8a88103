#include "core/document/sheet_member.h"

#include "core/document/document_map.h"
#include "core/document/own_sheet_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// A whole number in [lo, hi] written as a JSON number.
std::optional<int> intIn(const QJsonValue &v, int lo, int hi) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
    return static_cast<int>(d);
}

std::optional<Rgb> parseColour(const QJsonValue &v) {
    const QString s = v.toString();
    if (!v.isString() || s.size() != 7 || s[0] != QLatin1Char('#')) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 1; i < 7; ++i) {
        const char16_t ch = s[i].unicode();
        int digit = -1;
        if (ch >= u'0' && ch <= u'9') digit = ch - u'0';
        if (ch >= u'a' && ch <= u'f') digit = ch - u'a' + 10;
        if (ch >= u'A' && ch <= u'F') digit = ch - u'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

// What a JSON value is, in the words of a reason: "文字" for a string, ...
QString valueKind(const QJsonValue &v) {
    switch (v.type()) {
        case QJsonValue::String:
            return QStringLiteral("文字");
        case QJsonValue::Double:
            return QStringLiteral("数字");
        case QJsonValue::Bool:
            return QStringLiteral("真假值");
        case QJsonValue::Object:
            return QStringLiteral("对象");
        case QJsonValue::Array:
            return QStringLiteral("列表");
        default:
            return QStringLiteral("空值");
    }
}

class Reader {
public:
    Reader(const QJsonObject &o, int expectedSheet) : m_o(o), m_sheet(expectedSheet) {}

    SheetReadResult read() {
        if (m_o.value(QStringLiteral("format")).toString() != QLatin1String(kSheetFormatName))
            return fail(QStringLiteral("不是本程序的表格数据"));
        const QJsonValue versionValue = m_o.value(QStringLiteral("version"));
        const auto version = intIn(versionValue, 1, kSheetFormatVersion);
        if (!version) {
            if (const auto newer = intIn(versionValue, kSheetFormatVersion + 1, std::numeric_limits<int>::max()))
                return fail(
                    QStringLiteral("由较新版本的程序保存（格式版本 %1），本程序只能读取格式版本 %2 及以前的文档")
                        .arg(*newer)
                        .arg(kSheetFormatVersion));
            return fail(QStringLiteral("格式版本缺失或无效"));
        }
        const auto sheet = intIn(m_o.value(QStringLiteral("sheet")), 0, kSheetCount - 1);
        if (!sheet || *sheet != memberNumber(m_sheet))
            return fail(QStringLiteral("表号不符，应为第 %1 张表").arg(m_sheet));
        const auto rows = intIn(m_o.value(QStringLiteral("rows")), 0, kMaxSheetRows);
        const auto cols = intIn(m_o.value(QStringLiteral("cols")), 0, 1000);
        if (!rows || !cols) {
            const QJsonValue r = m_o.value(QStringLiteral("rows")), c = m_o.value(QStringLiteral("cols"));
            if (r.isDouble() && c.isDouble())
                return fail(QStringLiteral("行数 %1 或列数 %2 不合理")
                                .arg(QString::number(r.toDouble(), 'g', 12), QString::number(c.toDouble(), 'g', 12)));
            return fail(QStringLiteral("缺少行数或列数"));
        }
        if (const QString shape = sheetShapeProblem(m_sheet, *rows, *cols); !shape.isEmpty()) return fail(shape);

        m_d.rows = *rows;
        m_d.cols = *cols;
        if (!readTexts() || !readSizes(QStringLiteral("rowHeights"), m_d.rows, m_d.rowHeights) ||
            !readFlags(QStringLiteral("rowHidden"), m_d.rows, m_d.rowHidden) ||
            !readSizes(QStringLiteral("colWidths"), m_d.cols, m_d.colWidths) ||
            !readFlags(QStringLiteral("colHidden"), m_d.cols, m_d.colHidden) || !readBackgrounds() || !readBold() ||
            !readRunDefaults() || !readControlValues(QStringLiteral("pressed"), m_d.pressed) ||
            !readControlValues(QStringLiteral("panel"), m_d.panelValues))
            return fail(m_error);
        return {std::move(m_d), {}};
    }

private:
    static SheetReadResult fail(const QString &why) { return {std::nullopt, why}; }

    bool problem(const QString &why) {
        m_error = why;
        return false;
    }

    bool readTexts() {
        const QJsonValue v = m_o.value(QStringLiteral("texts"));
        if (!v.isArray() || v.toArray().size() != m_d.rows) return problem(QStringLiteral("单元格内容与行数不符"));
        const QJsonArray rows = v.toArray();
        m_d.cells.resize(static_cast<std::size_t>(m_d.rows) * static_cast<std::size_t>(m_d.cols));
        std::size_t i = 0;
        for (const QJsonValue &rowValue : rows) {
            if (!rowValue.isArray()) return problem(QStringLiteral("单元格内容与列数不符"));
            const QJsonArray row = rowValue.toArray();
            if (row.size() != m_d.cols) return problem(QStringLiteral("单元格内容与列数不符"));
            for (const QJsonValue &cell : row) {
                if (!cell.isString()) return problem(QStringLiteral("单元格内容不是文字"));
                m_d.cells[i++].text = cell.toString();
            }
        }
        return true;
    }

    // Why the value of `key`, which must be a list, is none: missing, or of another kind.
    bool notAList(const QString &key, const QJsonValue &v) {
        if (v.isUndefined()) return problem(QStringLiteral("缺少“%1”").arg(key));
        return problem(QStringLiteral("“%1”应是一个列表，却是%2").arg(key, valueKind(v)));
    }

    bool readSizes(const QString &key, int count, std::vector<int> &out) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray()) return notAList(key, v);
        if (v.toArray().size() != count) return problem(QStringLiteral("“%1”与行列数不符").arg(key));
        out.reserve(static_cast<std::size_t>(count));
        for (const QJsonValue &x : v.toArray()) {
            const auto twips = intIn(x, 0, kMaxSheetTwips);
            if (!twips) return problem(QStringLiteral("“%1”中有不合理的尺寸").arg(key));
            out.push_back(*twips);
        }
        return true;
    }

    bool readFlags(const QString &key, int count, std::vector<bool> &out) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray()) return notAList(key, v);
        if (v.toArray().size() != count) return problem(QStringLiteral("“%1”与行列数不符").arg(key));
        out.reserve(static_cast<std::size_t>(count));
        for (const QJsonValue &x : v.toArray()) {
            if (!x.isBool()) return problem(QStringLiteral("“%1”中有无效的值").arg(key));
            out.push_back(x.toBool());
        }
        return true;
    }

    // Runs [col, firstRow, lastRow, extra...] inside the sheet, in order, not overlapping.
    template <class Apply>
    bool readRuns(const QString &key, int extra, Apply apply) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray()) return notAList(key, v);
        int prevCol = -1, prevLast = -1;
        for (const QJsonValue &runValue : v.toArray()) {
            const QJsonArray run = runValue.toArray();
            if (!runValue.isArray() || run.size() != 3 + extra)
                return problem(QStringLiteral("“%1”中有无效的范围").arg(key));
            const auto col = intIn(run[0], 0, m_d.cols - 1);
            const auto first = intIn(run[1], 0, m_d.rows - 1);
            const auto last = intIn(run[2], 0, m_d.rows - 1);
            if (!col || !first || !last || *first > *last || *col < prevCol || (*col == prevCol && *first <= prevLast))
                return problem(QStringLiteral("“%1”中有无效的范围").arg(key));
            if (!apply(run, *col, *first, *last)) return problem(QStringLiteral("“%1”中有无效的值").arg(key));
            prevCol = *col;
            prevLast = *last;
        }
        return true;
    }

    bool readBackgrounds() {
        return readRuns(QStringLiteral("backgrounds"), 1, [this](const QJsonArray &run, int col, int first, int last) {
            const auto colour = parseColour(run[3]);
            if (!colour) return false;
            for (int r = first; r <= last; ++r)
                m_d.cells[static_cast<std::size_t>(r * m_d.cols + col)].background = colour;
            return true;
        });
    }

    // Runs of cells with a flag set.
    bool readFlagRuns(const QString &key, bool SheetCell::*flag) {
        return readRuns(key, 0, [this, flag](const QJsonArray &, int col, int first, int last) {
            for (int r = first; r <= last; ++r) m_d.cells[static_cast<std::size_t>(r * m_d.cols + col)].*flag = true;
            return true;
        });
    }
    bool readBold() { return readFlagRuns(QStringLiteral("bold"), &SheetCell::bold); }
    // Optional: a document without the key holds no run's default.
    bool readRunDefaults() {
        const QString key = QStringLiteral("runDefaults");
        return !m_o.contains(key) || readFlagRuns(key, &SheetCell::runDefault);
    }

    // Optional: [["control", "text"], ...] (a document without the key holds none).
    bool readControlValues(const QString &key, ControlValues &out) {
        if (!m_o.contains(key)) return true;
        const QJsonValue v = m_o.value(key);
        if (!v.isArray()) return notAList(key, v);
        for (const QJsonValue &pairValue : v.toArray()) {
            const QJsonArray pair = pairValue.toArray();
            if (!pairValue.isArray() || pair.size() != 2 || !pair[0].isString() || !pair[1].isString())
                return problem(QStringLiteral("“%1”中有无效的值").arg(key));
            out.push_back({pair[0].toString(), pair[1].toString()});
        }
        return true;
    }

    const QJsonObject &m_o;
    int m_sheet;
    SheetData m_d;
    QString m_error;
};

}  // namespace

QString sheetShapeProblem(int sheet, int rows, int cols) {
    if (sheet == kParameterSheet) {
        if (rows == kParameterSheetSize && cols == kParameterSheetSize) return {};
        return QStringLiteral("参数表应为 %1 行 %1 列，却有 %2 行 %3 列").arg(kParameterSheetSize).arg(rows).arg(cols);
    }
    const auto columns = sheetColumns(sheet);
    if (columns.empty()) return QStringLiteral("没有第 %1 张表").arg(sheet);
    if (cols != static_cast<int>(columns.size()))
        return QStringLiteral("第 %1 张表应有 %2 列，却有 %3 列").arg(sheet).arg(columns.size()).arg(cols);
    if (rows > kMaxSheetRows)
        return QStringLiteral("第 %1 张表有 %2 行数据，工程文档每张表最多 %3 行")
            .arg(sheet)
            .arg(rows - 1)
            .arg(kMaxDataRows);
    if (rows < 2) return QStringLiteral("第 %1 张表的行数 %2 不合理").arg(sheet).arg(rows);
    return {};
}

QByteArray sheetToJson(int sheet, const SheetData &d) { return writeOwnSheetText(sheet, d); }

SheetReadResult sheetFromJson(const QByteArray &json, int expectedSheet) {
    if (std::optional<SheetData> own = readOwnSheetText(json, expectedSheet)) return {std::move(own), {}};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("内容已损坏，不是有效的 JSON 文本（详细信息：%1，位置 %2）")
                                  .arg(parseError.errorString())
                                  .arg(parseError.offset)};
    if (!doc.isObject()) return {std::nullopt, QStringLiteral("不是本程序的表格数据")};
    const QJsonObject o = doc.object();
    return Reader(o, expectedSheet).read();
}

}  // namespace quorvel
