#pragma once

// The one owner of a subsystem's tool dialogs (ToolDialog). A dialog is built ("loaded")
// at its first use and shown modally; once its close box unloaded it, the owner deletes
// it after the modal call, so that the next use builds a new one. Unloading by name or
// when the main window closes stores the settings too. A subsystem describes its dialogs
// in a table of rows and adds the entry points its sheets' cells need.

#include "ui/base/tool_dialog.h"

#include <QAnyStringView>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <span>
#include <vector>

class QWidget;

namespace quorvel {

class CalcSheet;

// One tool dialog: the tool of the menus that shows it, its form name and how it is built.
struct ToolDialogRow {
    const char *tool;
    const char *form;
    ToolDialog *(*make)(QWidget *owner);
    // Built hidden ahead of its first use, it outlives the others: unloaded after them.
    bool unloadsLast = false;
};

template <typename Dialog>
ToolDialog *makeToolDialog(QWidget *owner) {
    return new Dialog(owner);
}

class ToolDialogs : public QObject {
public:
    // The dialogs are owned by `owner` (the main window) and centred on it; `rows` outlive
    // this owner.
    ToolDialogs(QWidget *owner, std::span<const ToolDialogRow> rows);
    ~ToolDialogs() override;

    // The tools of the rows, in their order.
    QStringList toolNames() const;
    // Whether a form name is one of these dialogs'.
    bool isForm(QAnyStringView form) const;

    // The main window's dispatch, by name. Each returns false, doing nothing, for a name
    // that is not one of these dialogs'.
    bool runTool(QAnyStringView tool);  // shows the tool's dialog
    bool show(QAnyStringView form);
    bool isVisible(QAnyStringView form) const;  // loaded and shown
    bool unload(QAnyStringView form);
    // The main window closes: every loaded dialog unloads, storing what it keeps.
    void unloadAll();

    // A double-click on a cell whose column names the tool dialog `form`: true when the
    // form is one of these dialogs' and its dialog filled the cell. None fills one here.
    virtual bool fillCell(const QString &form, CalcSheet &sheet, int row, int col);

    // The dialog of a form while loaded; nullptr when not.
    ToolDialog *dialog(QAnyStringView form) const;
    template <typename Dialog>
    Dialog *loaded(QAnyStringView form) const {
        return static_cast<Dialog *>(dialog(form));
    }

    // The entry points a subsystem adds for its cells. The dialog of a form, built when it
    // is not loaded.
    template <typename Dialog>
    Dialog &load(QAnyStringView form) {
        return static_cast<Dialog &>(loadDialog(form));
    }
    // Builds the dialog of a form hidden, when it is not loaded yet.
    void loadHidden(QAnyStringView form);
    // Loads the dialog of a form, runs `step` on it (its modal display and what is read
    // back), then deletes it when its close box unloaded it; returns what `step` returns.
    template <typename Dialog, typename Step>
    auto run(QAnyStringView form, Step step) {
        auto result = step(load<Dialog>(form));
        dropIfUnloaded(form);
        return result;
    }

private:
    std::ptrdiff_t indexOf(QAnyStringView form) const;
    ToolDialog &loadDialog(QAnyStringView form);
    void dropIfUnloaded(QAnyStringView form);
    void unloadAt(std::size_t i);

    QWidget *m_owner;
    std::span<const ToolDialogRow> m_rows;
    std::vector<QPointer<ToolDialog>> m_dialogs;  // one a row
};

}  // namespace quorvel
