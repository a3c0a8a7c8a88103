#include "ui/shell/sheet_area.h"

#include "ui/base/list_columns.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace quorvel {

namespace {
constexpr int kListWidth = 4700;  // twips
constexpr int kStripWidth = 900;
constexpr int kPickerInset = 20;
}  // namespace

SheetArea::SheetArea(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("sheetArea")); }

void SheetArea::setSheet(int index, SheetView *view) {
    view->setParent(this);
    m_sheets[static_cast<std::size_t>(index)] = view;
}

void SheetArea::setPicker(int picker, QTreeWidget *list, QFrame *strip, QPushButton *showButton, int sheet) {
    list->setParent(this);
    strip->setParent(this);
    m_pickers[static_cast<std::size_t>(picker)] = {list, strip, showButton, sheet};
}

bool SheetArea::event(QEvent *event) {
    // A list refilled with other columns asks for its width again.
    if (event->type() == QEvent::LayoutRequest) relayout();
    return QWidget::event(event);
}

void SheetArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    relayout();
}

void SheetArea::relayout() {
    const int w = width();
    const int h = height();
    auto px = [this](int twips) { return twipsToPixelsX(this, twips); };

    // A sheet fills the area, unless a picker stands beside it or its module shows two.
    for (const ModuleSpec &m : moduleCatalog()) {
        if (m.second.index >= 0) continue;
        const bool picked = std::any_of(m_pickers.begin(), m_pickers.end(),
                                        [&m](const Picker &p) { return p.list && p.sheet == m.sheet.index; });
        if (SheetView *v = m_sheets[static_cast<std::size_t>(m.sheet.index)]; v && !picked) v->setGeometry(0, 0, w, h);
    }

    const int inset = twipsToPixelsY(this, kPickerInset);
    for (const Picker &p : m_pickers) {
        if (!p.list) continue;
        const bool collapsed = p.showButton && !p.showButton->isHidden();
        // A collapsed list is never on screen, whatever the module switch shows.
        if (collapsed) p.list->hide();
        // Wider than designed where the list needs it to show its names and the area has
        // room: at most two fifths of the area. A list off screen is not measured.
        int listWidth = collapsed ? 0 : px(kListWidth);
        if (!collapsed && !p.list->isHidden())
            listWidth = std::max(listWidth, std::min(comfortableListWidth(p.list), w * 2 / 5));
        p.list->setGeometry(0, inset, listWidth, std::max(h - inset, 0));
        p.strip->setGeometry(listWidth, 0, px(kStripWidth), std::max(h - inset, 0));
        if (p.sheet >= 0)
            if (SheetView *v = m_sheets[static_cast<std::size_t>(p.sheet)]) {
                const int left = listWidth + px(kStripWidth);
                // A sheet that would get no width keeps its previous one, but stands beside
                // the strip all the same: one built late, never placed before, would
                // otherwise lie over the list.
                v->setGeometry(left, inset, w - left > 0 ? w - left : v->width(), std::max(h - inset, 0));
            }
    }

    // A module's two sheets side by side (the looped network's nodes and segments).
    const double n = m_nodeCount ? m_nodeCount() : 0;
    for (const ModuleSpec &m : moduleCatalog()) {
        if (m.second.index < 0) continue;
        if (SheetView *first = m_sheets[static_cast<std::size_t>(m.sheet.index)])
            first->setGeometry(0, 0, std::max(w / 2 - px(n > 29 ? 900 : 1100), 0), h);
        if (SheetView *second = m_sheets[static_cast<std::size_t>(m.second.index)]) {
            const int left = w / 2 - px(n > 29 ? 850 : 1080);
            second->setGeometry(left, 0, std::max(w - left, 0), h);
        }
    }
}

}  // namespace quorvel
