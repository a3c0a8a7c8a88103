#include "ui/shell/command_bars.h"

#include "ui/shell/file_icon.h"

#include "ui/shell/resources.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace quorvel {

namespace {

// Menu captions carry their access key as "(F)", also before an ellipsis ("内容(C)...");
// Qt marks it with "&", which underlines the letter. A caption that marks its key
// itself ("标准工具栏(&S)") is left as it is.
QString menuTitle(const char *caption) {
    QString t = QString::fromUtf8(caption);
    if (t.contains(u'&')) return t;
    for (qsizetype open = t.lastIndexOf(u'('); open >= 0; open = open > 0 ? t.lastIndexOf(u'(', open - 1) : -1) {
        if (open + 2 < t.size() && t[open + 2] == u')' && t[open + 1].isLetterOrNumber() &&
            t[open + 1].unicode() < 128) {
            t.insert(open + 1, u'&');
            break;
        }
    }
    return t;
}

// The icon of a tool: the desktop theme's icon by its standard name, else the program's
// own picture (a drawn one for the tools that no standard names).
struct ToolIcon {
    const char *tool;
    const char *themeName;  // nullptr: no standard name
};
constexpr ToolIcon kToolIcons[] = {
    {"miFNew", "document-new"},
    {"miFOpen", "document-open"},
    {"miFSave", "document-save"},
    {"miFSaveAs", "document-save-as"},
    {"miprint", "document-print"},
    {"miprintp", "document-print-preview"},
    {"miFExit", "window-close"},
    {"miEUndo", "edit-undo"},
    {"miERedo", "edit-redo"},
    {"miECut", "edit-cut"},
    {"miECopy", "edit-copy"},
    {"miEPaste", "edit-paste"},
    {"miESelectAll", "edit-select-all"},
    {"miEFind", "edit-find"},
    {"miNR", "help-contents"},
    {"miHAbout", "help-about"},
    {"toexcel", "x-office-spreadsheet"},
    {"miZdtc", nullptr},
    {"miGr", nullptr},
    {"miCr", nullptr},
    {"miSr", nullptr},
    {"todwg", nullptr},
};

QIcon toolIcon(const QString &tool) {
    for (const ToolIcon &t : kToolIcons) {
        if (tool != QLatin1String(t.tool)) continue;
        // The desktop's own picture where its theme has one, else the program's.
        if (t.themeName && QIcon::hasThemeIcon(QString::fromLatin1(t.themeName)))
            return QIcon::fromTheme(QString::fromLatin1(t.themeName));
        const QString own = QStringLiteral(":/icons/%1.png").arg(tool);
        return QFile::exists(own) ? fileIcon(own) : QIcon();
    }
    return {};
}

}  // namespace

CommandBars::CommandBars(QMainWindow &window) : QObject(&window), m_menuBar(new QMenuBar(&window)) {
    ensureResources();
    setObjectName(QStringLiteral("ActiveBar21"));
    m_menuBar->setObjectName(QStringLiteral("mnuMain"));
    window.setMenuBar(m_menuBar);

    auto popup = [this](const char *band, const char *title, const char *menuTool) {
        QMenu *menu = m_menuBar->addMenu(menuTitle(title));
        menu->setObjectName(QString::fromLatin1(band));
        menu->menuAction()->setObjectName(QString::fromLatin1(menuTool));
        m_bands.insert(menu->objectName(), menu);
        return menu;
    };

    QMenu *file = popup("popFile", "文件(F)", "mnuFile");
    addTool(file, QStringLiteral("popFile"), "miFNew", "新建(N)", "Ctrl+N");
    addTool(file, QStringLiteral("popFile"), "miFOpen", "打开(O)", "Ctrl+O");
    addTool(file, QStringLiteral("popFile"), "miFSave", "保存(S)", "Ctrl+S");
    addTool(file, QStringLiteral("popFile"), "miFSaveAs", "另存为(A)");
    file->addSeparator();
    QMenu *song = file->addMenu(QStringLiteral("数据发送到"));
    song->setObjectName(QStringLiteral("popsong"));
    song->menuAction()->setObjectName(QStringLiteral("misong"));
    m_bands.insert(song->objectName(), song);
    addTool(song, QStringLiteral("popsong"), "toexcel", "Excel表格");
    file->addSeparator();
    addTool(file, QStringLiteral("popFile"), "miprsetup", "打印设置(S)");
    addTool(file, QStringLiteral("popFile"), "miprintp", "打印预览(V)");
    addTool(file, QStringLiteral("popFile"), "miprint", "打印(P)");
    QAction *sep = file->addSeparator();
    sep->setObjectName(QStringLiteral("MISEP1"));
    sep->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuRecentFile" + QByteArray::number(i);
        addTool(file, QStringLiteral("popFile"), name.constData(), "")->setVisible(false);
    }
    file->addSeparator();
    addTool(file, QStringLiteral("popFile"), "miFExit", "关闭(C)", "Alt+F4");

    QMenu *edit = popup("popEdit", "编辑(E)", "mnuEdit");
    addTool(edit, QStringLiteral("popEdit"), "miEUndo", "撤消(Z)", "Ctrl+Z");
    addTool(edit, QStringLiteral("popEdit"), "miERedo", "重做(R)");
    edit->addSeparator();
    addTool(edit, QStringLiteral("popEdit"), "miECut", "剪切(X)", "Ctrl+X");
    addTool(edit, QStringLiteral("popEdit"), "miECopy", "拷贝(C)", "Ctrl+C");
    addTool(edit, QStringLiteral("popEdit"), "miEPaste", "粘贴(V)", "Ctrl+V");
    edit->addSeparator();
    addTool(edit, QStringLiteral("popEdit"), "miESelectAll", "全选(A)", "Ctrl+A");
    edit->addSeparator();
    addTool(edit, QStringLiteral("popEdit"), "miEFind", "查找(F)", "Ctrl+F")->setEnabled(false);

    QMenu *view = popup("popView", "视图(V)", "mnuView");
    QAction *bar = addTool(view, QStringLiteral("popView"), "msvbar", "标准工具栏(&S)");
    bar->setText(QStringLiteral("标准工具栏(&S)"));
    QAction *status = addTool(view, QStringLiteral("popView"), "miVStatusBar", "状态栏");
    for (QAction *a : {bar, status}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    m_byId.insert(301, bar);
    m_byId.insert(302, status);

    QMenu *insert = popup("popInsert", "表格(I)", "mnuInsert");
    addTool(insert, QStringLiteral("popInsert"), "miZdtc", "节点自动填充");
    addTool(insert, QStringLiteral("popInsert"), "miGr", "添加一排");
    addTool(insert, QStringLiteral("popInsert"), "miCr", "插入一排");
    addTool(insert, QStringLiteral("popInsert"), "miSr", "删除当前排");
    insert->addSeparator();
    addTool(insert, QStringLiteral("popInsert"), "miSz", "表格设置");

    QMenu *tools = m_menuBar->addMenu(menuTitle("工具(T)"));
    tools->setObjectName(QStringLiteral("popGJ"));
    tools->menuAction()->setObjectName(QStringLiteral("mnuFormat"));
    m_bands.insert(tools->objectName(), tools);
    addTool(tools, QStringLiteral("popGJ"), "miGSJS", "给水水力计算");
    addTool(tools, QStringLiteral("popGJ"), "miPSJS", "排水水力计算");
    tools->addSeparator();
    addTool(tools, QStringLiteral("popGJ"), "miGSDLJS", "给水当量计算");
    addTool(tools, QStringLiteral("popGJ"), "miPSDLJS", "排水当量计算");
    addTool(tools, QStringLiteral("popGJ"), "miRSDLJS", "热水当量计算");
    tools->addSeparator();
    addTool(tools, QStringLiteral("popGJ"), "mimhqjs", "灭火器配置计算");
    addTool(tools, QStringLiteral("popGJ"), "miHFCJS", "化粪池计算选型");
    addTool(tools, QStringLiteral("popGJ"), "miQYGJS", "气压水罐计算");
    tools->addSeparator();
    addTool(tools, QStringLiteral("popGJ"), "mijzlljs", "集中流量计算");

    QMenu *help = popup("popHelp", "帮助(H)", "mnuHelp");
    addTool(help, QStringLiteral("popHelp"), "miNR", "内容(C)...");
    addTool(help, QStringLiteral("popHelp"), "miSY", "索引(I)...");
    addTool(help, QStringLiteral("popHelp"), "miSS", "搜索(S)...");
    help->addSeparator();
    addTool(help, QStringLiteral("popHelp"), "miWeb", "WEB技术支持(T)");
    help->addSeparator();
    addTool(help, QStringLiteral("popHelp"), "miHAbout", "关于 Quorvel");

    // A band that nothing opens, kept because the program names it.
    auto *context = new QMenu(&window);
    context->setObjectName(QStringLiteral("popContext"));
    m_bands.insert(context->objectName(), context);

    // Its title names it in the bars' own pop-up (a right-click on the menu bar or the
    // toolbar), which switches it as the View menu does.
    m_toolBar = new QToolBar(QStringLiteral("标准工具栏"), &window);
    m_toolBar->setObjectName(QStringLiteral("barStandard"));
    m_toolBar->installEventFilter(this);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(20, 20));
    window.addToolBar(Qt::TopToolBarArea, m_toolBar);
    addButton("miFNew", "新建", "&New");
    addButton("miFOpen", "打开", "&Open...");
    addButton("miFSave", "保存", "&Save");
    m_toolBar->addSeparator();
    addButton("miEUndo", "撤销", "&Undo");
    addButton("miERedo", "重复", "&Redo");
    m_toolBar->addSeparator();
    addButton("miECut", "剪切", "C&ut");
    addButton("miECopy", "复制", "&Copy");
    addButton("miEPaste", "粘贴", "&Paste");
    m_toolBar->addSeparator();
    addButton("miEFind", "查找", "&Find")->setEnabled(false);
    m_toolBar->addSeparator();
    addButton("miprint", "打印", "&打印");
    addButton("miprintp", "打印预览", "&打印预览");
    m_toolBar->addSeparator();
    addButton("miZdtc", "自动填充", "&节点自动填充");
    addButton("miGr", "表格添加一排", "&添加一排");
    addButton("miCr", "在当前位置插入一排", "&插入一排");
    addButton("miSr", "删除当前排", "&删除当前排")->setVisible(false);
    m_toolBar->addSeparator();
    addButton("toexcel", "数据发送到EXCEL", "&数据发送到EXCEL");
    addButton("todwg", "绘制纵剖面图", "&绘制管道纵剖面图");
}

bool CommandBars::eventFilter(QObject *watched, QEvent *event) {
    // However the toolbar is shown or hidden (the View menu, the pop-up, the print
    // preview covering it), both check marks say what it is; the window need not be on
    // screen for it.
    if (watched == m_toolBar && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const bool shown = !m_toolBar->isHidden();
        setChecked(301, shown);
        m_toolBar->toggleViewAction()->setChecked(shown);
    }
    return QObject::eventFilter(watched, event);
}

QAction *CommandBars::addTool(QMenu *menu, const QString &band, const char *name, const char *caption,
                              const char *shortcut) {
    auto *action = new QAction(menuTitle(caption), menu);
    action->setObjectName(QString::fromLatin1(name));
    giveIconsAsShown(menu);
    // Alt+F4 is the window system's own; the others fire the tool like a click.
    if (shortcut && qstrcmp(shortcut, "Alt+F4") != 0) {
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    menu->addAction(action);
    remember(action, band);
    return action;
}

void CommandBars::giveIconsAsShown(QMenu *menu) {
    // A menu's icons are looked up as it opens: a lookup in the desktop's theme probes a
    // dozen folders on disk, and start-up opens no menu.
    if (m_menusWithIcons.contains(menu)) return;
    m_menusWithIcons.insert(menu);
    connect(menu, &QMenu::aboutToShow, this, [menu] {
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && !action->menu() && action->icon().isNull())
                action->setIcon(toolIcon(action->objectName()));
    });
}

QAction *CommandBars::addButton(const char *name, const char *tooltip, const char *caption) {
    auto *action = new QAction(QString::fromUtf8(caption), m_toolBar);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString::fromUtf8(tooltip));
    action->setIcon(toolIcon(action->objectName()));
    m_toolBar->addAction(action);
    remember(action, QStringLiteral("barStandard"));
    return action;
}

void CommandBars::remember(QAction *action, const QString &band) {
    const QString name = action->objectName();
    if (!m_tools.contains(name)) m_order << name;
    m_tools.insert(name, action);
    m_bandOf.insert(action, band);
    connect(action, &QAction::triggered, this, [this, name] { emit toolClicked(name); });
}

QAction *CommandBars::tool(const QString &name) const {
    const QList<QAction *> all = m_tools.values(name);
    return all.isEmpty() ? nullptr : all.last();  // QMultiHash: newest first
}

QAction *CommandBars::tool(const QString &band, const QString &name) const {
    for (QAction *a : m_tools.values(name))
        if (m_bandOf.value(a) == band) return a;
    return nullptr;
}

void CommandBars::setToolEnabled(const QString &name, bool enabled) {
    for (QAction *a : m_tools.values(name)) a->setEnabled(enabled);
}

void CommandBars::setToolEnabled(const QString &band, const QString &name, bool enabled) {
    if (QAction *a = tool(band, name)) a->setEnabled(enabled);
}

void CommandBars::setToolVisible(const QString &name, bool visible) {
    for (QAction *a : m_tools.values(name)) a->setVisible(visible);
}

void CommandBars::setToolCaption(const QString &name, const QString &caption) {
    for (QAction *a : m_tools.values(name)) a->setText(caption);
}

void CommandBars::setChecked(int id, bool checked) {
    if (QAction *a = m_byId.value(id)) a->setChecked(checked);
}

bool CommandBars::isChecked(int id) const {
    const QAction *a = m_byId.value(id);
    return a && a->isChecked();
}

}  // namespace quorvel
