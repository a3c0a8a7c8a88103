#include "core/hydraulics/stack_capacity_table.h"
#include "core/hydraulics/sizing_messages.h"

#include <QString>
#include <string_view>

namespace quorvel {

namespace {

template <std::size_t N>
std::optional<int> indexOf(const std::array<const char *, N> &items, QStringView text) {
    for (std::size_t k = 0; k < N; ++k)
        if (text == QString::fromUtf8(items[k])) return static_cast<int>(k);
    return std::nullopt;
}

StackList fiveSizes(StackSet set, const std::array<double, 5> &limits) {
    StackList list;
    list.labels = set == StackSet::Iron ? kIronStackLabels : kPlasticStackLabels;
    list.limits = limits;
    list.count = 5;
    return list;
}

// The two lists of stacks with a dedicated or main vent stack. The iron list has no
// DN50 and no DN125; the enlarged plastic list starts at d110 and has no d125.
StackList dedicatedVentList(const StackTableKey &key) {
    StackList list;
    if (key.set == StackSet::Iron) {
        list.labels = {"DN75", "DN100", "DN150"};
        list.limits = {5.0, 9.0, 25.0};
        list.count = 3;
        list.openSize = "DN200";
        list.firstLabelFromNg45 = "DN100";
    } else if (assumesEnlargedOutlet(key)) {
        list.labels = {"d110", "d160"};
        list.limits = {10.0, 28.0};
        list.count = 2;
        list.openSize = "d225";
    } else {
        list.labels = {"d75", "d110", "d125", "d160"};
        list.limits = {5.0, 9.0, 14.0, 25.0};
        list.count = 4;
    }
    return list;
}

}  // namespace

std::optional<VentType> ventTypeFromText(QStringView text) {
    if (const auto k = indexOf(kVentTypeItems, text)) return static_cast<VentType>(*k);
    return std::nullopt;
}

std::optional<int> stackHeightFromText(QStringView text) { return indexOf(kStackHeightItems, text); }

std::optional<StackSet> stackSetOf(DrainMaterial material) {
    switch (material) {
        case DrainMaterial::CastIron:
        case DrainMaterial::Steel:
            return StackSet::Iron;
        case DrainMaterial::Plastic:
            return StackSet::Plastic;
        case DrainMaterial::Concrete:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<StackTableKey> stackTableKey(QStringView material, QStringView vent, QStringView height,
                                           bool enlargedOutlet) {
    const std::optional<DrainMaterial> m = drainMaterialFromText(material);
    const std::optional<StackSet> set = m ? stackSetOf(*m) : std::nullopt;
    const std::optional<VentType> v = ventTypeFromText(vent);
    if (!set || !v) return std::nullopt;
    StackTableKey key{*set, *v, 0, enlargedOutlet};
    if (*v == VentType::None) {
        const std::optional<int> h = stackHeightFromText(height);
        if (!h) return std::nullopt;
        key.height = *h;
    }
    return key;
}

bool assumesEnlargedOutlet(const StackTableKey &key) {
    return key.set == StackSet::Plastic && key.vent != VentType::None && key.enlargedOutlet;
}

StackList stackList(const StackTableKey &key) {
    switch (key.vent) {
        case VentType::None:
            return fiveSizes(key.set, kNoVentStackLimits[static_cast<std::size_t>(key.height)]);
        case VentType::StackVent:
            return fiveSizes(key.set, assumesEnlargedOutlet(key) ? kStackVentEnlargedLimits : kStackVentLimits);
        case VentType::DedicatedVent:
            return dedicatedVentList(key);
    }
    return {};
}

std::optional<const char *> stackSizeOf(const StackTableKey &key, double qp, double ng) {
    if (!(qp >= 0)) return std::nullopt;
    const StackList list = stackList(key);
    for (int k = 0; k < list.count; ++k) {
        if (qp > list.limits[static_cast<std::size_t>(k)]) continue;
        if (k == 0 && list.firstLabelFromNg45 && ng >= 4.5) return list.firstLabelFromNg45;
        return list.labels[static_cast<std::size_t>(k)];
    }
    if (list.openSize) return list.openSize;
    return std::nullopt;
}

const char *waterClosetStackLabel(StackSet set, const char *label) {
    const std::array<const char *, 5> &labels = set == StackSet::Iron ? kIronStackLabels : kPlasticStackLabels;
    for (std::size_t k = 0; k < kWaterClosetStackSize; ++k)
        if (std::string_view(label) == labels[k]) return labels[kWaterClosetStackSize];
    return label;
}

StackLookup lookupStackSize(QStringView material, QStringView vent, QStringView height, bool enlargedOutlet, double qp,
                            double ng) {
    const std::optional<StackTableKey> key = stackTableKey(material, vent, height, enlargedOutlet);
    if (!key) return {StackLookup::Kind::NoTable};
    if (const auto label = stackSizeOf(*key, qp, ng)) return {StackLookup::Kind::Size, *label};
    return {StackLookup::Kind::OutOfRange};
}

StackOutOfRange stackOutOfRange(const StackTableKey &key) {
    switch (key.vent) {
        case VentType::StackVent:
            return {&SizingMessage::StackVentOutOfRange};
        case VentType::DedicatedVent:
            return {&SizingMessage::DedicatedVentOutOfRange};
        case VentType::None:
            break;
    }
    if (key.set == StackSet::Plastic) {
        // Plastic without a vent: at the lowest height the run goes on to the next row,
        // at 5 m the flow goes with the size; every other case stops with the size emptied.
        if (key.height == 0) return {&SizingMessage::NoVentRowsOutOfRange, false, false};
        if (key.height == 3) return {&SizingMessage::NoVentOutOfRange, true, true};
    }
    return {&SizingMessage::NoVentOutOfRange};
}

}  // namespace quorvel
