// Every bore of a plastic size lies inside its pipe: a "De n" is n mm across outside, so
// each of its bores, in every table that names De sizes, is less than n mm. A bore at or
// above the outside diameter understates the velocity and the head loss of the size.

#include "core/hydraulics/hot_supply_pipe_table.h"
#include "core/hydraulics/supply_pipe_table.h"
#include "core/outdoor/roof_tables.h"
#include "core/sheets/number_text.h"
#include "core/water/water_hydraulics_tables.h"

#include <QTest>

using namespace quorvel;

namespace {

// The outside diameter that a label "De n" names; 0 for any other label.
double outsideOf(const QString &label) {
    return label.startsWith(QLatin1String("De")) ? leadingNumber(QStringView(label).mid(2)) : 0;
}

void addBore(const char *table, const char *label, const char *use, double bore) {
    if (outsideOf(QString::fromLatin1(label)) == 0) return;
    QTest::newRow(
        qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(table), QLatin1String(label), QLatin1String(use))))
        << QString::fromLatin1(label) << bore;
}

template <typename Ladder>
void addHotLadder(const char *table, const Ladder &ladder, bool circumferenceIsBore) {
    for (const HotPipeSize &s : ladder) {
        addBore(table, s.label, "sizing", static_cast<double>(s.dj));
        addBore(table, s.label, "loss", s.lossBore);
        if (circumferenceIsBore) addBore(table, s.label, "circumference", s.dc * 1000);
    }
}

}  // namespace

class TestPipeBores : public QObject {
    Q_OBJECT

private slots:
    void boreInsideThePipe_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("bore");  // mm
        // The cold ladder, which the water and the percentage sheets size on.
        for (const SupplyPipeSize &s : kDeLadder) addBore("water", s.label, "sizing", static_cast<double>(s.dj));
        addHotLadder("hot water, probability", kHotDeLadder, false);
        addHotLadder("hot water, equivalent", kHotDeLadderEquivalent, true);
        for (const RoofBoreRow &row : kRoofBoreTable) addBore("roof", row.label, "bore", row.tenths / 10.0);
        for (const HydraulicsMaterialInfo &m : hydraulicsMaterials())
            for (const HydraulicsSizeRow &row : m.rows) {
                addBore("water dialog", row.label, "calculation", leadingNumber(QString::fromLatin1(row.calcInner)));
                addBore("water dialog", row.label, "inner", leadingNumber(QString::fromLatin1(row.inner)));
            }
    }

    void boreInsideThePipe() {
        QFETCH(QString, label);
        QFETCH(double, bore);
        QVERIFY2(bore > 0, qPrintable(label));
        QVERIFY2(bore < outsideOf(label), qPrintable(QStringLiteral("%1: bore %2 mm").arg(label).arg(bore)));
    }
};

QTEST_GUILESS_MAIN(TestPipeBores)
#include "test_pipe_bores.moc"
