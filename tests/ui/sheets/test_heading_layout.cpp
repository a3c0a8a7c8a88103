// Headings on as many lines as their column needs: breaks at blanks and brackets first,
// then between Chinese words, inside a word only where nothing else fits, never inside a
// unit that fits on a line; the heading row on screen as high as its most-wrapped heading
// with the grid's font, while the sheet keeps its stored height; a heading of a huge text
// broken only as far as it shows.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/repeated_text.h"
#include "ui/base/long_text.h"
#include "ui/base/twips.h"
#include "ui/sheets/heading_layout.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QHeaderView>
#include <QTest>

using namespace quorvel;
using quorvel::test::repeated;

namespace {

// The width in pixels of `text` with the grid's font of a fresh view.
int widthOf(const QFontMetrics &fm, const QString &text) { return fm.horizontalAdvance(text); }

}  // namespace

class TestHeadingLayout : public QObject {
    Q_OBJECT

    QFont gridFont() const {
        CalcSheet sheet(0);
        SheetView view(sheet);
        return view.horizontalHeader()->font();
    }

private slots:
    // Widths are given as the text that just fits, so the cases hold for any font.
    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits");  // the widest line that must fit
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits whole") << "前节点编号"
                                    << "前节点编号" << QStringList{"前节点编号"};
        QTest::newRow("unit on its own line") << "流速(m/s)"
                                              << "流速(m/" << QStringList{"流速", "(m/s)"};
        QTest::newRow("between Chinese and Latin") << "设计秒流量qg(L/s)"
                                                   << "设计秒流量" << QStringList{"设计秒流量", "qg(L/s)"};
        QTest::newRow("percent unit") << "同时排水百分数(%)"
                                      << "百分数(%)" << QStringList{"同时排水", "百分数(%)"};
        QTest::newRow("closing bracket ends a line") << "此管段当量数(Ng)累计"
                                                     << "此管段当量数(Ng)" << QStringList{"此管段当量数(Ng)", "累计"};
        QTest::newRow("blanks") << "管段长度 (m)"
                                << "管段长度" << QStringList{"管段长度", "(m)"};
        QTest::newRow("no orphan") << "前节点编号"
                                   << "前节点编" << QStringList{"前节点", "编号"};
        QTest::newRow("between words") << "此段管道用水户数"
                                       << "此段管道用" << QStringList{"此段管道", "用水户数"};
        QTest::newRow("word kept with its unit") << "本段设计流量(L/s)"
                                                 << "本段设计流" << QStringList{"本段设计", "流量(L/s)"};
        QTest::newRow("three-character word") << "累计当量总数(Ng)"
                                              << "累计当量总" << QStringList{"累计当量", "总数(Ng)"};
        QTest::newRow("overlapping words") << "单位水损失"
                                           << "单位水损" << QStringList{"单位", "水损失"};
        QTest::newRow("formula broken after operators") << "损失I=105Ch-1.85*dj"
                                                        << "I=105Ch-" << QStringList{"损失", "I=105Ch-", "1.85*dj"};
    }

    void lines() {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        QFETCH(QStringList, lines);
        const QFont font = gridFont();
        const QFontMetrics fm(font);
        QCOMPARE(headingLines(text, font, widthOf(fm, fits)), lines);
    }

    // Every heading of every sheet, in its column's width: the lines hold the whole text,
    // each line fits unless it is one character, and a unit in brackets that fits on a
    // line is never cut.
    void everySheetHeading() {
        const QFont font = gridFont();
        const QFontMetrics fm(font);
        for (int s = 0; s < kModuleSheetCount; ++s) {
            CalcSheet sheet(s);
            setUpSheet(sheet, {});
            SheetView view(sheet);
            for (int c = 1; c < sheet.cols(); ++c) {
                if (!sheet.colShown(c)) continue;
                const QString text = sheet.text(0, c);
                const int width = view.columnWidth(c - 1) - 2 * kHeadingMarginX - 1;
                const QStringList lines = headingLines(text, font, width);
                const QString where = QStringLiteral("sheet %1 column %2 %3").arg(s).arg(c).arg(text);
                QVERIFY2(QString(text).remove(u' ') == lines.join(QString()).remove(u' '), qPrintable(where));
                for (const QString &line : lines) {
                    QVERIFY2(line.size() == 1 || fm.horizontalAdvance(line) <= width, qPrintable(where + " " + line));
                    const qsizetype open = line.count(u'(') + line.count(u'（');
                    const qsizetype close = line.count(u')') + line.count(u'）');
                    if (open == close) continue;
                    // A cut unit: only where the unit alone is wider than the column.
                    const qsizetype from = std::max(text.lastIndexOf(u'('), text.lastIndexOf(u'（'));
                    const QString unit = text.mid(from);
                    QVERIFY2(fm.horizontalAdvance(unit) > width, qPrintable(where + " " + line));
                }
            }
        }
    }

    // Chinese has no blanks between words: the breaker knows the headings' words, and
    // every heading of every sheet is made of them, so a new word cannot slip in unseen.
    // In its column's width, with the grid's font plain and bold, no heading is broken
    // inside a word.
    void headingsKeepTheirWords_data() {
        QTest::addColumn<int>("sheet");
        for (int s = 0; s < kModuleSheetCount; ++s) QTest::addRow("sheet %d", s) << s;
    }

    void headingsKeepTheirWords() {
        QFETCH(int, sheet);
        CalcSheet calc(sheet);
        setUpSheet(calc, {});
        SheetView view(calc);
        QFont font = view.horizontalHeader()->font();
        for (int c = 1; c < calc.cols(); ++c) {
            const QString text = calc.text(0, c);
            const QString where = QStringLiteral("column %1 %2").arg(c).arg(text);
            QVERIFY2(charactersOutsideWords(text).isEmpty(), qPrintable(where + " " + charactersOutsideWords(text)));
            if (!calc.colShown(c)) continue;
            for (bool bold : {false, true}) {
                font.setBold(bold);
                const int width = view.columnWidth(c - 1) - 2 * kHeadingMarginX - 1;
                const QStringList lines = headingLines(text, font, width);
                // Where each line after the first begins in the text.
                qsizetype at = 0;
                for (const QString &line : lines) {
                    at = text.indexOf(line, at);
                    QVERIFY2(at >= 0, qPrintable(where));
                    if (at > 0) QVERIFY2(!breakCutsWord(text, at), qPrintable(where + " before " + line));
                    at += line.size();
                }
            }
        }
    }

    void vocabulary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("cuts");
        QTest::newRow("inside a word") << "设计流量" << 3 << true;
        QTest::newRow("between words") << "设计流量" << 2 << false;
        QTest::newRow("inside a three-character word") << "充满度(h/D)" << 2 << true;
        QTest::newRow("overlapping words") << "单位水损失" << 4 << true;
        QTest::newRow("before the bracket") << "流速(m/s)" << 2 << false;
        QTest::newRow("at the ends") << "流量" << 0 << false;
    }

    void vocabulary() {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(bool, cuts);
        QCOMPARE(breakCutsWord(text, at), cuts);
    }

    void charactersOutsideTheVocabulary() {
        QCOMPARE(charactersOutsideWords(QStringLiteral("此管段当量数(Ng)")), QString());
        QCOMPARE(charactersOutsideWords(QStringLiteral("温     差Δt1(℃)")), QString());
        QCOMPARE(charactersOutsideWords(QStringLiteral("管段猫狗")), QStringLiteral("猫狗"));
    }

    // The heading row on screen shows every line of every heading whole, with the grid's
    // font and with a larger one; the sheet's stored height stays 600 twips.
    void headingRowFitsItsHeadings_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("grid font") << 0;
        QTest::newRow("14 points") << 14;
    }

    void headingRowFitsItsHeadings() {
        QFETCH(int, points);
        for (int s = 0; s < kModuleSheetCount; ++s) {
            CalcSheet sheet(s);
            setUpSheet(sheet, {});
            SheetView view(sheet);
            if (points > 0) {
                QFont f = view.font();
                f.setPointSize(points);
                view.setFont(f);
            }
            QFont font = view.horizontalHeader()->font();
            for (bool bold : {false, true}) {
                font.setBold(bold);
                const QFontMetrics fm(font);
                for (int c = 1; c < sheet.cols(); ++c) {
                    if (!sheet.colShown(c)) continue;
                    const int width = view.columnWidth(c - 1);
                    const auto lines = headingLines(sheet.text(0, c), font, width - 2 * kHeadingMarginX - 1);
                    // As the painter sets the lines: Qt's own measure of the text block.
                    const int needed =
                        fm.boundingRect(QRect(0, 0, width, 100000), Qt::AlignCenter, lines.join(u'\n')).height() +
                        2 * kHeadingMarginY;
                    QVERIFY2(needed <= view.headingRowHeight(),
                             qPrintable(QStringLiteral("sheet %1 column %2").arg(s).arg(c)));
                }
            }
            QVERIFY(view.headingRowHeight() >= twipsToPixelsY(&view, 600));
            QCOMPARE(view.horizontalHeader()->height(), view.headingRowHeight());
            QCOMPARE(sheet.rowHeight(0), 600);
        }
    }

    // A column made wider needs fewer lines, so the row comes down again; a new heading
    // is measured anew.
    void headingRowFollowsWidthsAndTexts() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        const int tall = view.headingRowHeight();
        QVERIFY(tall > twipsToPixelsY(&view, 600));  // the formula heading of column 13
        sheet.setColWidth(13, 9000);
        QVERIFY(view.headingRowHeight() < tall);
        sheet.setColWidth(13, 990);
        QCOMPARE(view.headingRowHeight(), tall);
        sheet.setColWidth(13, 0);
        QVERIFY(view.headingRowHeight() < tall);
        sheet.setText(0, 14, sheet.text(0, 14) + QStringLiteral("每米管长沿程水头损失累计累计累计"));
        QVERIFY(view.headingRowHeight() > twipsToPixelsY(&view, 600));
    }

    // A heading of a long text is broken only as far as its box shows it: the lines that
    // the height holds are those of the whole text, the last cut with "…"; a heading that
    // is not long gets all its lines, whatever the height. Widths and heights in lines
    // and characters of the grid's font, so the cases hold for any font.
    void longHeadingShowsItsFirstLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columnChars");  // the column's width, in the font's average characters
        QTest::addColumn<int>("boxLines");     // the box's height, in lines
        QTest::addColumn<int>("shown");        // the lines shown; -1: every line of the text
        QTest::addColumn<bool>("cut");         // the last ends in "…"
        const QString words = repeated(QStringLiteral("管段 pipe segment 横管 (L/s) "), 3000);
        QTest::newRow("words of two scripts, 3 lines") << words << 8 << 3 << 3 << true;
        QTest::newRow("words of two scripts, a wide column") << words << 120 << 4 << 4 << true;
        QTest::newRow("a box lower than a line") << words << 8 << 0 << 1 << true;
        QTest::newRow("a number of 5000 digits") << repeated(QStringLiteral("9876543210"), 5000) << 8 << 3 << 3 << true;
        QTest::newRow("a long run of blanks first")
            << QString(2000, u' ') + repeated(QStringLiteral("管段 pipe "), 1000) << 8 << 3 << 3 << true;
        QTest::newRow("a long text that fits its box")
            << repeated(QStringLiteral("管段 pipe "), 1100) << 4000 << 6 << -1 << false;
        QTest::newRow("not long: every line")
            << QStringLiteral("每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）") << 4 << 1 << -1 << false;
    }

    void longHeadingShowsItsFirstLines() {
        QFETCH(QString, text);
        QFETCH(int, columnChars);
        QFETCH(int, boxLines);
        QFETCH(int, shown);
        QFETCH(bool, cut);
        const QFont font = gridFont();
        const QFontMetrics fm(font);
        const int width = columnChars * fm.averageCharWidth();
        const QStringList whole = headingLines(text, font, width);
        const QStringList lines = shownHeadingLines(text, font, width, boxLines * fm.lineSpacing());
        QCOMPARE(lines.size(), shown < 0 ? whole.size() : shown);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) QCOMPARE(lines[i], whole[i]);
        const QString last = lines.last();
        QCOMPARE(last.endsWith(QChar(0x2026)), cut);
        QVERIFY(fm.horizontalAdvance(last) <= width);
        const QString kept = cut ? last.chopped(1) : last;
        QVERIFY2(whole[lines.size() - 1].startsWith(kept), qPrintable(last));
    }

    // A heading of "1" and a million characters that take no width is broken only as far
    // as its lines could show characters that take any: no more lines than the box holds
    // (a soft hyphen may end one), the last cut with "…".
    void widthlessHeadingIsBrokenOnlyAsFarAsItShows_data() {
        QTest::addColumn<QString>("text");
        for (const char16_t c : {u'\u200B', u'\u0301', u'\u00AD', u'\u202E'})
            QTest::addRow("U+%04X", unsigned(c)) << QStringLiteral("1") + QString(1'000'000, QChar(c));
    }
    void widthlessHeadingIsBrokenOnlyAsFarAsItShows() {
        QFETCH(QString, text);
        const QFont font = gridFont();
        const QFontMetrics fm(font);
        const int width = 8 * fm.averageCharWidth();
        const QStringList lines = shownHeadingLines(text, font, width, 3 * fm.lineSpacing());
        QVERIFY(!lines.isEmpty() && lines.size() <= 3);
        QVERIFY(lines.first().startsWith(u'1'));
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        const qsizetype broken = lines.join(QString()).size();
        QVERIFY2(broken <= 3 * mostShownCharacters(width, font) + 1, qPrintable(QString::number(broken)));
    }

    // A heading of millions of characters neither raises the heading row nor changes it:
    // the row is as the other headings make it, and the sheet keeps the whole text.
    void hugeHeadingKeepsTheHeadingRow() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        const int before = view.headingRowHeight();
        const QString huge = repeated(QStringLiteral("supply pipe segment (L/s) 管段 "), 7'300'000);
        sheet.setText(0, 3, huge);
        QCOMPARE(view.headingRowHeight(), before);
        sheet.setColWidth(3, 3000);
        QCOMPARE(view.headingRowHeight(), before);
        QCOMPARE(sheet.text(0, 3), huge);
    }

    void headingToolTipIsTheWholeHeading() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        QCOMPARE(model.headerData(12, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）"));
        QVERIFY(model.headerData(0, Qt::Vertical, Qt::ToolTipRole).toString().isEmpty());
    }
};

QTEST_MAIN(TestHeadingLayout)
#include "test_heading_layout.moc"
