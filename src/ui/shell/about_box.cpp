#include "ui/shell/about_box.h"

#include "platform/settings_store.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/base/twips.h"
#include "ui/shell/desktop_integration.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace quorvel {

namespace {

// Twips to pixels for the dialog's fixed design.
QRect twipsRect(const QWidget *w, int left, int top, int width, int height) {
    return {twipsToPixelsX(w, left), twipsToPixelsY(w, top), twipsToPixelsX(w, width), twipsToPixelsY(w, height)};
}

QLabel *label(QWidget *parent, const char *name, const QRect &geometry) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *addressBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry) {
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setGeometry(geometry);
    box->setCursorPosition(0);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    box->setPalette(p);
    return box;
}

QFrame *rule(QWidget *parent, const char *name, const QRect &geometry, const QColor &colour) {
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    return line;
}

}  // namespace

std::optional<SystemInfoProgram> findSystemInfoProgram() {
    const QString configured = SettingsStore::value(kProgramTitle, QStringLiteral("SysInfo"), QStringLiteral("PATH"));
    if (!configured.isEmpty()) return SystemInfoProgram{configured, {}};
    const SystemInfoProgram known[] = {
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
    };
    for (const SystemInfoProgram &p : known) {
        const QString path = QStandardPaths::findExecutable(p.program);
        if (!path.isEmpty()) return SystemInfoProgram{path, p.arguments};
    }
    return std::nullopt;
}

QString AboutBox::description() {
    // The home page stands once, with its address, in the box below (Text1_0).
    return QStringLiteral("建筑给水排水设计计算程序\n") + QStringLiteral("Quorvel 版本号:V1.") +
           QString::number(kVersionRevision);
}

// The description and the addresses need more room with this desktop's Chinese font
// than the design gave them: everything below the description moves down by this much,
// and the address boxes take the description's width.
constexpr int kExtra = 600;

AboutBox::AboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于 Quorvel"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixelsX(this, 5865), twipsToPixelsY(this, 3630 + kExtra));
    setModal(true);

    // The program's icon, the box sizing itself to the picture.
    auto *icon = label(this, "picIcon", twipsRect(this, 75, 180, 765, 630));
    const QPixmap picture = applicationIcon().pixmap(QSize(48, 48), devicePixelRatioF());
    icon->setPixmap(picture);
    icon->resize(picture.deviceIndependentSize().toSize());

    // Filled in this order when the box loads: version, title, description.
    QLabel *version = label(this, "lblVersion", twipsRect(this, 1050, 780, 4092, 225));
    version->setText(QStringLiteral("版本 %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    QLabel *title = label(this, "lblTitle", twipsRect(this, 1050, 240, 4092, 480));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    title->setText(kProgramTitle);
    QLabel *desc = label(this, "lblDescription", twipsRect(this, 1050, 1125, 4095, 570 + kExtra));
    desc->setText(description());

    addressBox(this, "Text1_0", QStringLiteral("主页:") + kSupportUrl, twipsRect(this, 1050, 1830 + kExtra, 4095, 240));
    addressBox(this, "Text1_1", QStringLiteral("邮箱:Email:") + kSupportEmail,
               twipsRect(this, 1050, 2175 + kExtra, 4095, 240));
    rule(this, "Line1_1", twipsRect(this, 225, 2430 + kExtra, 5432, 15), QColor(128, 128, 128));
    rule(this, "Line1_0", twipsRect(this, 240, 2445 + kExtra, 5417, 30), Qt::white);
    label(this, "lblDisclaimer", twipsRect(this, 255, 2625 + kExtra, 3870, 825))
        ->setText(QStringLiteral("警告：本程序的计算结果须经设计人员复核后方可用于工程设计。"));

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(this, 4245, 2625 + kExtra, 1467, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *sysInfo = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setGeometry(twipsRect(this, 4260, 3075 + kExtra, 1452, 345));
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::startSysInfo);
}

void AboutBox::startSysInfo() {
    // Started with an argument list, never through a shell.
    const auto program = findSystemInfoProgram();
    if (program && QProcess::startDetached(program->program, program->arguments)) return;
    modal().message(this, QStringLiteral("此时系统信息不可用"), kProgramTitle);
}

}  // namespace quorvel
