// The one owner of the tool dialogs over a table of rows: built at the first use, kept
// hidden between uses, gone after its close box, unloaded (settings stored) before it is
// deleted by name or when the main window closes, a dialog built ahead of its first use
// unloaded after the others, and names that are not the table's refused.

#include "support/settings_file_writes.h"
#include "platform/settings_store.h"
#include "support/isolated_settings.h"
#include "support/scripted_modal.h"
#include "ui/base/modal.h"
#include "ui/base/tool_dialogs.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>

using namespace quorvel;

namespace {

// What the probes' unload() did, in order: the settings each would store.
QStringList g_unloaded;

class Probe : public ToolDialog {
public:
    Probe(QWidget *owner, const char *name) : ToolDialog(owner, QString::fromUtf8(name), QString()) {}

protected:
    void storeSettings(ToolSettings &) override { g_unloaded << objectName(); }
};

template <const char *Name>
ToolDialog *makeProbe(QWidget *owner) {
    return new Probe(owner, Name);
}

constexpr char kA[] = "a";
constexpr char kB[] = "b";
constexpr char kC[] = "c";

constexpr ToolDialogRow kRows[] = {
    {"miA", kA, &makeProbe<kA>},
    {"miB", kB, &makeProbe<kB>, true},
    {"miC", kC, &makeProbe<kC>},
};

// A dialog that keeps many values, in two sections.
class Keeper : public ToolDialog {
public:
    Keeper() : ToolDialog(nullptr, QStringLiteral("keeper"), QString()) {}

protected:
    void storeSettings(ToolSettings &settings) override {
        for (int i = 0; i < 50; ++i)
            settings.put(QStringLiteral("tool\\k"), QStringLiteral("key%1").arg(i), QString::number(i));
        settings.put(QStringLiteral("tool\\other"), QStringLiteral("key"), QStringLiteral("x"));
    }
};

class Owner : public ToolDialogs {
public:
    explicit Owner(QWidget *owner) : ToolDialogs(owner, kRows) {}
};

}  // namespace

class TestToolDialogs : public QObject {
    Q_OBJECT

    test::IsolatedSettings m_settings;

private slots:
    void init() { g_unloaded.clear(); }

    // What a dialog keeps goes into the settings file in one write, however many values
    // in however many sections, and only at its first unload; a dialog that keeps nothing
    // writes nothing.
    void keptInOneWrite() {
        const QString app = QStringLiteral("zotvr");
        test::SettingsFileWrites writes(app);
        Keeper keeper;
        keeper.unload();
        QVERIFY(keeper.isUnloaded());
        QCOMPARE(writes.count(), 1);
        QCOMPARE(SettingsStore::keys(app, QStringLiteral("tool\\k")).size(), 50);
        QCOMPARE(SettingsStore::value(app, QStringLiteral("tool\\k"), QStringLiteral("key49")), QStringLiteral("49"));
        QCOMPARE(SettingsStore::value(app, QStringLiteral("tool\\other"), QStringLiteral("key")), QStringLiteral("x"));
        keeper.unload();
        QCOMPARE(writes.count(), 0);

        Probe probe(nullptr, kA);
        probe.unload();
        QCOMPARE(g_unloaded, QStringList{"a"});
        QCOMPARE(writes.count(), 0);
    }

    void namesOfTheTable() {
        ScriptedModal modal;
        QWidget window;
        Owner tools(&window);
        QCOMPARE(tools.toolNames(), (QStringList{"miA", "miB", "miC"}));
        QVERIFY(tools.isForm(QStringLiteral("b")));
        QVERIFY(!tools.isForm(QStringLiteral("miB")));
        QVERIFY(!tools.runTool(QStringLiteral("b")));
        QVERIFY(!tools.show(QStringLiteral("x")));
        QVERIFY(!tools.unload(QStringLiteral("x")));
        QVERIFY(!tools.isVisible(QStringLiteral("x")));
        QVERIFY(!tools.dialog(QStringLiteral("x")));
        QVERIFY(modal.shown.isEmpty());
    }

    // Hidden by its own buttons it stays, the same dialog for the next use; its close box
    // unloads it and it is gone once the modal call returns.
    void firstUseHiddenAndClosed() {
        ScriptedModal modal;
        QWidget window;
        Owner tools(&window);
        QVERIFY(!tools.dialog(QStringLiteral("a")));
        QVERIFY(tools.runTool(QStringLiteral("miA")));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].text, QStringLiteral("a"));
        QPointer<QDialog> first = tools.dialog(QStringLiteral("a"));
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), &window);
        QVERIFY(!tools.isVisible(QStringLiteral("a")));
        QVERIFY(tools.show(QStringLiteral("a")));
        QCOMPARE(tools.dialog(QStringLiteral("a")), first.data());
        QVERIFY(g_unloaded.isEmpty());

        modal.onDialog = [](QDialog &d) { d.close(); };
        QVERIFY(tools.show(QStringLiteral("a")));
        QVERIFY(!first);
        QVERIFY(!tools.dialog(QStringLiteral("a")));
        QCOMPARE(g_unloaded, QStringList{"a"});

        modal.onDialog = {};
        QVERIFY(tools.show(QStringLiteral("a")));
        QVERIFY(tools.dialog(QStringLiteral("a")));
    }

    // Unloading by name stores and deletes; a dialog not loaded is nothing to do.
    void unloadByName() {
        ScriptedModal modal;
        QWidget window;
        Owner tools(&window);
        QVERIFY(tools.unload(QStringLiteral("c")));
        QVERIFY(g_unloaded.isEmpty());
        tools.show(QStringLiteral("c"));
        QPointer<QDialog> c = tools.dialog(QStringLiteral("c"));
        QVERIFY(tools.unload(QStringLiteral("c")));
        QVERIFY(!c);
        QCOMPARE(g_unloaded, QStringList{"c"});
    }

    // Built hidden ahead of its first use, without being shown, and then kept; when
    // everything unloads it goes after the others, whatever its place in the table.
    void builtAheadUnloadsLast() {
        ScriptedModal modal;
        QWidget window;
        {
            Owner tools(&window);
            tools.loadHidden(QStringLiteral("b"));
            QDialog *b = tools.dialog(QStringLiteral("b"));
            QVERIFY(b);
            QVERIFY(b->isHidden());
            tools.loadHidden(QStringLiteral("b"));
            QCOMPARE(tools.dialog(QStringLiteral("b")), b);
            QVERIFY(modal.shown.isEmpty());
            tools.show(QStringLiteral("c"));
            tools.show(QStringLiteral("a"));
        }  // the owner goes as the main window closes
        QCOMPARE(g_unloaded, (QStringList{"a", "c", "b"}));
    }
};

QTEST_MAIN(TestToolDialogs)
#include "test_tool_dialogs.moc"
