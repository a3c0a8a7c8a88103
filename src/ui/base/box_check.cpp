#include "ui/base/box_check.h"

#include <QLineEdit>

namespace quorvel {

namespace {

const QString kHolderName = QStringLiteral("boxCheck");

// Carries a box's check; a child of the box, so it lives and dies with it.
class BoxCheck : public QObject {
public:
    BoxCheck(QLineEdit *box, std::function<void()> check) : QObject(box), m_check(std::move(check)) {
        setObjectName(kHolderName);
    }
    void run() const {
        if (m_check) m_check();
    }

private:
    std::function<void()> m_check;
};

BoxCheck *checkOf(QLineEdit *box) { return box->findChild<BoxCheck *>(kHolderName, Qt::FindDirectChildrenOnly); }

}  // namespace

void setBoxCheck(QLineEdit *box, std::function<void()> check) {
    delete checkOf(box);
    new BoxCheck(box, std::move(check));
}

bool runBoxCheck(QLineEdit *box) {
    BoxCheck *check = box ? checkOf(box) : nullptr;
    if (!check) return false;
    check->run();
    return true;
}

}  // namespace quorvel
