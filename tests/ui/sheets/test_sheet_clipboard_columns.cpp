// The columns a clipboard command writes: none the sheet hides (the water spray's head
// coefficient) by Delete, cut or paste; none beyond the last, and a paste says how many
// of its columns it left out; and a value the run wrote from the panel stays one only
// where it is pasted into a column of the same meaning.

#include "core/fire/sprinkler_sheet.h"
#include "core/modules/module_keys.h"
#include "core/outdoor/storm_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/sheets/sheet_test_window.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

const QStringList kSprayRow{"1", "2", "3.5", "hidden K", "有出流", "0.5", "1.2"};

}  // namespace

class TestSheetClipboardColumns : public QObject {
    Q_OBJECT

private slots:
    void init() { clipboard().clear(); }

    // Rows 1 and 2 of the spray sheet, column 4 (hidden) included, selected whole: Delete and
    // cut empty the columns shown and leave column 4; a paste over them fills the columns
    // shown and leaves it too.
    void noCommandWritesAHiddenColumn_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Delete") << "Delete";
        QTest::newRow("cut") << "miECut";
        QTest::newRow("paste") << "miEPaste";
    }
    void noCommandWritesAHiddenColumn() {
        QFETCH(QString, command);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kWaterSprayModule);
        CalcSheet &spray = window->sheet(kWaterSpraySheet);
        SheetView &view = *window->sheetView(kWaterSpraySheet);
        QVERIFY(!spray.colShown(SprinklerCol::Coefficient));
        for (int r : {1, 2})
            for (int c = 1; c <= 7; ++c) spray.setText(r, c, kSprayRow[c - 1]);
        clipboard().setText(QStringLiteral("a\tb\tc\td\te\tf\tg\na\tb\tc\td\te\tf\tg"));
        view.setFocus();
        view.setCurrentCell(1, 1);
        view.selectRange(1, 1, 2, 7);
        if (command == QLatin1String("Delete"))
            QTest::keyClick(&view, Qt::Key_Delete);
        else
            window->dispatch(command);
        const bool pasted = command == QLatin1String("miEPaste");
        for (int r : {1, 2}) {
            QCOMPARE(spray.text(r, SprinklerCol::Coefficient), QStringLiteral("hidden K"));
            for (int c : {1, 2, 3, 5, 6, 7})
                QCOMPARE(spray.text(r, c), pasted ? QString(QChar(u'a' + c - 1)) : QString());
        }
        if (command == QLatin1String("miECut")) QVERIFY(clipboard().text().startsWith(QStringLiteral("1\t2\t3.5\t")));
        QCOMPARE(modal.messageTexts(), QStringList{});
    }

    // A paste whose columns run past the sheet's last says how many it left out, in the box
    // that says so of rows; trailing empty cells leave out nothing.
    void pasteBeyondTheLastColumnSaysWhatItLeftOut_data() {
        QTest::addColumn<int>("extra");  // columns past the last, each holding text
        QTest::addColumn<int>("lines");  // rows of the text, pasted at row 9,998
        QTest::addColumn<bool>("trailingTab");
        QTest::addColumn<QStringList>("boxes");
        const QString columns = QStringLiteral("粘贴的数据超出了表格的最后一列，最后%1列未粘贴。");
        QTest::newRow("two columns") << 2 << 1 << false << QStringList{columns.arg(2)};
        QTest::newRow("one column") << 1 << 2 << false << QStringList{columns.arg(1)};
        QTest::newRow("fits") << 0 << 2 << false << QStringList{};
        QTest::newRow("a trailing tab") << 0 << 1 << true << QStringList{};
        QTest::newRow("rows and columns")
            << 2 << 3 << false
            << QStringList{QStringLiteral("粘贴的数据超出了9999行，最后1行未粘贴。\n") + columns.arg(2)};
    }
    void pasteBeyondTheLastColumnSaysWhatItLeftOut() {
        QFETCH(int, extra);
        QFETCH(int, lines);
        QFETCH(bool, trailingTab);
        QFETCH(QStringList, boxes);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        const int startRow = lines == 3 ? 9998 : 1;
        if (startRow > 1) {
            QStringList fill;
            for (int r = 1; r <= startRow; ++r) fill << QString::number(r);
            clipboard().setText(fill.join(u'\n'));
            window->sheetView(0)->setCurrentCell(1, 1);
            window->dispatch(QStringLiteral("miEPaste"));
            QCOMPARE(s.lastRow(), startRow);
        }
        // From column 3 to the last and `extra` beyond it.
        const int left = 3;
        QStringList cells;
        for (int c = left; c < s.cols() + extra; ++c) cells << QStringLiteral("c%1").arg(c);
        QString line = cells.join(u'\t');
        if (trailingTab) line += u'\t';
        QStringList text;
        for (int k = 0; k < lines; ++k) text << line;
        clipboard().setText(text.join(u'\n'));
        window->sheetView(0)->setCurrentCell(startRow, left);
        modal.shown.clear();
        window->dispatch(QStringLiteral("miEPaste"));
        QCOMPARE(modal.messageTexts(), boxes);
        QCOMPARE(s.text(startRow, s.cols() - 1), QStringLiteral("c%1").arg(s.cols() - 1));
    }

    // A run default (the sprinkler's height "0", a storm sheet's ψ) copied in the program
    // stays one where it lands in a column of the same meaning, the same column of the same
    // kind of sheet; anywhere else its text is typed, as the user pasted it.
    void runDefaultKeepsItsMarkByMeaning_data() {
        QTest::addColumn<int>("fromSheet");
        QTest::addColumn<int>("fromCol");
        QTest::addColumn<int>("toSheet");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<bool>("marked");
        QTest::newRow("sprinkler height into the manual storm's ψ")
            << kSprinklerSheet << int(SprinklerCol::Height) << kManualStormSheet << int(StormCol::Runoff) << false;
        QTest::newRow("sprinkler height into its own K column")
            << kSprinklerSheet << int(SprinklerCol::Height) << kSprinklerSheet << int(SprinklerCol::Coefficient)
            << false;
        QTest::newRow("manual storm ψ into the automatic storm's ψ")
            << kManualStormSheet << int(StormCol::Runoff) << kAutomaticStormSheet << int(StormCol::Runoff) << true;
        QTest::newRow("sprinkler height into the spray's height")
            << kSprinklerSheet << int(SprinklerCol::Height) << kWaterSpraySheet << int(SprinklerCol::Height) << true;
        QTest::newRow("manual storm ψ further down its own column")
            << kManualStormSheet << int(StormCol::Runoff) << kManualStormSheet << int(StormCol::Runoff) << true;
    }
    void runDefaultKeepsItsMarkByMeaning() {
        QFETCH(int, fromSheet);
        QFETCH(int, fromCol);
        QFETCH(int, toSheet);
        QFETCH(int, toCol);
        QFETCH(bool, marked);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &from = window->sheet(fromSheet);
        CalcSheet &to = window->sheet(toSheet);
        from.setRunDefault(1, fromCol, QStringLiteral("0"));
        from.setText(1, fromCol + 1, QStringLiteral("typed"));
        window->sheetView(fromSheet)->selectRange(1, fromCol, 1, fromCol + 1);
        window->sheetBehaviour().copy(fromSheet);
        window->sheetView(toSheet)->setCurrentCell(3, toCol);
        window->sheetBehaviour().paste(toSheet);
        QCOMPARE(to.text(3, toCol), QStringLiteral("0"));
        QCOMPARE(to.holdsRunDefault(3, toCol), marked);
        QVERIFY(!to.holdsRunDefault(3, toCol + 1));
    }
};

QTEST_MAIN(TestSheetClipboardColumns)
#include "test_sheet_clipboard_columns.moc"
