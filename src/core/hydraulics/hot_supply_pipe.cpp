#include "core/hydraulics/hot_supply_pipe.h"

namespace quorvel {

std::span<const HotPipeSize> hotSupplyPipeTable(SupplyPipeMaterial material, HotLadder ladder) {
    if (material != SupplyPipeMaterial::Plastic) return kHotDnLadder;
    if (ladder == HotLadder::Equivalent) return kHotDeLadderEquivalent;
    return kHotDeLadder;
}

const HotPipeSize *selectHotSupplyPipe(double q, SupplyPipeMaterial material, HotLadder ladder) {
    return selectFromLadder(q, hotSupplyPipeTable(material, ladder));
}

const HotPipeSize *findHotSupplyPipe(QStringView label, SupplyPipeMaterial material, HotLadder ladder) {
    if (label.isEmpty()) return nullptr;
    for (const HotPipeSize &size : hotSupplyPipeTable(material, ladder))
        if (label == QString::fromUtf8(size.label)) return &size;
    return nullptr;
}

float hotPipeVelocity(double q, const HotPipeSize &size) {
    return static_cast<float>(supplyPipeVelocity(q, static_cast<double>(size.dj)));
}

}  // namespace quorvel
