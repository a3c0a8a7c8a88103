// The control defaults of the main window's set-up, in the order the program gives
// them. Each list assignment runs the list's handler before the next row, so the
// handlers fill the boxes that depend on the lists; the order therefore matters.
// Controls are found by their object names, as a document finds them.

#include "core/hydraulics/hot_supply_pipe_table.h"
#include "core/hydraulics/supply_pipe_table.h"
#include "ui/base/list_control.h"
#include "ui/shell/main_window.h"
#include "ui/shell/named_widget.h"

#include <QComboBox>

namespace quorvel {

namespace {

// The four kinds of row in the defaults table: List puts a text into a named combo box, Hide and
// Show change the visibility of a named widget, and ProfileToolOff turns the profile drawing tool
// off.
enum class Step { List, Hide, Show, ProfileToolOff };

// One row of kDefaults. A row's step decides which of its strings are read: List reads both, Hide
// and Show read only objectName, and ProfileToolOff reads neither, so those fields are nullptr
// there.
struct ControlDefault {
    Step step;
    const char *objectName;
    // UTF-8 text that is converted with QString::fromUtf8 when the row is applied.
    const char *text;
};

// These list texts recur across rows, so that the same item is chosen in each panel's lists.
constexpr const char *kSteel = "普通钢管、铸铁管";
constexpr const char *kIndustrial = "工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室";
constexpr const char *kHotels = "集体宿舍、旅馆、招待所、宾馆";
// The velocity items are the pipe tables' own constants, not literals, so these defaults cannot
// drift from the text those headers define.
constexpr const char *kWaterVelocity = kSupplyVelocityItem;
constexpr const char *kHotVelocity = kHotVelocityItem;

// clang-format off
constexpr ControlDefault kDefaults[] = {
    {Step::List, "Comboys1_0", "江西"},                                                   // 1
    {Step::Hide, "gygszjsc1_4", nullptr},                                                 // 2
    {Step::Show, "gygszjsc1_3", nullptr},  // the water list is shown again, so its strip offers "<-隐藏"
    {Step::List, "combo1_1", kWaterVelocity},                                             // 4
    {Step::List, "combo1_0", kSteel},                                                     // 5
    {Step::List, "Combo3_0", kWaterVelocity},                                             // 6
    {Step::List, "Combo3_2", kSteel},                                                     // 7
    {Step::List, "Combo3_1", kHotels},                                                    // 8
    {Step::List, "combogygs2", kWaterVelocity},                                           // 9
    {Step::List, "Combogygs3", kSteel},                                                   // 10
    {Step::List, "Combogygs1", kIndustrial},                                              // 11
    {Step::List, "Combors1_0", kHotVelocity},                                             // 12
    {Step::List, "Combors1_1", kSteel},                                                   // 13
    {Step::List, "Combors2_1", kHotVelocity},                                             // 14
    {Step::List, "Combors2_2", kSteel},                                                   // 15
    {Step::List, "Combors2_0", kHotels},                                                  // 16
    {Step::List, "Combors32", kHotVelocity},                                              // 17
    {Step::List, "Combors33", kSteel},                                                    // 18
    {Step::List, "Combors31", kIndustrial},                                               // 19
    {Step::ProfileToolOff, nullptr, nullptr},                                             // 20
    {Step::List, "Combops1_0", "住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"},       // 21
    {Step::List, "Combops1_1", "仅设伸顶通气管"},                                         // 22
    {Step::List, "Combops1_2", "排水塑料管"},                                             // 23
    {Step::List, "Combops1_3", "≤2米"},                                                   // 24
    {Step::List, "Combops_0", "工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室"},  // 25
    {Step::List, "Combops_1", "仅设伸顶通气管"},                                          // 26
    {Step::List, "Combops_2", "排水塑料管"},                                              // 27
    {Step::List, "Combops_3", "≤2米"},                                                    // 28
    {Step::List, "Combo3_3", "5.0(m/s)"},                                                 // 29
    {Step::List, "Combo3_5", "中危险级Ⅱ级"},                                              // 30
    {Step::List, "Combo3_8", "灭火-闪点60～120℃的液体"},                                  // 31
    {Step::List, "Comboys1_1", "三区有淋浴"},                                             // 32
    {Step::List, "Comboys_1", "钢筋混凝土管"},                                            // 33
    {Step::List, "Comboys2_1", "坡度计算"},                                               // 34
    {Step::Hide, "Frame2", nullptr},                                                      // 35
    {Step::Hide, "Framegygs", nullptr},                                                   // 36
    {Step::List, "Comboys2_2", "0.001"},                                                  // 37
    {Step::List, "Comboys2_3", "海曾-威廉公式"},                                          // 38
    {Step::List, "Comboys_2", "各种塑料管"},                                              // 39
    {Step::List, "Comboys_3", "高密度聚乙烯(HDPE)管"},                                    // 40
    {Step::List, "Comboys_0", "混凝土管、钢筋混凝土管"},                                  // 41
};
// clang-format on

}  // namespace

void MainWindow::applyControlDefaults(const QList<QWidget *> &roots) {
    // The profile tool is switched off only when the window itself is among the roots, which is
    // the whole-window set-up. When a subsystem's panels are built later, the row is skipped and
    // the tool is left alone.
    const bool wholeWindow = roots.contains(this);
    // Rows run in table order, and each row looks up its control anew. The same table therefore
    // serves a partial build: for example, Comboys2_1 is set only if the panel holding it is under
    // roots, and otherwise its row does nothing.
    for (const ControlDefault &d : kDefaults) {
        // A row without an object name gets an empty name only so that the QString can be built.
        // The only such row is ProfileToolOff, and it never looks the name up.
        const QString name = QString::fromLatin1(d.objectName ? d.objectName : "");
        switch (d.step) {
            case Step::List:
                // namedWidget returns nullptr when the control is not under roots or is not a
                // QComboBox, and that row is then skipped without error.
                if (auto *list = namedWidget<QComboBox>(roots, name)) setListText(list, QString::fromUtf8(d.text));
                break;
            case Step::Hide:
                // Hide and Show take any QWidget, so whole frames such as Frame2 can be named.
                // namedWidget also checks each root's own name, so a panel that is itself a root
                // can be hidden.
                if (auto *w = namedWidget(roots, name)) w->hide();
                break;
            case Step::Show:
                if (auto *w = namedWidget(roots, name)) w->show();
                break;
            case Step::ProfileToolOff:
                // Without the whole window among the roots, this row is a no-op.
                if (wholeWindow) setProfileTool(false);
                break;
        }
    }
}

}  // namespace quorvel
