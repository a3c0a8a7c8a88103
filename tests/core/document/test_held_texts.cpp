// A heading or a row number far longer than anything shows is read from a document only
// as far as it can show: its rest is held as the member has it, neither decoded nor
// copied, and saving writes the member again byte for byte. Data cells, short headings
// and bytes the reading does not own are read whole; a write of the cell lets its rest
// go, and a row number's rest moves with its row.

#include "core/document/document_map.h"
#include "core/document/sheet_member.h"
#include "core/modules/sheet_setup.h"
#include "core/reports/workbook_content.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace quorvel;

namespace {

constexpr int kSheet = 0;

// Words of both scripts with every kind of character the member writes in its own way:
// escapes, a control, two- to four-byte forms.
QString longText(qsizetype length) {
    const QString piece =
        QStringLiteral("pipe \"段\" \\ é\u0001 ") + QString::fromUtf8("\U0001F600") + QStringLiteral(" 管段 (L/s) ");
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    return text;
}

CalcSheet &sheetWith(CalcSheet &sheet, int row, int col, const QString &text) {
    setUpSheet(sheet, {});
    sheet.setText(row, col, text);
    sheet.setText(2, 1, QStringLiteral("7"));
    return sheet;
}

QByteArray memberWith(int row, int col, const QString &text) {
    CalcSheet sheet(kSheet);
    return sheetToJson(kSheet, sheetWith(sheet, row, col, text).data());
}

SheetData read(const QByteArray &bytes) {
    SheetReadResult r = sheetFromJson(bytes, kSheet);
    if (!r.data) qWarning("%s", qPrintable(r.error));
    return r.data.value_or(SheetData{});
}

// The text of a cell as any JSON reader finds it in the member.
QString jsonText(const QByteArray &bytes, int row, int col) {
    return QJsonDocument::fromJson(bytes)
        .object()
        .value(QStringLiteral("texts"))
        .toArray()[row]
        .toArray()[col]
        .toString();
}

void addCells() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("a heading") << 0 << 3;
    QTest::newRow("a row number") << 2 << 0;
}

}  // namespace

class TestHeldTexts : public QObject {
    Q_OBJECT

private slots:
    void longTextIsHeldAndSavedBackByteForByte_data() { addCells(); }
    void longTextIsHeldAndSavedBackByteForByte() {
        QFETCH(int, row);
        QFETCH(int, col);
        const QString whole = longText(3'000'000);
        const QByteArray member = memberWith(row, col, whole);
        QCOMPARE(jsonText(member, row, col), whole);
        const SheetData d = read(member);
        const QString shown = d.cells[static_cast<std::size_t>(row * d.cols + col)].text;
        QVERIFY(whole.startsWith(shown));
        // More than a spreadsheet cell holds, so an exported one is cut as the whole is.
        QVERIFY(shown.size() > kWorkbookCellLimit);
        QVERIFY(shown.size() < whole.size() / 10);
        QCOMPARE(d.heldTexts.size(), std::size_t(1));
        const HeldText *held = d.heldText(row, col);
        QVERIFY(held);
        QVERIFY(held->member.isSharedWith(member));  // not copied
        QCOMPARE(sheetToJson(kSheet, d), member);
        QVERIFY(read(sheetToJson(kSheet, d)) == d);
    }

    void othersAreReadWhole_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("owned");
        QTest::newRow("a data cell of 3 million characters") << 2 << 3 << qsizetype(3'000'000) << true;
        QTest::newRow("a heading of a few thousand") << 0 << 3 << qsizetype(5000) << true;
        QTest::newRow("a long heading in bytes not owned") << 0 << 3 << qsizetype(3'000'000) << false;
        QTest::newRow("a long row number in bytes not owned") << 2 << 0 << qsizetype(3'000'000) << false;
    }
    void othersAreReadWhole() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(qsizetype, length);
        QFETCH(bool, owned);
        const QString whole = longText(length);
        const QByteArray member = memberWith(row, col, whole);
        const QByteArray bytes = owned ? member : QByteArray::fromRawData(member.constData(), member.size());
        const SheetData d = read(bytes);
        QCOMPARE(d.cells[static_cast<std::size_t>(row * d.cols + col)].text, whole);
        QVERIFY(d.heldTexts.empty());
        QCOMPARE(sheetToJson(kSheet, d), member);
    }

    // A heading that ends where its beginning ends, or within the units of the character
    // that ends the beginning, leaves no rest to hold: it is read whole, as from bytes not
    // owned. Where the beginning ends depends on how far the reading goes at a step (a
    // two-byte character a unit, an ASCII run up to sixteen), so the two-byte characters
    // in front move it over the sixteen lengths past the threshold.
    void noEmptyRest_data() {
        QTest::addColumn<QString>("whole");
        const qsizetype beginning = 1 << 18;
        const auto text = [](qsizetype twoByte, qsizetype ascii, const QString &end = {}) {
            return QString(twoByte, QChar(0x00E9)) + QString(ascii, u'x') + end;
        };
        const QString pair = QString::fromUtf8("\U0001F600");
        QTest::newRow("one unit short") << text(0, beginning - 1);
        QTest::newRow("the beginning exactly") << text(0, beginning);
        QTest::newRow("one unit past") << text(0, beginning + 1);
        for (const qsizetype twoByte : {1, 2, 15, 16})
            QTest::addRow("as many units past as two-byte characters before: %lld", static_cast<long long>(twoByte))
                << text(twoByte, beginning);
        QTest::newRow("a surrogate pair across the beginning") << text(0, beginning - 1, pair);
        QTest::newRow("a unit after that pair") << text(0, beginning - 1, pair + u'x');
    }
    void noEmptyRest() {
        QFETCH(QString, whole);
        const QByteArray member = memberWith(0, 3, whole);
        const SheetData d = read(member);
        const QString &shown = d.cells[3].text;
        if (const HeldText *rest = d.heldText(0, 3)) {
            QVERIFY(rest->size > 0);
            QVERIFY(shown.size() < whole.size());
            QVERIFY(whole.startsWith(shown));
        } else {
            QCOMPARE(shown, whole);
            QVERIFY(d == read(QByteArray::fromRawData(member.constData(), member.size())));
        }
        QCOMPARE(sheetToJson(kSheet, d), member);
    }

    // The parameter sheet's first row and column hold the panels' values, which go back
    // into the panels whole.
    void parameterSheetIsReadWhole() {
        const QString whole = longText(3'000'000);
        SheetData parameters = SheetData::blank(kParameterSheetSize, kParameterSheetSize);
        parameters.cells[0].text = whole;
        parameters.cells[kParameterSheetSize].text = whole;
        const QByteArray member = sheetToJson(kParameterSheet, parameters);
        const SheetReadResult r = sheetFromJson(member, kParameterSheet);
        QVERIFY2(r.data, qPrintable(r.error));
        QCOMPARE(r.data->cells[0].text, whole);
        QCOMPARE(r.data->cells[kParameterSheetSize].text, whole);
        QVERIFY(r.data->heldTexts.empty());
    }

    // The held rest is checked as strictly as what is decoded: a byte that is no UTF-8, a
    // raw control or a broken escape far past the beginning is never held, but left to the
    // general reading, which refuses the member or reads it whole.
    void damagedRestIsRefused_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("no UTF-8") << QByteArray("\xff");
        QTest::newRow("a raw control") << QByteArray("\x01");
        QTest::newRow("a broken escape") << QByteArray("\\x");
    }
    void damagedRestIsRefused() {
        QFETCH(QByteArray, damage);
        QByteArray member = memberWith(0, 3, longText(3'000'000));
        const qsizetype at = member.indexOf("pipe", member.size() / 2);
        QVERIFY(at > 0);
        member.replace(at, damage.size(), damage);
        const SheetReadResult r = sheetFromJson(member, kSheet);
        QVERIFY(!r.data || r.data->heldTexts.empty());
        QVERIFY(r.data || !r.error.isEmpty());
    }

    // A write of the cell's text, even of its beginning, is the whole text then; a copy
    // of the sheet keeps the rest.
    void writingTheCellLetsTheRestGo_data() { addCells(); }
    void writingTheCellLetsTheRestGo() {
        QFETCH(int, row);
        QFETCH(int, col);
        const QByteArray member = memberWith(row, col, longText(3'000'000));
        CalcSheet sheet(kSheet);
        sheet.setData(read(member));
        const SheetData copy = sheet.data();
        const QString shown = sheet.text(row, col);
        sheet.setText(row, col, shown);
        QVERIFY(!sheet.data().heldText(row, col));
        QCOMPARE(jsonText(sheetToJson(kSheet, sheet.data()), row, col), shown);
        QVERIFY(copy.heldText(row, col));
        QCOMPARE(sheetToJson(kSheet, copy), member);
    }

    // Rows inserted and removed above and below: the sheet saves as the same commands on
    // the whole text give, byte for byte; a row number removed takes its rest with it.
    void rowCommandsMoveTheRest_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QList<int>>("inserted");
        QTest::addColumn<QList<int>>("removed");
        QTest::newRow("a heading, rows inserted and removed") << 0 << 3 << QList<int>{1, 5} << QList<int>{3, 1};
        QTest::newRow("a row number, a row inserted above") << 2 << 0 << QList<int>{1} << QList<int>{};
        QTest::newRow("a row number, rows inserted below") << 2 << 0 << QList<int>{3, 9} << QList<int>{};
        QTest::newRow("a row number, a row removed above") << 2 << 0 << QList<int>{} << QList<int>{1};
        QTest::newRow("a row number, its row removed") << 2 << 0 << QList<int>{} << QList<int>{2};
        // The corner moves down to be a row number, which may hold.
        QTest::newRow("the corner, a row inserted at the top") << 0 << 0 << QList<int>{0} << QList<int>{};
    }
    void rowCommandsMoveTheRest() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QList<int>, inserted);
        QFETCH(QList<int>, removed);
        const QString whole = longText(3'000'000);
        CalcSheet wholeSheet(kSheet);
        sheetWith(wholeSheet, row, col, whole);
        CalcSheet heldSheet(kSheet);
        heldSheet.setData(read(sheetToJson(kSheet, wholeSheet.data())));
        QVERIFY(!heldSheet.data().heldTexts.empty());
        for (CalcSheet *s : {&wholeSheet, &heldSheet}) {
            for (int r : inserted) s->insertRow(r);
            for (int r : removed) s->removeRow(r);
        }
        QVERIFY(heldSheet.data().consistent());
        QCOMPARE(heldSheet.data().heldTexts.size(), std::size_t(removed.contains(row) && col == 0 ? 0 : 1));
        QVERIFY(sheetToJson(kSheet, heldSheet.data()) == sheetToJson(kSheet, wholeSheet.data()));
    }
};

QTEST_GUILESS_MAIN(TestHeldTexts)
#include "test_held_texts.moc"
