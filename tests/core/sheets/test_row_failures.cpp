// How boxes name rows and quote cells: runs of rows as ranges, a sheet's worth of rows
// cut to a line with its count, rows gathered per message and per what it names, a huge
// cell text cut to its beginning.

#include "core/sheets/calc_message.h"
#include "core/sheets/row_failures.h"

#include <QTest>
#include <vector>

using namespace quorvel;

// This registers std::vector<int> with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Gives count rows from first with a gap of one, such as everyOther(2, 3) giving 2, 4, 6. No two
// are neighbours, so none of them join into a run.
std::vector<int> everyOther(int first, int count) {
    std::vector<int> rows;
    for (int k = 0; k < count; ++k) rows.push_back(first + 2 * k);
    return rows;
}
// Both ends are included, so fromTo(1, 3) gives 1, 2, 3.
std::vector<int> fromTo(int first, int last) {
    std::vector<int> rows;
    for (int r = first; r <= last; ++r) rows.push_back(r);
    return rows;
}
}  // namespace

class TestRowFailures : public QObject {
    Q_OBJECT

private slots:
    // Three or more neighbouring rows join into first至last, while two neighbours are listed apart,
    // as in 4、5. After ten items the list ends with …等 and the total number of rows. The count is
    // of rows, not runs: twelve runs of three rows show ten runs and then 等36.
    void rowList_data() {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << std::vector<int>{3} << QStringLiteral("3");
        QTest::newRow("two neighbours apart") << std::vector<int>{4, 5} << QStringLiteral("4、5");
        QTest::newRow("a run and a row") << std::vector<int>{2, 5, 6, 7} << QStringLiteral("2、5至7");
        QTest::newRow("ten runs named whole")
            << everyOther(2, 10) << QStringLiteral("2、4、6、8、10、12、14、16、18、20");
        QTest::newRow("a sheet of faulty rows")
            << everyOther(2, 3084) << QStringLiteral("2、4、6、8、10、12、14、16、18、20…等3084");
        QTest::newRow("runs counted by their rows") << [] {
            std::vector<int> rows;
            for (int k = 0; k < 12; ++k)
                for (int r : fromTo(10 * k + 1, 10 * k + 3)) rows.push_back(r);
            return rows;
        }() << QStringLiteral("1至3、11至13、21至23、31至33、41至43、51至53、61至63、71至73、81至83、91至93…等36");
        // One run is one item however many rows it spans, so 9999 rows fit in a single range with
        // no count.
        QTest::newRow("one long run") << fromTo(1, 9999) << QStringLiteral("1至9999");
    }
    void rowList() {
        QFETCH(std::vector<int>, rows);
        QFETCH(QString, text);
        QCOMPARE(rowListText(rows), text);
    }

    // 3000 rows added under one spec give a single box. Its %1 is the row list, cut after ten rows
    // and ending with the count 3000.
    void failuresGatherRowsPerMessage() {
        static constexpr MessageSpec kNoLength{"请输入第%1行的管道长度!"};
        RowFailures failures;
        for (int row : everyOther(1, 3000)) failures.add(kNoLength, row);
        const CalcMessages boxes = failures.messages();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes.front().text, QStringLiteral("请输入第1、3、5、7、9、11、13、15、17、19…等3000行的管道长度!"));
    }

    // A message whose "%2" names something more is one line per thing it names.
    void failuresWithADetail() {
        // Failures are grouped by spec and by their %2 detail. Rows 1 and 3 share 甲 and form one
        // box, and row 2 with 乙 forms another, in the order each detail first appears.
        static constexpr MessageSpec kNoTable{"第%1行为立管，%2没有立管的排水能力表！"};
        RowFailures failures;
        failures.add(kNoTable, 1, QStringLiteral("甲"));
        failures.add(kNoTable, 2, QStringLiteral("乙"));
        failures.add(kNoTable, 3, QStringLiteral("甲"));
        QCOMPARE(failures.messages(), (CalcMessages{{QStringLiteral("第1、3行为立管，甲没有立管的排水能力表！")},
                                                    {QStringLiteral("第2行为立管，乙没有立管的排水能力表！")}}));
    }

    // The cut keeps 40 characters and adds …. A surrogate pair that would cross the cut is dropped
    // whole, so 39 a's and an emoji give 39 a's and …. Direction controls are removed before
    // counting: 40 overrides plus 40 nines keep the nines with no …. Other invisible characters,
    // such as the zero-width space, stay.
    void quotedCellText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short kept") << QStringLiteral("2.5m") << QStringLiteral("2.5m");
        QTest::newRow("forty kept") << QString(40, u'9') << QString(40, u'9');
        QTest::newRow("a million cut") << QString(1000000, u'9') << QString(40, u'9') + QStringLiteral("…");
        QTest::newRow("no half character") << QString(39, u'a') + QString::fromUtf8("\U0001F600") + QStringLiteral("b")
                                           << QString(39, u'a') + QStringLiteral("…");
        // A direction control would turn the rest of the box's line around.
        QTest::newRow("right-to-left override dropped") << QStringLiteral("abc\u202Edef") << QStringLiteral("abcdef");
        QTest::newRow("every direction control dropped")
            << QStringLiteral("\u061C1\u200E2\u200F3\u202A4\u202B5\u202C6\u202D7\u202E8\u20669\u2067a\u2068b\u2069")
            << QStringLiteral("123456789ab");
        QTest::newRow("forty kept after dropping") << QString(40, u'\u202E') + QString(40, u'9') << QString(40, u'9');
        QTest::newRow("controls after the cut end nothing")
            << QString(40, u'9') + QString(5, u'\u2066') << QString(40, u'9');
        QTest::newRow("a long text with controls cut")
            << QStringLiteral("\u202E") + QString(100, u'9') << QString(40, u'9') + QStringLiteral("…");
        QTest::newRow("other invisible characters kept") << QStringLiteral("2\u200B") << QStringLiteral("2\u200B");
        // A name of many lines would make the box as tall: each break shows as a mark.
        QTest::newRow("line breaks marked")
            << QStringLiteral("a\nb\r\nc\rd\u2028e\u2029f\vg\fh\u0085i") << QStringLiteral("a↵b↵c↵d↵e↵f↵g↵h↵i");
        // Each break becomes one ↵ mark, and the marks count toward the cut. Here 2 + 30 + 1 = 33
        // characters is under 40, so nothing is cut.
        QTest::newRow("thirty line breaks")
            << QStringLiteral("成员") + QString(30, u'\n') + QStringLiteral("7")
            << QStringLiteral("成员") + QString(30, QChar(0x21B5)) + QStringLiteral("7");
        // Half a million breaks become marks and are cut like any text: 40 marks and then ….
        QTest::newRow("a page of line breaks cut")
            << QString(500000, u'\n') << QString(40, QChar(0x21B5)) + QStringLiteral("…");
        // CR LF is one break and so one mark, which makes 39 nines plus one mark 40 characters
        // with no ….
        QTest::newRow("CR LF at the cut is one break")
            << QString(39, u'9') + QStringLiteral("\r\n") << QString(39, u'9') + QStringLiteral("↵");
    }
    void quotedCellText() {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(quorvel::quotedCellText(text), quoted);
    }

    // A path or a file's name is shown whole, quoted as a cell text is.
    void quotedText_data() {
        // Unlike quotedCellText, quotedText never cuts by length, so a 300-character directory
        // stays whole. Direction controls are still dropped and breaks still marked.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain path kept") << QStringLiteral("/home/工程/2024/a.tvr")
                                         << QStringLiteral("/home/工程/2024/a.tvr");
        const QString longPath = QStringLiteral("/home/") + QString(300, u'a') + QStringLiteral("/a.tvr");
        QTest::newRow("a long path whole") << longPath << longPath;
        QTest::newRow("right-to-left override dropped") << QStringLiteral("/tmp/p/\u202E不是本程序的工程文档gnp.tvr")
                                                        << QStringLiteral("/tmp/p/不是本程序的工程文档gnp.tvr");
        QTest::newRow("isolates dropped") << QStringLiteral("/a/\u2067b\u2069.tvr") << QStringLiteral("/a/b.tvr");
        QTest::newRow("line breaks marked") << QStringLiteral("/a/b\nc.tvr") << QStringLiteral("/a/b↵c.tvr");
    }
    void quotedText() {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(quorvel::quotedText(text), quoted);
        // Quoting is done once: a quoted text is quoted already.
        QCOMPARE(quorvel::quotedText(quoted), quoted);
    }
};

QTEST_GUILESS_MAIN(TestRowFailures)
#include "test_row_failures.moc"
