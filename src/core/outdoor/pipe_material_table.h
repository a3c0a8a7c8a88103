#pragma once

// Pipe materials of the outdoor panels and the coefficients they put into a box:
// Manning's roughness of the storm sewers, the Hazen-Williams coefficient of the roof
// pipes and the looped network's default resistance coefficient. Also the items of the
// sewage material list and of the network's formula and precision lists.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

struct MaterialCoefficientRow {
    const char *material;     // item of the list, UTF-8
    const char *coefficient;  // text for the box, kept as written ("0.010")
};

// GB 50014's greatest full-bore velocity of a sewer, m/s: metal pipes 10, others 5.
inline constexpr double kMetalPipeMaxVelocity = 10;
inline constexpr double kNonMetalPipeMaxVelocity = 5;

// A storm material, the roughness it writes and the greatest velocity of its pipes. An
// item that names a metal and a non-metal pipe together (steel beside asbestos cement,
// cast iron beside clay) takes the non-metal's limit: the list does not say which of the
// two is laid, and the lower limit is safe for both.
struct StormMaterialRow {
    const char *material;     // item of the list, UTF-8
    const char *coefficient;  // Manning's n for the box, kept as written ("0.010")
    double maxVelocity;       // m/s, full bore
};

// clang-format off
// Storm pipe material Comboys(0) -> Manning's n in ys(6).
inline constexpr StormMaterialRow kStormRoughnessTable[] = {
    {"混凝土管、钢筋混凝土管", "0.013", kNonMetalPipeMaxVelocity},
    {"双壁波纹管",             "0.010", kNonMetalPipeMaxVelocity},
    {"石棉水泥管，钢管",       "0.012", kNonMetalPipeMaxVelocity},
    {"陶土管，铸铁管",         "0.013", kNonMetalPipeMaxVelocity},
    {"其他各种塑料管",         "0.009", kNonMetalPipeMaxVelocity},
};

// Roof pipe material Comboys(3) -> Hazen-Williams C in ys(23).
inline constexpr MaterialCoefficientRow kRoofHazenWilliamsTable[] = {
    {"不锈钢(SS)管",         "130"},
    {"内壁喷塑铸铁(PCI)管",  "140"},
    {"高密度聚乙烯(HDPE)管", "140"},
    {"铸铁(CI)管",           "100"},
};

// Sewage pipe material Comboys(1): the sewage calculation reads the list itself.
inline constexpr const char *kSewageMaterials[] = {"各种塑料管、玻璃钢管", "钢筋混凝土管", "普通钢管、铸铁管"};

// Looped network: material Comboys(2), formula Comboys2(3), precision Comboys2(2).
struct NetworkCoefficientRow {
    const char *material;
    const char *hazenWilliams;  // with "海曾-威廉公式"; nullptr: the box keeps its text
    const char *pavlovsky;      // with "巴甫洛夫公式"
};
inline constexpr NetworkCoefficientRow kNetworkMaterialTable[] = {
    {"各种塑料管",       "150",   "0.009"},
    {"钢筋混凝土管",     nullptr, nullptr},
    {"普通钢管、铸铁管", "100",   "0.013"},
};
inline constexpr const char *kHazenWilliamsFormula = "海曾-威廉公式";
inline constexpr const char *kNetworkFormulas[] = {"巴甫洛夫公式", "海曾-威廉公式"};
inline constexpr const char *kNetworkPrecisions[] = {"0.5", "0.2", "0.1", "0.01", "0.001", "0.0001", "0.00001"};
// clang-format on

// List items, in list order.
QStringList stormMaterialItems();
QStringList roofMaterialItems();
QStringList sewageMaterialItems();
QStringList networkMaterialItems();
QStringList networkFormulaItems();
QStringList networkPrecisionItems();

// Manning's n for ys(6); none for a text that is not an item (the box keeps its text).
std::optional<QString> stormRoughnessText(QStringView material);
// The greatest full-bore velocity of the material's pipes, m/s; a text that is not an
// item takes the non-metal limit.
double stormMaxVelocity(QStringView material);
// Hazen-Williams C for ys(23): "130" stainless, "100" cast iron, "140" for any other.
QString roofHazenWilliamsText(QStringView material);
// The looped network's coefficient for ys(17) when the material is chosen, with the
// formula the formula list shows: none for "钢筋混凝土管" (the box keeps its text).
std::optional<QString> networkCoefficientForMaterial(QStringView material, QStringView formula);
// ... and when the formula is chosen, with the material the material list shows:
// plastic gives "150" or "0.009", any other material, also "钢筋混凝土管" and an
// empty list, "100" or "0.013".
QString networkCoefficientForFormula(QStringView formula, QStringView material);

}  // namespace quorvel
