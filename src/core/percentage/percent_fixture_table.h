#pragma once

// The percentage method's fixture catalogues: for water supply the rated flows, for
// drainage the discharge flows, with the simultaneous-use percentages by building type.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace quorvel {

enum class PercentKind { Water, Drainage };
enum class PercentCategory { Industrial, Kitchen, Laboratory };

struct PercentColumn {
    const char *header;  // UTF-8
    int width;           // twips
};

// A fixture name followed by its sub-items; unused trailing entries are nullptr.
struct PercentRow {
    std::array<const char *, 6> cells;
    // The water calculation sums these fixtures' flows in a column of their own: the
    // water closets' flush valves (GB 50015-2003 3.6.6, note 2).
    bool summedApart = false;
};

struct PercentCatalog {
    std::span<const PercentColumn> columns;
    std::span<const PercentRow> rows;
};

PercentCatalog percentCatalog(PercentKind kind, PercentCategory category);

// The category items of the two category lists, in list order. The water and drainage
// industrial texts differ in one character ("化装间" / "化妆间").
inline constexpr std::array<const char *, 3> kWaterPercentCategories{
    "工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室", "职工食堂、营业餐馆厨房", "实验室"};
inline constexpr std::array<const char *, 3> kDrainagePercentCategories{
    "工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室", "职工食堂、营业餐馆", "实验室"};

// Whether the water catalogue's fixture that a sheet row names (by the name a pick
// wrote) is summed in a column of its own.
bool percentWaterSummedApart(QStringView name);

// The category of a list text, found by exact comparison; none for any other text.
std::optional<PercentCategory> percentCategory(PercentKind kind, QStringView text);

}  // namespace quorvel
