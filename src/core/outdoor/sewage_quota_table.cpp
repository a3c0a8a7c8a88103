#include "core/outdoor/sewage_quota_table.h"

namespace quorvel {

QStringList sewageStandardItems() {
    QStringList items;
    for (const SewageQuotaRow &row : kSewageQuotaTable) items << QString::fromUtf8(row.standard);
    return items;
}

std::optional<QString> sewageQuotaText(QStringView standard) {
    for (const SewageQuotaRow &row : kSewageQuotaTable)
        if (standard == QString::fromUtf8(row.standard)) return QString::fromUtf8(row.quota);
    return std::nullopt;
}

}  // namespace quorvel
