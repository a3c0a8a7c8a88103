#include "ui/base/read_only_question.h"

#include "core/sheets/calc_message.h"
#include "ui/base/modal.h"

namespace quorvel {

std::optional<ReadOnlyFile> askToReplaceReadOnly(QWidget *window, const QString &path, QStringView kind) {
    if (!isReadOnlyFile(path)) return ReadOnlyFile::AsTheSystemAllows;
    const QString question = QStringLiteral("%1“%2”是只读文件。\n要替换它吗？").arg(kind, quotedPath(path));
    if (modal().message(window, question, QStringLiteral("提示"), MessageButtons::YesNo, MessageIcon::Exclamation) !=
        MessageAnswer::Yes)
        return std::nullopt;
    return ReadOnlyFile::Replace;
}

}  // namespace quorvel
