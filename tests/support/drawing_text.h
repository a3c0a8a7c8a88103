#pragma once

// Drawing entities as one line of text each, so that tests compare whole drawings as lists:
//   "line 30,-12 0,0 red"
//   "pline 28,103 28,90.1 32,90.1 32,103 | 0.5 0.5 0.5 0 closed blue"   (widths per vertex)
//   "text 0+30 @32.5,-100 h4 w0.6 r90"
// Coordinates are rounded to micro-units, so that 91.10000000000001 reads as 91.1. The
// same form is made from the primitives of core and from a drawing read back by ezdxf.

#include "core/reports/profile_primitives.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <type_traits>
#include <variant>

namespace quorvel::test {

inline QString drawingNumber(double v) {
    const double r = std::round(v * 1e6) / 1e6;
    return QString::number(r == 0 ? 0.0 : r, 'g', 12);
}

inline QString drawingPoint(double x, double y) { return drawingNumber(x) + u',' + drawingNumber(y); }

inline QString drawingColour(int colour) {
    switch (colour) {
        case kColourByLayer:
            return {};
        case kColourRed:
            return QStringLiteral(" red");
        case kColourBlue:
            return QStringLiteral(" blue");
        default:
            return QStringLiteral(" colour%1").arg(colour);
    }
}

inline QString describeText(const QString &text, double x, double y, double height, double width, double rotation,
                            int colour) {
    return QStringLiteral("text ") + text + QStringLiteral(" @") + drawingPoint(x, y) + QStringLiteral(" h") +
           drawingNumber(height) + QStringLiteral(" w") + drawingNumber(width) + QStringLiteral(" r") +
           drawingNumber(rotation) + drawingColour(colour);
}

inline QString describe(const DrawEntity &entity) {
    return std::visit(
        [](const auto &e) -> QString {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, DrawLine>) {
                return QStringLiteral("line ") + drawingPoint(e.from.x, e.from.y) + u' ' +
                       drawingPoint(e.to.x, e.to.y) + drawingColour(e.colour);
            } else if constexpr (std::is_same_v<T, DrawPolyline>) {
                QStringList v;
                for (DrawPoint p : e.vertices) v << drawingPoint(p.x, p.y);
                QStringList w;
                for (double width : e.widths) w << drawingNumber(width);
                return QStringLiteral("pline ") + v.join(u' ') + QStringLiteral(" | ") + w.join(u' ') +
                       (e.closed ? QStringLiteral(" closed") : QString()) + drawingColour(e.colour);
            } else {
                return describeText(e.text, e.at.x, e.at.y, e.height, e.widthFactor, e.rotation, e.colour);
            }
        },
        entity);
}

inline QStringList describe(const std::vector<DrawEntity> &entities, std::size_t from = 0,
                            std::size_t count = SIZE_MAX) {
    QStringList out;
    for (std::size_t i = from; i < entities.size() && i - from < count; ++i) out << describe(entities[i]);
    return out;
}

// An entity as ezdxf read it (support/read_dxf.py), in the same form; texts decoded. A
// polyline's widths are its vertices' start widths, and a vertex whose end width differs
// shows as "start/end".
inline QString describeRead(const QJsonObject &e) {
    const QString type = e[QLatin1String("type")].toString();
    const int colour = e[QLatin1String("colour")].toInt();
    auto at = [](const QJsonValue &p) { return drawingPoint(p[0].toDouble(), p[1].toDouble()); };
    if (type == QLatin1String("LINE"))
        return QStringLiteral("line ") + at(e[QLatin1String("start")]) + u' ' + at(e[QLatin1String("end")]) +
               drawingColour(colour);
    if (type == QLatin1String("POLYLINE")) {
        QStringList v;
        QStringList w;
        for (const QJsonValue vertex : e[QLatin1String("vertices")].toArray()) {
            v << at(vertex);
            const double start = vertex[2].toDouble();
            const double end = vertex[3].toDouble();
            w << (start == end ? drawingNumber(start) : drawingNumber(start) + u'/' + drawingNumber(end));
        }
        return QStringLiteral("pline ") + v.join(u' ') + QStringLiteral(" | ") + w.join(u' ') +
               (e[QLatin1String("closed")].toBool() ? QStringLiteral(" closed") : QString()) + drawingColour(colour);
    }
    if (type == QLatin1String("TEXT")) {
        const QJsonValue insert = e[QLatin1String("insert")];
        return describeText(e[QLatin1String("text")].toString(), insert[0].toDouble(), insert[1].toDouble(),
                            e[QLatin1String("height")].toDouble(), e[QLatin1String("widthFactor")].toDouble(),
                            e[QLatin1String("rotation")].toDouble(), colour);
    }
    return type;
}

inline QStringList describeRead(const QJsonArray &entities) {
    QStringList out;
    for (const QJsonValue e : entities) out << describeRead(e.toObject());
    return out;
}

// The contents of the described texts whose base line stands at y, in drawing order.
inline QStringList textsAtY(const QStringList &described, double y) {
    QStringList out;
    for (const QString &d : described) {
        if (!d.startsWith(QLatin1String("text "))) continue;
        const qsizetype at = d.lastIndexOf(QLatin1String(" @"));
        const QString point = d.mid(at + 2).section(u' ', 0, 0);
        if (point.section(u',', 1, 1) == drawingNumber(y)) out << d.mid(5, at - 5);
    }
    return out;
}

}  // namespace quorvel::test
