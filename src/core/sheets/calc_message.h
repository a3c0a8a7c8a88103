#pragma once

// A message that a calculation raised, for the ui to show in a box with an OK button.

#include <QString>
#include <vector>

namespace quorvel {

struct CalcMessage {
    QString text;
    QString title = QStringLiteral("提示");
    friend bool operator==(const CalcMessage &, const CalcMessage &) = default;
};

using CalcMessages = std::vector<CalcMessage>;

}  // namespace quorvel
