// Every cell text of every calculation over a full sheet of 150 varied rows, compared
// with the texts recorded in tests/data/cell_texts: a change in how numbers are kept,
// rounded or written must leave each digit the user sees where it was. The sheets mix
// running sums, half-way values and ranges that climb the pipe ladders.
//
// QUORVEL_RECORD_CELL_TEXTS=1 writes the files afresh instead of comparing (only after
// a change of the results that was meant).

#include "core/drainage/drain_equivalent_method.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace quorvel;

namespace {

constexpr int kRows = 150;

// Deterministic variety: the same sheets on every run.
class Sequence {
public:
    explicit Sequence(unsigned long long seed) : m_state(seed) {}
    double next(double low, double high) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        return low + unit * (high - low);
    }
    int pick(int count) { return static_cast<int>(next(0, count - 0.000001)); }

private:
    unsigned long long m_state;
};

QString fixed(double x, int decimals) { return QString::number(x, 'f', decimals); }

void typeNodes(CalcSheet &sheet, int startCol, int endCol) {
    for (int r = 1; r <= kRows; ++r) {
        sheet.setText(r, startCol, QString::number(r));
        sheet.setText(r, endCol, QString::number(r + 1));
    }
}

// Units in halves and quarters and odd values with many decimals, so that rounding meets
// half-way cases as well as long fractions.
QString unitsText(Sequence &seq) {
    switch (seq.pick(4)) {
        case 0:
            return fixed(0.5 * (1 + seq.pick(24)), 1);
        case 1:
            return fixed(0.25 * (1 + seq.pick(40)), 2);
        case 2:
            return fixed(seq.next(0.1, 12), 3);
        default:
            return QString::number(1 + seq.pick(9));
    }
}

using Setup = std::function<void(CalcSheet &)>;
using Run = std::function<void(CalcSheet &)>;

struct Case {
    int sheetIndex;
    Setup setup;
    Run run;
};

Case caseNamed(const QByteArray &name) {
    if (name == "probability")
        return {0,
                [](CalcSheet &s) {
                    Sequence seq(11);
                    typeNodes(s, ProbabilityCol::Start, ProbabilityCol::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, ProbabilityCol::Units, unitsText(seq));
                        s.setText(r, ProbabilityCol::Households, QString::number(1 + seq.pick(4)));
                        s.setText(r, ProbabilityCol::Length, fixed(seq.next(0.5, 12), seq.pick(3)));
                    }
                },
                [](CalcSheet &s) { runProbabilityMethod(ProbabilityParams{}, s); }};
    if (name == "probability, plastic pipe, odd quota")
        return {0,
                [](CalcSheet &s) {
                    Sequence seq(12);
                    typeNodes(s, ProbabilityCol::Start, ProbabilityCol::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, ProbabilityCol::Units, unitsText(seq));
                        s.setText(r, ProbabilityCol::Households, QString::number(1 + seq.pick(3)));
                        s.setText(r, ProbabilityCol::Length, fixed(seq.next(0.5, 30), 2));
                    }
                },
                [](CalcSheet &s) {
                    ProbabilityParams p;
                    p.quota = QStringLiteral("187.5");
                    p.peakFactor = QStringLiteral("2.35");
                    p.hours = QStringLiteral("18");
                    p.personsPerHousehold = QStringLiteral("3.2");
                    p.material = QStringLiteral("各种塑料管、内衬(涂)塑管");
                    runProbabilityMethod(p, s);
                }};
    if (name == "equivalent")
        return {1,
                [](CalcSheet &s) {
                    Sequence seq(21);
                    typeNodes(s, EquivalentCol::Start, EquivalentCol::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, EquivalentCol::Units, unitsText(seq));
                        s.setText(r, EquivalentCol::Length, fixed(seq.next(0.5, 12), 1 + seq.pick(2)));
                    }
                },
                [](CalcSheet &s) {
                    EquivalentParams p;
                    p.alpha = QStringLiteral("1.8");
                    runEquivalentMethod(p, s);
                }};
    if (name == "drainage equivalent")
        return {3,
                [](CalcSheet &s) {
                    using Col = DrainEquivalentCol;
                    Sequence seq(31);
                    typeNodes(s, Col::Start, Col::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, Col::Units, unitsText(seq));
                        if (r % 3 != 0) {
                            s.setText(r, Col::PipeState, QStringLiteral("横管"));
                            if (r % 5 != 0) s.setText(r, Col::Slope, fixed(seq.next(0.005, 0.04), 3));
                            s.setText(r, Col::Length, fixed(seq.next(0.5, 10), 2));
                        }
                    }
                },
                [](CalcSheet &s) { runDrainEquivalentMethod(DrainEquivalentParams{}, s); }};
    if (name == "hot-water probability, heat loss")
        return {5,
                [](CalcSheet &s) {
                    using Col = HotProbabilityCol;
                    Sequence seq(41);
                    typeNodes(s, Col::Start, Col::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, Col::Units, unitsText(seq));
                        s.setText(r, Col::Households, QString::number(1 + seq.pick(5)));
                        s.setText(r, Col::Length, fixed(seq.next(1, 8), 1));
                    }
                },
                [](CalcSheet &s) {
                    HotProbabilityParams p;
                    p.heat.heatLossMode = true;
                    runHotProbabilityMethod(p, s);
                }};
    if (name == "hot-water equivalent, heat loss")
        return {6,
                [](CalcSheet &s) {
                    using Col = HotEquivalentCol;
                    Sequence seq(51);
                    typeNodes(s, Col::Start, Col::End);
                    for (int r = 1; r <= kRows; ++r) {
                        s.setText(r, Col::Units, unitsText(seq));
                        s.setText(r, Col::Length, fixed(seq.next(1, 8), 2));
                    }
                },
                [](CalcSheet &s) {
                    HotEquivalentParams p;
                    p.heat.heatLossMode = true;
                    runHotEquivalentMethod(p, s);
                }};
    if (name == "sprinkler")
        return {7,
                [](CalcSheet &s) {
                    using Col = SprinklerCol;
                    Sequence seq(61);
                    for (int r = 1; r <= kRows; ++r) {
                        const int group = (r - 1) / 10;
                        const int step = (r - 1) % 10;
                        const QString main = QStringLiteral("M%1").arg(group);
                        QString start = QStringLiteral("%1.%2").arg(group).arg(step + 1);
                        QString end = QStringLiteral("%1.%2").arg(group).arg(step + 2);
                        if (step == 8) end = main;
                        if (step == 9) {
                            start = main;
                            end = QStringLiteral("M%1").arg(group + 1);
                        }
                        s.setText(r, Col::Start, start);
                        s.setText(r, Col::End, end);
                        s.setText(r, Col::Length, fixed(seq.next(2, 4.5), 2));
                        s.setText(r, Col::Coefficient, r % 3 == 0 ? QStringLiteral("115") : QStringLiteral("80"));
                        if (step >= 8) s.setText(r, Col::NoOutflow, QStringLiteral("无出流"));
                        s.setText(r, Col::Height, fixed(seq.next(-1.5, 0.5), 1));
                    }
                },
                [](CalcSheet &s) { runSprinklerCalculation(SprinklerParams{}, s); }};
    const bool manual = name == "storm, manual";
    if (manual || name == "storm, automatic")
        return {manual ? 8 : 9,
                [manual](CalcSheet &s) {
                    using Col = StormCol;
                    Sequence seq(manual ? 71 : 72);
                    double ground = 80;
                    typeNodes(s, Col::Start, Col::End);
                    for (int r = 1; r <= kRows; ++r) {
                        const double length = seq.next(25, 60);
                        ground -= length * seq.next(0.0005, 0.004);
                        s.setText(r, Col::Length, fixed(length, 1));
                        s.setText(r, Col::Area, fixed(seq.next(0.02, 0.09), 3));
                        s.setText(r, Col::Runoff, r % 3 == 0 ? fixed(seq.next(0.5, 0.9), 2) : QString());
                        s.setText(r, Col::Ground, fixed(ground, 2));
                        if (manual) {
                            s.setText(r, Col::Diameter, QString::number(400 + 100 * (r / 12)));
                            s.setText(r, Col::Slope, fixed(seq.next(0.0015, 0.004), 4));
                        }
                    }
                },
                [manual](CalcSheet &s) {
                    StormParams p;
                    p.headGround = QStringLiteral("80.00");
                    if (manual)
                        runManualStorm(p, s);
                    else
                        runAutomaticStorm(p, s);
                }};
    return {};
}

// One line per data cell: "row<TAB>column<TAB>text", texts escaped so that a line feed
// in a cell cannot pass for the next line.
QByteArray cellTexts(const CalcSheet &sheet) {
    QByteArray out;
    for (int r = 1; r <= sheet.lastRow(); ++r)
        for (int c = 1; c < sheet.cols(); ++c) {
            QString text = sheet.text(r, c);
            if (text.isEmpty()) continue;
            text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
            out += QByteArray::number(r) + '\t' + QByteArray::number(c) + '\t' + text.toUtf8() + '\n';
        }
    return out;
}

QString goldenPath(const QByteArray &name) {
    QByteArray file = name;
    file.replace(", ", "-").replace(' ', '-');
    return qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/cell_texts/") + QString::fromLatin1(file) +
           QStringLiteral(".tsv");
}

}  // namespace

class TestCellTexts : public QObject {
    Q_OBJECT

private slots:
    void everyCellAsRecorded_data() {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"probability", "probability, plastic pipe, odd quota", "equivalent",
                                 "drainage equivalent", "hot-water probability, heat loss",
                                 "hot-water equivalent, heat loss", "sprinkler", "storm, manual", "storm, automatic"})
            QTest::newRow(name) << QByteArray(name);
    }

    // The sheet is computed twice: the second run over its own results must write the
    // same texts again, as a user's second click on "计算" does.
    void everyCellAsRecorded() {
        QFETCH(QByteArray, name);
        const Case c = caseNamed(name);
        QVERIFY(c.setup);
        CalcSheet sheet(c.sheetIndex);
        setUpSheet(sheet, {});
        c.setup(sheet);
        c.run(sheet);
        const QByteArray texts = cellTexts(sheet);
        c.run(sheet);
        QCOMPARE(cellTexts(sheet), texts);

        QFile file(goldenPath(name));
        if (qEnvironmentVariableIsSet("QUORVEL_RECORD_CELL_TEXTS")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(texts);
            return;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QList<QByteArray> expected = file.readAll().split('\n');
        const QList<QByteArray> actual = texts.split('\n');
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) QCOMPARE(actual[i], expected[i]);
        QCOMPARE(actual.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(TestCellTexts)
#include "test_cell_texts.moc"
