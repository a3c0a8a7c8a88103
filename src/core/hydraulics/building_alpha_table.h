#pragma once

// Building types of the equivalent method and the coefficient alpha of each, as the
// "建筑名称" list offers them and writes them into the read-only box "α  值".

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace quorvel {

struct BuildingAlpha {
    const char *building;  // UTF-8 list item
    const char *alpha;     // the text written into the alpha box
};

// clang-format off
inline constexpr std::array<BuildingAlpha, 7> BuildingAlphaTable{{
    {"幼儿园、托儿所、养老院", "1.2"},
    {"门诊部、诊疗所", "1.4"},
    {"办公楼、商场", "1.5"},
    {"学校", "1.8"},
    {"医院、疗养院、修养所", "2.0"},
    {"集体宿舍、旅馆、招待所、宾馆", "2.5"},
    {"客运站、会展中心、公共厕所", "3.0"},
}};
// clang-format on

inline constexpr const char *kDefaultBuilding = "集体宿舍、旅馆、招待所、宾馆";

// The alpha text of a building type; empty for a text outside the table, which leaves
// the box as it is.
inline std::optional<QString> buildingAlpha(QStringView building) {
    for (const BuildingAlpha &row : BuildingAlphaTable)
        if (building == QString::fromUtf8(row.building)) return QString::fromUtf8(row.alpha);
    return std::nullopt;
}

}  // namespace quorvel
