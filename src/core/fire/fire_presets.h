#pragma once

// The design values that choosing a hazard class (sprinklers) or a protection purpose
// (water spray) puts into the panel, in list order.

#include <array>

namespace quorvel {

struct HazardClassPreset {
    const char *hazardClass;  // UTF-8 list item
    const char *density;      // Combo3(4)
    const char *area;         // Combo3(6)
    const char *endPressure;  // Textzp(0)
    const char *coefficient;  // Textzp(1)
};

struct SprayPurposePreset {
    const char *purpose;      // UTF-8 list item
    const char *density;      // Combo3(9)
    const char *duration;     // Combo3(7)
    const char *endPressure;  // Textzp(2)
    const char *coefficient;  // Textzp(3)
};

// clang-format off
inline constexpr std::array<HazardClassPreset, 12> kHazardClassPresets{{
    {"轻危险级", "4(L/min*m2)", "160(m2)", "0.10(MPa)", "80"},
    {"中危险级Ⅰ级", "6(L/min*m2)", "160(m2)", "0.10(MPa)", "80"},
    {"中危险级Ⅱ级", "8(L/min*m2)", "160(m2)", "0.10(MPa)", "80"},
    {"严重危险级Ⅰ级", "12(L/min*m2)", "260(m2)", "0.10(MPa)", "80"},
    {"严重危险级Ⅱ级", "16(L/min*m2)", "260(m2)", "0.10(MPa)", "80"},
    {"仓库危险级Ⅰ级", "12(L/min*m2)", "200(m2)", "0.10(MPa)", "80"},
    {"仓库危险级Ⅱ级", "16(L/min*m2)", "300(m2)", "0.10(MPa)", "80"},
    {"仓库危险级Ⅲ级", "20(L/min*m2)", "260(m2)", "0.10(MPa)", "80"},
    {"快速响应喷头仓库危险级Ⅰ,Ⅱ级", "16(L/min*m2)", "300(m2)", "0.34(MPa)", "200"},
    {"仓库危险级Ⅲ级-非发泡类", "20(L/min*m2)", "260(m2)", "0.34(MPa)", "200"},
    {"仓库危险级Ⅰ,Ⅱ,Ⅲ级-非发泡类", "20(L/min*m2)", "260(m2)", "0.50(MPa)", "200"},
    {"仓库危险级Ⅲ级-发泡类", "20(L/min*m2)", "260(m2)", "0.68(MPa)", "200"},
}};

inline constexpr std::array<SprayPurposePreset, 10> kSprayPurposePresets{{
    {"灭火-固体火灾", "15(L/min*m2)", "1.0(h)", "0.35(MPa)", "32"},
    {"灭火-闪点60～120℃的液体", "20(L/min*m2)", "0.5(h)", "0.35(MPa)", "32"},
    {"灭火-闪点高于120℃的液体", "13(L/min*m2)", "0.5(h)", "0.35(MPa)", "32"},
    {"灭火-油浸式电力变压器、油开关", "20(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"},
    {"灭火-油浸式电力变压器的集油坑", "6(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"},
    {"灭火-电缆", "13(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"},
    {"防护冷却-甲乙丙类液体生产、储存、装卸设施", "6(L/min*m2)", "4.0(h)", "0.20(MPa)", "32"},
    {"防护冷却-甲乙丙类液体储罐直径20m以下", "6(L/min*m2)", "4.0(h)", "0.20(MPa)", "32"},
    {"防护冷却-甲乙丙类液体储罐直径20m及以上", "6(L/min*m2)", "6.0(h)", "0.20(MPa)", "32"},
    {"防护冷却-可燃气体生产、输送、装卸、储存设施和灌瓶间、瓶库", "9(L/min*m2)", "6.0(h)", "0.20(MPa)", "32"},
}};

inline constexpr std::array<const char *, 10> kSprinklerVelocityLimits{
    "1.5(m/s)", "2.0(m/s)", "2.5(m/s)", "3.0(m/s)", "3.5(m/s)", "4.0(m/s)", "4.5(m/s)", "5.0(m/s)", "8.0(m/s)", "10.0(m/s)"};
inline constexpr std::array<const char *, 6> kSprinklerDensities{
    "4(L/min*m2)", "6(L/min*m2)", "8(L/min*m2)", "12(L/min*m2)", "16(L/min*m2)", "20(L/min*m2)"};
inline constexpr std::array<const char *, 4> kSprinklerAreas{"160(m2)", "200(m2)", "260(m2)", "300(m2)"};
inline constexpr std::array<const char *, 5> kSprayDurations{"0.4(h)", "0.5(h)", "1.0(h)", "4.0(h)", "6.0(h)"};
inline constexpr std::array<const char *, 5> kSprayDensities{
    "6(L/min*m2)", "9(L/min*m2)", "13(L/min*m2)", "15(L/min*m2)", "20(L/min*m2)"};
// clang-format on

}  // namespace quorvel
