// A cell of a text longer than its editor holds, in the main window: a double-click or a
// key opens no editor and the status bar says why, the text stays whole, and Delete, cut
// and paste still act on it; a text the editor holds is edited in place and written
// back whole.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/repeated_text.h"
#include "ui/base/long_text.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kRow = 2;
constexpr int kCol = 4;

QLineEdit *openEditor(SheetView &view) { return view.findChild<QLineEdit *>(); }

// As the system gives a double-click: a click, then the second press.
void doubleClickCell(SheetView &view, int row, int col) {
    clickCell(view, row, col);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row, col));
}

}  // namespace

class TestHugeCellEdit : public QObject {
    Q_OBJECT

private slots:
    void longestTextIsEditedInPlace() {
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        const QString text = repeated(QStringLiteral("0.52 "), kLongestEditedText);
        s.setText(kRow, kCol, text);
        doubleClickCell(v, kRow, kCol);
        QLineEdit *editor = openEditor(v);
        QVERIFY(editor && v.isEditing());
        QCOMPARE(editor->text(), text);
        editor->end(false);
        editor->backspace();
        QTest::keyClick(editor, Qt::Key_7);
        v.setCurrentCell(kRow + 1, kCol);  // commits the editor
        QCOMPARE(s.text(kRow, kCol), text.chopped(1) + QStringLiteral("7"));
    }

    void tooLongToEditOpensNoEditor_data() {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("one character past, double-click") << kLongestEditedText + 1 << false;
        QTest::newRow("one character past, a key typed") << kLongestEditedText + 1 << true;
        QTest::newRow("7.3 million digits, double-click") << qsizetype(7'300'000) << false;
        QTest::newRow("7.3 million digits, a key typed") << qsizetype(7'300'000) << true;
    }
    void tooLongToEditOpensNoEditor() {
        QFETCH(qsizetype, length);
        QFETCH(bool, byKey);
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        const QString huge = repeated(QStringLiteral("3074185296"), length);
        s.setText(kRow, kCol, huge);
        const QString welcome = window->statusPanelText(2);
        clickCell(v, kRow, kCol);
        if (byKey)
            QTest::keyClick(&v, Qt::Key_5);
        else
            doubleClickCell(v, kRow, kCol);
        QVERIFY(!v.isEditing());
        QVERIFY(!openEditor(v));
        QCOMPARE(s.text(kRow, kCol), huge);
        QCOMPARE(window->statusPanelText(2),
                 QStringLiteral("此单元格有%1个字符，格内编辑最多32767个，不能在格内编辑；可以删除、剪切或粘贴")
                     .arg(length));
        // Another cell: the note goes, and a short cell is edited as ever.
        doubleClickCell(v, kRow + 1, kCol);
        QCOMPARE(window->statusPanelText(2), welcome);
        QVERIFY(v.isEditing());
    }

    // The commands that take a cell whole still act on it.
    void deleteCutAndPasteActOnIt() {
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        const QString huge = repeated(QStringLiteral("3074185296"), 1'000'000);
        SheetBehaviour &behaviour = window->sheetBehaviour();

        s.setText(kRow, kCol, huge);
        clickCell(v, kRow, kCol);
        QTest::keyClick(&v, Qt::Key_Delete);
        QVERIFY(s.text(kRow, kCol).isEmpty());

        s.setText(kRow, kCol, huge);
        clickCell(v, kRow, kCol);
        behaviour.cut(0);
        QVERIFY(s.text(kRow, kCol).isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), huge);

        clickCell(v, kRow + 1, kCol);
        behaviour.paste(0);
        QCOMPARE(s.text(kRow + 1, kCol), huge);
        QGuiApplication::clipboard()->setText(QStringLiteral("DN25"));
        behaviour.paste(0);
        QCOMPARE(s.text(kRow + 1, kCol), QStringLiteral("DN25"));
    }
};

QTEST_MAIN(TestHugeCellEdit)
#include "test_huge_cell_edit.moc"
