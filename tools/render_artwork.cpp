// Renders the program's artwork into resources/: the splash picture and the toolbar
// icons, one glyph on a rounded tile per tool. The program loads the PNG files, so it
// draws no large text while it starts. Run after changing a picture:
//     build/render_artwork resources

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

namespace {

QFont artFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Sans Serif")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QPixmap icon(const QString &glyph, const QColor &tile) {
    const int size = 24;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    p.setFont(artFont(glyph.size() > 1 ? size * 5 / 12 : size * 2 / 3, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pm;
}

// 5280 x 4320 twips at 96 pixels per inch.
QPixmap splash() {
    const QSize size(352, 288);
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 78, 130));
    sky.setColorAt(1, QColor(12, 40, 72));
    p.fillRect(pm.rect(), sky);
    // A stylised riser with branches, the program's subject.
    p.setPen(QPen(QColor(120, 190, 230), 6, Qt::SolidLine, Qt::RoundCap));
    const int x = size.width() / 6;
    p.drawLine(x, size.height() - 30, x, 40);
    for (int y = 70; y < size.height() - 40; y += 48) p.drawLine(x, y, x + 36, y);
    const QRect text(x + 60, 0, size.width() - x - 70, size.height());
    p.setPen(Qt::white);
    p.setFont(artFont(size.height() / 6, true));
    p.drawText(text.adjusted(0, size.height() / 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Quorvel"));
    p.setFont(artFont(size.height() / 16, false));
    p.drawText(text.adjusted(0, size.height() * 9 / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("建筑给水排水设计计算"));
    p.setPen(QColor(190, 215, 235));
    p.drawText(text.adjusted(0, size.height() * 3 / 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("版本 1.0.0"));
    return pm;
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_artwork <resources folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    const QColor blue(52, 101, 164), green(78, 154, 6);
    const struct {
        const char *tool;
        const char *glyph;
        bool output;
    } icons[] = {
        {"miFNew", "新", false},    {"miFOpen", "开", false},  {"miFSave", "存", false}, {"miEUndo", "↶", false},
        {"miERedo", "↷", false},    {"miECut", "✂", false},    {"miECopy", "复", false}, {"miEPaste", "贴", false},
        {"miEFind", "查", false},   {"miprint", "印", false},  {"miprintp", "览", false}, {"miZdtc", "填", false},
        {"miGr", "添", false},      {"miCr", "插", false},     {"miSr", "删", false},    {"toexcel", "XLS", true},
        {"todwg", "图", true},
    };
    bool ok = splash().save(out.filePath(QStringLiteral("splash.png")));
    for (const auto &i : icons)
        ok = icon(QString::fromUtf8(i.glyph), i.output ? green : blue)
                 .save(out.filePath(QStringLiteral("icons/%1.png").arg(QString::fromLatin1(i.tool)))) &&
             ok;
    return ok ? 0 : 1;
}
