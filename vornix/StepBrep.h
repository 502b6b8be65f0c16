// The stand-in's own STEP writer for the solids it builds: boundary
// representations of planes and cylinders edged by lines and circles, as
// every extruded outline, its holes and cut-outs are. Written straight from
// the shape in one pass, so the time and memory grow with the size of the
// file only.
#pragma once

#include "vornix/StepText.h"

#include <TopoDS_Shape.hxx>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornix {

// Whether WriteSolids can take the shape: nothing but solids, each of one
// closed shell whose faces are planes or cylinders and whose edges are lines
// or circles. A null shape qualifies (no solid).
bool CanWriteBrep(const TopoDS_Shape& shape);

// Raised by the writers when a wire does not close into one chain.
struct TCannotWriteBrep : std::runtime_error {
    TCannotWriteBrep() : std::runtime_error("The shape cannot be written as STEP by the stand-in's writer") {}
};

// Writes each solid of the shape as a MANIFOLD_SOLID_BREP; gives their
// numbers, and the numbers of the faces and solids asked for in shapeIds (0
// for one not written).
std::vector<int64_t> WriteSolids(steptext::TEntityWriter& w, const TopoDS_Shape& shape,
                                 std::vector<std::pair<TopoDS_Shape, int64_t>>* shapeIds = nullptr);

// A part file: the product of that name holding the shape's solids, in
// centimetres. The part's colour ($00BBGGRR, -1 none) styles its solids;
// solids and faces in colours of their own (a feature's) are styled apart,
// under the style name steptext::kOwnColourStyle: an assembly that shows the
// part in another colour replaces the part's colour and keeps those.
void WritePartText(std::ostream& out, const std::string& name, const TopoDS_Shape& shape, int colour,
                   const std::vector<std::pair<TopoDS_Shape, int>>& ownColours = {});

} // namespace vornix
