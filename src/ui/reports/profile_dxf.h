#pragma once

// The profile's primitives handed to the DXF writer, in drawing order.

#include "core/reports/profile_drawing.h"
#include "platform/dxf_writer.h"

namespace quorvel {

DxfWriter profileDxf(const ProfileDrawing &drawing);

}  // namespace quorvel
