// Stack sizing against the stack capacity tables of GB50015-2003: every limit of every
// list, 0.01 below and above it; the first size, the label that depends on Ng, the open
// sizes; which panel inputs count; and what a flow out of range does, per vent type.

#include "core/drainage/drain_messages.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/hydraulics/stack_capacity_table.h"

#include <QTest>
#include <vector>

using namespace quorvel;

namespace {

const QString kIron = QStringLiteral("排水铸铁管");
const QString kSteel = QStringLiteral("排水钢管");
const QString kPlastic = QStringLiteral("排水塑料管");
const QString kConcrete = QStringLiteral("排水混凝土管、钢筋混凝土管");
const QString kNoVent = QStringLiteral("无通气管");
const QString kStackVent = QStringLiteral("仅设伸顶通气管");
const QString kDedicated = QStringLiteral("有专用通气立管或主通气立管");
const QStringList kHeights{"≤2米", "3米", "4米", "5米", "6米", "7米", "≥8米"};

// One list of the code: its panel inputs and its sizes with their limits in L/s.
struct CodeList {
    QString name;
    QString material, vent, height;
    bool enlarged;
    QStringList labels;
    std::vector<double> limits;
    QString open;  // the size above the last limit; empty: out of range
};

// The code's tables. No vent (by working height): DN50/d50 ... DN150/d160.
const double kNoVentCode[7][5] = {
    {1.0, 1.7, 3.8, 5.0, 7.0}, {0.64, 1.35, 2.4, 3.4, 5.0}, {0.5, 0.92, 1.76, 2.7, 3.5}, {0.4, 0.7, 1.36, 1.9, 2.8},
    {0.4, 0.5, 1.0, 1.5, 2.2}, {0.4, 0.5, 0.76, 1.2, 2.0},  {0.4, 0.5, 0.64, 1.0, 1.4},
};

std::vector<CodeList> codeLists() {
    const QStringList iron{"DN50", "DN75", "DN100", "DN125", "DN150"};
    const QStringList plastic{"d50", "d75", "d110", "d125", "d160"};
    std::vector<CodeList> out;
    for (int h = 0; h < 7; ++h) {
        const std::vector<double> limits(std::begin(kNoVentCode[h]), std::end(kNoVentCode[h]));
        out.push_back({"no vent " + kHeights[h] + " iron", kIron, kNoVent, kHeights[h], false, iron, limits, {}});
        out.push_back(
            {"no vent " + kHeights[h] + " plastic", kPlastic, kNoVent, kHeights[h], true, plastic, limits, {}});
    }
    // Stack vent only: cast iron (also with the outlet enlarged), and plastic, whose own
    // figures hold when the outlet is one size up.
    out.push_back({"stack vent iron", kIron, kStackVent, {}, true, iron, {1.0, 2.5, 4.5, 7.0, 10.0}, {}});
    out.push_back({"stack vent steel", kSteel, kStackVent, {}, false, iron, {1.0, 2.5, 4.5, 7.0, 10.0}, {}});
    out.push_back({"stack vent plastic", kPlastic, kStackVent, {}, false, plastic, {1.0, 2.5, 4.5, 7.0, 10.0}, {}});
    out.push_back(
        {"stack vent plastic enlarged", kPlastic, kStackVent, {}, true, plastic, {1.2, 3.0, 5.4, 7.5, 12.0}, {}});
    // Dedicated or main vent stack (Ng below 4.5 for the iron DN75).
    out.push_back(
        {"dedicated iron", kIron, kDedicated, {}, false, {"DN75", "DN100", "DN150"}, {5.0, 9.0, 25.0}, "DN200"});
    out.push_back({"dedicated plastic",
                   kPlastic,
                   kDedicated,
                   {},
                   false,
                   {"d75", "d110", "d125", "d160"},
                   {5.0, 9.0, 14.0, 25.0},
                   {}});
    out.push_back(
        {"dedicated plastic enlarged", kPlastic, kDedicated, {}, true, {"d110", "d160"}, {10.0, 28.0}, "d225"});
    return out;
}

// The label, "" for no table and "out" for out of range.
QString lookup(const QString &material, const QString &vent, const QString &height, bool enlarged, double qp,
               double ng = 0) {
    const StackLookup r = lookupStackSize(material, vent, height, enlarged, qp, ng);
    switch (r.kind) {
        case StackLookup::Kind::Size:
            return QString::fromUtf8(r.label);
        case StackLookup::Kind::NoTable:
            return QString();
        case StackLookup::Kind::OutOfRange:
            return QStringLiteral("out");
    }
    return QString();
}

}  // namespace

class TestStackCapacityTable : public QObject {
    Q_OBJECT

private slots:
    void boundaries_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<double>("qp");
        QTest::addColumn<QString>("label");
        for (const CodeList &list : codeLists()) {
            const auto row = [&](const QString &what, double qp, const QString &label) {
                QTest::newRow(qPrintable(list.name + u' ' + what))
                    << list.material << list.vent << list.height << list.enlarged << qp << label;
            };
            row(QStringLiteral("0"), 0.0, list.labels.first());
            for (qsizetype k = 0; k < list.labels.size(); ++k) {
                const double limit = list.limits[static_cast<std::size_t>(k)];
                QString next = list.open.isEmpty() ? QStringLiteral("out") : list.open;
                if (k + 1 < list.labels.size()) next = list.labels[k + 1];
                row(QString::number(limit) + QStringLiteral("-0.01"), limit - 0.01, list.labels[k]);
                row(QString::number(limit), limit, list.labels[k]);
                row(QString::number(limit) + QStringLiteral("+0.01"), limit + 0.01, next);
            }
            row(QStringLiteral("-0.01"), -0.01, QStringLiteral("out"));
        }
    }

    void boundaries() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(bool, enlarged);
        QFETCH(double, qp);
        QFETCH(QString, label);
        // qp as the sheet shows it: two decimals, read back.
        const double shown = QString::number(qp, 'f', 2).toDouble();
        QCOMPARE(lookup(material, vent, height, enlarged, shown), label);
    }

    void edgeCases_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<double>("qp");
        QTest::addColumn<double>("ng");
        QTest::addColumn<QString>("label");
        // A water closet (4.5 units) on an iron stack with a vent stack makes it DN100.
        QTest::newRow("dedicated iron 5.00, Ng 4.4") << kIron << kDedicated << "" << false << 5.0 << 4.4 << "DN75";
        QTest::newRow("dedicated iron 5.00, Ng 4.5") << kIron << kDedicated << "" << false << 5.0 << 4.5 << "DN100";
        QTest::newRow("dedicated iron 0, Ng 4.5") << kIron << kDedicated << "" << false << 0.0 << 4.5 << "DN100";
        QTest::newRow("dedicated iron 5.01, Ng 1") << kIron << kDedicated << "" << false << 5.01 << 1.0 << "DN100";
        QTest::newRow("dedicated iron 25.01") << kIron << kDedicated << "" << false << 25.01 << 80.0 << "DN200";
        QTest::newRow("dedicated iron 1000") << kIron << kDedicated << "" << false << 1000.0 << 9e6 << "DN200";
        QTest::newRow("dedicated plastic enlarged 30") << kPlastic << kDedicated << "" << true << 30.0 << 0.0 << "d225";
        QTest::newRow("dedicated plastic 25.01") << kPlastic << kDedicated << "" << false << 25.01 << 0.0 << "out";
        QTest::newRow("stack vent plastic enlarged 11")
            << kPlastic << kStackVent << "" << true << 11.0 << 0.0 << "d160";
        QTest::newRow("stack vent plastic 11") << kPlastic << kStackVent << "" << false << 11.0 << 0.0 << "out";
        // The box counts only for plastic.
        QTest::newRow("stack vent iron 10.50 enlarged") << kIron << kStackVent << "" << true << 10.5 << 0.0 << "out";
        QTest::newRow("stack vent iron 10.50") << kIron << kStackVent << "" << false << 10.5 << 0.0 << "out";
        QTest::newRow("no vent plastic box ignored") << kPlastic << kNoVent << "3米" << false << 3.41 << 0.0 << "d160";
        // The height counts only without a vent, and is not read otherwise.
        QTest::newRow("stack vent with ≥8米 shown") << kPlastic << kStackVent << "≥8米" << true << 5.0 << 0.0 << "d110";
        QTest::newRow("stack vent with no height") << kIron << kStackVent << "" << true << 4.5 << 0.0 << "DN100";
        QTest::newRow("no vent 3米 2.40") << kSteel << kNoVent << "3米" << false << 2.4 << 0.0 << "DN100";
        QTest::newRow("no vent 3米 3.00") << kSteel << kNoVent << "3米" << false << 3.0 << 0.0 << "DN125";
        // No table: concrete, or texts outside the lists.
        QTest::newRow("concrete") << kConcrete << kStackVent << "" << true << 1.0 << 0.0 << "";
        QTest::newRow("concrete without vent") << kConcrete << kNoVent << "≤2米" << true << 1.0 << 0.0 << "";
        QTest::newRow("other vent text") << kPlastic << "伸顶通气"
                                         << "" << true << 1.0 << 0.0 << "";
        QTest::newRow("no vent, other height") << kPlastic << kNoVent << "9米" << true << 1.0 << 0.0 << "";
        QTest::newRow("negative, open list") << kIron << kDedicated << "" << false << -0.01 << 0.0 << "out";
    }

    void edgeCases() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(bool, enlarged);
        QFETCH(double, qp);
        QFETCH(double, ng);
        QFETCH(QString, label);
        QCOMPARE(lookup(material, vent, height, enlarged, qp, ng), label);
    }

    // Out of range: the vent type's message; plastic without a vent goes on at ≤2米 (its
    // message names the rows) and empties the flow as well at 5米; every other case
    // empties the size and stops.
    // A stack that takes a water closet is at least DN100 (d110 in plastic): every size
    // of every list below it rises to it, the others stay.
    void waterClosetStack_data() {
        QTest::addColumn<bool>("iron");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("raised");
        for (const char *label : {"DN50", "DN75"}) QTest::newRow(label) << true << label << "DN100";
        for (const char *label : {"DN100", "DN125", "DN150", "DN200"}) QTest::newRow(label) << true << label << label;
        for (const char *label : {"d50", "d75"}) QTest::newRow(label) << false << label << "d110";
        for (const char *label : {"d110", "d125", "d160", "d225"}) QTest::newRow(label) << false << label << label;
    }

    void waterClosetStack() {
        QFETCH(bool, iron);
        QFETCH(QString, label);
        QFETCH(QString, raised);
        const QByteArray utf8 = label.toUtf8();
        QCOMPARE(QString::fromUtf8(waterClosetStackLabel(iron ? StackSet::Iron : StackSet::Plastic, utf8.constData())),
                 raised);
    }

    void outOfRange_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("emptiesFlow");
        QTest::addColumn<bool>("endsRun");
        const QString noVent = QString::fromUtf8(SizingMessage::NoVentOutOfRange.text);
        const QString noVentRows = QString::fromUtf8(SizingMessage::NoVentRowsOutOfRange.text);
        const QString stackVent = QString::fromUtf8(SizingMessage::StackVentOutOfRange.text);
        const QString dedicated = QString::fromUtf8(SizingMessage::DedicatedVentOutOfRange.text);
        for (int h = 0; h < 7; ++h) {
            QTest::newRow(qPrintable(QStringLiteral("iron ") + kHeights[h]))
                << kIron << kNoVent << kHeights[h] << noVent << false << true;
            QTest::newRow(qPrintable(QStringLiteral("plastic ") + kHeights[h]))
                << kPlastic << kNoVent << kHeights[h] << (h == 0 ? noVentRows : noVent) << (h == 3) << (h != 0);
        }
        QTest::newRow("iron stack vent") << kSteel << kStackVent << "" << stackVent << false << true;
        QTest::newRow("plastic stack vent") << kPlastic << kStackVent << "" << stackVent << false << true;
        QTest::newRow("iron dedicated") << kIron << kDedicated << "" << dedicated << false << true;
        QTest::newRow("plastic dedicated") << kPlastic << kDedicated << "" << dedicated << false << true;
    }

    void outOfRange() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(bool, emptiesFlow);
        QFETCH(bool, endsRun);
        const std::optional<StackTableKey> key = stackTableKey(material, vent, height, true);
        QVERIFY(key);
        const StackOutOfRange out = stackOutOfRange(*key);
        QCOMPARE(QString::fromUtf8(out.message->text), message);
        QCOMPARE(QString::fromUtf8(out.message->title), QStringLiteral("提示"));
        QCOMPARE(out.emptiesFlow, emptiesFlow);
        QCOMPARE(out.endsRun, endsRun);
    }

    void messageTexts() {
        QCOMPARE(QString::fromUtf8(SizingMessage::StackVentOutOfRange.text),
                 QStringLiteral("数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！"));
        QCOMPARE(QString::fromUtf8(SizingMessage::DedicatedVentOutOfRange.text),
                 QStringLiteral("数据输入超出了排水范围，请检查输入的当量数值！"));
        QCOMPARE(QString::fromUtf8(SizingMessage::NoVentOutOfRange.text),
                 QStringLiteral("数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"));
        QCOMPARE(QString::fromUtf8(SizingMessage::NoVentRowsOutOfRange.text),
                 QStringLiteral("第%1行数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"));
    }
};

QTEST_GUILESS_MAIN(TestStackCapacityTable)
#include "test_stack_capacity_table.moc"
