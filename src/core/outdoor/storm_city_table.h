#pragma once

// Where the storm-intensity parameters come from: the province list, the cities of
// each province and the parameters A, b, C and n of a place, as the texts the four
// boxes get. The data itself stands in storm_city_data.h.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// One row of parameters: a city, or a province that lists a single city. The texts
// go into the boxes exactly as they stand ("0.80" keeps its zero).
struct StormParameterRow {
    const char *place;  // UTF-8
    const char *a;
    const char *b;
    const char *c;
    const char *n;
};

// An item of the province list and the cities it lists, in list order.
struct StormProvince {
    const char *name;  // UTF-8
    std::span<const char *const> cities;
};

// The four texts of a place, in the order A, b, C, n.
struct StormParameters {
    QString a;
    QString b;
    QString c;
    QString n;
    friend bool operator==(const StormParameters &, const StormParameters &) = default;
};

// The items of the province list, in list order (31; "海南" stands twice).
QStringList stormProvinceItems();
// The cities a province item lists, in list order; empty for "重庆", which lists
// none, and for a text that is not an item.
QStringList stormCities(QStringView province);
// The parameters that the choice of a one-city province writes itself.
std::optional<StormParameters> stormProvinceParameters(QStringView province);
// The row of a city of a multi-city province, found by its exact text.
std::optional<StormParameters> stormCityRow(QStringView city);
// The parameters of a place: the city's row, or the province's own for its one city.
// None where the table has no numbers for it.
std::optional<StormParameters> stormParameters(QStringView province, QStringView city);

// What choosing a province does. The city list gets `cities` and selects the first,
// which runs the city selection; then `own`, when there is one, goes into the boxes.
// With no cities and no parameters ("重庆") the boxes are emptied and the user is
// asked for the local formula's parameters.
struct StormProvinceChoice {
    QStringList cities;
    std::optional<StormParameters> own;
    bool missingParameters = false;
};
// None for a text that is not an item of the province list: nothing changes then.
std::optional<StormProvinceChoice> stormProvinceChoice(QStringView province);

// What selecting a city does to the boxes A, b, C and n.
enum class StormBoxesAction {
    Write,  // write `parameters`: A into ys(0), b into ys(3), C into ys(1), n into ys(9)
    Keep,   // leave them: the one city of a one-city province (its province wrote them),
            // an empty text, or a text that no province lists
    Clear,  // a listed city whose parameters the table lacks: empty the boxes and ask
            // for the local formula's parameters
};
struct StormCityChoice {
    StormBoxesAction action = StormBoxesAction::Keep;
    StormParameters parameters;  // for Write
};
StormCityChoice stormCityChoice(QStringView city);

// What a report states as the place of the storm formula: the city while the boxes A, b,
// C and n hold its published parameters (as numbers, so "0.8" is the table's "0.80"),
// else "自定义参数": a city's name never stands over a formula typed for another place,
// nor over one whose parameters the table does not have.
QString stormFormulaPlace(QStringView province, QStringView city, const StormParameters &boxes);

// The status-bar note for a place without parameters.
QString stormParametersMissingNote();
// Whether the user has given the local formula: the boxes A, b, C and n all hold a
// number, so the note asking for them has done its work.
bool stormParametersEntered(QStringView a, QStringView b, QStringView c, QStringView n);

}  // namespace quorvel
