// The help page ("内容") says how a network is typed on each kind of sheet: every module
// the tree reaches is named in that section with its way, every promise of the section
// holds on the sheets it names, and the promise of "撤消" says when it holds.

#include "core/modules/module_catalog.h"
#include "help_page_promises.h"

#include <QFile>
#include <QTest>
#include <QTextDocument>

using namespace quorvel;

namespace {

// The page as a reader sees it, from the source tree (the build copies it beside the program).
QString helpText() {
    QFile page(qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/../../resources/help/tivra.html"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    return document.toPlainText();
}

// The text from one heading to the next one given.
QString section(const QString &text, const QString &heading, const QString &next) {
    const qsizetype from = text.indexOf(heading);
    const qsizetype to = text.indexOf(next, from);
    return from < 0 || to < 0 ? QString() : text.mid(from, to - from);
}

}  // namespace

class TestHelpPage : public QObject {
    Q_OBJECT

private slots:
    // Each paragraph of the section names its sheets and their way, and together they
    // name every module of the tree.
    void howANetworkIsTyped_data() {
        QTest::addColumn<QString>("paragraph");  // how the paragraph starts
        QTest::addColumn<QStringList>("says");
        QTest::newRow("sums down the rows") << "按行逐段累计的表"
                                            << QStringList{"沿表格的行向下逐行累加",
                                                           "而不是沿节点编号",
                                                           "从它的最远端开始逐段输入",
                                                           "每一行的前节点编号就是上一行的后节点编号",
                                                           "支管所带的当量（或卫生器具）计入它接入处的那一行",
                                                           "前面空一行",
                                                           "不计算它们"};
        QTest::newRow("by node numbers") << "按节点编号计算的表"
                                         << QStringList{"各行可以按任意顺序排列", "行序不影响计算结果"};
        QTest::newRow("one line a sheet") << "一张表一条管线的表"
                                          << QStringList{"一张表只计算一条管线", "按水流方向从起端开始逐段输入",
                                                         "本段汇水面积", "一张表只放一个系统", "不计算"};
    }
    void howANetworkIsTyped() {
        QFETCH(QString, paragraph);
        QFETCH(QStringList, says);
        const QString typing = section(helpText(), QStringLiteral("如何输入管网"), QStringLiteral("给水系统"));
        QVERIFY(!typing.isEmpty());
        const QString text = typing.section(paragraph, 1).section(u'\n', 0, 0);
        QVERIFY2(!text.isEmpty(), qPrintable(paragraph));
        for (const QString &words : says) QVERIFY2(text.contains(words), qPrintable(words));
    }

    // Each promise of the section, in its words, tried on the sheets it names.
    void everyPromiseHolds_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("fault");  // empty: the sheets do as the words say
        using namespace quorvel::test::help;
        QTest::newRow("the sums follow the rows") << "累计人数、当量和流量沿表格的行向下逐行累加，而不是沿节点编号累加"
                                                  << onEverySummedSheet(sumsFollowTheRows);
        QTest::newRow("typed upwards, the largest flow falls last")
            << "那样累计值是反的，最大的流量会落在最末端的管段上" << onEverySummedSheet(sumsFollowTheRows);
        QTest::newRow("a blank row starts the sums again")
            << "累计从空行之后重新开始（百分比法的两张表越过空行继续累计流量" << onEverySummedSheet(blankRowRestarts);
        QTest::newRow("a tree is named, not computed")
            << "程序在一个提示框中指出这些行，不计算它们" << onEverySummedSheet(treeNamedNotComputed);
        QTest::newRow("rows without an end node") << "第一行没有后节点编号时提示“请输入第一行数据！”，整张表不计算；其"
                                                     "他没有后节点编号的行不计算，和空行一样，"
                                                     "累计从它的下一行重新开始"
                                                  << onEverySummedSheet(endNodeTakesTheRow);
        QTest::newRow("percentage rows without node numbers")
            << "百分比法→给水计算和百分比法→排水计算的节点编号可以不填，不填节点编号的各行按一条管路计算"
            << onEverySummedSheet(noNodesOnePath);
        QTest::newRow("any row order") << "各行可以按任意顺序排列，行序不影响计算结果" << rowOrderChangesNothing();
        QTest::newRow("one line a sheet") << "程序指出这些行，不计算" << oneLineASheet();
        QTest::newRow("one roof system a sheet") << "一张表只放一个系统" << oneLineASheet();
        QTest::newRow("marks in node numbers") << "含有改变文字方向的控制字符或标记" << markedNodeNamed();
    }
    void everyPromiseHolds() {
        QFETCH(QString, words);
        QFETCH(QString, fault);
        const QString typing = section(helpText(), QStringLiteral("如何输入管网"), QStringLiteral("给水系统"));
        QVERIFY2(typing.simplified().remove(u' ').contains(words), qPrintable(words));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void everyModuleIsNamed() {
        const QString typing = section(helpText(), QStringLiteral("如何输入管网"), QStringLiteral("给水系统"));
        for (const ModuleSpec &m : moduleCatalog())
            if (m.group) QVERIFY2(typing.contains(QString::fromUtf8(m.treeText)), m.treeText);
    }

    void undoSaysWhenItHolds() {
        const QString text = helpText();
        QVERIFY(text.contains(QStringLiteral("“全部删除”之后，在表格中做任何改动之前，可用“撤消”恢复")));
        QVERIFY(text.contains(QStringLiteral("只能恢复一次")));
        QVERIFY(text.contains(QStringLiteral("在单元格中键入了文字、还没有离开这个单元格时，“撤消”也不可用")));
    }
};

QTEST_MAIN(TestHelpPage)
#include "test_help_page.moc"
