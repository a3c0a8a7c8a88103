#pragma once

// Drainage stacks are sized from their design flow by the capacity tables of the code
// (GB50015): by material set, vent type, for stacks without a vent the working height,
// and for plastic stacks with a vent whether the outlet is enlarged by one size. Each
// size carries flows up to its limit (inclusive); above the last limit a flow is out of
// range, except in the two lists that end in an open size.

#include "core/hydraulics/drain_materials.h"
#include "core/sheets/calc_message.h"

#include <QStringView>
#include <array>
#include <optional>
#include <string_view>

namespace quorvel {

// Cast-iron and steel stacks share the iron set; concrete has no stack table.
enum class StackSet { Iron, Plastic };
enum class VentType { None, StackVent, DedicatedVent };

// The items of the panels' vent-type and working-height lists, in list order.
inline constexpr std::array<const char *, 3> kVentTypeItems{"无通气管", "仅设伸顶通气管", "有专用通气立管或主通气立管"};
inline constexpr std::array<const char *, 7> kStackHeightItems{"≤2米", "3米", "4米", "5米", "6米", "7米", "≥8米"};

inline constexpr std::array<const char *, 5> kIronStackLabels{"DN50", "DN75", "DN100", "DN125", "DN150"};
inline constexpr std::array<const char *, 5> kPlasticStackLabels{"d50", "d75", "d110", "d125", "d160"};

// A stack that takes a water closet is at least DN100 (de110 in plastic): GB 50015-2003,
// "大便器排水管最小管径不得小于100mm", and a stack is no smaller than the branches it
// takes. Every list of a set writes its sizes with that set's labels, so the sizes below
// it are the ones before it in the labels above.
inline constexpr std::size_t kWaterClosetStackSize = 2;
static_assert(std::string_view(kIronStackLabels[kWaterClosetStackSize]) == "DN100");
static_assert(std::string_view(kPlasticStackLabels[kWaterClosetStackSize]) == "d110");

// Stacks without a vent, by working height (L/s); both sets share the limits, for the
// sizes of the label lists above.
// clang-format off
inline constexpr std::array<std::array<double, 5>, 7> kNoVentStackLimits{{
    {1.0, 1.7, 3.8, 5.0, 7.0},      // ≤2米
    {0.64, 1.35, 2.4, 3.4, 5.0},    // 3米
    {0.5, 0.92, 1.76, 2.7, 3.5},    // 4米
    {0.4, 0.7, 1.36, 1.9, 2.8},     // 5米
    {0.4, 0.5, 1.0, 1.5, 2.2},      // 6米
    {0.4, 0.5, 0.76, 1.2, 2.0},     // 7米
    {0.4, 0.5, 0.64, 1.0, 1.4},     // ≥8米
}};
// Stacks with a stack vent only: the iron set, and plastic whose outlet is not enlarged.
inline constexpr std::array<double, 5> kStackVentLimits{1.0, 2.5, 4.5, 7.0, 10.0};
// Plastic stacks with a stack vent and the outlet enlarged by one size.
inline constexpr std::array<double, 5> kStackVentEnlargedLimits{1.2, 3.0, 5.4, 7.5, 12.0};
// clang-format on

// One list of sizes as a stack is sized from it.
struct StackList {
    std::array<const char *, 5> labels{};
    std::array<double, 5> limits{};
    int count = 0;
    // Taken by every flow above the last limit; nullptr: such a flow is out of range.
    const char *openSize = nullptr;
    // The first size's label for Ng >= 4.5 (a water closet on the stack); nullptr: none.
    const char *firstLabelFromNg45 = nullptr;
};

// Which list a stack is sized from.
struct StackTableKey {
    StackSet set = StackSet::Plastic;
    VentType vent = VentType::StackVent;
    int height = 0;               // index into kStackHeightItems; used without a vent only
    bool enlargedOutlet = false;  // "排出管放大一号"; used for plastic with a vent only
};

std::optional<VentType> ventTypeFromText(QStringView text);
std::optional<int> stackHeightFromText(QStringView text);
// Concrete (or any text outside the material list) has no stack set.
std::optional<StackSet> stackSetOf(DrainMaterial material);

// The key of the panel texts; empty when there is no table for them: a material
// without a stack set, a vent type outside the list, or without a vent a height
// outside the list (the height text is not read for the other vent types).
std::optional<StackTableKey> stackTableKey(QStringView material, QStringView vent, QStringView height,
                                           bool enlargedOutlet);

// Whether the key's list holds only with the stack's outlet enlarged by one size: a
// plastic stack with a vent and "排出管放大一号" ticked (GB 50015-2003 table 4.4.11's larger
// plastic capacities). The drain below such a stack is laid one size up (DrainRowSizer).
bool assumesEnlargedOutlet(const StackTableKey &key);

StackList stackList(const StackTableKey &key);

// The size label for the design flow as the sheet shows it (two decimals) and the
// stack's total units Ng; empty when the flow is out of range (below 0, or above the
// last limit of a list without an open size).
std::optional<const char *> stackSizeOf(const StackTableKey &key, double qp, double ng);

// The label of a stack that takes a water closet: `label` of the set, raised to DN100
// (d110) where it is smaller.
const char *waterClosetStackLabel(StackSet set, const char *label);

// The same from the panel texts, with the outcome the caller acts on.
struct StackLookup {
    enum class Kind { Size, NoTable, OutOfRange } kind = Kind::NoTable;
    const char *label = nullptr;  // for Size
};
StackLookup lookupStackSize(QStringView material, QStringView vent, QStringView height, bool enlargedOutlet, double qp,
                            double ng);

// What a flow out of range does to its row: the message of the vent type, whether the
// design flow is emptied with the size, and whether the run stops there.
struct StackOutOfRange {
    const MessageSpec *message;
    bool emptiesFlow = false;
    bool endsRun = true;
};
StackOutOfRange stackOutOfRange(const StackTableKey &key);

}  // namespace quorvel
