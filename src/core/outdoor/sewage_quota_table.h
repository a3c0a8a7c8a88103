#pragma once

// Daily sewage quota per person by zone and equipment standard: the items of the
// standard list and the text each writes into the average-flow box ys(11).

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace quorvel {

struct SewageQuotaRow {
    const char *standard;  // item of the list, UTF-8
    const char *quota;     // text for ys(11), UTF-8
};

// clang-format off
inline constexpr SewageQuotaRow kSewageQuotaTable[] = {
    {"一区无淋浴",   "80(L/人.d)"},
    {"一区有淋浴",   "110(L/人.d)"},
    {"一区集中热水", "150(L/人.d)"},
    {"二区无淋浴",   "80(L/人.d)"},
    {"二区有淋浴",   "120(L/人.d)"},
    {"二区集中热水", "160(L/人.d)"},
    {"三区无淋浴",   "83(L/人.d)"},
    {"三区有淋浴",   "130(L/人.d)"},
    {"三区集中热水", "165(L/人.d)"},
    {"四区无淋浴",   "83(L/人.d)"},
    {"四区有淋浴",   "140(L/人.d))"},  // the program has always written the doubled parenthesis
    {"四区集中热水", "170(L/人.d)"},
    {"五区无淋浴",   "73(L/人.d)"},
    {"五区有淋浴",   "120(L/人.d)"},
    {"五区集中热水", "160(L/人.d)"},
};
// clang-format on

// The items of the standard list, in list order.
QStringList sewageStandardItems();
// The quota text of a standard; none for a text that is not an item.
std::optional<QString> sewageQuotaText(QStringView standard);

}  // namespace quorvel
