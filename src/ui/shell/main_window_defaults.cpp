// The control defaults of the main window's set-up, in the order the program gives
// them. Each list assignment runs the list's handler before the next row, so the
// handlers fill the boxes that depend on the lists; the order therefore matters.

#include "ui/shell/command_bars.h"
#include "ui/base/list_control.h"
#include "ui/shell/main_window.h"
#include "ui/hotwater/hotwater_panels.h"
#include "ui/water/water_panels.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace quorvel {

void MainWindow::applyControlDefaults() {
    PanelControls &c = m_controls;
    const QString steel = QStringLiteral("普通钢管、铸铁管");
    const QString industrial = QStringLiteral("工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室");

    setListText(c.Comboys1[0], QStringLiteral("江西"));                              // 1
    // 2: the water picker's list is shown again, so its strip offers "<-隐藏".
    c.gygszjsc1[4]->hide();                                                          // 2
    c.gygszjsc1[3]->show();
    setListText(c.combo1[1], kWaterVelocityText);                                    // 4
    setListText(c.combo1[0], steel);                                                 // 5
    setListText(c.Combo3[0], kWaterVelocityText);                                    // 6
    setListText(c.Combo3[2], steel);                                                 // 7
    setListText(c.Combo3[1], QStringLiteral("集体宿舍、旅馆、招待所、宾馆"));         // 8
    setListText(c.combogygs2, kWaterVelocityText);                                   // 9
    setListText(c.Combogygs3, steel);                                                // 10
    setListText(c.Combogygs1, industrial);                                           // 11
    setListText(c.Combors1[0], kHotWaterVelocityText);                               // 12
    setListText(c.Combors1[1], steel);                                               // 13
    setListText(c.Combors2[1], kHotWaterVelocityText);                               // 14
    setListText(c.Combors2[2], steel);                                               // 15
    setListText(c.Combors2[0], QStringLiteral("集体宿舍、旅馆、招待所、宾馆"));       // 16
    setListText(c.Combors32, kHotWaterVelocityText);                                 // 17
    setListText(c.Combors33, steel);                                                 // 18
    setListText(c.Combors31, industrial);                                            // 19
    setProfileTool(false);                                                           // 20
    setListText(c.Combops1[0], QStringLiteral("住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"));  // 21
    setListText(c.Combops1[1], QStringLiteral("仅设伸顶通气管"));                    // 22
    setListText(c.Combops1[2], QStringLiteral("排水塑料管"));                        // 23
    setListText(c.Combops1[3], QStringLiteral("≤2米"));                              // 24
    setListText(c.Combops[0], QStringLiteral("工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室"));  // 25
    setListText(c.Combops[1], QStringLiteral("仅设伸顶通气管"));                     // 26
    setListText(c.Combops[2], QStringLiteral("排水塑料管"));                         // 27
    setListText(c.Combops[3], QStringLiteral("≤2米"));                               // 28
    setListText(c.Combo3[3], QStringLiteral("5.0(m/s)"));                            // 29
    setListText(c.Combo3[5], QStringLiteral("中危险级Ⅱ级"));                         // 30
    setListText(c.Combo3[8], QStringLiteral("灭火-闪点60～120℃的液体"));             // 31
    setListText(c.Comboys1[1], QStringLiteral("三区有淋浴"));                        // 32
    setListText(c.Comboys[1], QStringLiteral("钢筋混凝土管"));                       // 33
    setListText(c.Comboys2[1], QStringLiteral("坡度计算"));                          // 34
    c.Frame2->hide();                                                                // 35
    c.Framegygs->hide();                                                             // 36
    setListText(c.Comboys2[2], QStringLiteral("0.001"));                             // 37
    setListText(c.Comboys2[3], QStringLiteral("海曾-威廉公式"));                     // 38
    setListText(c.Comboys[2], QStringLiteral("各种塑料管"));                         // 39
    setListText(c.Comboys[3], QStringLiteral("高密度聚乙烯(HDPE)管"));               // 40
    setListText(c.Comboys[0], QStringLiteral("混凝土管、钢筋混凝土管"));             // 41
}

}  // namespace quorvel
