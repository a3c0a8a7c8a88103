#pragma once

// The program's style: the desktop's own, with the toolbar's and the menu bar's overflow
// arrows read as the PNG pictures they are.

#include <QProxyStyle>

namespace quorvel {

class ProgramStyle : public QProxyStyle {
public:
    // Wraps `base`, which it then owns (a new desktop style when none is given).
    explicit ProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes ProgramStyle, around the style the application has now, the application's style.
void useProgramStyle();

}  // namespace quorvel
