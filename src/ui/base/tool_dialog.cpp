#include "ui/base/tool_dialog.h"

#include "ui/base/modal.h"
#include "ui/base/program_info.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

namespace quorvel {

QString ToolSettings::value(const QString &section, const QString &key, const QString &fallback) {
    return SettingsStore::value(kSettingsApp, section, key, fallback);
}

bool ToolSettings::readTruth(const QString &text, bool fallback) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n != 0 : fallback;
}

QString ToolSettings::truthText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

void ToolSettings::put(const QString &section, const QString &key, const QString &value) {
    m_entries.append({section, key, value});
}

void ToolSettings::store() const { SettingsStore::setValues(kSettingsApp, m_entries); }

ToolDialog::ToolDialog(QWidget *owner, const QString &form, const QString &caption) : QDialog(owner) {
    setObjectName(form);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void ToolDialog::storeSettings(ToolSettings &) {}

void ToolDialog::emptyResultOnChange(const QList<QWidget *> &inputs, const std::function<void()> &empty) {
    for (QWidget *input : inputs) {
        if (auto *box = qobject_cast<QLineEdit *>(input))
            connect(box, &QLineEdit::textChanged, this, empty);
        else if (auto *list = qobject_cast<QComboBox *>(input))
            connect(list, &QComboBox::currentTextChanged, this, empty);
        else if (auto *choice = qobject_cast<QAbstractButton *>(input))
            connect(choice, &QAbstractButton::toggled, this, empty);
    }
}

void ToolDialog::unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    ToolSettings settings;
    storeSettings(settings);
    settings.store();
}

bool ToolDialog::showUntilHidden() {
    modal().exec(*this);
    return !isVisible() && !m_unloaded;
}

void ToolDialog::closeEvent(QCloseEvent *event) {
    unload();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

}  // namespace quorvel
