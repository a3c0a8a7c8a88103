#pragma once

// Sheet 10 for the sewage tests: segments typed as one text each, rows read back as
// lists, the panel and the answers to the run's question.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace quorvel::test {

inline std::unique_ptr<CalcSheet> sewageSheet() {
    auto sheet = std::make_unique<CalcSheet>(10);
    setUpSheet(*sheet, {});
    return sheet;
}

// One segment per text: "start,end,length,population,concentrated,diameter,slope,ground"
// into columns 1 to 4, 9, 12, 13 and 18.
inline void typeSegments(CalcSheet &sheet, const QStringList &rows, int firstRow = 1) {
    using Col = SewageCol;
    constexpr int cols[] = {Col::Start,        Col::End,      Col::Length, Col::Population,
                            Col::Concentrated, Col::Diameter, Col::Slope,  Col::Ground};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 8; ++i) sheet.setText(firstRow + static_cast<int>(k), cols[i], cells.value(i));
    }
}

// Columns first to last of a row, for one-line comparisons.
inline QStringList cells(const CalcSheet &sheet, int row, int first = SewageCol::TotalPopulation,
                         int last = SewageCol::Cover) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << sheet.text(row, c);
    return out;
}

inline const QList<int> kComputed{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24};
inline const QList<int> kFlowModeComputed{5, 6, 7, 8, 10, 11, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24};

inline bool computedEmpty(const CalcSheet &sheet, int row, const QList<int> &computed = kComputed) {
    for (int c : computed)
        if (!sheet.isEmpty(row, c)) return false;
    return true;
}

inline SewageParams params(const QString &mode = QStringLiteral("坡度计算"),
                           const QString &headGround = QStringLiteral("50")) {
    SewageParams p;
    p.mode = mode;
    p.headGround = headGround;
    return p;
}
inline const QString kFlowMode = QStringLiteral("流量计算");

// Answers every question with OK unless scripted otherwise, and records it.
struct Answers {
    QStringList asked;
    QList<bool> script;
    SewageQuestion ask() {
        return [this](const CalcMessage &q) {
            asked << q.text;
            return script.isEmpty() ? true : script.takeFirst();
        };
    }
};

}  // namespace quorvel::test
