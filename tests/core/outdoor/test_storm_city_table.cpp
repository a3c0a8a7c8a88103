// The storm-intensity locations: the province list and its cities, the parameter rows
// and what a province or city choice does to the boxes A, b, C and n.

#include "core/outdoor/storm_city_data.h"
#include "core/outdoor/storm_city_table.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace quorvel;

// Registers StormParameters with Qt's meta-type system so it can serve as a QTest data column in
// cityRows_data and oneCityProvinces_data and be read back with QFETCH.
Q_DECLARE_METATYPE(quorvel::StormParameters)

namespace {

// Builds one expected row from the four UTF-8 texts, given in the order a, b, c, n. The texts are
// compared as strings, so "0.60" and "0.6" do not match.
StormParameters texts(const char *a, const char *b, const char *c, const char *n) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(n)};
}

}  // namespace

class TestStormCityTable : public QObject {
    Q_OBJECT

private slots:
    // The list holds 31 items with 海南 at indices 19 and 30. Both must lead to the same single
    // city, so either item gives the same result.
    void provinceItemsInListOrder() {
        const QStringList items = stormProvinceItems();
        const QStringList expected =
            QString::fromUtf8(
                "北京 上海 天津 河北 山西 内蒙 黑龙江 吉林 辽宁 山东 江苏 安徽 浙江 江西 福建 河南 "
                "湖北 湖南 广东 海南 广西 陕西 宁夏 甘肃 青海 新疆 重庆 四川 贵州 云南 海南")
                .split(u' ');
        QCOMPARE(items, expected);
        QCOMPARE(items.size(), 31);
        // Both "海南" items are the one province with the city 海口.
        QCOMPARE(stormCities(items.at(19)), QStringList{QStringLiteral("海口")});
        QCOMPARE(stormCities(items.at(30)), QStringList{QStringLiteral("海口")});
    }

    // Each row gives a province, the size of its city list and a 1-based position. For example, 江西
    // has 8 cities and its third, 修水, is read at index 2.
    void cityLists_data() {
        QTest::addColumn<QString>("province");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");  // 1-based
        QTest::addColumn<QString>("city");
        QTest::newRow("江西 first") << "江西" << 8 << 1 << "南昌";
        QTest::newRow("江西 third") << "江西" << 8 << 3 << "修水";
        QTest::newRow("江西 last") << "江西" << 8 << 8 << "赣州";
        QTest::newRow("广西 ninth") << "广西" << 12 << 9 << "钦州";
        QTest::newRow("广西 last") << "广西" << 12 << 12 << "梧州";
        QTest::newRow("云南 fifth") << "云南" << 6 << 5 << "开远";
        QTest::newRow("云南 last") << "云南" << 6 << 6 << "广南";
        QTest::newRow("湖南 first") << "湖南" << 5 << 1 << "长沙";
        // 吉林 is its own city twice, at positions 2 and 7, and its longest entry sits at position
        // 5.
        QTest::newRow("吉林 second") << "吉林" << 10 << 2 << "吉林";
        QTest::newRow("吉林 seventh") << "吉林" << 10 << 7 << "吉林";
        QTest::newRow("吉林 longest name") << "吉林" << 10 << 5 << "前郭尔罗斯蒙古自治县";
        QTest::newRow("黑龙江 last") << "黑龙江" << 14 << 14 << "牡丹江";
        QTest::newRow("新疆 second") << "新疆" << 2 << 2 << "塔城";
        QTest::newRow("北京") << "北京" << 1 << 1 << "北京";
    }
    // The count is checked before the position is read. position - 1 turns the 1-based column into
    // the 0-based index that QStringList::at takes.
    void cityLists() {
        QFETCH(QString, province);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QString, city);
        const QStringList cities = stormCities(province);
        QCOMPARE(cities.size(), count);
        QCOMPARE(cities.at(position - 1), city);
    }

    // mid(0, 30) leaves out the second 海南 at index 30. Counting it would add 海口 once more and give
    // 180 entries, while the distinct count would stay 178.
    void everyListTogether() {
        // 179 entries, 178 different cities: only "吉林" is listed twice.
        int entries = 0;
        QSet<QString> distinct;
        for (const QString &province : stormProvinceItems().mid(0, 30)) {
            const QStringList cities = stormCities(province);
            entries += static_cast<int>(cities.size());
            for (const QString &c : cities) distinct.insert(c);
        }
        QCOMPARE(entries, 179);
        QCOMPARE(distinct.size(), 178);
        // 重庆 is an item of the province list but has no cities. 台湾 is not listed at all. Both give
        // an empty list.
        QVERIFY(stormCities(QStringLiteral("重庆")).isEmpty());
        QVERIFY(stormCities(QStringLiteral("台湾")).isEmpty());
    }

    // Each row names a city of exactly one multi-city province, once, and its texts
    // have the forms the boxes expect: A and b shortest decimals, C and n as written.
    void rowsAreWellFormed() {
        // The integer part has no leading zero, and any fraction must end in a nonzero digit. So
        // "1386", "1.4" and "0" match, while "1.40", "01" and "1." fail.
        const QRegularExpression shortest(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
        // The pattern wants one digit, a point and at least one more digit. So "0.60" and "1.842"
        // match, but "1" and "10.5" do not.
        const QRegularExpression written(QStringLiteral("^[0-9]\\.[0-9]+$"));
        QSet<QString> seen;
        // seen rejects a city that has two rows. provinces counts the lists of several cities that
        // contain the city, and that count must be exactly 1.
        for (const StormParameterRow &row : storm_data::kCityRows) {
            const QString city = QString::fromUtf8(row.place);
            QVERIFY2(!seen.contains(city), qPrintable(city));
            seen.insert(city);
            int provinces = 0;
            for (const StormProvince &p : storm_data::kProvinceItems) {
                const QStringList cities = stormCities(QString::fromUtf8(p.name));
                // Lists of one city are not counted, so a city row is tied to exactly one province
                // with several cities.
                if (cities.contains(city) && cities.size() > 1) ++provinces;
            }
            QVERIFY2(provinces == 1, qPrintable(city));
            QVERIFY2(shortest.match(QString::fromUtf8(row.a)).hasMatch(), row.a);
            QVERIFY2(shortest.match(QString::fromUtf8(row.b)).hasMatch(), row.b);
            QVERIFY2(written.match(QString::fromUtf8(row.c)).hasMatch(), row.c);
            QVERIFY2(written.match(QString::fromUtf8(row.n)).hasMatch(), row.n);
        }
        // Each province row names a province whose city list has exactly one entry, as 海南 gives
        // only 海口.
        for (const StormParameterRow &row : storm_data::kProvinceRows)
            QCOMPARE(stormCities(QString::fromUtf8(row.place)).size(), 1);
    }

    // The expected texts keep trailing zeros, as in 长春's n "0.60" against 唐山's "0.6". Some cities
    // share identical numbers, such as 泉州 and 晋江, 济源 and 洛阳, and 下关 and 思茅.
    void cityRows_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<StormParameters>("expected");
        QTest::newRow("南昌, the start-up city") << "南昌" << texts("1386", "1.4", "0.69", "0.64");
        QTest::newRow("石家庄") << "石家庄" << texts("1689", "7", "0.898", "0.729");
        QTest::newRow("秦皇岛 seven-character A") << "秦皇岛" << texts("1228.17", "7.067", "0.768", "0.615");
        QTest::newRow("唐山 b 0, n one decimal") << "唐山" << texts("935", "0", "0.87", "0.6");
        QTest::newRow("长春") << "长春" << texts("896", "0", "0.68", "0.60");
        QTest::newRow("海阳 b 0.158") << "海阳" << texts("825.5", "0.158", "0.820", "0.523");
        QTest::newRow("枣庄 largest A, C 0.80") << "枣庄" << texts("10918.7", "22.38", "0.80", "1.069");
        QTest::newRow("无锡 largest b") << "无锡" << texts("10579", "46.4", "0.828", "0.99");
        QTest::newRow("老河口 n 1.00") << "老河口" << texts("6400", "23.36", "1.059", "1.00");
        QTest::newRow("长沙") << "长沙" << texts("3920", "17", "0.68", "0.86");
        QTest::newRow("郑州") << "郑州" << texts("3073", "15.1", "0.892", "0.824");
        QTest::newRow("桂林 smallest C") << "桂林" << texts("4230", "13.5", "0.402", "0.841");
        QTest::newRow("东兴 smallest n") << "东兴" << texts("759.5", "1.738", "0.545", "0.314");
        QTest::newRow("水城 largest C") << "水城" << texts("7041.67", "35", "1.842", "1.00");
        QTest::newRow("天水 largest n") << "天水" << texts("6184", "18.431", "0.90", "1.131");
        QTest::newRow("乌鲁木齐 smallest A") << "乌鲁木齐" << texts("195", "7.8", "0.82", "0.63");
        QTest::newRow("泉州") << "泉州" << texts("1376.23", "7.133", "0.599", "0.608");
        QTest::newRow("晋江 same as 泉州") << "晋江" << texts("1376.23", "7.133", "0.599", "0.608");
        QTest::newRow("济源") << "济源" << texts("3828.83", "27.857", "1.573", "0.926");
        QTest::newRow("洛阳 same as 济源") << "洛阳" << texts("3828.83", "27.857", "1.573", "0.926");
        QTest::newRow("下关") << "下关" << texts("1534", "9.86", "1.035", "0.762");
        QTest::newRow("思茅 same as 下关") << "思茅" << texts("1534", "9.86", "1.035", "0.762");
        QTest::newRow("修水") << "修水" << texts("3006", "10", "0.78", "0.79");
        QTest::newRow("钦州") << "钦州" << texts("1817", "5.7", "0.505", "0.58");
        QTest::newRow("开远 n 0.580") << "开远" << texts("995", "0", "1.15", "0.580");
        QTest::newRow("广南") << "广南" << texts("977", "0", "0.64", "0.57");
        QTest::newRow("吉林") << "吉林" << texts("860.5", "0", "0.70", "0.60");
    }
    // A city with a row of its own must give Write together with exactly that row's four texts.
    void cityRows() {
        QFETCH(QString, city);
        QFETCH(StormParameters, expected);
        const StormCityChoice choice = stormCityChoice(city);
        QCOMPARE(choice.action, StormBoxesAction::Write);
        QCOMPARE(choice.parameters, expected);
    }

    // item indexes stormProvinceItems directly, so both 海南 entries, 19 and 30, are checked.
    void oneCityProvinces_data() {
        QTest::addColumn<int>("item");  // index in the province list
        QTest::addColumn<QString>("city");
        QTest::addColumn<StormParameters>("expected");
        QTest::newRow("北京") << 0 << "北京" << texts("2001", "8", "0.811", "0.711");
        QTest::newRow("上海") << 1 << "上海" << texts("2968.67", "10.472", "0.823", "0.796");
        QTest::newRow("天津") << 2 << "天津" << texts("3833.34", "17", "0.85", "0.85");
        QTest::newRow("海南, 20th") << 19 << "海口" << texts("2338", "9", "0.4", "0.65");
        QTest::newRow("海南, 31st") << 30 << "海口" << texts("2338", "9", "0.4", "0.65");
        QTest::newRow("宁夏 b 0") << 22 << "银川" << texts("242", "0", "0.83", "0.477");
        QTest::newRow("青海 b 0") << 24 << "西宁" << texts("308", "0", "1.39", "0.58");
    }
    void oneCityProvinces() {
        QFETCH(int, item);
        QFETCH(QString, city);
        QFETCH(StormParameters, expected);
        // The choice is optional. For these provinces it holds the single city and the province's
        // own texts, and missingParameters stays false.
        const std::optional<StormProvinceChoice> choice = stormProvinceChoice(stormProvinceItems().at(item));
        QVERIFY(choice);
        QCOMPARE(choice->cities, QStringList{city});
        QCOMPARE(choice->own, expected);
        QVERIFY(!choice->missingParameters);
        // Selecting the one city leaves the boxes, so a user's edit stays.
        QCOMPARE(stormCityChoice(city).action, StormBoxesAction::Keep);
        // The lookup by province and city gives the one-city province's own row, so it matches
        // what the province choice wrote.
        QCOMPARE(stormParameters(stormProvinceItems().at(item), city), expected);
    }

    // A province with several cities has no own texts. Its first city is the one selected, and
    // that city's row supplies the texts, here 长沙's.
    void multiCityProvinceSelectsItsFirstCity() {
        const std::optional<StormProvinceChoice> choice = stormProvinceChoice(QStringLiteral("湖南"));
        QVERIFY(choice);
        QCOMPARE(choice->cities.value(0), QStringLiteral("长沙"));
        QVERIFY(!choice->own);
        QVERIFY(!choice->missingParameters);
        QCOMPARE(stormCityChoice(choice->cities.first()).parameters, texts("3920", "17", "0.68", "0.86"));
    }

    // 吉林 is both a province and, twice, one of its cities: both items are one row,
    // and the province's choice must not be mistaken for a one-city province's.
    void jilinTwice() {
        // at(1) and at(6) are the second and seventh entries, and both read 吉林.
        const QStringList cities = stormCities(QStringLiteral("吉林"));
        QCOMPARE(cities.at(1), cities.at(6));
        const StormCityChoice second = stormCityChoice(cities.at(1));
        const StormCityChoice seventh = stormCityChoice(cities.at(6));
        QCOMPARE(second.action, StormBoxesAction::Write);
        QCOMPARE(second.parameters, seventh.parameters);
        QCOMPARE(second.parameters, texts("860.5", "0", "0.70", "0.60"));
        const std::optional<StormProvinceChoice> choice = stormProvinceChoice(QStringLiteral("吉林"));
        QVERIFY(choice && !choice->own);
        // The province choice leads to its first city, whose texts equal 长春's row in cityRows_data
        // rather than the 吉林 city row.
        QCOMPARE(stormCityChoice(choice->cities.first()).parameters, texts("896", "0", "0.68", "0.60"));
        // The lookup for 吉林 under 吉林 resolves to the city row, not to the province's first city.
        QCOMPARE(stormParameters(QStringLiteral("吉林"), QStringLiteral("吉林")), second.parameters);
    }

    // Each row pairs a province with a city from its list that has no parameter row.
    void citiesWithoutRow_data() {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");
        QTest::newRow("保定") << "河北"
                              << "保定";
        QTest::newRow("太原, first of 山西") << "山西"
                                             << "太原";
        QTest::newRow("合肥") << "安徽"
                              << "合肥";
        QTest::newRow("梧州") << "广西"
                              << "梧州";
        QTest::newRow("塔城") << "新疆"
                              << "塔城";
    }
    // A listed city without a row gives Clear with empty parameters, unlike the Keep given for
    // text that names no place. Both lookups also return nothing.
    void citiesWithoutRow() {
        QFETCH(QString, province);
        QFETCH(QString, city);
        const StormCityChoice choice = stormCityChoice(city);
        QCOMPARE(choice.action, StormBoxesAction::Clear);
        QCOMPARE(choice.parameters, StormParameters{});
        QVERIFY(!stormParameters(province, city));
        QVERIFY(!stormCityRow(city));
    }

    // 重庆 still yields a choice, but with no cities and no own texts. missingParameters is set, and
    // a non-empty note exists to show in that case.
    void chongqingHasNothing() {
        const std::optional<StormProvinceChoice> choice = stormProvinceChoice(QStringLiteral("重庆"));
        QVERIFY(choice);
        QVERIFY(choice->cities.isEmpty());
        QVERIFY(!choice->own);
        QVERIFY(choice->missingParameters);
        QVERIFY(!stormParametersMissingNote().isEmpty());
    }

    void textsThatAreNoPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("leading blank") << " 南昌";
        QTest::newRow("trailing blank") << "南昌 ";
        QTest::newRow("not listed") << "拉萨";
    }
    // The text is not trimmed, so " 南昌" names no place. The boxes keep their texts, and no
    // province choice results.
    void textsThatAreNoPlace() {
        QFETCH(QString, text);
        QCOMPARE(stormCityChoice(text).action, StormBoxesAction::Keep);
        QVERIFY(!stormProvinceChoice(text));
    }

    // The city must be in the named province's list: 北京 under 江西 and 南昌 under 北京 both give
    // nothing, while 南昌 under 江西 gives its row.
    void placeMustBelongToProvince() {
        QVERIFY(!stormParameters(QStringLiteral("江西"), QStringLiteral("北京")));
        QVERIFY(!stormParameters(QStringLiteral("北京"), QStringLiteral("南昌")));
        QCOMPARE(stormParameters(QStringLiteral("江西"), QStringLiteral("南昌")), texts("1386", "1.4", "0.69", "0.64"));
    }
};

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The .moc include provides the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStormCityTable)
#include "test_storm_city_table.moc"
