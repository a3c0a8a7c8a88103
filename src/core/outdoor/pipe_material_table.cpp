#include "core/outdoor/pipe_material_table.h"

namespace quorvel {

namespace {

// The first column of a material table.
template <typename Row, std::size_t N>
QStringList materialsOf(const Row (&rows)[N]) {
    QStringList items;
    for (const Row &row : rows) items << QString::fromUtf8(row.material);
    return items;
}

QStringList itemsOf(std::span<const char *const> texts) {
    QStringList items;
    for (const char *text : texts) items << QString::fromUtf8(text);
    return items;
}

bool isHazenWilliams(QStringView formula) { return formula == QString::fromUtf8(kHazenWilliamsFormula); }

}  // namespace

QStringList stormMaterialItems() { return materialsOf(kStormRoughnessTable); }
QStringList roofMaterialItems() { return materialsOf(kRoofHazenWilliamsTable); }
QStringList sewageMaterialItems() { return itemsOf(kSewageMaterials); }
QStringList networkFormulaItems() { return itemsOf(kNetworkFormulas); }
QStringList networkPrecisionItems() { return itemsOf(kNetworkPrecisions); }

QStringList networkMaterialItems() { return materialsOf(kNetworkMaterialTable); }

std::optional<QString> stormRoughnessText(QStringView material) {
    for (const StormMaterialRow &row : kStormRoughnessTable)
        if (material == QString::fromUtf8(row.material)) return QString::fromUtf8(row.coefficient);
    return std::nullopt;
}

double stormMaxVelocity(QStringView material) {
    for (const StormMaterialRow &row : kStormRoughnessTable)
        if (material == QString::fromUtf8(row.material)) return row.maxVelocity;
    return kNonMetalPipeMaxVelocity;
}

QString roofHazenWilliamsText(QStringView material) {
    for (const MaterialCoefficientRow &row : kRoofHazenWilliamsTable)
        if (material == QString::fromUtf8(row.material)) return QString::fromUtf8(row.coefficient);
    return QStringLiteral("140");
}

std::optional<QString> networkCoefficientForMaterial(QStringView material, QStringView formula) {
    for (const NetworkCoefficientRow &row : kNetworkMaterialTable) {
        if (material != QString::fromUtf8(row.material)) continue;
        const char *text = isHazenWilliams(formula) ? row.hazenWilliams : row.pavlovsky;
        if (!text) return std::nullopt;
        return QString::fromUtf8(text);
    }
    return std::nullopt;
}

QString networkCoefficientForFormula(QStringView formula, QStringView material) {
    // Only plastic has coefficients of its own here; every other material, concrete
    // included, takes those of steel and cast iron.
    const NetworkCoefficientRow &plastic = kNetworkMaterialTable[0];
    const NetworkCoefficientRow &steel = kNetworkMaterialTable[2];
    const NetworkCoefficientRow &row = material == QString::fromUtf8(plastic.material) ? plastic : steel;
    return QString::fromUtf8(isHazenWilliams(formula) ? row.hazenWilliams : row.pavlovsky);
}

}  // namespace quorvel
