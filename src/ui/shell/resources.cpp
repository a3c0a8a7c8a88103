#include "ui/shell/resources.h"

#include <QtCore/qglobal.h>
#include <QDir>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initQuorvelResources() { Q_INIT_RESOURCE(quorvel); }

namespace quorvel {

void ensureResources() {
    static const bool done = (initQuorvelResources(), true);
    (void)done;
}

}  // namespace quorvel
