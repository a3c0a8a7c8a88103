#include "ui/reports/profile_dxf.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace quorvel {

namespace {

DxfPoint dxf(DrawPoint p) { return {p.x, p.y}; }

}  // namespace

DxfWriter profileDxf(const ProfileDrawing &drawing) {
    DxfWriter writer;
    for (const DrawEntity &entity : drawing.entities) {
        std::visit(
            [&writer](const auto &e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, DrawLine>) {
                    writer.addLine(dxf(e.from), dxf(e.to), e.colour);
                } else if constexpr (std::is_same_v<T, DrawPolyline>) {
                    std::vector<DxfPoint> vertices;
                    vertices.reserve(e.vertices.size());
                    for (DrawPoint p : e.vertices) vertices.push_back(dxf(p));
                    writer.addPolyline(vertices, e.widths, e.closed, e.colour);
                } else {
                    writer.addText(e.text, dxf(e.at), e.height, e.widthFactor, e.rotation, e.colour);
                }
            },
            entity);
    }
    return writer;
}

}  // namespace quorvel
