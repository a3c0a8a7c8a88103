#include "ui/shell/program_style.h"

#include "ui/shell/file_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleOption>

namespace quorvel {

namespace {

// The overflow arrows of Qt's own styles, in the sizes those styles give them.
constexpr const char *kArrowFolder = ":/qt-project.org/styles/commonstyle/images/";
constexpr const char *kHorizontalArrows[] = {"toolbar-ext-h-8.png", "toolbar-ext-h-16.png", "toolbar-ext-h-32.png"};
constexpr const char *kHorizontalArrowsRtl[] = {"toolbar-ext-h-rtl-8.png", "toolbar-ext-h-rtl-16.png",
                                                "toolbar-ext-h-rtl-32.png"};
constexpr const char *kVerticalArrows[] = {"toolbar-ext-v-5.png", "toolbar-ext-v-10.png", "toolbar-ext-v-20.png"};

// The same icon those styles build, from the same pictures, read as the PNG they are (the
// styles' own way loads every picture plug-in at start-up, for the menu bar's arrow).
QIcon arrowIcon(const char *const (&files)[3]) {
    QIcon icon;
    for (const char *file : files) {
        const QImage picture = readPng(QLatin1String(kArrowFolder) + QLatin1String(file));
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

bool rightToLeft(const QStyleOption *option) {
    return option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
}

}  // namespace

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const {
    // Only Qt's own styles take their arrows from these pictures; a desktop style draws its own.
    const QString base = baseStyle()->name();
    if (base == QLatin1String("fusion") || base == QLatin1String("windows")) {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton)
            return arrowIcon(rightToLeft(option) ? kHorizontalArrowsRtl : kHorizontalArrows);
        if (standardIcon == SP_ToolBarVerticalExtensionButton) return arrowIcon(kVerticalArrows);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void useProgramStyle() {
    // The proxy takes the application's style as its base and so its ownership, which
    // keeps QApplication::setStyle() from deleting it.
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

}  // namespace quorvel
