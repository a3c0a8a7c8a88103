#pragma once

// A module's workbook content written as an .xlsx file.

#include "core/reports/workbook_content.h"
#include "platform/atomic_file.h"

#include <QString>

namespace quorvel {

// The number format of the signature row's date.
inline const QString kWorkbookDateFormat = QStringLiteral("yyyy/m/d");

// Writes the workbook completely and atomically, a read-only file there as `readOnly`
// says; an empty text on success, else the reason in words for the user.
QString saveWorkbook(const WorkbookContent &content, const QString &path, ReadOnlyFile readOnly);

}  // namespace quorvel
