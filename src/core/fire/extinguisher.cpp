#include "core/fire/extinguisher.h"

#include "core/fire/fire_messages.h"
#include "core/hydraulics/velocity_band.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr int kRowHeight = 300;
constexpr int kHeadingHeight = 500;
constexpr int kColWidth = 1000;
// The kind stands in the row headings, which do not merge over the rows of one kind as
// the cells of a grid do: wide enough for "手提式" on one line.
constexpr int kKindWidth = 720;

const QString kNoRating = QStringLiteral("-");

// The area through `check`: no number above 0 keeps the words the box has always been
// refused in.
std::optional<double> readArea(QStringView text, InputCheck &check) {
    return check.box(text, kExtinguisherAreaInput, CalcMessage::of(FireMessage::AreaInvalid).text);
}

const HazardRating &hazardRating(HazardLevel level) {
    for (const HazardRating &h : kHazardRatings)
        if (h.level == level) return h;
    return kHazardRatings[0];
}

}  // namespace

std::int16_t areaPerRatingTenths(FireClass fireClass, HazardLevel level) {
    const HazardRating &h = hazardRating(level);
    return fireClass == FireClass::A ? h.areaPerRatingA : h.areaPerRatingB;
}

std::int16_t correctionTenths(Correction correction) {
    for (const CorrectionFactor &c : kCorrectionFactors)
        if (c.correction == correction) return c.tenths;
    return 10;
}

std::int16_t buildingTenths(Building building) {
    for (const BuildingFactor &b : kBuildingFactors)
        if (b.building == building) return b.tenths;
    return 10;
}

int smallestRating(FireClass fireClass, HazardLevel level) {
    const HazardRating &h = hazardRating(level);
    return fireClass == FireClass::A ? h.smallestA : h.smallestB;
}

std::optional<double> extinguisherArea(QStringView text) {
    InputCheck check;
    return readArea(text, check);
}

std::optional<CalcMessage> extinguisherAreaRefusal(QStringView text) {
    InputCheck check;
    readArea(text, check);
    return check.message();
}

double requiredRating(std::int16_t k, std::int16_t f, double area, std::int16_t u) {
    return (k * 0.01 * f * area) / (u * 0.1);
}

double extinguisherCount(std::int16_t k, std::int16_t f, double area, double rating, std::int16_t u) {
    return ((k * 0.01 * f * area) / rating) / (u * 0.1);
}

bool acceptableRating(QStringView rating, FireClass fireClass, HazardLevel level) {
    const double value = leadingNumber(rating);
    return value != 0 && value >= smallestRating(fireClass, level);
}

std::span<const ExtinguisherModel> extinguisherModels(Agent agent) {
    for (const AgentModels &a : kAgentModels)
        if (a.agent == agent) return a.models;
    return {};
}

QString ratingHeading(FireClass fireClass) {
    return fireClass == FireClass::A ? QStringLiteral("灭火级别 (A类 )") : QStringLiteral("灭火级别 (B类 )");
}

void setUpExtinguisherGrid(CalcSheet &grid) {
    CalcSheet::Batch batch(grid);
    SheetData data = SheetData::blank(kExtinguisherRows + 1, kExtinguisherCols, kColWidth);
    grid.setData(std::move(data));
    const char *headings[] = {"    ", "灭火剂充装量(L)/(kg)", "灭火级别 (A类)", "灭火器数量", "场所灭火级别"};
    for (int c = 0; c < kExtinguisherCols; ++c) grid.setText(0, c, QString::fromUtf8(headings[c]));
    grid.setAllRowHeights(kRowHeight);
    grid.setRowHeight(0, kHeadingHeight);
    grid.setAllColWidths(kColWidth);
    grid.setColWidth(ExtinguisherCol::Kind, kKindWidth);
    grid.setBackground(1, ExtinguisherCol::Charge, kExtinguisherRows, ExtinguisherCol::Required, ToolGridGrey);
}

void fillExtinguisherTable(CalcSheet &grid, Agent agent, FireClass fireClass, HazardLevel level) {
    CalcSheet::Batch batch(grid);
    const std::span<const ExtinguisherModel> models = extinguisherModels(agent);
    const int count = static_cast<int>(models.size());
    for (int r = 1; r <= count; ++r) {
        const ExtinguisherModel &m = models[static_cast<std::size_t>(r - 1)];
        grid.setText(r, ExtinguisherCol::Kind, QString::fromUtf8(m.kind));
        grid.setText(r, ExtinguisherCol::Charge, QString::fromUtf8(m.charge));
        grid.setText(r, ExtinguisherCol::Rating, QString::fromUtf8(fireClass == FireClass::A ? m.ratingA : m.ratingB));
    }
    // Rows after the agent's last keep their texts out of sight.
    for (int r = 1; r <= kExtinguisherRows; ++r) grid.setRowHidden(r, r > count);

    grid.setBackground(1, ExtinguisherCol::Charge, kExtinguisherRows, ExtinguisherCol::Required, ToolGridGrey);
    for (int r = 1; r <= count; ++r)
        if (acceptableRating(grid.text(r, ExtinguisherCol::Rating), fireClass, level))
            grid.setBackground(r, ExtinguisherCol::Charge, r, ExtinguisherCol::Required, InBandColor);
}

void emptyExtinguisherResults(CalcSheet &grid) {
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= kExtinguisherRows; ++r) {
        grid.setText(r, ExtinguisherCol::Count, QString());
        grid.setText(r, ExtinguisherCol::Required, QString());
    }
}

CalcMessages computeExtinguisherTable(CalcSheet &grid, const ExtinguisherInput &input) {
    CalcSheet::Batch batch(grid);
    emptyExtinguisherResults(grid);
    InputCheck check;
    const std::optional<double> area = readArea(input.area, check);
    if (!area) return {*check.message()};

    const std::int16_t u = areaPerRatingTenths(input.fireClass, input.level);
    const std::int16_t k = correctionTenths(input.correction);
    const std::int16_t f = buildingTenths(input.building);
    const QString required = numberText(roundHalfEven(requiredRating(k, f, *area, u), 3));
    for (int r = 1; r <= kExtinguisherRows; ++r) {
        grid.setText(r, ExtinguisherCol::Required, required);
        const double rating = grid.number(r, ExtinguisherCol::Rating);
        grid.setText(r, ExtinguisherCol::Count,
                     rating != 0 ? zf(roundHalfEven(extinguisherCount(k, f, *area, rating, u), 3)) : kNoRating);
    }
    return {};
}

}  // namespace quorvel
