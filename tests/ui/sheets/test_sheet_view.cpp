// The grid on screen over a sheet: the item model passes Qt's model checks, sizes and
// hidden columns follow the sheet, coded drop-downs store the code, clip text stays
// inside the sheet, and a cell, a heading or a row number of a huge text is drawn, shown
// as a tooltip no larger than the screen and edited without the window laying out all of
// it.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/repeated_text.h"
#include "ui/base/long_text.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

using namespace quorvel;
using quorvel::test::repeated;

namespace {

// Records the texts that a grid hands the style to draw in its cells and headers.
class RecordingStyle : public QProxyStyle {
public:
    mutable QList<qsizetype> drawnLengths;
    mutable QStringList headerTexts;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                drawnLengths << item->text.size();
        if (element == CE_Header)
            if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) headerTexts << header->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The tooltip on screen, if one shows.
QLabel *shownToolTip() {
    const auto tips = QApplication::topLevelWidgets();
    const auto tip = std::find_if(tips.cbegin(), tips.cend(), [](const QWidget *w) {
        return w->objectName() == QLatin1String("qtooltip_label") && w->isVisible();
    });
    return tip == tips.cend() ? nullptr : qobject_cast<QLabel *>(*tip);
}

// The text a tooltip shows, as a reader sees it.
QString toolTipShownText(const QLabel &tip) {
    QTextDocument document;
    document.setHtml(tip.text());
    return document.toPlainText();
}

QImage cellPicture(SheetView &view, int row, int col) {
    return view.viewport()->grab(view.visualRect(view.sheetModel()->indexOfCell(row, col))).toImage();
}

}  // namespace

class TestSheetView : public QObject {
    Q_OBJECT

private slots:
    void modelPassesQtChecks() {
        CalcSheet sheet(0);
        SheetModel model(sheet);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setUpSheet(sheet, {});
        sheet.setText(3, 4, QStringLiteral("2"));
        sheet.insertRow(5);
        sheet.removeRow(7);
        sheet.appendRow();
        sheet.setRows(151);
        sheet.setCols(20);
        sheet.setData(SheetData::blank(3, 3));
        QCOMPARE(model.rowCount(), 2);
    }

    void headersCarryHeadingsAndRowNumbers() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        QCOMPARE(model.rowCount(), 150);
        QCOMPARE(model.columnCount(), 16);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("前节点编号"));
        QCOMPARE(model.headerData(149, Qt::Vertical).toString(), QStringLiteral("150"));
        QCOMPARE(model.data(model.index(0, 4), Qt::BackgroundRole).value<QColor>(), QColor(208, 208, 208));
        sheet.setText(1, 1, QStringLiteral("3"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("3"));
    }

    void geometryFollowsSheet() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.resize(800, 400);
        QVERIFY(view.isColumnHidden(15));  // column 16, width 0
        QVERIFY(!view.isColumnHidden(14));
        // The sheet keeps 600 twips; the screen gives the headings the lines they need.
        QCOMPARE(sheet.rowHeight(0), 600);
        QVERIFY(view.horizontalHeader()->height() >= twipsToPixelsY(&view, 600));
        QCOMPARE(view.rowHeight(0), twipsToPixelsY(&view, 280));
        sheet.setColWidth(16, 990);
        QVERIFY(!view.isColumnHidden(15));
        QCOMPARE(view.columnWidth(15), twipsToPixelsX(&view, 990));
        sheet.setRowHidden(3, true);
        QVERIFY(view.isRowHidden(2));
    }

    // A cell whose whole text is a number stands to the right, any other text to the left,
    // as the grid's general alignment sets them.
    void numbersAlignRight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontal");
        const int right = Qt::AlignRight;
        const int left = Qt::AlignLeft;
        QTest::newRow("decimal") << "0.52" << right;
        QTest::newRow("whole") << "150" << right;
        QTest::newRow("no leading zero") << ".5" << right;
        QTest::newRow("negative") << "-0.25" << right;
        QTest::newRow("exponent") << "1E-3" << right;
        QTest::newRow("blanks around") << " 12 " << right;
        QTest::newRow("size label") << "DN25" << left;
        QTest::newRow("range") << "60~100" << left;
        QTest::newRow("unit after") << "5(min)" << left;
        QTest::newRow("two points") << "1.2.3" << left;
        QTest::newRow("sign alone") << "-" << left;
        QTest::newRow("point alone") << "." << left;
        QTest::newRow("exponent without digits") << "2E" << left;
        QTest::newRow("name") << "洗脸盆" << left;
        QTest::newRow("empty") << "" << left;
    }

    void numbersAlignRight() {
        QFETCH(QString, text);
        QFETCH(int, horizontal);
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        sheet.setText(2, 3, text);
        const int alignment = model.data(model.indexOfCell(2, 3), Qt::TextAlignmentRole).toInt();
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(alignment & Qt::AlignVertical_Mask, int(Qt::AlignVCenter));
    }

    // Whether a long text is a number is remembered for painting, and follows its text.
    void longTextsAlignAsTheirText() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        const QModelIndex cell = model.indexOfCell(2, 3);
        auto horizontal = [&] { return model.data(cell, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask; };
        const QString digits = repeated(QStringLiteral("1234567890"), 5000);
        sheet.setText(2, 3, digits);
        QCOMPARE(horizontal(), int(Qt::AlignRight));
        sheet.setText(2, 3, digits + QStringLiteral("m"));
        QCOMPARE(horizontal(), int(Qt::AlignLeft));
        sheet.insertRow(1);  // the text moves down a row
        QCOMPARE(model.data(model.indexOfCell(3, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
        sheet.setText(2, 3, digits);
        QCOMPARE(horizontal(), int(Qt::AlignRight));
    }

    // A cell of a huge text hands the style only what the cell can show; the sheet keeps it whole.
    void hugeCellIsDrawnOnlyAsFarAsItShows() {
        RecordingStyle style;
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setStyle(&style);
        view.resize(900, 400);
        const QString huge = repeated(QStringLiteral("1234567890"), 300'000);
        sheet.setText(2, 4, huge);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        style.drawnLengths.clear();
        view.viewport()->repaint();
        QVERIFY(!style.drawnLengths.isEmpty());
        const qsizetype longest = *std::max_element(style.drawnLengths.cbegin(), style.drawnLengths.cend());
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        QCOMPARE(sheet.text(2, 4), huge);
    }

    // What a cell of a long text shows is what the whole text would show: the same
    // characters, cut with "…" at the same place, set to the same side, the same lines.
    void longTextsLookAsTheWholeTextWould_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rowTwips");
        const QString words = repeated(QStringLiteral("管段 pipe segment 横管 "), 3000);
        const QString digits = repeated(QStringLiteral("9876543210"), 5000);
        QTest::newRow("a number of 5000 digits") << digits << 280;
        QTest::newRow("words of two scripts") << words << 280;
        QTest::newRow("a short line, then a long one") << QStringLiteral("DN25\n") + words << 280;
        QTest::newRow("a long line, then a short one") << words + QStringLiteral("\nDN25") << 280;
        QTest::newRow("a tall row: short, long, short lines")
            << QStringLiteral("第一行\n") + words + QStringLiteral("\n第三行\n第四行\n第五行") << 1200;
        QTest::newRow("a tall row of short lines") << repeated(QStringLiteral("管段1\n"), 2000) << 1200;
        QTest::newRow("a tall row, the text ends after its lines")
            << QStringLiteral("一\n二\n") + digits.left(1000) + QStringLiteral("\n") << 1200;
        // Characters without width, far more than a line is ever looked at for.
        for (const char16_t c : {u'\u200B', u'\u0301', u'\u00AD', u'\u202E'})
            QTest::addRow("\"1\" and U+%04X", unsigned(c)) << QStringLiteral("1") + QString(20'000, QChar(c)) << 280;
        QTest::newRow("combining marks over letters") << repeated(QStringLiteral("e\u0301a\u0300 "), 20'000) << 280;
    }
    void longTextsLookAsTheWholeTextWould() {
        QFETCH(QString, text);
        QFETCH(int, rowTwips);
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        sheet.setRowHeight(2, rowTwips);
        sheet.setText(2, 4, text);
        SheetView view(sheet);
        SheetView whole(sheet);  // the style's own delegate, which lays the whole text out
        whole.setItemDelegate(new QStyledItemDelegate(&whole));
        for (SheetView *v : {&view, &whole}) {
            v->resize(900, 400);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
        }
        QCOMPARE(cellPicture(view, 2, 4), cellPicture(whole, 2, 4));
    }

    // A cell and a row number of "1" and a million characters that take no width hand the
    // style only as much as a line of them could show, whatever the characters; the sheet
    // keeps the whole text.
    void widthlessCharactersAreDrawnOnlyAsFarAsALineShows_data() {
        QTest::addColumn<QString>("text");
        for (const char16_t c : {u'\u200B', u'\u0301', u'\u00AD', u'\u202E', u'\uFE0F'})
            QTest::addRow("U+%04X", unsigned(c)) << QStringLiteral("1") + QString(1'000'000, QChar(c));
    }
    void widthlessCharactersAreDrawnOnlyAsFarAsALineShows() {
        QFETCH(QString, text);
        RecordingStyle style;
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setStyle(&style);
        view.verticalHeader()->setStyle(&style);
        view.resize(900, 400);
        sheet.setText(2, 4, text);
        sheet.setText(3, 0, text);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        style.drawnLengths.clear();
        style.headerTexts.clear();
        view.viewport()->repaint();
        view.verticalHeader()->viewport()->repaint();
        const qsizetype mostInALine = mostShownCharacters(view.columnWidth(3), view.font());
        QVERIFY(!style.drawnLengths.isEmpty());
        const qsizetype longest = *std::max_element(style.drawnLengths.cbegin(), style.drawnLengths.cend());
        QVERIFY2(longest > 64 && longest <= mostInALine, qPrintable(QString::number(longest)));
        const auto rowNumber = std::find_if(style.headerTexts.cbegin(), style.headerTexts.cend(),
                                            [](const QString &t) { return t.startsWith(u'1') && t.size() > 2; });
        QVERIFY(rowNumber != style.headerTexts.cend());
        QVERIFY2(rowNumber->size() <= mostShownCharacters(view.verticalHeader()->width(), view.font()) + 1,
                 qPrintable(QString::number(rowNumber->size())));
        QCOMPARE(sheet.text(2, 4), text);
        QCOMPARE(sheet.text(3, 0), text);
    }

    // The editor of a cell takes its whole text, up to what a line edit holds, and writes
    // all of it back.
    void editorKeepsTheWholeText() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString text = repeated(QStringLiteral("0.52 "), kLongestEditedText - 1);
        sheet.setText(2, 4, text);
        view.setCurrentCell(2, 4);
        view.edit(view.currentIndex());
        auto *editor = view.findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->text().size(), text.size());
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_7);
        view.setCurrentCell(3, 4);  // commits the editor
        QCOMPARE(sheet.text(2, 4), text + QStringLiteral("7"));
    }

    // A cell's tooltip is never larger than the screen, whatever the cell holds: it shows
    // the beginning of each line as far as the screen's width, cut with "…", and as many
    // lines as the screen's height holds; a cell that looks like HTML shows as typed. The
    // grid's tooltip text stays the whole cell text.
    void tooltipWithinTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownStart");
        QTest::newRow("a short cell") << QStringLiteral("DN25") << QStringLiteral("DN25");
        QTest::newRow("a million digits")
            << repeated(QStringLiteral("1234567890"), 1'000'000) << QStringLiteral("1234567890123");
        QTest::newRow("Hebrew letters without a blank")
            << repeated(QStringLiteral("אבגדהוזחטיכלמנ"), 100'000) << QStringLiteral("אבגדהוזחטיכלמנ");
        QTest::newRow("Hebrew words") << repeated(QStringLiteral("צינור מים "), 900) << QStringLiteral("צינור מים");
        QTest::newRow("a page of digits, short enough")
            << repeated(QStringLiteral("0.52 "), 990) << QStringLiteral("0.52 0.52");
        QTest::newRow("500k line breaks") << QStringLiteral("12") + QString(500'000, u'\n') << QStringLiteral("12");
        QTest::newRow("900 line breaks") << QStringLiteral("12") + QString(900, u'\n') << QStringLiteral("12");
        // Chinese is drawn in a fallback font whose lines are taller than the tooltip
        // font's own: the lines that fit are counted as drawn.
        QTest::newRow("5,000 lines of Chinese")
            << repeated(QStringLiteral("给水排水\n"), 5 * 5000) << QStringLiteral("给水排水");
        QTest::newRow("Chinese and Latin lines")
            << repeated(QStringLiteral("DN25\n给水排水管\n"), 11 * 3000) << QStringLiteral("DN25");
        QTest::newRow("paragraph separators")
            << QStringLiteral("12") + QString(900, QChar::ParagraphSeparator) << QStringLiteral("12");
        QTest::newRow("carriage returns and form feeds")
            << QStringLiteral("12") + repeated(QStringLiteral("\r\f\v"), 3000) << QStringLiteral("12");
        QTest::newRow("1M combining marks")
            << QStringLiteral("1") + QString(1'000'000, QChar(0x0301)) << QStringLiteral("1\u0301");
        QTest::newRow("a picture of HTML")
            << QStringLiteral("<img src=\"x.png\" width=\"30000\" height=\"30000\">") << QStringLiteral("<img src=");
        QTest::newRow("a table of HTML") << QStringLiteral("<table>") +
                                                repeated(QStringLiteral("<tr><td>1</td></tr>"), 900) +
                                                QStringLiteral("</table>")
                                         << QStringLiteral("<table><tr>");
    }
    void tooltipWithinTheScreen() {
        QFETCH(QString, text);
        QFETCH(QString, shownStart);
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setGridToolTip(text);
        const QPoint at(20, 20);
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(view.gridToolTip(), text);
        const QLabel *tip = shownToolTip();
        QVERIFY(tip);
        QVERIFY2(
            view.screen()->availableGeometry().contains(tip->geometry()),
            qPrintable(
                QStringLiteral("%1×%2 at %3,%4").arg(tip->width()).arg(tip->height()).arg(tip->x()).arg(tip->y())));
        // What the tooltip shows is the text's own beginning, as typed.
        const QString shown = toolTipShownText(*tip);
        QVERIFY2(shown.startsWith(shownStart), qPrintable(shown.left(80)));
        QToolTip::hideText();
    }

    // A row number of a huge text hands the style only its first line as far as the
    // section shows it, cut with "…"; the other row numbers are drawn as they are, and the
    // sheet keeps the whole text.
    void hugeRowNumberShowsItsBeginning_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a number of 7.3 million digits") << repeated(QStringLiteral("3074185296"), 7'300'000);
        QTest::newRow("words of two scripts") << repeated(QStringLiteral("管段 pipe segment 横管 "), 300'000);
        QTest::newRow("a short line, then a long one") << QStringLiteral("12\n") + repeated(QStringLiteral("9"), 5000);
    }

    void hugeRowNumberShowsItsBeginning() {
        QFETCH(QString, text);
        RecordingStyle style;
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.verticalHeader()->setStyle(&style);
        view.resize(900, 400);
        sheet.setText(2, 0, text);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        style.headerTexts.clear();
        view.verticalHeader()->viewport()->repaint();
        QVERIFY(style.headerTexts.contains(QStringLiteral("1")));
        QVERIFY(style.headerTexts.contains(QStringLiteral("3")));
        const auto drawn = std::find_if(style.headerTexts.cbegin(), style.headerTexts.cend(),
                                        [](const QString &t) { return t.endsWith(QChar(0x2026)); });
        QVERIFY(drawn != style.headerTexts.cend());
        QVERIFY2(text.startsWith(drawn->chopped(1)), qPrintable(*drawn));
        QVERIFY(drawn->size() > 1);
        QVERIFY(view.verticalHeader()->fontMetrics().horizontalAdvance(*drawn) < view.verticalHeader()->width());
        QCOMPARE(sheet.text(2, 0), text);
    }

    // The tooltip of a heading shows the heading; of a huge one, its beginning, as much
    // as a screen holds and no more.
    void tooltipOfAHugeHeadingShowsItsBeginning() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString huge = repeated(QStringLiteral("supply pipe segment (L/s) 管段 "), 7'300'000);
        QHeaderView *header = view.horizontalHeader();
        const QPoint at(header->sectionViewportPosition(2) + 5, 5);  // column 3
        for (const QString &text : {QStringLiteral("此管段当量数(Ng)"), huge}) {
            sheet.setText(0, 3, text);
            QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
            QApplication::sendEvent(header->viewport(), &help);
            QVERIFY(QToolTip::isVisible());
            const QLabel *tip = shownToolTip();
            QVERIFY(tip);
            QVERIFY(view.screen()->availableGeometry().contains(tip->geometry()));
            const QString shown = toolTipShownText(*tip);
            if (text.size() < kLongCellText) QCOMPARE(shown, text);
            QVERIFY2(text.startsWith(shown.left(20)), qPrintable(shown.left(80)));
            QVERIFY(shown.size() < huge.size() / 100);
        }
        QToolTip::hideText();
    }

    void codedDropDownStoresTheCode() {
        CalcSheet sheet(14);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setColumnComboList(4, QStringLiteral("#0;雨水斗立管|#1;悬吊管|#2;总立管|#3;排出管"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentCell(2, 4);
        view.edit(view.currentIndex());
        auto *combo = view.findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        combo->setCurrentIndex(2);
        QCOMPARE(combo->currentText(), QStringLiteral("总立管"));
        view.setCurrentCell(3, 4);  // commits the editor
        QCOMPARE(sheet.text(2, 4), QStringLiteral("2"));
    }

    // Rows the text needs below the last one are appended; columns are not.
    void clipTextGrowsTheRowsOnly() {
        CalcSheet sheet(14);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setCurrentCell(149, 9);
        view.selectRange(149, 9, 149, 9);
        view.setClipText(QStringLiteral("a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n"));
        QCOMPARE(sheet.text(149, 9), QStringLiteral("a"));
        QCOMPARE(sheet.text(149, 10), QStringLiteral("b"));
        QCOMPARE(sheet.text(150, 10), QStringLiteral("e"));
        QCOMPARE(sheet.text(151, 9), QStringLiteral("g"));
        QCOMPARE(sheet.text(151, 10), QStringLiteral("h"));
        QCOMPARE(sheet.text(151, 0), QStringLiteral("151"));
        QCOMPARE(sheet.rows(), 152);
        QCOMPARE(sheet.cols(), 11);
        view.selectRange(149, 9, 150, 10);
        QCOMPARE(view.clipText(), QStringLiteral("a\tb\nd\te"));
    }
};

QTEST_MAIN(TestSheetView)
#include "test_sheet_view.moc"
