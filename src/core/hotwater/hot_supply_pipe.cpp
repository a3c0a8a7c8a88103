#include "core/hotwater/hot_supply_pipe.h"

namespace quorvel {

std::span<const HotPipeSize> HotSupplyPipeTable(SupplyPipeMaterial material, HotLadder ladder) {
    if (material != SupplyPipeMaterial::Plastic) return kHotDnLadder;
    if (ladder == HotLadder::Equivalent) return kHotDeLadderEquivalent;
    return kHotDeLadder;
}

const HotPipeSize *SelectHotSupplyPipe(double q, SupplyPipeMaterial material, HotLadder ladder) {
    return SelectFromLadder(q, HotSupplyPipeTable(material, ladder));
}

const HotPipeSize *FindHotSupplyPipe(QStringView label, SupplyPipeMaterial material, HotLadder ladder) {
    if (label.isEmpty()) return nullptr;
    for (const HotPipeSize &size : HotSupplyPipeTable(material, ladder))
        if (label == QString::fromUtf8(size.label)) return &size;
    return nullptr;
}

float HotPipeVelocity(double q, const HotPipeSize &size) {
    return static_cast<float>(SupplyPipeVelocity(q, static_cast<double>(size.dj)));
}

}  // namespace quorvel
