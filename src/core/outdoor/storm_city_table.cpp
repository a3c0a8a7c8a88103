/*
 * Answers the storm-formula panel's questions about places by exact-text scans of the static
 * tables in storm_city_data.h, turning a row's UTF-8 texts into the four box strings unchanged. A
 * province choice yields its city list and, for a one-city province, that province's own row. A
 * city choice then writes a city row, keeps the boxes for the one city of such a province, or
 * clears them for a listed city without numbers. Parameters count for a city only when its
 * province lists it, and reports name that city only while the boxes equal those parameters as
 * numbers.
 */
#include "core/outdoor/storm_city_table.h"

#include "core/outdoor/storm_city_data.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"

namespace quorvel {

namespace {

// The match is exact, so a stray space or a different character makes the text unlisted.
bool sameText(QStringView text, const char *utf8) { return text == QString::fromUtf8(utf8); }

StormParameters parametersOf(const StormParameterRow &row) {
    return {QString::fromUtf8(row.a), QString::fromUtf8(row.b), QString::fromUtf8(row.c), QString::fromUtf8(row.n)};
}

// Exact text, every character, no trimming: the lists hold these texts verbatim.
template <std::size_t N>
const StormParameterRow *findRow(const StormParameterRow (&rows)[N], QStringView place) {
    // The first equal row wins; each place stands once in its table.
    for (const StormParameterRow &row : rows)
        if (sameText(place, row.place)) return &row;
    return nullptr;
}

// "海南" stands twice with the same city list, so finding the first item serves either one.
const StormProvince *findProvince(QStringView province) {
    for (const StormProvince &item : storm_data::kProvinceItems)
        if (sameText(province, item.name)) return &item;
    return nullptr;
}

// The place a report states for a formula that is the user's own.
QString stormCustomFormulaText() { return QStringLiteral("自定义参数"); }

bool isListedCity(QStringView city) {
    for (const StormProvince &item : storm_data::kProvinceItems)
        for (const char *listed : item.cities)
            if (sameText(city, listed)) return true;
    return false;
}

}  // namespace

QStringList stormProvinceItems() {
    QStringList items;
    for (const StormProvince &item : storm_data::kProvinceItems) items << QString::fromUtf8(item.name);
    return items;
}

QStringList stormCities(QStringView province) {
    QStringList cities;
    if (const StormProvince *item = findProvince(province))
        for (const char *city : item->cities) cities << QString::fromUtf8(city);
    return cities;
}

std::optional<StormParameters> stormProvinceParameters(QStringView province) {
    if (const StormParameterRow *row = findRow(storm_data::kProvinceRows, province)) return parametersOf(*row);
    return std::nullopt;
}

std::optional<StormParameters> stormCityRow(QStringView city) {
    if (const StormParameterRow *row = findRow(storm_data::kCityRows, city)) return parametersOf(*row);
    return std::nullopt;
}

std::optional<StormParameters> stormParameters(QStringView province, QStringView city) {
    // A row answers only for a province that lists the city: "重庆" lists none, so it always gets
    // none, and a city paired with another province's name gets none too.
    if (!stormCities(province).contains(city)) return std::nullopt;
    // A one-city province's own row comes first, since its city has no row in kCityRows.
    if (auto own = stormProvinceParameters(province)) return own;
    return stormCityRow(city);
}

std::optional<StormProvinceChoice> stormProvinceChoice(QStringView province) {
    if (!findProvince(province)) return std::nullopt;
    StormProvinceChoice choice;
    choice.cities = stormCities(province);
    choice.own = stormProvinceParameters(province);
    // True only when the province has neither cities nor its own row, which the boxes then ask the
    // user to fill.
    choice.missingParameters = choice.cities.isEmpty() && !choice.own;
    return choice;
}

StormCityChoice stormCityChoice(QStringView city) {
    if (auto row = stormCityRow(city)) return {StormBoxesAction::Write, *row};
    // The one city of a one-city province has no row: its province wrote the boxes,
    // and a user's edit made after that stays.
    for (const StormProvince &item : storm_data::kProvinceItems)
        if (item.cities.size() == 1 && sameText(city, item.cities.front()) &&
            findRow(storm_data::kProvinceRows, QString::fromUtf8(item.name)))
            return {};
    // Reached only by a listed city that neither table has numbers for, so the boxes are emptied.
    if (isListedCity(city)) return {StormBoxesAction::Clear, {}};
    // An empty text or one that no province lists leaves the boxes as they are.
    return {};
}

QString stormFormulaPlace(QStringView province, QStringView city, const StormParameters &boxes) {
    const std::optional<StormParameters> own = stormParameters(province, city);
    if (!own) return stormCustomFormulaText();
    const auto same = [](const QString &box, const QString &published) {
        const ShapedNumber typed = shapeOfNumber(box);
        // Compared as numbers, so a typed "0.8" matches the table's "0.80"; a box that does not
        // read as a plain number never matches.
        return typed.shape == NumberShape::Number && typed.value == shapeOfNumber(published).value;
    };
    // All four boxes must match, or the report states the formula as the user's own.
    if (same(boxes.a, own->a) && same(boxes.b, own->b) && same(boxes.c, own->c) && same(boxes.n, own->n))
        return city.toString();
    return stormCustomFormulaText();
}

QString stormParametersMissingNote() {
    return QStringLiteral("未收录该城市的暴雨强度公式参数，请输入当地公式的参数A、b、C、n");
}

bool stormParametersEntered(QStringView a, QStringView b, QStringView c, QStringView n) {
    // A single box without a leading number keeps the note asking for parameters.
    return hasLeadingNumber(a) && hasLeadingNumber(b) && hasLeadingNumber(c) && hasLeadingNumber(n);
}

}  // namespace quorvel
