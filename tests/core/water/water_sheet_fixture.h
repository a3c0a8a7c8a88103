#pragma once

// A set-up water sheet and a compact way to type segments into it.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

namespace quorvel::test {

inline std::unique_ptr<CalcSheet> setUpSheet(int index) {
    auto sheet = std::make_unique<CalcSheet>(index);
    setUpSheet(*sheet, {});
    return sheet;
}

// Types texts into one row: {column, text} pairs.
inline void typeRow(CalcSheet &sheet, int row, std::initializer_list<std::pair<int, const char *>> cells) {
    for (const auto &[col, text] : cells) sheet.setText(row, col, QString::fromUtf8(text));
}

// The texts of columns first..last of a row, for one-line comparisons.
inline QStringList rowTexts(const CalcSheet &sheet, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << sheet.text(row, c);
    return out;
}

// True when some data cell holds a text that no engineer should ever read.
inline bool holdsNonNumber(const CalcSheet &sheet) {
    for (int r = 1; r <= sheet.lastRow(); ++r)
        for (int c = 1; c < sheet.cols(); ++c) {
            const QString t = sheet.text(r, c).toLower();
            if (t.contains(u"inf") || t.contains(u"nan")) return true;
        }
    return false;
}

}  // namespace quorvel::test
