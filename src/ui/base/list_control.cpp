#include "ui/base/list_control.h"

#include "ui/base/twips.h"

#include <QComboBox>

namespace quorvel {

namespace {

// Carries a list's handler; a child of the list, so it lives and dies with it.
class ListClickHandler : public QObject {
public:
    ListClickHandler(QComboBox *list, std::function<void()> handler) : QObject(list), m_handler(std::move(handler)) {
        setObjectName(QStringLiteral("listClickHandler"));
    }
    void run() const {
        if (m_handler) m_handler();
    }

private:
    std::function<void()> m_handler;
};

ListClickHandler *handlerOf(QComboBox *list) {
    return list->findChild<ListClickHandler *>(QStringLiteral("listClickHandler"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void onListClick(QComboBox *list, std::function<void()> handler) {
    delete handlerOf(list);
    auto *h = new ListClickHandler(list, std::move(handler));
    QObject::connect(list, &QComboBox::activated, h, [h] { h->run(); });
}

bool setListText(QComboBox *list, const QString &text) {
    const int i = list->findText(text, Qt::MatchExactly);
    if (i < 0) return false;
    list->setCurrentIndex(i);
    runListHandler(list);
    return true;
}

void runListHandler(QComboBox *list) {
    if (ListClickHandler *h = handlerOf(list)) h->run();
}

QComboBox *makeList(QWidget *parent, const QString &objectName, const QStringList &items, int widthTwips) {
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->addItems(items);
    list->setCurrentIndex(-1);
    if (widthTwips > 0) list->setFixedWidth(twipsToPixelsX(list, widthTwips));
    return list;
}

}  // namespace quorvel
