// The one place that names every subsystem: adding one is its folder and a line here.

#include "ui/subsystems.h"

#include "ui/base/exporter.h"
#include "ui/drainage/drainage_subsystem.h"
#include "ui/fire/fire_panel.h"
#include "ui/fire/fire_subsystem.h"
#include "ui/hotwater/hotwater_subsystem.h"
#include "ui/outdoor/outdoor_subsystem.h"
#include "ui/percentage/percentage_subsystem.h"
#include "ui/reports/data_exporter.h"
#include "ui/reports/profile_exporter.h"
#include "ui/reports/report_exporter.h"
#include "ui/water/water_panels.h"
#include "ui/water/water_subsystem.h"

namespace quorvel {

namespace {

// The program keeps the lists of the water panel Frame2 and of the fire panel Frame14 in
// one array, Combo3, with one handler that tells its lists apart by their texts. The
// array is the water subsystem's; the fire subsystem fills its elements 3 to 9 and its
// branches of the handler run in its own context.
FireLists fireListsIn(std::array<QComboBox *, Combo3::Count> &combo3) {
    return {.velocityLimit = combo3[Combo3::VelocityLimit],
            .sprinklerDensity = combo3[Combo3::SprinklerDensity],
            .hazardClass = combo3[Combo3::HazardClass],
            .sprinklerArea = combo3[Combo3::SprinklerArea],
            .sprayDuration = combo3[Combo3::SprayDuration],
            .sprayPurpose = combo3[Combo3::SprayPurpose],
            .sprayDensity = combo3[Combo3::SprayDensity]};
}

void tieCombo3(WaterSubsystem &water, FireSubsystem &fire) {
    water.context().controls().hazardClassClick = [&fire] { hazardClassClick(fire.context()); };
    water.context().controls().sprayPurposeClick = [&fire] { sprayPurposeClick(fire.context()); };
    fire.context().controls().combo3Click = [&water](const QString &text) { combo3Click(water.context(), text); };
}

}  // namespace

std::vector<std::unique_ptr<Subsystem>> makeSubsystems(MainContext &shell) {
    auto water = std::make_unique<WaterSubsystem>(shell);
    auto fire = std::make_unique<FireSubsystem>(shell, fireListsIn(water->context().controls().Combo3));
    tieCombo3(*water, *fire);

    std::vector<std::unique_ptr<Subsystem>> all;
    all.push_back(std::move(water));
    all.push_back(std::make_unique<DrainageSubsystem>(shell));
    all.push_back(std::make_unique<PercentageSubsystem>(shell));
    all.push_back(std::make_unique<HotWaterSubsystem>(shell));
    all.push_back(std::move(fire));
    all.push_back(std::make_unique<OutdoorSubsystem>(shell));
    return all;
}

std::vector<std::unique_ptr<Exporter>> makeExporters(MainContext &shell) {
    std::vector<std::unique_ptr<Exporter>> all;
    all.push_back(std::make_unique<ProfileExporter>(shell));
    all.push_back(std::make_unique<ReportExporter>(shell));
    all.push_back(std::make_unique<DataExporter>(shell));
    return all;
}

}  // namespace quorvel
