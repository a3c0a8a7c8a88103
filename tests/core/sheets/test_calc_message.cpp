// Messages from their table rows: arguments fill the places the text has, the id names
// the row, and a text without a place keeps its words without a complaint from Qt.

#include "core/sheets/calc_message.h"

#include <QRegularExpression>
#include <QTest>

using namespace quorvel;

namespace {
constexpr MessageSpec kNamesRow{"第%1行坡度不应小于0！"};
constexpr MessageSpec kNoPlace{"数据输入超出了住宅的用水范围，请检查输入的当量数值！", "警告"};
}  // namespace

class TestCalcMessage : public QObject {
    Q_OBJECT

private slots:
    void fromTableRows_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("row named") << 0 << QStringLiteral("第7行坡度不应小于0！") << QStringLiteral("提示");
        QTest::newRow("no place for the row") << 1 << QStringLiteral("数据输入超出了住宅的用水范围，请检查输入的当量数值！")
                                               << QStringLiteral("警告");
    }

    void fromTableRows() {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const MessageSpec &spec = which == 0 ? kNamesRow : kNoPlace;
        const CalcMessage m = CalcMessage::of(spec, 7);
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, title);
        QCOMPARE(m.id, &spec);
        // Equal boxes are equal messages, whichever row they came from.
        QCOMPARE(m, (CalcMessage{text, title}));
    }
};

QTEST_GUILESS_MAIN(TestCalcMessage)
#include "test_calc_message.moc"
