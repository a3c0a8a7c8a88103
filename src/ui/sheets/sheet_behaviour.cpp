#include "ui/sheets/sheet_behaviour.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/shell/main_context.h"

namespace quorvel {

SheetBehaviour::SheetBehaviour(MainContext &context, QObject *parent) : QObject(parent), m_context(context) {}

void SheetBehaviour::attach(SheetView &view) { view.setEventHandler(this); }

void SheetBehaviour::cut(std::optional<int>) {}
void SheetBehaviour::copy(std::optional<int>) {}
void SheetBehaviour::paste(std::optional<int>) {}
void SheetBehaviour::selectAll(std::optional<int>) {}
void SheetBehaviour::deleteSelection(std::optional<int>) {}
void SheetBehaviour::setSheetRows(std::optional<int>, int) {}
void SheetBehaviour::appendRow(std::optional<int>) {}
void SheetBehaviour::insertRow(std::optional<int>) {}
void SheetBehaviour::deleteRow(std::optional<int>) {}

void SheetBehaviour::undo(const QString &moduleKey) {
    if (const UndoSnapshot *snapshot = m_context.undoStore().find(moduleKey))
        snapshot->restore(m_context.sheet(snapshot->sheet));
}

void SheetBehaviour::commitPipeStateBox() {}

void SheetBehaviour::leaveCell(SheetView &, int, int) {}
void SheetBehaviour::enterCell(SheetView &, int, int) {}

}  // namespace quorvel
