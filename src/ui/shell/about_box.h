#pragma once

// frmAbout: the program's title and version, a description, the support addresses in
// boxes the user can copy from, a warning, and a button that starts the desktop's
// system-information program.

#include <QDialog>
#include <QStringList>
#include <optional>

namespace quorvel {

// A program that shows system information, with its arguments.
struct SystemInfoProgram {
    QString program;
    QStringList arguments;
};

// The program found in the settings store (application "Quorvel", section "SysInfo",
// key "PATH"), else the first of a few known programs found on the PATH; none when
// the desktop has none.
std::optional<SystemInfoProgram> findSystemInfoProgram();

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Starts the system-information program, or says that none is available.
    void startSysInfo();

    // The description: two lines, the second ending in the version number.
    static QString description();
};

}  // namespace quorvel
