#pragma once

// The one question before a read-only file is replaced, for documents and exports alike.

#include "platform/atomic_file.h"

#include <QString>
#include <QStringView>
#include <optional>

class QWidget;

namespace quorvel {

// A read-only file (isReadOnlyFile) at `path` is replaced only when the user says so, also
// by the administrator, who may write any file: what the write then does with it, or
// nullopt for "否". Any other path needs no question. `kind` names the file in the
// question ("文档" for a document, "文件" for an export).
std::optional<ReadOnlyFile> askToReplaceReadOnly(QWidget *window, const QString &path, QStringView kind);

}  // namespace quorvel
