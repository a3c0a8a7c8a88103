#pragma once

// Pressing a module as a user does: its panel set, its rows typed, its "计算" clicked; and
// lines of the storm, sewage and sprinkler sheets that compute without a box.

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>

namespace quorvel::test {

// "row,col,text" per cell.
inline void fill(CalcSheet &sheet, const QStringList &cells) {
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(u',');
        sheet.setText(parts[0].toInt(), parts[1].toInt(), parts.mid(2).join(u','));
    }
}

// Sets a panel control as the user would: a box's text, a list's item (its handler runs),
// a check box's tick ("1" or "0").
inline void setValue(MainWindow &window, const QString &pair) {
    const QString name = pair.section(u'=', 0, 0);
    const QString value = pair.section(u'=', 1);
    if (auto *box = control<QLineEdit>(window, name))
        box->setText(value);
    else if (auto *list = control<QComboBox>(window, name))
        QVERIFY2(setListText(list, value), qPrintable(pair));
    else if (auto *check = control<QCheckBox>(window, name))
        check->setChecked(value == QLatin1String("1"));
    else
        QFAIL(qPrintable(QStringLiteral("no control ") + name));
}

// Selects the module, sets the panel, types the rows and presses its "计算": the boxes shown.
inline QStringList press(MainWindow &window, const QString &key, const QStringList &panel, const QStringList &cells) {
    window.selectModule(key);
    for (const QString &pair : panel) setValue(window, pair);
    fill(window.sheet(moduleByKey(key)->sheet.index), cells);
    ScriptedModal modal;
    control<QPushButton>(window, QString::fromLatin1(moduleByKey(key)->calcButton))->click();
    return modal.messageTexts();
}

// Every cell's text, row by row, for comparing two sheets.
inline QStringList sheetTexts(const CalcSheet &sheet) {
    QStringList texts;
    for (int r = 0; r < sheet.rows(); ++r)
        for (int c = 0; c < sheet.cols(); ++c) texts << sheet.text(r, c);
    return texts;
}

// Rows that compute without a box ("row,col,text"): the automatic storm module's hillside
// line (for a head ground of 86.00), the manual storm module's yard line (5.50), a sewage
// line (10.20(m)) and a sprinkler branch.
inline const QStringList kAutomaticLine{
    "1,1,1",      "1,2,2",      "1,3,60", "1,4,0.8", "1,18,85.60", "2,1,2",      "2,2,3",     "2,3,70", "2,4,0.6",
    "2,18,85.10", "3,1,3",      "3,2,4",  "3,3,80",  "3,4,0.7",    "3,18,84.70", "4,1,4",     "4,2,5",  "4,3,75",
    "4,4,0.5",    "4,18,84.20", "5,1,5",  "5,2,6",   "5,3,65",     "5,4,0.6",    "5,18,83.80"};
inline const QStringList kManualLine{"1,1,1", "1,2,2", "1,3,40", "1,4,0.3", "1,11,500", "1,12,0.003", "1,18,5.30",
                                     "2,1,2", "2,2,3", "2,3,50", "2,4,0.4", "2,11,600", "2,12,0.003", "2,18,5.10",
                                     "3,1,3", "3,2,4", "3,3,45", "3,4,0.2", "3,11,600", "3,12,0.003", "3,18,4.90"};
inline const QStringList kSewageLine{"1,1,1", "1,2,2", "1,3,50", "1,4,800", "1,18,10.00",
                                     "2,1,2", "2,2,3", "2,3,60", "2,4,600", "2,18,9.80"};
inline const QStringList kSprinklerRows{"1,1,1",   "1,2,2", "1,3,3.5", "2,1,2", "2,2,3",
                                        "2,3,3.0", "3,1,3", "3,2,4",   "3,3,4"};

// Every module pressed without a box, and a box to change after the press: the module's
// key, "control=value" set before the press, the rows, the box changed ("control=value")
// and the captions beside it on the panel, which the note then names.
struct ModulePress {
    const char *key;
    QStringList panel;
    QStringList cells;
    QString change;
    QString changed;
};

inline QList<ModulePress> modulePresses() {
    return {
        {"child11",
         {"de_0=250", "de_1=2.8"},
         {"1,1,1", "1,2,2", "1,3,4", "1,4,1", "1,14,5", "2,1,2", "2,2,3", "2,3,8", "2,4,2", "2,14,3.5"},
         "de_0=320",
         "用水定额"},
        {"child12",
         {},
         {"1,1,1", "1,2,2", "1,3,10", "1,14,4", "2,1,2", "2,2,3", "2,3,25", "2,14,6"},
         "Combo3_2=各种塑料管、内衬(涂)塑管",
         "管材类型"},
        {"child13",
         {},
         {"1,1,1", "1,2,2", "1,3,洗脸盆", "1,4,80", "1,5,4", "1,6,0.15", "1,12,5", "2,1,2", "2,2,3", "2,3,洗涤盆",
          "2,4,50", "2,5,2", "2,6,0.2", "2,12,6"},
         "Combogygs3=铜管、不锈钢管",
         "管材类型"},
        {"child21",
         {},
         {"1,1,1", "1,2,2", "1,3,4.5", "1,4,1.5", "1,12,3", "2,1,2", "2,2,3", "2,3,6", "2,5,横管", "2,12,5"},
         "Textps_0=2.0",
         "α 值"},
        {"child22",
         {"Check1=1"},
         {"1,1,1", "1,2,2", "1,3,洗脸盆", "1,4,50", "1,5,4", "1,6,0.25", "1,14,3", "2,1,2", "2,2,3", "2,3,大便器",
          "2,4,12", "2,5,4", "2,6,1.5", "2,7,横管", "2,14,5"},
         "Check1=0",
         "排出管放大一号"},
        {"child31",
         {},
         {"1,1,1", "1,2,2", "1,3,10", "1,4,10", "1,14,4", "2,1,2", "2,2,3", "2,3,20", "2,4,20", "2,14,6"},
         "textrs_1=2.0",
         "变化系数Kh"},
        {"child32",
         {},
         {"1,1,1", "1,2,2", "1,3,10", "1,9,4", "2,1,2", "2,2,3", "2,3,25", "2,9,6"},
         "rsaz_4=0.6",
         "保温系数"},
        {"child41",
         {"Combo3_5=中危险级Ⅰ级"},
         kSprinklerRows,
         "Combo3_5=仓库危险级Ⅲ级-发泡类",
         "危险等级、特性系数、喷水强度、作用面积、末端压力"},
        {"child42", {"Combo3_3=5.0(m/s)"}, kSprinklerRows, "Combo3_3=4.0(m/s)", "控制流速"},
        {"child51", {"ys_2=1", "ys_22=5.50"}, kManualLine, "ys_2=5", "重现期 P"},
        {"child52", {"ys_8=1.6", "ys_22=86.00"}, kAutomaticLine, "ys_8=2.5", "管道起点覆土(m)"},
        {"child61", {"ys_13=10.20(m)"}, kSewageLine, "ys_14=2.0(m)", "起点管顶覆土"},
        {"child81",
         {},
         {"1,1,1", "1,2,2", "1,3,5", "1,4,0", "2,1,2", "2,2,3", "2,3,10", "2,4,1", "3,1,3", "3,2,4", "3,3,8", "3,4,2",
          "4,1,4", "4,2,5", "4,3,3", "4,4,3"},
         "ys_27=15",
         "雨水斗流量(L/s)"},
    };
}

}  // namespace quorvel::test
