/*
 * Finds the list whose branch a shared click handler runs, by matching texts.
 */
#include "core/outdoor/outdoor_boxes.h"

namespace quorvel {

std::optional<int> listBranch(std::span<const QString> texts, int clicked, std::span<const int> order) {
    if (clicked < 0 || static_cast<std::size_t>(clicked) >= texts.size()) return std::nullopt;
    const QString &text = texts[static_cast<std::size_t>(clicked)];
    // Elements out of range are skipped; the first in `order` whose text equals the clicked one
    // wins, even when it is not the clicked element itself.
    for (const int element : order)
        if (element >= 0 && static_cast<std::size_t>(element) < texts.size() &&
            texts[static_cast<std::size_t>(element)] == text)
            return element;
    return std::nullopt;
}

}  // namespace quorvel
