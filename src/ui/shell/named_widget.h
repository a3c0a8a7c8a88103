#pragma once

// A control by its program name among some parts of the window: the whole window, or
// the panels a subsystem has just built (a panel itself counts, not only what it holds).

#include <QList>
#include <QString>
#include <QWidget>

namespace quorvel {

template <typename W = QWidget>
W *namedWidget(const QList<QWidget *> &roots, const QString &name) {
    for (QWidget *root : roots) {
        if (root->objectName() == name)
            if (auto *w = qobject_cast<W *>(root)) return w;
        if (auto *w = root->findChild<W *>(name)) return w;
    }
    return nullptr;
}

}  // namespace quorvel
