#pragma once

// The nodes of the module tree, in the order they are added.

#include <array>

namespace quorvel {

struct TreeNodeSpec {
    const char *key;
    const char *text;    // UTF-8; the arrow is U+2192
    const char *parent;  // nullptr for the root
};

// clang-format off
inline constexpr std::array<TreeNodeSpec, 21> kModuleTree{{
    {"a", "原始数据", nullptr},
    {"child1", "给水系统", "a"},
    {"child11", "概率法→给水计算", "child1"},
    {"child12", "当量法→给水计算", "child1"},
    {"child13", "百分比法→给水计算", "child1"},
    {"child2", "污水系统", "a"},
    {"child21", "当量法→排水计算", "child2"},
    {"child22", "百分比法→排水计算", "child2"},
    {"child8", "屋面雨水系统", "a"},
    {"child81", "压力流→雨水计算", "child8"},
    {"child3", "热水系统", "a"},
    {"child31", "概率法→热水计算", "child3"},
    {"child32", "当量法→热水计算", "child3"},
    {"child4", "自动喷水灭火系统", "a"},
    {"child41", "特性系数→喷淋计算", "child4"},
    {"child42", "水喷雾系统计算", "child4"},
    {"child5", "室外雨水系统", "a"},
    {"child51", "手动计算→雨水计算", "child5"},
    {"child52", "自动计算→雨水计算", "child5"},
    {"child6", "室外污水计算", "a"},
    {"child61", "手动计算→污水计算", "child6"},
}};
// clang-format on

// Group keys in the order the switch compares them.
inline constexpr std::array<const char *, 7> kGroupKeys{"child1", "child2", "child3", "child4",
                                                         "child5", "child6", "child8"};

}  // namespace quorvel
