#pragma once

// The inputs the two pipe-hydraulics dialogs share: the frame "流量、管长" with the flow,
// its unit list "Co_0" and the pipe length, the tick "保存当前数据退出" (Check1), and the
// settings section that keeps the boxes and lists from one use to the next while that
// tick is set.

#include <QString>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace quorvel {

class ToolSettings;

// The boxes ("Tx_n") and lists ("Co_n") that both dialogs number alike.
namespace hydraulicsBox {
inline constexpr int Flow = 0;
inline constexpr int Length = 1;
inline constexpr int BandMin = 2;
inline constexpr int BandMax = 3;
}  // namespace hydraulicsBox
namespace hydraulicsList {
inline constexpr int Units = 0;
inline constexpr int Classes = 1;
}  // namespace hydraulicsList

struct FlowControls {
    QLineEdit *flow = nullptr;
    QComboBox *units = nullptr;  // "Co_0": "L/s" or "m3/h"
    QLineEdit *length = nullptr;
    QGroupBox *frame = nullptr;

    bool cubicMetresPerHour() const;
};

// Builds the unit list and the frame around it and the two boxes, which the dialog made
// among its other boxes ("Tx_0", "Tx_1"). The list starts with nothing chosen.
FlowControls makeFlowControls(QWidget *dialog, QLineEdit *flow, QLineEdit *length);

// The tick "保存当前数据退出", set.
QCheckBox *makeKeepInputsTick(QWidget *dialog);

// A stored input and what a missing key reads as.
struct StoredInput {
    const char *key;
    const char *fallback;
};

// What a dialog keeps in its section of the program's settings ("tool\gssl"): its first
// boxes and its lists, each under its key, and the tick that decides whether they are kept.
class StoredInputs {
public:
    StoredInputs(QString section, std::span<const StoredInput> boxKeys, std::span<const StoredInput> listKeys,
                 StoredInput keepKey);

    QString value(const StoredInput &input) const;
    void store(ToolSettings &settings, const StoredInput &input, const QString &value) const;
    // The stored text of the tick.
    QString keepValue() const { return value(m_keepKey); }

    // Puts the stored texts into the boxes and chooses the stored items of the lists (which
    // runs their handlers); an item a list lacks reads as its default.
    void load(std::span<QLineEdit *const> boxes, std::span<QComboBox *const> lists) const;
    // Stores the boxes and lists while `keep` is ticked, and the tick itself always ("1"
    // or "0").
    void storeWhileKept(ToolSettings &settings, const QCheckBox *keep, std::span<QLineEdit *const> boxes,
                        std::span<QComboBox *const> lists) const;

private:
    QString m_section;
    std::span<const StoredInput> m_boxKeys;
    std::span<const StoredInput> m_listKeys;
    StoredInput m_keepKey;
};

}  // namespace quorvel
