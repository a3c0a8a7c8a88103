// Renders the program's artwork into resources/: the splash picture, the program's icon
// and the icon of its documents at the sizes desktops ask for, and the toolbar icons. A
// tool with a standard icon name takes the desktop's icon; its picture here, a glyph on a
// rounded tile, stands in only where no icon theme has the name. The tools that have no
// standard name get a drawn picture. The program loads the PNG files, so it draws nothing
// while it starts. Run after changing a picture:
//     build/render_artwork resources

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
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

// The program's picture, drawn on a unit square: a riser with its branches and a drop
// of water on a blue tile. Used for the application and, smaller, on the document icon.
void drawEmblem(QPainter &p, const QRectF &box, bool detailed) {
    const qreal s = box.width();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * s, box.top() + y * s); };
    QLinearGradient tile(at(0, 0), at(0, 1));
    tile.setColorAt(0, QColor(41, 128, 198));
    tile.setColorAt(1, QColor(18, 70, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(box, s * 0.18, s * 0.18);
    const qreal pipe = std::max(s * 0.085, 1.5);
    p.setPen(QPen(Qt::white, pipe, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.30, 0.84), at(0.30, 0.16));
    const int branches = detailed ? 3 : 2;
    for (int i = 0; i < branches; ++i) {
        const qreal y = 0.26 + i * (detailed ? 0.22 : 0.30);
        p.drawLine(at(0.30, y), at(0.56, y));
    }
    // The drop below the lowest branch.
    QPainterPath drop;
    const QPointF tip = at(0.70, 0.46);
    const qreal r = s * 0.14;
    const QPointF c = at(0.70, 0.46 + 0.24);
    drop.moveTo(tip);
    drop.cubicTo(QPointF(tip.x() + r * 0.2, tip.y() + r * 0.8), QPointF(c.x() + r, c.y() - r * 0.6),
                 QPointF(c.x() + r, c.y()));
    drop.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(QPointF(c.x() - r, c.y() - r * 0.6), QPointF(tip.x() - r * 0.2, tip.y() + r * 0.8), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 215, 250));
    p.drawPath(drop);
}

QPixmap appIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size >= 32 ? size / 16.0 : 0.5;
    drawEmblem(p, QRectF(m, m, size - 2 * m, size - 2 * m), size >= 24);
    return pm;
}

// A page with a folded corner and the program's picture: a ".tvr" document.
QPixmap documentIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal left = s * 0.16, right = s * 0.84, top = s * 0.04, bottom = s * 0.96, fold = s * 0.22;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    p.setPen(QPen(QColor(110, 120, 130), std::max(s / 48.0, 1.0)));
    p.setBrush(QColor(250, 251, 252));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    p.setBrush(QColor(215, 222, 230));
    p.drawPath(corner);
    const qreal e = s * 0.46;
    drawEmblem(p, QRectF((s - e) / 2, s * 0.42, e, e), size >= 48);
    return pm;
}

// Toolbar pictures for the tools without a standard icon name, on a 24-pixel grid
// (scaled for the double-density copy): a small sheet with the tool's mark.
void drawSheet(QPainter &p, qreal k, int highlightRow, const QColor &highlight) {
    const QColor line(96, 106, 118);
    p.setPen(QPen(line, 1.0 * k));
    p.setBrush(Qt::white);
    const QRectF sheet(2.5 * k, 3.5 * k, 15 * k, 17 * k);
    p.drawRect(sheet);
    for (int r = 0; r < 4; ++r) {
        const QRectF row(sheet.left(), sheet.top() + r * 4.25 * k, sheet.width(), 4.25 * k);
        if (r == highlightRow) p.fillRect(row.adjusted(0.5 * k, 0.5 * k, -0.5 * k, -0.5 * k), highlight);
        if (r > 0) p.drawLine(QPointF(sheet.left(), row.top()), QPointF(sheet.right(), row.top()));
    }
    p.drawLine(QPointF(sheet.left() + 6 * k, sheet.top()), QPointF(sheet.left() + 6 * k, sheet.bottom()));
}

QPixmap toolPicture(const char *tool, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = size / 24.0;
    const QString name = QString::fromLatin1(tool);
    const QColor blue(41, 128, 198), green(46, 150, 60), red(200, 50, 40);
    if (name == u"miZdtc") {
        // Node numbers filled down the first column.
        drawSheet(p, k, -1, {});
        p.setPen(QPen(blue, 1.6 * k, Qt::SolidLine, Qt::RoundCap));
        for (int r = 0; r < 4; ++r) {
            const qreal y = (5.6 + r * 4.25) * k;
            p.drawLine(QPointF(5 * k, y), QPointF((5 + 0.6 * (r + 1)) * k, y));
        }
        p.setPen(QPen(blue, 2 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(20.5 * k, 4 * k), QPointF(20.5 * k, 19 * k));
        p.drawPolyline(QPolygonF({QPointF(17.5 * k, 16 * k), QPointF(20.5 * k, 19.5 * k), QPointF(23 * k, 16 * k)}));
    } else if (name == u"miGr") {
        // A row added below the last.
        drawSheet(p, k, 3, QColor(200, 235, 200));
        p.setPen(QPen(green, 2.4 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19.5 * k, 15 * k), QPointF(19.5 * k, 22.5 * k));
        p.drawLine(QPointF(15.75 * k, 18.75 * k), QPointF(23.25 * k, 18.75 * k));
    } else if (name == u"miCr") {
        // A row inserted at the current one.
        drawSheet(p, k, 1, QColor(200, 225, 245));
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        const qreal y = (3.5 + 1.5 * 4.25) * k;
        p.drawPolygon(QPolygonF({QPointF(23 * k, y - 4 * k), QPointF(23 * k, y + 4 * k), QPointF(18.5 * k, y)}));
    } else if (name == u"miSr") {
        // The current row struck out.
        drawSheet(p, k, 1, QColor(245, 205, 200));
        p.setPen(QPen(red, 2.2 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16 * k, 12 * k), QPointF(22.5 * k, 18.5 * k));
        p.drawLine(QPointF(22.5 * k, 12 * k), QPointF(16 * k, 18.5 * k));
    } else if (name == u"todwg") {
        // A longitudinal profile: ground line above, the sewer falling below, manholes.
        p.setPen(QPen(QColor(96, 106, 118), 1.0 * k));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5 * k, 3.5 * k, 21 * k, 17 * k));
        p.setPen(QPen(QColor(120, 90, 40), 1.4 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF(
            {QPointF(3 * k, 8 * k), QPointF(9 * k, 7 * k), QPointF(15 * k, 8.5 * k), QPointF(21 * k, 7.5 * k)}));
        p.setPen(QPen(blue, 1.0 * k));
        for (qreal x : {4.5, 12.0, 19.5}) p.drawLine(QPointF(x * k, 8 * k), QPointF(x * k, (13 + x / 4) * k));
        p.setPen(QPen(blue, 2.2 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5 * k, 14 * k), QPointF(19.5 * k, 18 * k));
    }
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
    bool ok = splash().save(out.filePath(QStringLiteral("splash.ppm")));
    for (const auto &i : icons)
        ok = icon(QString::fromUtf8(i.glyph), i.output ? green : blue)
                 .save(out.filePath(QStringLiteral("icons/%1.png").arg(QString::fromLatin1(i.tool)))) &&
             ok;
    // Drawn pictures replace the glyphs of the tools that no icon theme names.
    for (const char *tool : {"miZdtc", "miGr", "miCr", "miSr", "todwg"}) {
        const QString base = QStringLiteral("icons/%1").arg(QString::fromLatin1(tool));
        ok = toolPicture(tool, 24).save(out.filePath(base + QStringLiteral(".png"))) && ok;
        ok = toolPicture(tool, 48).save(out.filePath(base + QStringLiteral("@2x.png"))) && ok;
    }
    out.mkpath(QStringLiteral("icons/app"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok = appIcon(size).save(out.filePath(QStringLiteral("icons/app/quorvel-%1.png").arg(size))) && ok;
        ok = documentIcon(size).save(out.filePath(QStringLiteral("icons/app/document-%1.png").arg(size))) && ok;
    }
    return ok ? 0 : 1;
}
