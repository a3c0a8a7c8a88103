#pragma once

// The computation of the extinguisher sizing dialog "mhqjs": the rating an area requires,
// Q = K·F·S/U, and for each model of the chosen agent the number of extinguishers that
// give it, with the models whose rating suffices for the hazard level marked.

#include "core/fire/extinguisher_tables.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

class CalcSheet;

struct ExtinguisherInput {
    FireClass fireClass = FireClass::A;
    HazardLevel level = HazardLevel::Medium;
    Correction correction = Correction::Hydrants;
    Building building = Building::AboveGround;
    QString area = QStringLiteral("1000");  // the box tx, m²
};

// The stored factors of the options, in tenths.
std::int16_t areaPerRatingTenths(FireClass fireClass, HazardLevel level);  // U
std::int16_t correctionTenths(Correction correction);                      // K
std::int16_t buildingTenths(Building building);                            // F
// The smallest rating of one extinguisher at the level: 5 for "5A", 8 for "8B".
int smallestRating(FireClass fireClass, HazardLevel level);

// The dialog's one typed input, the area in m², and what it can mean: above 0; from the
// smallest on the rating it requires shows a figure, up to the largest every count does.
inline constexpr InputSpec kExtinguisherAreaInput{"建筑面积", aboveZero(1e9, 0.1)};

// The area the box holds by the input rule; none for a box it cannot take.
std::optional<double> extinguisherArea(QStringView text);
// The message for a box that holds no area: "建筑面积应为大于0的数字!" where it holds no
// number above 0, the input rule's words for any other fault; none for an area.
std::optional<CalcMessage> extinguisherAreaRefusal(QStringView text);

// Q = (k·0.01·f·S)/(u·0.1), with k, f and u in tenths: the rating the area requires.
double requiredRating(std::int16_t k, std::int16_t f, double area, std::int16_t u);
// n = ((k·0.01·f·S)/rating)/(u·0.1): the extinguishers of one rating that give Q; not
// rounded up to whole extinguishers.
double extinguisherCount(std::int16_t k, std::int16_t f, double area, double rating, std::int16_t u);

// Whether a model's rating text reaches the smallest rating; "-" never does.
bool acceptableRating(QStringView rating, FireClass fireClass, HazardLevel level);

std::span<const ExtinguisherModel> extinguisherModels(Agent agent);
// The rating heading of column 2 once a class is chosen.
QString ratingHeading(FireClass fireClass);

// The grid: row 0 headings, rows 1 to 13 models; column 0 kind, 1 charge, 2 rating,
// 3 number of extinguishers, 4 the rating the area requires.
inline constexpr int kExtinguisherRows = 13;
inline constexpr int kExtinguisherCols = 5;
struct ExtinguisherCol {
    enum : int { Kind, Charge, Rating, Count, Required };
};

// Rows, columns, headings, sizes and the grey of the result cells.
void setUpExtinguisherGrid(CalcSheet &grid);
// Writes the agent's models with their ratings for the class, shows their rows and
// hides the rest, and marks the acceptable rows.
void fillExtinguisherTable(CalcSheet &grid, Agent agent, FireClass fireClass, HazardLevel level);
// Columns 3 and 4 of rows 1 to 13. An area the box cannot hold empties them and returns
// the message for it.
CalcMessages computeExtinguisherTable(CalcSheet &grid, const ExtinguisherInput &input);
// Empties columns 3 and 4: what a changed area leaves until the table is computed again.
void emptyExtinguisherResults(CalcSheet &grid);

}  // namespace quorvel
