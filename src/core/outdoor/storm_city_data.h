#pragma once

// The storm-intensity locations: which cities each item of the province list offers,
// the parameters of the provinces that list a single city, and the city rows.
//
// Only places whose four texts are known stand here. A listed city without a row
// keeps its place in its list, and choosing it empties the boxes so that the user
// types the local formula's parameters; no number is ever guessed, borrowed from a
// neighbouring city or interpolated. Add a row only together with its source, the
// published local storm-intensity formula, named in a comment at the end of the row.
// The rows below without such a comment are those the program has always shipped.

#include "core/outdoor/storm_city_table.h"

namespace quorvel::storm_data {

// clang-format off
inline constexpr const char *kBeijing[] = {"北京"};
inline constexpr const char *kShanghai[] = {"上海"};
inline constexpr const char *kTianjin[] = {"天津"};
inline constexpr const char *kHebei[] = {"石家庄", "秦皇岛", "保定", "唐山", "廊坊", "沧州", "邢台", "邯郸"};
inline constexpr const char *kShanxi[] = {"太原", "大同", "长治", "朔县", "原平", "阳泉", "榆次", "离石", "临汾", "侯马", "运城"};
inline constexpr const char *kNeimeng[] = {"包头", "海拉尔", "集宁", "赤峰"};
inline constexpr const char *kHeilongjiang[] = {"哈尔滨", "大庆", "黑河", "漠河", "呼玛", "嫩江", "北安", "齐齐哈尔", "佳木斯", "同江", "抚远", "虎林", "鸡西", "牡丹江"};
// "吉林" is listed twice, second and seventh; both items are the one city.
inline constexpr const char *kJilin[] = {"长春", "吉林", "海龙", "白城", "前郭尔罗斯蒙古自治县", "四平", "吉林", "通化", "混江", "延吉"};
inline constexpr const char *kLiaoning[] = {"沈阳", "丹东", "大连", "锦州", "本溪", "营口", "鞍山", "辽阳", "黑山"};
inline constexpr const char *kShandong[] = {"济南", "德州", "淄博", "潍坊", "掖县", "龙口", "长岛", "烟台", "莱阳", "海阳", "枣庄"};
inline constexpr const char *kJiangsu[] = {"南京", "徐州", "连云港", "淮阴", "盐城", "扬州", "南通", "镇江", "常州", "无锡", "苏州"};
inline constexpr const char *kAnhui[] = {"合肥", "蚌埠", "淮南", "芜湖", "安庆"};
inline constexpr const char *kZhejiang[] = {"杭州", "诸暨", "宁波", "温州"};
inline constexpr const char *kJiangxi[] = {"南昌", "庐山", "修水", "波阳", "宜春", "贵溪", "吉安", "赣州"};
inline constexpr const char *kFujian[] = {"福州", "厦门", "龙岩", "泉州", "晋江", "漳州", "新阳", "莆田"};
inline constexpr const char *kHenan[] = {"郑州", "新乡", "济源", "洛阳", "开封", "商丘", "许昌", "平顶山", "南阳"};
inline constexpr const char *kHubei[] = {"汉口", "老河口", "随州", "恩施", "荆州", "沙市", "黄石"};
inline constexpr const char *kHunan[] = {"长沙", "常德", "益阳", "株洲", "衡阳"};
inline constexpr const char *kGuangdong[] = {"广州", "深圳", "汕头", "韶关", "佛山"};
inline constexpr const char *kHainan[] = {"海口"};
inline constexpr const char *kGuangxi[] = {"南宁", "河池", "融水", "桂林", "柳州", "百色", "宁明", "东兴", "钦州", "北海", "玉林", "梧州"};
inline constexpr const char *kShaanxi[] = {"西安", "榆林", "子长", "延安", "宜川", "彬县", "铜川", "宝鸡", "商县", "汉中", "安康"};
inline constexpr const char *kNingxia[] = {"银川"};
inline constexpr const char *kGansu[] = {"兰州", "临夏", "靖远", "平凉", "天水"};
inline constexpr const char *kQinghai[] = {"西宁"};
inline constexpr const char *kXinjiang[] = {"乌鲁木齐", "塔城"};
inline constexpr const char *kSichuan[] = {"成都", "自贡", "泸州", "雅安", "渡口"};
inline constexpr const char *kGuizhou[] = {"贵阳", "毕节", "水城"};
inline constexpr const char *kYunnan[] = {"昆明", "丽江", "下关", "思茅", "开远", "广南"};

// The province list, item by item. "海南" stands twice, 20th and 31st, both the same
// province; "重庆" lists no city.
inline constexpr StormProvince kProvinceItems[] = {
    {"北京", kBeijing},
    {"上海", kShanghai},
    {"天津", kTianjin},
    {"河北", kHebei},
    {"山西", kShanxi},
    {"内蒙", kNeimeng},
    {"黑龙江", kHeilongjiang},
    {"吉林", kJilin},
    {"辽宁", kLiaoning},
    {"山东", kShandong},
    {"江苏", kJiangsu},
    {"安徽", kAnhui},
    {"浙江", kZhejiang},
    {"江西", kJiangxi},
    {"福建", kFujian},
    {"河南", kHenan},
    {"湖北", kHubei},
    {"湖南", kHunan},
    {"广东", kGuangdong},
    {"海南", kHainan},
    {"广西", kGuangxi},
    {"陕西", kShaanxi},
    {"宁夏", kNingxia},
    {"甘肃", kGansu},
    {"青海", kQinghai},
    {"新疆", kXinjiang},
    {"重庆", {}},
    {"四川", kSichuan},
    {"贵州", kGuizhou},
    {"云南", kYunnan},
    {"海南", kHainan},
};

// Provinces with a single city: the province choice writes these itself.
//   place        A          b         C        n
inline constexpr StormParameterRow kProvinceRows[] = {
    {"北京",      "2001",    "8",      "0.811", "0.711"},
    {"上海",      "2968.67", "10.472", "0.823", "0.796"},
    {"天津",      "3833.34", "17",     "0.85",  "0.85"},
    {"海南",      "2338",    "9",      "0.4",   "0.65"},
    {"宁夏",      "242",     "0",      "0.83",  "0.477"},
    {"青海",      "308",     "0",      "1.39",  "0.58"},
};

// Cities of the multi-city provinces, in province order, then list order. A and b
// are shortest decimal texts; C and n keep their digits as written. A city appears
// once, so the order carries no meaning.
//   place        A          b         C        n
inline constexpr StormParameterRow kCityRows[] = {
    {"石家庄",    "1689",    "7",      "0.898", "0.729"},
    {"秦皇岛",    "1228.17", "7.067",  "0.768", "0.615"},
    {"唐山",      "935",     "0",      "0.87",  "0.6"},
    {"长春",      "896",     "0",      "0.68",  "0.60"},
    {"吉林",      "860.5",   "0",      "0.70",  "0.60"},
    {"海阳",      "825.5",   "0.158",  "0.820", "0.523"},
    {"枣庄",      "10918.7", "22.38",  "0.80",  "1.069"},
    {"无锡",      "10579",   "46.4",   "0.828", "0.99"},
    {"南昌",      "1386",    "1.4",    "0.69",  "0.64"},
    {"修水",      "3006",    "10",     "0.78",  "0.79"},
    {"泉州",      "1376.23", "7.133",  "0.599", "0.608"},
    {"晋江",      "1376.23", "7.133",  "0.599", "0.608"},
    {"郑州",      "3073",    "15.1",   "0.892", "0.824"},
    {"济源",      "3828.83", "27.857", "1.573", "0.926"},
    {"洛阳",      "3828.83", "27.857", "1.573", "0.926"},
    {"老河口",    "6400",    "23.36",  "1.059", "1.00"},
    {"长沙",      "3920",    "17",     "0.68",  "0.86"},
    {"桂林",      "4230",    "13.5",   "0.402", "0.841"},
    {"东兴",      "759.5",   "1.738",  "0.545", "0.314"},
    {"钦州",      "1817",    "5.7",    "0.505", "0.58"},
    {"天水",      "6184",    "18.431", "0.90",  "1.131"},
    {"乌鲁木齐",  "195",     "7.8",    "0.82",  "0.63"},
    {"水城",      "7041.67", "35",     "1.842", "1.00"},
    {"下关",      "1534",    "9.86",   "1.035", "0.762"},
    {"思茅",      "1534",    "9.86",   "1.035", "0.762"},
    {"开远",      "995",     "0",      "1.15",  "0.580"},
    {"广南",      "977",     "0",      "0.64",  "0.57"},
};
// clang-format on

}  // namespace quorvel::storm_data
