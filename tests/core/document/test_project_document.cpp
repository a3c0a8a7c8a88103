// The document's members: every sheet's cells and formatting come back as they were,
// members are named and ordered as the container lists them, and a member that is not
// exactly what this program writes makes the whole document unreadable.

#include "core/document/project_document.h"
#include "core/document/sheet_member.h"
#include "core/modules/module_catalog.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"
#include "support/new_sheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

using namespace quorvel;

namespace {

// A document as the program holds it after some work: sheets set up, cells typed and
// computed, colours, bold, a calculation's defaults, hidden rows and columns, changed
// sizes, an appended row.
ProjectDocument workedDocument() {
    ProjectDocument doc;
    for (int k = 0; k < kSheetCount; ++k) {
        CalcSheet sheet(k);
        test::setUpAsNew(sheet);
        for (int r = 1; r < sheet.rows(); r += 3)
            for (int c = 1; c < sheet.cols(); c += 2)
                sheet.setText(r, c, QStringLiteral("%1.%2").arg(r * 7 + k).arg(c));
        doc.sheets[static_cast<std::size_t>(k)] = sheet.data();
    }
    SheetData &s3 = doc.sheets[3];
    const auto at = [](SheetData &d, int r, int c) -> SheetCell & {
        return d.cells[static_cast<std::size_t>(r * d.cols + c)];
    };
    at(s3, 2, 1).text = QStringLiteral("引号\"与反斜杠\\，制表\t换行\n回车\r和\x01控制符");
    at(s3, 2, 2).text = QStringLiteral("DN25");
    at(s3, 3, 3).text = QStringLiteral("😀 emoji");
    // Texts that are not valid UTF-16 (a lone surrogate, as a paste may bring) come
    // back exactly, too.
    at(s3, 3, 4).text = QString(QChar(0xd800)) + QStringLiteral("x") + QChar(0xdc00);
    at(s3, 3, 5).text = QString(QChar(0xdbff));
    at(s3, 3, 6).text = QStringLiteral("\u00e9\u07ff\u0800\uffff");
    at(s3, 4, 4).background = Rgb{1, 2, 3};  // inside a tinted column: breaks its run
    at(s3, 5, 4).background.reset();
    at(s3, 0, 0).background = WhiteCellColor;
    at(s3, 7, 6).bold = true;
    at(s3, 8, 6).bold = true;
    at(s3, 150, 14).bold = true;
    s3.rowHidden[51] = true;
    s3.rowHidden[150] = true;
    s3.rowHeights[9] = 0;
    s3.colWidths[14] = 0;
    s3.colHidden[2] = true;
    // Defaults that a calculation wrote: the hot-water coefficient and ambient temperature.
    SheetData &s5 = doc.sheets[5];
    for (int r = 1; r <= 3; ++r) at(s5, r, 17).runDefault = true;
    at(s5, 7, 17).runDefault = true;
    at(s5, 2, 21).runDefault = true;

    // An appended row, as the storm calculation and the row commands make.
    SheetData &s8 = doc.sheets[8];
    CalcSheet grown(8);
    grown.setData(s8);
    grown.appendRow();
    grown.setText(151, 0, QStringLiteral("151"));
    grown.setBackground(151, 5, 151, 5, ComputedCellColor);
    s8 = grown.data();

    // The manual storm module's record of its last press, and its own panel values that
    // differ from the parameter sheet's (those that agree with it are not written).
    s8.pressed = {{QStringLiteral("ys_2"), QStringLiteral("5")},
                  {QStringLiteral("ys_8"), QStringLiteral("2.5")},
                  {QStringLiteral("Comboys_0"), QStringLiteral("其他各种塑料管")},
                  {QStringLiteral("ys_22"), QStringLiteral("引号\"与反斜杠\\ 😀")},
                  {QStringLiteral("ys_21"), QString()}};
    s8.panelValues = {{QStringLiteral("ys_2"), QStringLiteral("2")}, {QStringLiteral("ys_22"), QStringLiteral("5.50")}};

    SheetData &p = doc.sheets[kParameterSheet];
    at(p, 8, 2).text = QStringLiteral("1");
    at(p, 8, 14).text = QStringLiteral("0.00m");
    at(p, 0, 0).text = QStringLiteral("5(min)");
    at(p, 10, 8).text = QStringLiteral("True");
    at(p, kParameterSheetSize - 1, kParameterSheetSize - 1).text = QStringLiteral("末格");
    return doc;
}

std::vector<DocumentMember> membersOf(const ProjectDocument &doc) {
    return documentMembers(doc, QStringLiteral("/home/u/工程/a.tvr"));
}

QJsonObject objectOf(const DocumentMember &m) { return QJsonDocument::fromJson(m.bytes).object(); }

// The member with its key set to value, or without the key where value is undefined.
void setKey(DocumentMember &m, const QString &key, const QJsonValue &value) {
    QJsonObject o = objectOf(m);
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    m.bytes = QJsonDocument(o).toJson();
}

DocumentMember &memberOfSheet(std::vector<DocumentMember> &members, int sheet) {
    return members[static_cast<std::size_t>(kSheetCount - 1 - memberNumber(sheet))];
}

}  // namespace

class TestProjectDocument : public QObject {
    Q_OBJECT

private slots:
    void everySheetComesBackWhole() {
        const ProjectDocument doc = workedDocument();
        QVERIFY(documentProblem(doc).isEmpty());
        const DocumentReadResult back = documentFromMembers(membersOf(doc));
        QVERIFY2(back.document, qPrintable(back.error));
        QVERIFY(back.error.isEmpty());
        for (int k = 0; k < kSheetCount; ++k)
            QVERIFY2(back.document->sheets[static_cast<std::size_t>(k)] == doc.sheets[static_cast<std::size_t>(k)],
                     qPrintable(QStringLiteral("sheet %1").arg(k)));
    }

    void membersAreNamedAndListedNewestFirst() {
        const auto members = membersOf(workedDocument());
        QCOMPARE(members.size(), std::size_t(kSheetCount));
        for (int i = 0; i < kSheetCount; ++i) {
            const int sheet = kSheetCount - 1 - i;
            QCOMPARE(members[static_cast<std::size_t>(i)].name, QStringLiteral("a.tvr%1").arg(sheet));
            const QJsonObject o = objectOf(members[static_cast<std::size_t>(i)]);
            QCOMPARE(o.value(QStringLiteral("format")).toString(), QStringLiteral("quorvel-sheet"));
            QCOMPARE(o.value(QStringLiteral("version")).toInt(), kSheetFormatVersion);
            QCOMPARE(o.value(QStringLiteral("sheet")).toInt(), sheet);
        }
        // UTF-8 text, not escapes: the headings can be read in the member as they stand.
        QVERIFY(QString::fromUtf8(members.back().bytes).contains(QStringLiteral("前节点编号")));
    }

    // Stored documents hold the module sheets 0 to 14 and the parameter sheet under these
    // names; a sheet added to the program takes a member after them.
    void sheetsKeepTheMembersOfTheFirstDocuments_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("name");
        QTest::newRow("sheet 0") << 0 << QStringLiteral("a.tvr0");
        QTest::newRow("sheet 14") << 14 << QStringLiteral("a.tvr14");
        QTest::newRow("the parameter sheet") << kParameterSheet << QStringLiteral("a.tvr15");
        for (int sheet = kFirstDocumentMembers - 1; sheet < kModuleSheetCount; ++sheet)
            QTest::addRow("module sheet %d, added later", sheet) << sheet << QStringLiteral("a.tvr%1").arg(sheet + 1);
    }
    void sheetsKeepTheMembersOfTheFirstDocuments() {
        QFETCH(int, sheet);
        QFETCH(QString, name);
        QCOMPARE(documentMemberName(QStringLiteral("a.tvr"), sheet), name);
        auto members = membersOf(workedDocument());
        QCOMPARE(memberOfSheet(members, sheet).name, name);
    }

    // A document written before a sheet was added holds the members of the first
    // documents only: it opens with each of them in its sheet, and a sheet it does not
    // hold as a new document has it.
    void documentOfTheFirstMembersOpens() {
        const ProjectDocument doc = workedDocument();
        auto members = membersOf(doc);
        members.erase(members.begin(), members.end() - kFirstDocumentMembers);
        const DocumentReadResult back = documentFromMembers(members);
        QVERIFY2(back.document, qPrintable(back.error));
        for (int k = 0; k < kSheetCount; ++k) {
            const bool held = memberNumber(k) < kFirstDocumentMembers;
            const SheetData &expected = held ? doc.sheets[static_cast<std::size_t>(k)] : newDocumentSheet(k);
            QVERIFY2(back.document->sheets[static_cast<std::size_t>(k)] == expected,
                     qPrintable(QStringLiteral("sheet %1").arg(k)));
        }
        QVERIFY(documentProblem(*back.document).isEmpty());
    }

    void memberNamesAreNeverPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name3");
        QTest::newRow("full path") << QStringLiteral("/home/u/jobs/a.tvr") << QStringLiteral("a.tvr3");
        QTest::newRow("bare name") << QStringLiteral("b.tvr") << QStringLiteral("b.tvr3");
        QTest::newRow("backslash in the name") << QStringLiteral("/x/c\\d.tvr") << QStringLiteral("c_d.tvr3");
        QTest::newRow("name ending in a digit") << QStringLiteral("/x/job1") << QStringLiteral("job13");
    }
    void memberNamesAreNeverPaths() {
        QFETCH(QString, path);
        QFETCH(QString, name3);
        QCOMPARE(documentMemberName(path, 3), name3);
        // And such a document reads back.
        const ProjectDocument doc = workedDocument();
        QVERIFY(documentFromMembers(documentMembers(doc, path)).document);
    }

    // The whole document is refused when its members are not those this program
    // writes, in their order: never a partial or mixed document.
    void refusesMembersOutOfPlace_data() {
        QTest::addColumn<int>("edit");
        QTest::newRow("a member missing") << 0;
        QTest::newRow("a member too many") << 1;
        QTest::newRow("a duplicate in place of another") << 2;
        QTest::newRow("two members swapped") << 3;
        QTest::newRow("a member of another document") << 4;
        QTest::newRow("names with a folder") << 5;
        QTest::newRow("no members") << 6;
        QTest::newRow("listed oldest first") << 7;
    }
    void refusesMembersOutOfPlace() {
        QFETCH(int, edit);
        auto members = membersOf(workedDocument());
        switch (edit) {
            case 0:
                members.erase(members.begin() + 4);
                break;
            case 1:
                members.insert(members.begin(), {QStringLiteral("a.tvr%1").arg(kSheetCount), members.front().bytes});
                break;
            case 2:
                members[5] = members[6];
                break;
            case 3:
                std::swap(members[2], members[3]);
                break;
            case 4:
                memberOfSheet(members, 7).name = QStringLiteral("b.tvr7");
                break;
            case 5:
                for (int k = 0; k < kSheetCount; ++k)
                    memberOfSheet(members, k).name = QStringLiteral("d/a.tvr%1").arg(k);
                break;
            case 6:
                members.clear();
                break;
            case 7:
                std::reverse(members.begin(), members.end());
                break;
        }
        const DocumentReadResult r = documentFromMembers(members);
        QVERIFY(!r.document);
        QVERIFY(!r.error.isEmpty());
    }

    // A member name as a document from elsewhere may bring it, of any length and with
    // controls that turn text around: the reason quotes its beginning, without them.
    void memberNamesAreQuotedShort_data() {
        QTest::addColumn<QString>("stem");
        QTest::newRow("65,000 characters") << QString(65000, u'x');
        QTest::newRow("a right-to-left override") << QStringLiteral("a\u202Eb.tvr");
    }
    void memberNamesAreQuotedShort() {
        QFETCH(QString, stem);
        auto members = membersOf(workedDocument());
        memberOfSheet(members, 7).name = stem + QStringLiteral("7");
        const DocumentReadResult r = documentFromMembers(members);
        QVERIFY(!r.document);
        QVERIFY2(r.error.startsWith(QStringLiteral("成员名称“") + quotedCellText(stem + QStringLiteral("7")) +
                                    QStringLiteral("”与其位置不符")),
                 qPrintable(r.error));
        QVERIFY(r.error.size() < 100);
        QVERIFY(!r.error.contains(u'\u202E'));
    }

    // A key of the wrong kind is named as such, not as missing.
    void wrongKindOfValueIsNamed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("run defaults a string")
            << "runDefaults" << QJsonValue("x") << QStringLiteral("“runDefaults”应是一个列表，却是文字");
        QTest::newRow("bold a number") << "bold" << QJsonValue(5) << QStringLiteral("“bold”应是一个列表，却是数字");
        QTest::newRow("backgrounds an object")
            << "backgrounds" << QJsonValue(QJsonObject{}) << QStringLiteral("“backgrounds”应是一个列表，却是对象");
        QTest::newRow("column widths null")
            << "colWidths" << QJsonValue(QJsonValue::Null) << QStringLiteral("“colWidths”应是一个列表，却是空值");
        QTest::newRow("row hidden true") << "rowHidden" << QJsonValue(true)
                                         << QStringLiteral("“rowHidden”应是一个列表，却是真假值");
        QTest::newRow("bold missing") << "bold" << QJsonValue(QJsonValue::Undefined) << QStringLiteral("缺少“bold”");
        QTest::newRow("pressed a string")
            << "pressed" << QJsonValue("x") << QStringLiteral("“pressed”应是一个列表，却是文字");
        QTest::newRow("panel an object") << "panel" << QJsonValue(QJsonObject{})
                                         << QStringLiteral("“panel”应是一个列表，却是对象");
        QTest::newRow("pressed, a value not a pair")
            << "pressed" << QJsonValue(QJsonArray{QJsonArray{"ys_2"}}) << QStringLiteral("“pressed”中有无效的值");
        QTest::newRow("panel, a number for a text")
            << "panel" << QJsonValue(QJsonArray{QJsonArray{"ys_2", 5}}) << QStringLiteral("“panel”中有无效的值");
    }
    void wrongKindOfValueIsNamed() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, reason);
        auto members = membersOf(workedDocument());
        DocumentMember &m = memberOfSheet(members, 5);
        setKey(m, key, value);
        const DocumentReadResult r = documentFromMembers(members);
        QVERIFY(!r.document);
        QCOMPARE(r.error, QStringLiteral("成员“%1”：%2").arg(m.name, reason));
    }

    // One member's text altered; an undefined value removes the key.
    void refusesDamagedMember_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        const QJsonValue gone(QJsonValue::Undefined);
        QTest::newRow("other format") << 3 << "format" << QJsonValue("other-sheet");
        QTest::newRow("no format") << 3 << "format" << gone;
        QTest::newRow("newer version") << 3 << "version" << QJsonValue(kSheetFormatVersion + 1);
        QTest::newRow("version 0") << 3 << "version" << QJsonValue(0);
        QTest::newRow("version as text") << 3 << "version" << QJsonValue("1");
        QTest::newRow("version 1.5") << 3 << "version" << QJsonValue(1.5);
        QTest::newRow("no version") << 3 << "version" << gone;
        QTest::newRow("other sheet number") << 3 << "sheet" << QJsonValue(4);
        QTest::newRow("columns of another sheet") << 3 << "cols" << QJsonValue(17);
        QTest::newRow("heading row only") << 0 << "rows" << QJsonValue(1);
        QTest::newRow("absurd row count") << 0 << "rows" << QJsonValue(1e9);
        QTest::newRow("negative row count") << 0 << "rows" << QJsonValue(-1);
        QTest::newRow("parameter sheet 16 rows") << kParameterSheet << "rows" << QJsonValue(kParameterSheetSize + 1);
        QTest::newRow("texts missing") << 5 << "texts" << gone;
        QTest::newRow("texts not rows") << 5 << "texts" << QJsonValue("x");
        QTest::newRow("texts one row short") << kParameterSheet << "texts" << QJsonValue(QJsonArray());
        QTest::newRow("row heights short") << 1 << "rowHeights" << QJsonValue(QJsonArray{280, 280});
        QTest::newRow("row hidden not flags")
            << kParameterSheet << "rowHidden" << QJsonValue(QJsonArray{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        QTest::newRow("column widths missing") << 14 << "colWidths" << gone;
        QTest::newRow("negative width") << 14 << "colWidths"
                                        << QJsonValue(QJsonArray{500, -1, 1200, 1200, 1200, 1200, 1200, 1200, 1200,
                                                                 1200, 1200});
        QTest::newRow("absurd width") << 14 << "colWidths"
                                      << QJsonValue(QJsonArray{500, 1e12, 1200, 1200, 1200, 1200, 1200, 1200, 1200,
                                                               1200, 1200});
        QTest::newRow("column hidden short") << 14 << "colHidden" << QJsonValue(QJsonArray{false});
        QTest::newRow("backgrounds missing") << 2 << "backgrounds" << gone;
        QTest::newRow("background outside the columns")
            << 2 << "backgrounds" << QJsonValue(QJsonArray{QJsonArray{15, 1, 2, "#d0d0d0"}});
        QTest::newRow("background past the last row")
            << 2 << "backgrounds" << QJsonValue(QJsonArray{QJsonArray{1, 1, 151, "#d0d0d0"}});
        QTest::newRow("background upside down")
            << 2 << "backgrounds" << QJsonValue(QJsonArray{QJsonArray{1, 5, 4, "#d0d0d0"}});
        QTest::newRow("backgrounds overlapping")
            << 2 << "backgrounds"
            << QJsonValue(QJsonArray{QJsonArray{1, 1, 5, "#d0d0d0"}, QJsonArray{1, 5, 6, "#d0d0d0"}});
        QTest::newRow("bad colour") << 2 << "backgrounds" << QJsonValue(QJsonArray{QJsonArray{1, 1, 5, "#d0d0dg"}});
        QTest::newRow("colour too long") << 2 << "backgrounds"
                                         << QJsonValue(QJsonArray{QJsonArray{1, 1, 5, "#d0d0d00"}});
        QTest::newRow("colour without mark")
            << 2 << "backgrounds" << QJsonValue(QJsonArray{QJsonArray{1, 1, 5, " d0d0d0"}});
        QTest::newRow("bold run too long") << 2 << "bold" << QJsonValue(QJsonArray{QJsonArray{1, 1, 5, 6}});
        QTest::newRow("bold outside") << 2 << "bold" << QJsonValue(QJsonArray{QJsonArray{-1, 1, 5}});
        QTest::newRow("run defaults not runs") << 5 << "runDefaults" << QJsonValue("x");
        QTest::newRow("run default outside") << 5 << "runDefaults" << QJsonValue(QJsonArray{QJsonArray{27, 1, 5}});
        QTest::newRow("run defaults overlapping")
            << 5 << "runDefaults" << QJsonValue(QJsonArray{QJsonArray{17, 1, 5}, QJsonArray{17, 5, 6}});
    }
    void refusesDamagedMember() {
        QFETCH(int, sheet);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        auto members = membersOf(workedDocument());
        DocumentMember &m = memberOfSheet(members, sheet);
        setKey(m, key, value);
        const DocumentReadResult r = documentFromMembers(members);
        QVERIFY(!r.document);
        QVERIFY(r.error.contains(m.name));
    }

    void refusesTextsThatAreNotJsonOrNotASheet_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("PK\x03\x04 binary");
        QTest::newRow("cut short") << membersOf(workedDocument())[3].bytes.left(500);
        QTest::newRow("an array") << QByteArray("[1,2,3]");
        QTest::newRow("a string") << QByteArray("\"quorvel-sheet\"");
        QTest::newRow("deep nesting") << QByteArray(100000, '[');
        QTest::newRow("a cell that is a number") << QByteArray();  // filled below
    }
    void refusesTextsThatAreNotJsonOrNotASheet() {
        QFETCH(QByteArray, bytes);
        auto members = membersOf(workedDocument());
        DocumentMember &m = memberOfSheet(members, 12);
        if (QByteArray(QTest::currentDataTag()) == "a cell that is a number") {
            QJsonObject o = objectOf(m);
            QJsonArray texts = o.value(QStringLiteral("texts")).toArray();
            QJsonArray row = texts[1].toArray();
            row[1] = 42;
            texts[1] = row;
            o.insert(QStringLiteral("texts"), texts);
            bytes = QJsonDocument(o).toJson();
        }
        m.bytes = bytes;
        const DocumentReadResult r = documentFromMembers(members);
        QVERIFY(!r.document);
        QVERIFY(!r.error.isEmpty());
    }

    // The writer's own text is read by a quick reader that gives up at anything it does
    // not expect. Whatever the text, the sheet read must be the one the general JSON
    // reading gives (the same text laid out anew, which the quick reader never takes),
    // or a refusal exactly when that refuses.
    void readsAsTheGeneralReading_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("as written, sheet 3") << 3 << QByteArray() << QByteArray();
        QTest::newRow("as written, sheet 8") << 8 << QByteArray() << QByteArray();
        QTest::newRow("as written, parameters") << kParameterSheet << QByteArray() << QByteArray();
        QTest::newRow("newer version") << 3 << QByteArray("\"version\":1") << QByteArray("\"version\":2");
        QTest::newRow("version 01") << 3 << QByteArray("\"version\":1") << QByteArray("\"version\":01");
        QTest::newRow("other sheet") << 3 << QByteArray("\"sheet\":3") << QByteArray("\"sheet\":4");
        QTest::newRow("heading row only") << 3 << QByteArray("\"rows\":151") << QByteArray("\"rows\":1");
        QTest::newRow("rows beyond a sheet") << 3 << QByteArray("\"rows\":151") << QByteArray("\"rows\":10001");
        QTest::newRow("a row short of its texts") << 3 << QByteArray("\"rows\":151") << QByteArray("\"rows\":150");
        QTest::newRow("blank after a key") << 3 << QByteArray("\"cols\":") << QByteArray("\"cols\": ");
        QTest::newRow("escaped line feed") << 3 << QByteArray("换行\\u000a") << QByteArray("换行\\n");
        QTest::newRow("escaped slash") << 3 << QByteArray("DN25") << QByteArray("DN\\/25");
        QTest::newRow("raw tab in a text") << 3 << QByteArray("DN25") << QByteArray("DN\t25");
        QTest::newRow("upper-case escape") << 3 << QByteArray("\\u0001") << QByteArray("\\u000A");
        QTest::newRow("escape cut short") << 3 << QByteArray("\\u0001") << QByteArray("\\u00");
        QTest::newRow("not UTF-8") << 3 << QByteArray("DN25")
                                   << QByteArray(
                                          "DN\xff"
                                          "25");
        QTest::newRow("overlong UTF-8") << 3 << QByteArray("DN25")
                                        << QByteArray(
                                               "DN\xc0\xae"
                                               "25");
        QTest::newRow("UTF-8 surrogate") << 3 << QByteArray("DN25") << QByteArray("DN\xed\xa0\x80");
        QTest::newRow("UTF-8 cut short") << 3 << QByteArray("DN25") << QByteArray("DN\xe4\xb8");
        QTest::newRow("noncharacter") << 3 << QByteArray("DN25") << QByteArray("DN\xef\xbf\xbe");
        QTest::newRow("DEL") << 3 << QByteArray("DN25") << QByteArray("DN\x7f");
        QTest::newRow("height 65536") << 3 << QByteArray("[600,") << QByteArray("[65536,");
        QTest::newRow("height 1.0") << 3 << QByteArray("[600,") << QByteArray("[600.0,");
        QTest::newRow("height negative") << 3 << QByteArray("[600,") << QByteArray("[-600,");
        QTest::newRow("flag as number") << 3 << QByteArray("\"rowHidden\":[false") << QByteArray("\"rowHidden\":[0");
        QTest::newRow("flag misspelt") << 3 << QByteArray("\"rowHidden\":[false") << QByteArray("\"rowHidden\":[fals");
        QTest::newRow("colour upper-case") << 3 << QByteArray("#d0d0d0") << QByteArray("#D0D0D0");
        QTest::newRow("colour not hex") << 3 << QByteArray("#d0d0d0") << QByteArray("#d0d0dg");
        QTest::newRow("colour too long") << 3 << QByteArray("#d0d0d0") << QByteArray("#d0d0d00");
        QTest::newRow("run upside down") << 3 << QByteArray("\"bold\":[[6,7,8]") << QByteArray("\"bold\":[[6,8,7]");
        QTest::newRow("run outside") << 3 << QByteArray("\"bold\":[[6,7,8]") << QByteArray("\"bold\":[[60,7,8]");
        QTest::newRow("runs overlapping")
            << 3 << QByteArray("\"bold\":[[6,7,8]") << QByteArray("\"bold\":[[6,7,8],[6,8,9]");
        QTest::newRow("as written, run defaults") << 5 << QByteArray() << QByteArray();
        QTest::newRow("run default upside down")
            << 5 << QByteArray("\"runDefaults\":[[17,1,3]") << QByteArray("\"runDefaults\":[[17,3,1]");
        QTest::newRow("run defaults empty")
            << 5 << QByteArray("\"runDefaults\":[[17,1,3],[17,7,7],[21,2,2]]") << QByteArray("\"runDefaults\":[]");
        QTest::newRow("run defaults misspelt") << 5 << QByteArray("\"runDefaults\"") << QByteArray("\"runDefault\"");
        // Runs of bytes that stand for themselves are read eight at a time: what ends a run
        // at each place of eight, and a text ending there.
        const QByteArray run = "0123456789abcdefghijklmnopqrstuv";
        for (int at = 0; at < 8; ++at) {
            const QByteArray before = run.left(16 + at);
            QTest::addRow("an escaped quote after %d", 16 + at) << 3 << QByteArray("DN25") << before + "\\\"" + run;
            QTest::addRow("a backslash after %d", 16 + at) << 3 << QByteArray("DN25") << before + "\\\\" + run;
            QTest::addRow("a Chinese character after %d", 16 + at) << 3 << QByteArray("DN25") << before + "管" + run;
            QTest::addRow("a raw control character after %d", 16 + at)
                << 3 << QByteArray("DN25") << before + "\x1f" + run;
            QTest::addRow("DEL after %d", 16 + at) << 3 << QByteArray("DN25") << before + "\x7f" + run;
            QTest::addRow("a text of %d", 16 + at) << 3 << QByteArray("DN25") << before;
        }
        QTest::newRow("as written, a press and the panel") << 8 << QByteArray() << QByteArray();
        QTest::newRow("press without a pair")
            << 8 << QByteArray("\"pressed\":[[\"ys_2\",\"5\"],") << QByteArray("\"pressed\":[");
        QTest::newRow("press of one string") << 8 << QByteArray("[\"ys_2\",\"5\"]") << QByteArray("[\"ys_2\"]");
        QTest::newRow("press of three strings")
            << 8 << QByteArray("[\"ys_2\",\"5\"]") << QByteArray("[\"ys_2\",\"5\",\"6\"]");
        QTest::newRow("press empty") << 8 << QByteArray("\"pressed\":[[")
                                     << QByteArray("\"pressed\":[],\"pressedX\":[[");
        QTest::newRow("a key after the run defaults unknown")
            << 8 << QByteArray("\"pressed\"") << QByteArray("\"panel_\"");
        QTest::newRow("panel value a number") << 8 << QByteArray("\"5.50\"") << QByteArray("5.50");
        QTest::newRow("panel misspelt") << 8 << QByteArray("\"panel\"") << QByteArray("\"panels\"");
        QTest::newRow("more after the end") << 3 << QByteArray("]}\n") << QByteArray("]}\n{}");
        QTest::newRow("cut before the end") << 3 << QByteArray("]}\n") << QByteArray("]");
    }

    void readsAsTheGeneralReading() {
        QFETCH(int, sheet);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        auto members = membersOf(workedDocument());
        QByteArray bytes = memberOfSheet(members, sheet).bytes;
        if (!from.isEmpty()) {
            const qsizetype at = bytes.indexOf(from);
            QVERIFY2(at >= 0, from.constData());
            bytes.replace(at, from.size(), to);
        }
        const SheetReadResult quick = sheetFromJson(bytes, sheet);
        const QJsonDocument general = QJsonDocument::fromJson(bytes);
        if (general.isNull()) {
            QVERIFY(!quick.data);
            return;
        }
        const SheetReadResult expected = sheetFromJson(general.toJson(QJsonDocument::Indented), sheet);
        QCOMPARE(quick.data.has_value(), expected.data.has_value());
        QCOMPARE(quick.error, expected.error);
        if (quick.data) QVERIFY(*quick.data == *expected.data);
    }

    // Only a sheet that holds a calculation's default has the key; a member without it
    // (as every older document) reads with no cell marked.
    void runDefaultsOnlyWherePresent() {
        const ProjectDocument doc = workedDocument();
        auto members = membersOf(doc);
        QVERIFY(memberOfSheet(members, 5).bytes.contains("\n\"runDefaults\":[[17,1,3],[17,7,7],[21,2,2]]}"));
        QVERIFY(!memberOfSheet(members, 3).bytes.contains("runDefaults"));
        DocumentMember &m = memberOfSheet(members, 5);
        QJsonObject o = objectOf(m);
        o.remove(QStringLiteral("runDefaults"));
        m.bytes = QJsonDocument(o).toJson();
        const DocumentReadResult back = documentFromMembers(members);
        QVERIFY2(back.document, qPrintable(back.error));
        for (const SheetCell &c : back.document->sheets[5].cells) QVERIFY(!c.runDefault);
    }

    // A press's record and the module's own panel values are written where a sheet holds
    // them, and only there; a member without the keys (as every older document) reads with
    // neither.
    void pressAndOwnValuesOnlyWherePresent() {
        const ProjectDocument doc = workedDocument();
        auto members = membersOf(doc);
        QVERIFY(memberOfSheet(members, 8).bytes.contains("\n\"pressed\":[[\"ys_2\",\"5\"],[\"ys_8\",\"2.5\"],"));
        QVERIFY(memberOfSheet(members, 8).bytes.endsWith("\n\"panel\":[[\"ys_2\",\"2\"],[\"ys_22\",\"5.50\"]]}\n"));
        QVERIFY(!memberOfSheet(members, 9).bytes.contains("pressed"));
        QVERIFY(!memberOfSheet(members, 9).bytes.contains("panel"));

        DocumentMember &m = memberOfSheet(members, 8);
        QJsonObject o = objectOf(m);
        o.remove(QStringLiteral("pressed"));
        o.remove(QStringLiteral("panel"));
        m.bytes = QJsonDocument(o).toJson();
        const DocumentReadResult older = documentFromMembers(members);
        QVERIFY2(older.document, qPrintable(older.error));
        QVERIFY(older.document->sheets[8].pressed.empty());
        QVERIFY(older.document->sheets[8].panelValues.empty());
    }

    // A later version may add keys; they do not stop this version from reading.
    void ignoresKeysItDoesNotKnow() {
        auto members = membersOf(workedDocument());
        DocumentMember &m = memberOfSheet(members, 6);
        QJsonObject o = objectOf(m);
        o.insert(QStringLiteral("comment"), QStringLiteral("x"));
        m.bytes = QJsonDocument(o).toJson(QJsonDocument::Indented);
        QVERIFY(documentFromMembers(members).document);
    }

    // A save must not write what its own reader would refuse.
    void documentProblemCatchesUnreadableSheets_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("parameter sheet never set up") << kParameterSheet << 0 << 0;
        QTest::newRow("sheet with a column too many") << 7 << 151 << 19;
        QTest::newRow("sheet with no data row") << 0 << 1 << 17;
    }
    void documentProblemCatchesUnreadableSheets() {
        QFETCH(int, sheet);
        QFETCH(int, rows);
        QFETCH(int, cols);
        ProjectDocument doc = workedDocument();
        doc.sheets[static_cast<std::size_t>(sheet)] = SheetData::blank(rows, cols);
        QVERIFY(!documentProblem(doc).isEmpty());
        QVERIFY(!documentFromMembers(membersOf(doc)).document);
    }

    // The texts of a sheet that was read share their memory; changing one, in place or by
    // assignment, changes no other, and each still ends as a QString's data must.
    void readTextsChangeOneAtATime() {
        const ProjectDocument doc = workedDocument();
        DocumentReadResult back = documentFromMembers(membersOf(doc));
        QVERIFY2(back.document, qPrintable(back.error));
        SheetData &s3 = back.document->sheets[3];
        const auto text = [&s3](int r, int c) -> QString & {
            return s3.cells[static_cast<std::size_t>(r * s3.cols + c)].text;
        };
        text(1, 1).append(QStringLiteral("追加"));
        text(1, 3)[0] = u'9';
        text(2, 2) = QStringLiteral("DN32");
        text(3, 3).chop(2);
        QCOMPARE(text(1, 1), QStringLiteral("10.1追加"));
        QCOMPARE(text(1, 3), QStringLiteral("90.3"));
        QCOMPARE(text(2, 2), QStringLiteral("DN32"));
        QCOMPARE(text(3, 3), QStringLiteral("😀 emo"));
        QCOMPARE(text(3, 6), QStringLiteral("\u00e9\u07ff\u0800\uffff"));
        for (int r = 0; r < s3.rows; ++r)
            for (int c = 0; c < s3.cols; ++c) {
                const QString &t = text(r, c);
                if (r <= 3 && c <= 3 && (r == c || (r == 1 && c == 3))) continue;
                QCOMPARE(t, doc.sheets[3].cells[static_cast<std::size_t>(r * s3.cols + c)].text);
                if (!t.isEmpty()) QCOMPARE(t.utf16()[t.size()], u'\0');
            }
        // The last text left holding the memory may grow in place: the others are gone.
        QString last = text(150, 13).isEmpty() ? text(4, 1) : text(150, 13);
        const QString expected = last + QStringLiteral("尾");
        back.document.reset();
        last.append(QStringLiteral("尾"));
        QCOMPARE(last, expected);
    }

    void loadsIntoTheSheetsWhole() {
        const ProjectDocument doc = workedDocument();
        std::array<std::unique_ptr<CalcSheet>, kSheetCount> owned;
        std::array<CalcSheet *, kSheetCount> sheets{};
        for (int k = 0; k < kSheetCount; ++k) {
            owned[static_cast<std::size_t>(k)] = std::make_unique<CalcSheet>(k);
            sheets[static_cast<std::size_t>(k)] = owned[static_cast<std::size_t>(k)].get();
        }
        putDocumentIntoSheets(doc, sheets);
        QCOMPARE(sheets[3]->text(3, 3), QStringLiteral("😀 emoji"));
        QVERIFY(sheets[3]->rowHidden(51));
        QCOMPARE(sheets[8]->rows(), 152);
        std::array<const CalcSheet *, kSheetCount> constSheets{};
        std::copy(sheets.begin(), sheets.end(), constSheets.begin());
        QVERIFY(documentFromSheets(constSheets) == doc);
    }
};

QTEST_GUILESS_MAIN(TestProjectDocument)
#include "test_project_document.moc"
