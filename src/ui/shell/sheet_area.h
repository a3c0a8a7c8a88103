#pragma once

// The area below the parameter panels: the sheets, and beside the percentage-method
// sheets their fixture lists with the strips of move buttons. Every sheet has its place
// whether shown or not, so switching modules only changes visibility.

#include "core/modules/module_catalog.h"

#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QPushButton;
class QTreeWidget;

namespace quorvel {

class SheetView;

class SheetArea : public QWidget {
    Q_OBJECT

public:
    explicit SheetArea(QWidget *parent = nullptr);

    void setSheet(int index, SheetView *view);
    // A fixture picker: the list, its strip of move buttons and the "<-显示" button whose
    // visibility says the list is collapsed; sheet -1 for the picker without a sheet.
    void setPicker(int picker, QTreeWidget *list, QFrame *strip, QPushButton *showButton, int sheet);
    // The looped network's node count decides how its two sheets share the width.
    void setNodeCountSource(std::function<double()> nodeCount) { m_nodeCount = std::move(nodeCount); }

    // Places everything again (the layout pass).
    void relayout();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Picker {
        QTreeWidget *list = nullptr;
        QFrame *strip = nullptr;
        QPushButton *showButton = nullptr;
        int sheet = -1;
    };
    std::array<SheetView *, kModuleSheetCount> m_sheets{};
    std::array<Picker, 3> m_pickers{};
    std::function<double()> m_nodeCount;
};

}  // namespace quorvel
