// A cell of a text longer than its editor holds, or with a letter under more combining
// marks than an editor lays out in time, in the main window: a double-click or a key
// opens no editor and the status bar says why, the text stays whole, and Delete, cut
// and paste still act on it; a text the editor holds is edited in place and written
// back whole. The note goes on the next cell, unless another note has replaced it.

#include "core/modules/module_keys.h"
#include "core/outdoor/storm_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "support/repeated_text.h"
#include "support/scripted_modal.h"
#include "ui/base/long_text.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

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

    // A letter under thousands of combining marks takes an editor seconds to lay out and a
    // good part of a second for each repaint, where as many characters of any script take
    // milliseconds: such a cell opens no editor, with a note, though the editor would hold
    // it. Up to 30 marks on a letter (Unicode's stream-safe bound), and 32,767 characters of
    // any script, are edited in place.
    void combiningMarksOnOneLetter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");  // empty: edited in place
        QTest::newRow("a letter under 32,766 marks") << QStringLiteral("a") + QString(32766, QChar(0x0301))
                                                     << QStringLiteral(
                                                            "此单元格中一个字上叠有32766个组合符号，格内编辑每个字最多3"
                                                            "0个，不能在格内编辑；可以删除、剪切或粘贴");
        QTest::newRow("a digit under 31 enclosing circles beyond the basic plane")
            << QStringLiteral("2") + repeated(QStringLiteral("\U0001D167"), 62)
            << QStringLiteral(
                   "此单元格中一个字上叠有31个组合符号，格内编辑每个字最多30个，不能在格内编辑；可以删除、剪切或粘贴");
        QTest::newRow("letters under 30 marks each")
            << repeated(QStringLiteral("a") + QString(30, QChar(0x0301)), kLongestEditedText) << QString();
        QTest::newRow("pointed Hebrew") << repeated(QStringLiteral("שָׁלוֹם "), kLongestEditedText) << QString();
        QTest::newRow("Hebrew letters") << repeated(QStringLiteral("אבגדהוזחטי"), kLongestEditedText) << QString();
        QTest::newRow("Chinese") << repeated(QStringLiteral("管段流量"), kLongestEditedText) << QString();
        QTest::newRow("families of emoji")
            << repeated(QStringLiteral("👨‍👩‍👧‍👦"), kLongestEditedText - 7) << QString();
    }
    void combiningMarksOnOneLetter() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        s.setText(kRow, kCol, text);
        const QString welcome = window->statusPanelText(2);
        doubleClickCell(v, kRow, kCol);
        QCOMPARE(v.isEditing(), note.isEmpty());
        QCOMPARE(openEditor(v) != nullptr, note.isEmpty());
        QCOMPARE(window->statusPanelText(2), note.isEmpty() ? welcome : note);
        v.setCurrentCell(kRow + 1, kCol);
        QCOMPARE(s.text(kRow, kCol), text);
    }

    // A note that took the panel's place since stays when another cell is entered: here the
    // manual storm sheet's head-ground note, which its "计算" writes over the cell's note.
    void laterNoteStaysOnTheNextCell() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        CalcSheet &s = window->sheet(kManualStormSheet);
        SheetView &v = *window->sheetView(kManualStormSheet);
        // One pipe whose ground lies far above the head ground box's 0; the huge cell lies
        // below where the pass ends, at the first row without an end node.
        const std::pair<int, const char *> pipe[] = {{StormCol::Start, "1"},      {StormCol::End, "2"},
                                                     {StormCol::Length, "150"},   {StormCol::Area, "0.8"},
                                                     {StormCol::Diameter, "600"}, {StormCol::Slope, "0.002"},
                                                     {StormCol::Ground, "49.60"}};
        for (const auto &[col, text] : pipe) s.setText(1, col, QString::fromLatin1(text));
        s.setText(5, StormCol::Start, repeated(QStringLiteral("3074185296"), kLongestEditedText + 1));
        doubleClickCell(v, 5, StormCol::Start);
        QVERIFY(window->statusPanelText(2).startsWith(QStringLiteral("此单元格有")));
        control<QPushButton>(*window, QStringLiteral("Commandys_0"))->click();
        const QString headGround = QStringLiteral("始端地面标高与第1行地面标高相差超过10m，请检查始端地面标高(m)。");
        QCOMPARE(window->statusPanelText(2), headGround);
        v.setCurrentCell(4, StormCol::Start);
        QCOMPARE(window->statusPanelText(2), headGround);
        QVERIFY(modal.shown.isEmpty());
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
